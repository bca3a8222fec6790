#pragma once
// The worker-machine relationship window: three times and two hourly rates
// in, one or two solutions out, each with its result panel and its activity
// chart composed from pools of bars, ticks and labels.

#include <array>

#include <QRect>

#include "common/controls.h"
#include "common/form.h"
#include "methods/core/worker_machine_analysis.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace workerMachine {
struct Chart;
}

class frmManMC : public Form {
    Q_OBJECT
public:
    frmManMC();
    static QString name() { return QStringLiteral("frmManMC"); }

    QGroupBox *Frame1 = nullptr;                             // time data
    QGroupBox *Frame2 = nullptr;                             // wage and cost data
    ControlArray<QLineEdit> Text1{QStringLiteral("Text1")};  // L, M, W in minutes
    ControlArray<QLineEdit> txtK{QStringLiteral("txtK")};    // 1 wage, 2 machine cost
    QPushButton *cmdCancel = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdPrint = nullptr;
    ControlArray<QGroupBox> Frame3{QStringLiteral("Frame3")};  // result panels
    ControlArray<QLabel> LblRes{QStringLiteral("LblRes")};     // 5 s + row
    QGroupBox *Frame5 = nullptr;                               // legend

    // The chart areas and the pools the charts are composed from.
    ControlArray<QFrame> Frame4{QStringLiteral("Frame4")};
    ControlArray<QFrame> shpRecRed{QStringLiteral("shpRecRed")};
    ControlArray<QFrame> shpRecBlu{QStringLiteral("shpRecBlu")};
    ControlArray<QFrame> shpRecGrn{QStringLiteral("shpRecGrn")};
    ControlArray<QFrame> shpRecWht{QStringLiteral("shpRecWht")};
    ControlArray<QFrame> Line1{QStringLiteral("Line1")};
    ControlArray<QLabel> lblMin{QStringLiteral("lblMin")};
    ControlArray<QLabel> lblWMC1{QStringLiteral("lblWMC1")};

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void buildInputs(QWidget *central);
    void buildResults(QWidget *central);
    void buildLegend(QWidget *central);
    void buildChartPools(QWidget *central);
    void connectHandlers();

    void showResults();
    void ResetValues();
    void HideChart();
    void ShowSolution(const workerMachine::Solution &solution, int s);
    void drawChart(const workerMachine::Solution &solution, int s);
    void placeChart(const workerMachine::Chart &chart, int s);
    void setInputsEnabled(bool enabled);
    void setCycleTimeRed(int s, bool red);
    void goBack();
    void printWindow();

    workerMachine::Inputs m_inputs;
    std::array<QString, 4> ChartMessages;
    // Where each result may widen, beside its caption's text.
    std::array<QRect, 10> m_resultRooms;
};
