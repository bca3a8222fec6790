#pragma once
// The two-point learning-curve window: two observed points, the graph's
// x-axis scale and a standard time; "Calculate L.C." computes b and K and
// opens the two-point graph.

#include "common/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmLCTpt : public Form {
    Q_OBJECT
public:
    frmLCTpt();
    static QString name() { return QStringLiteral("frmLCTpt"); }

    QLabel *LblCycleNo = nullptr;
    QLabel *LblCycleTime = nullptr;
    QLabel *LblTpoint1 = nullptr;
    QLabel *LblTpoint2 = nullptr;
    QLineEdit *TxtFstCycleNo = nullptr;
    QLineEdit *TxtFstTime = nullptr;
    QLineEdit *TxtSecCycleNo = nullptr;
    QLineEdit *TxtSecTime = nullptr;
    QLabel *LblScale = nullptr;
    QLineEdit *TxtNoCycles = nullptr;
    QLabel *LblScaleUnit = nullptr;
    QLabel *LblStdTime = nullptr;
    QLineEdit *TxtStdTime = nullptr;
    QLabel *LblStdTimeUnit = nullptr;
    QPushButton *cmdGoBack = nullptr;
    QPushButton *cmdDrawGraph = nullptr;

protected:
    void formUnload() override;

private:
    void calculate();
};
