#pragma once
// The summary window of the time study: per element the totals, the average
// normal time and the standard time, the total standard time, the allowances
// and the time check, all computed once when the window loads. Closing it
// shows the observation grid again.

#include "common/controls.h"
#include "common/form.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

class frmTSSummary : public Form {
    Q_OBJECT
public:
    frmTSSummary();
    static QString name();

    // Element columns: item e-1 belongs to element e.
    ControlArray<QLabel> LblEleNo{QStringLiteral("LblEleNo")};
    ControlArray<QLabel> LblTotOT{QStringLiteral("LblTotOT")};
    ControlArray<QLabel> LblAvgR{QStringLiteral("LblAvgR")};
    ControlArray<QLabel> LblTotNT{QStringLiteral("LblTotNT")};
    ControlArray<QLabel> LblNoObs{QStringLiteral("LblNoObs")};
    ControlArray<QLabel> LblAvgNT{QStringLiteral("LblAvgNT")};
    ControlArray<QLabel> LblStdTime{QStringLiteral("LblStdTime")};
    QLabel *LblGTot = nullptr;
    // "Allowance Summary": personal, basic, variable, contingency, total.
    ControlArray<QLabel> LblAllow{QStringLiteral("LblAllow")};
    // "Time Check"
    QLineEdit *txtTotct = nullptr;
    QLineEdit *txtEfft = nullptr;
    QLineEdit *txtInefft = nullptr;
    QLineEdit *txtTrt = nullptr;
    QLineEdit *txtUnt = nullptr;
    QLineEdit *txtRerr = nullptr;
    // Below the visible area: reached only with the keyboard.
    QPushButton *Command1 = nullptr;

    QAction *mnuGNMain = nullptr;
    QAction *mnuOEF = nullptr;
    QAction *mnuPrint = nullptr;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void buildWindow();
    void buildMenus();
    void backToTimeStudy();
    void printWindow();
};
