#pragma once
// The incentives window: a base rate and a wage plan in, a graph of the
// plan's hourly wage and unit labour cost over 0 to 200 % performance out.
// Its plan-input view holds the boxes; its graph view is drawn on the window
// itself, under the graph's axis, formula and legend labels.

#include "common/controls.h"
#include "common/form.h"
#include "economics/core/incentive_graph.h"

#include <optional>

class DrawingSurface;
class LineControl;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

class frmIncent : public Form {
    Q_OBJECT
public:
    frmIncent();
    static QString name() { return QStringLiteral("frmIncent"); }

    // The plan-input view.
    QGroupBox *fraInData = nullptr;
    ControlArray<QLabel> Label1{QStringLiteral("Label1")};
    QLineEdit *txtBWage = nullptr;
    QGroupBox *fraDay = nullptr;
    ControlArray<QRadioButton> optPlan{QStringLiteral("optPlan")};
    QGroupBox *Frame2 = nullptr;
    ControlArray<QLineEdit> txtPlan{QStringLiteral("txtPlan")};  // B1, B2, P1, P2
    QFrame *Shape2 = nullptr;                                    // the cover over the graph
    QPushButton *cmdShowGr = nullptr;
    QPushButton *cmdShowWg = nullptr;
    QPushButton *cmdPrintGr = nullptr;
    QPushButton *Command1 = nullptr;

    QMenu *mnuWind = nullptr;
    QAction *mnuwge = nullptr;
    QAction *mnuGrp = nullptr;
    QAction *mnuBar1 = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuBar = nullptr;
    QAction *mnuGB = nullptr;

    // The graph view.
    DrawingSurface *drawing = nullptr;
    QFrame *Shape1 = nullptr;  // the plot frame
    ControlArray<LineControl> Line1{QStringLiteral("Line1")};
    ControlArray<LineControl> Line2{QStringLiteral("Line2")};
    ControlArray<LineControl> Line3{QStringLiteral("Line3")};
    LineControl *Line4 = nullptr;
    ControlArray<QLabel> LblY{QStringLiteral("LblY")};
    ControlArray<QLabel> Label3{QStringLiteral("Label3")};
    ControlArray<QLabel> Label4{QStringLiteral("Label4")};
    ControlArray<QLabel> LblYwVal{QStringLiteral("LblYwVal")};
    QLabel *Label2 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label13 = nullptr;
    QLabel *Label14 = nullptr;

    // What the boxes hold: the plan, the base rate and the two plans' rates
    // and participations.
    const incentive::Inputs &inputs() const { return m_inputs; }

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void buildInputs(QWidget *central);
    void buildMenus();
    void buildGraph(QWidget *central);
    void buildFormulas(QWidget *central);
    void buildLegends(QWidget *central);
    void connectHandlers();

    void choosePlan(int i);
    void ShowGraph();
    void showPlanInputs();
    void ResetToPlanInput();
    void placeFormulas(bool swapped);
    void writeGraph(const incentive::Graph &graph);
    QList<QRect> fixedPlaces(const QList<QWidget *> &except = {}) const;
    QList<QRect> curvePlaces(std::optional<qreal> besideLevel = std::nullopt) const;
    void makeRoomForAxisValues();
    void makeRoomForFormulaValues();
    void keepFractionOffDottedLine(QLabel *head, QLabel *value, LineControl *bar, QLabel *times);
    void spanNumerator(QLabel *value, LineControl *bar, QLabel *times);
    enum Along { Anywhere, LevelOne };
    void keepFormulaOffCurves(const QList<QWidget *> &formula, Along along = Anywhere);
    void placeDataCaptions();
    void keepRateByItsLine(const QPoint &given, const QList<QRect> &taken);
    void PrintGraph();
    void goBack();

    incentive::Inputs m_inputs;
    // How far the axis title and Yw = B x stand left of their design
    // places, in pixels, to give their neighbouring values room.
    int m_axisTitleShift = 0;
    int m_timesXShift = 0;
};
