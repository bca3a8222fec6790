#pragma once
// The NIOSH lifting calculator, the ergonomics program's start-up window.
// Its load first serves the request of the main program: when the
// anthropometry window was asked for, it hands over to it at once.

#include "common/form.h"

class QAction;

class frmNIOSH : public Form {
    Q_OBJECT
public:
    frmNIOSH();

    QAction *mnuexit;

protected:
    void formLoad() override;

private:
    // True when the load handed over to the anthropometry window.
    bool DispatchToolRequest();
};
