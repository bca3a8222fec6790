#pragma once
// The Pareto chart window: items typed ten to a page, the chart drawn by
// placing bars, lines and labels, printing, and the .pcd file commands. The
// items, sorting, shares and geometry are in pareto_items.h and
// pareto_chart.h; the file in pareto_file.h.

#include <optional>

#include "common/controls.h"
#include "common/form.h"
#include "methods/core/pareto_chart.h"
#include "methods/core/pareto_items.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class LineControl;

class frmPareto : public Form {
    Q_OBJECT
public:
    frmPareto();
    static QString name() { return QStringLiteral("frmPareto"); }

    ControlArray<QLabel> Label1{QStringLiteral("Label1")};
    QLineEdit *Text1 = nullptr;  // chart title
    QLineEdit *txtNoItem = nullptr;
    QLabel *Label11 = nullptr;
    QPushButton *cmdInput = nullptr;
    QPushButton *cmdDrawChart = nullptr;
    QPushButton *cmdPrint = nullptr;

    // Entry frame.
    QFrame *fraInData = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    ControlArray<QLabel> Label10{QStringLiteral("Label10")};
    ControlArray<QLineEdit> Text2{QStringLiteral("Text2")};  // frequencies
    ControlArray<QLineEdit> Text3{QStringLiteral("Text3")};  // descriptions
    QPushButton *cmdPrev = nullptr;
    QPushButton *cmdNext = nullptr;

    // Chart frame.
    QFrame *Frame1 = nullptr;
    ControlArray<LineControl> Line1{QStringLiteral("Line1")};
    LineControl *Line2 = nullptr;
    ControlArray<LineControl> Line3{QStringLiteral("Line3")};
    LineControl *Line4 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    ControlArray<QFrame> Shape1{QStringLiteral("Shape1")};  // cumulative bars
    ControlArray<QFrame> Shape2{QStringLiteral("Shape2")};  // individual bars
    ControlArray<LineControl> Line5{QStringLiteral("Line5")};
    ControlArray<QLabel> Label6{QStringLiteral("Label6")};
    QLabel *lblTitItem = nullptr;
    QLabel *lblTitCum = nullptr;
    QLabel *lblTitInd = nullptr;
    ControlArray<QLabel> lblResItem{QStringLiteral("lblResItem")};
    ControlArray<QLabel> lblResCum{QStringLiteral("lblResCum")};
    ControlArray<QLabel> lblResInd{QStringLiteral("lblResInd")};

    QMenu *mnuFile = nullptr;
    QAction *mnuNew = nullptr;
    QAction *mnuOpen = nullptr;
    QAction *mnuSave = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuGoBack = nullptr;
    QMenu *mnuTools = nullptr;
    QAction *mnuDatIn = nullptr;
    QAction *mnuDraw = nullptr;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    // Layout (frm_pareto_layout.cpp).
    void buildWindow();
    void buildEntryFrame();
    void buildChartFrame();
    void buildMenus();
    // The chart's title in its design place and look, or wrapped within the
    // chart's width where it is longer than that place.
    void showTitle(const QString &title);

    // Commands and box handlers (frm_pareto.cpp).
    void connectHandlers();
    void NewChart();
    void DataInput();
    void NextPage();
    void PreviousPage();
    void Draw();
    void Print();
    void countChanged();
    void frequencyChanged(int row);
    // The count typed in txtNoItem, or nothing (after its message) when it
    // does not fit a whole number.
    std::optional<qint16> typedCount();

    void ParetoPageButtons();
    void ParetoStorePage();
    void ParetoShowPage(int p);
    void ParetoClearPage();
    void ParetoResetEntry();
    void ParetoClearChart();
    void showChart(const pareto::ParetoChart &chart);

    // File commands (frm_pareto_file.cpp).
    void Open();
    void SaveAs();

    pareto::ParetoItems m_items;
    int ParetoPage = 1;
    pareto::ParetoChart m_chart;
};
