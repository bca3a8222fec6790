#pragma once
// The NIOSH lifting calculator, the ergonomics program's start-up window.
// Its load first serves the request of the main program: when the
// anthropometry window was asked for, it hands over to it at once.

#include "common/form.h"
#include "lifting/core/task_items.h"

class QAction;
class QMenu;

class frmNIOSH : public Form {
    Q_OBJECT
public:
    frmNIOSH();

    QMenu *mnufile;
    QAction *mnuexit;
    QMenu *mnuapplications;
    QAction *mnuworkstation;
    QAction *mnuniosh;
    QAction *mnuabout;

    const lifting::NioshAnalysis &analysis() const { return m_analysis; }
    // An empty analysis in English units.
    void ResetAnalysis();

protected:
    void formLoad() override;

private:
    // True when the load handed over to the anthropometry window.
    bool DispatchToolRequest();
    // "&Pellorine": the analysis is dropped and the anthropometry window
    // takes the calculator's place.
    void switchToAnthropometry();

    lifting::NioshAnalysis m_analysis;
};
