#pragma once
// The work-sampling schedule window: the days of the week, the daily study
// period and an optional break. "Generate Sampling Time" checks them
// against the number of observations and opens the list window, whose load
// draws the schedule.

#include <QLabel>

#include "common/clickable_label.h"
#include "common/controls.h"
#include "common/form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

class frmWSRnd : public Form {
    Q_OBJECT
public:
    frmWSRnd();
    static QString name();

    // GO BACK of the list window: every day unselected again.
    void clearDays();

    QGroupBox *framDays = nullptr;
    ControlArray<QPushButton> cmdDaySel{QStringLiteral("cmdDaySel")};
    ControlArray<ClickableLabel> LblDay{QStringLiteral("LblDay")};
    QGroupBox *framTime = nullptr;
    ControlArray<QLineEdit> txtSHr{QStringLiteral("txtSHr")};
    ControlArray<QLineEdit> txtSMi{QStringLiteral("txtSMi")};
    ControlArray<QLineEdit> txtBHr{QStringLiteral("txtBHr")};
    ControlArray<QLineEdit> txtBMi{QStringLiteral("txtBMi")};
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void buildTimeRow(QWidget *parent, ControlArray<QLineEdit> &hours, ControlArray<QLineEdit> &minutes,
                      int top);
    void daySelected(int i);
    void dayDeselected(int i);
    void generateSamplingTime();
};
