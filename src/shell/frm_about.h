#pragma once
// The about box: the program's name, client and version, and a button that
// starts the system-information tool. It closes on "OK", on Enter or
// Escape, and as soon as another window of the program turns active.

#include "common/form.h"

class QLabel;
class QPushButton;

class frmAbout : public Form {
    Q_OBJECT
public:
    frmAbout();
    static QString name();

    // "&System Info...": starts the system-information tool, or says it is
    // unavailable.
    void StartSysInfo();

    QLabel *picIcon;
    QLabel *Label2;
    QLabel *lblTitle;
    QLabel *lblVersion;
    QLabel *Image1;
    QPushButton *cmdOK;
    QPushButton *cmdSysInfo;

protected:
    void formLoad() override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
