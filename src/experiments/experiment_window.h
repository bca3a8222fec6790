#pragma once
// The base of the seven experiment windows: named from the experiments'
// table, reseeding ProgramRandom when it loads where that experiment does,
// stopping its trial timing and handing back (to the hub, or for visual
// inspection to the main menu) when it unloads.
//
// Usage:
//     class frmSRTExp : public ExperimentWindow {
//     public:
//         static QString name() { return experimentWindowName(Experiment::SimpleReaction); }
//         frmSRTExp() : ExperimentWindow(Experiment::SimpleReaction, FormBorder::Fixed) { ...controls... }
//     protected:
//         void experimentLoad() override;     // the window's own load steps
//         void experimentUnload() override;   // its own unload steps, if any
//         bool formKeyPress(QKeyEvent *e) override;  // with setKeyPreview(true)
//     };
// `timing` (TrialTiming) times the trials; an exit button that must show
// the hub before the window goes calls returnFromExperiment() and then
// forms::unload(this).

#include "common/form.h"
#include "experiments/core/experiments.h"
#include "experiments/trial_timing.h"

class ExperimentWindow : public Form {
    Q_OBJECT
public:
    Experiment experiment() const { return m_experiment; }

    TrialTiming timing{this};

protected:
    explicit ExperimentWindow(Experiment which, FormBorder border = FormBorder::Fixed);

    virtual void experimentLoad() {}
    virtual void experimentUnload() {}
    // Shows the hub (or the main menu, for visual inspection).
    void returnFromExperiment();

private:
    void formLoad() final;
    void formUnload() final;

    Experiment m_experiment;
};
