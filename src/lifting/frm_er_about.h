#pragma once
// The ergonomics program's about box, shared by both tools: a child of the
// frame that goes away on "&OK" and as soon as another child of the frame,
// or another window of the program, turns active.

#include "common/ergonomics_windows.h"
#include "common/form.h"

class QLabel;
class QPushButton;

class frmERAbout : public Form {
    Q_OBJECT
public:
    static QString name() { return ergonomicsWindows::AboutBox; }
    frmERAbout();

    QLabel *picIcon;
    QLabel *Label2;
    QLabel *lblVersion;
    QLabel *lblTitle;
    QLabel *lblReferences;
    QPushButton *cmdok;

protected:
    void formLoad() override;
};
