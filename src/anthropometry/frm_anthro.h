#pragma once
// The anthropometry window, a child of the ergonomics program's frame. Its
// load ends the hourglass that the hand-over from the calculator started.

#include "common/form.h"

class QAction;

class frmanthro : public Form {
    Q_OBJECT
public:
    frmanthro();

    QAction *mnuexit;

protected:
    void formLoad() override;
};
