#pragma once
// The run cycle the simple reaction time, choice reaction time and
// line-judgment windows share: load, Start, a response taken, counted and
// checked, the next or repeated trial, and the run's end. Each window adds
// its stimulus, its own controls and its scoring through the hooks.
//
// Usage:
//     class frmSRTExp : public ReactionWindow {
//         frmSRTExp() : ReactionWindow(Experiment::SimpleReaction, ResponseCheck::Plain,
//                                      KeysAfterRun::StayPreviewed) {
//             ...layout...
//             setRunControls({HSBNTrials, cmdStart, cmdResults, Label3, Label5});
//         }
//         void experimentLoad() override { loadRun(0); ...own steps... }
//         void start() { startRun(); ...own steps...; presentTrial(); }
//         // input: timing.receive([this](qint64 at) { respondAt(at); });
//         void presentTrial() override;   // draw, then timing.startForeperiod(...)
//         void hideStimulus() override;
//     };

#include "experiments/core/reaction_run.h"
#include "experiments/experiment_window.h"

class QLabel;
class QPushButton;
class QScrollBar;

class ReactionWindow : public ExperimentWindow {
    Q_OBJECT
protected:
    // Whether keys still reach the window first once a run has ended.
    enum class KeysAfterRun { StayPreviewed, NotPreviewed };
    ReactionWindow(Experiment which, ResponseCheck check, KeysAfterRun keys);

    struct RunControls {
        QScrollBar *trialsBar = nullptr;
        QPushButton *start = nullptr;
        QPushButton *results = nullptr;
        QLabel *trialsLabel = nullptr;  // "Number of Trials Left: ", "Number of Trials Done: "
        QLabel *completed = nullptr;    // "Experiment Completed !!"
    };
    void setRunControls(const RunControls &controls) { m_controls = controls; }

    // The load's shared steps: the results button disabled, "Experiment
    // Completed !!" hidden, 10 trials left, no trial waiting, keys not
    // previewed.
    void loadRun(int trialsDoneAfterLoad);
    // Start's shared steps: the trial count from the bar, the run's settings
    // disabled, none done, keys previewed. The caller presents the first
    // trial.
    void startRun();
    // A response read at `reading`, when one is awaited: timed, the stimulus
    // hidden, counted and checked; a rejected one repeats the trial, an
    // accepted one is scored and leads to the next trial or the run's end.
    void respondAt(qint64 reading);

    // One trial: its stimulus drawn and its foreperiod begun.
    virtual void presentTrial() = 0;
    virtual void hideStimulus() = 0;
    // An accepted response of that trial (its slot in the run), before the
    // next trial or the run's end.
    virtual void scoreResponse(int /*trial*/) {}
    // The window's own controls that only an idle window lets the user use.
    virtual void setOwnRunControlsEnabled(bool /*idle*/) {}
    // The window's own steps at the run's end.
    virtual void finishOwnRun() {}

    ReactionRun run;

private:
    void setRunControlsEnabled(bool idle);
    void showTrialsDone();
    void finishRun();

    ResponseCheck m_check;
    KeysAfterRun m_keysAfterRun;
    RunControls m_controls;
};
