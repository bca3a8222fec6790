#pragma once
// The experiment hub: seven buttons that open the experiments, each with a
// line on what it shows, and a button back to the main menu. The hub first
// appears when an experiment window closes; its unload shows the main menu.

#include <QLabel>
#include <QPushButton>

#include "common/controls.h"
#include "common/form.h"

class frmCogExp : public Form {
    Q_OBJECT
public:
    static QString name();
    frmCogExp();

    QPushButton *cmdSR;
    QPushButton *cmdCR;
    QPushButton *cmdPsychoPhysics;
    QPushButton *cmdFittsTask;
    QPushButton *cmdMemorySpan;
    QPushButton *cmdStroopTest;
    QPushButton *cmdInspection;
    QPushButton *cmdBack;
    ControlArray<QLabel> Label1{QStringLiteral("Label1")};

protected:
    void formUnload() override;
};
