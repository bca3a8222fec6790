#pragma once
// The break-even window: the two methods' cost table, the message panel and
// the graph of both total-cost lines that replaces the table after a
// calculation. The arithmetic is in break_even_analysis.h.

#include "common/controls.h"
#include "common/form.h"
#include "common/line_control.h"
#include "economics/core/break_even_graph.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmBreakEven : public Form {
    Q_OBJECT
public:
    frmBreakEven();
    static QString name() { return QStringLiteral("frmBreakEven"); }

    QLabel *lblMsgPanel = nullptr;
    QPushButton *cmdDataInput = nullptr;
    QPushButton *cmdCalBE = nullptr;
    QPushButton *cmdPrintGr = nullptr;
    QPushButton *cmdGoBack = nullptr;

    // The data table.
    QFrame *fraDataIn = nullptr;
    QLabel *lblImpCost = nullptr;
    QLabel *lblLaborCost = nullptr;
    QLabel *lblMatCost = nullptr;
    QLabel *lblProdRate = nullptr;
    ControlArray<QLineEdit> txtMethod1{QStringLiteral("txtMethod1")};
    ControlArray<QLineEdit> txtMethod2{QStringLiteral("txtMethod2")};

    // The graph.
    QFrame *fraDrawing = nullptr;
    QFrame *Shape1 = nullptr;
    ControlArray<LineControl> XScale{QStringLiteral("XScale")};
    ControlArray<LineControl> YScale{QStringLiteral("YScale")};
    ControlArray<QLabel> LblX{QStringLiteral("LblX")};
    ControlArray<QLabel> LblY{QStringLiteral("LblY")};
    LineControl *LineOptUnit = nullptr;
    LineControl *LineOptCost = nullptr;
    LineControl *LineM1 = nullptr;
    LineControl *LineM2 = nullptr;
    // The legend: each method's caption and colour swatch.
    QLabel *lblMethodA = nullptr;
    QLabel *lblMethodB = nullptr;
    LineControl *Line3 = nullptr;
    LineControl *Line2 = nullptr;

    QAction *mnuDataIn = nullptr;
    QAction *mnuCalBE = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuGB = nullptr;
    QAction *mnuhlpBreakEven = nullptr;

    // The last calculation's centre quantity and costs at 100 units.
    float BreakEvenQuantity = 0;
    double CostAt100[2] = {0, 0};

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void buildPanelAndButtons(QWidget *central);
    void buildDataTable(QWidget *central);
    void buildGraph(QWidget *central);
    void buildFrameLines(QWidget *central);
    void buildMenus();
    void connectHandlers();

    void enterDataEntryMode();
    void calculate();
    void printGraph();
    // The legend at its designed place in the plot's lower right corner, or
    // at the first other corner (upper right, upper left, lower left), or
    // else place up the plot's right or left side, that no cost line runs
    // through; at its designed place where every one is crossed.
    void placeLegendClearOf(const std::array<std::optional<breakEven::Segment>, 2> &lines);
    void placeLegend(double left, double top);
};
