/*
 * Declares the window, with its controls as public members created by the build methods and its
 * run data private. startRun draws the order of list lengths, presentNextList shows each list and
 * starts Timer1, timerTick advances m_countdown to the answer step, and takeAnswer scores the
 * typed digits. The accessors give read-only access to the run, the trial count and the current
 * trial.
 */
#pragma once
// The short-term memory span window: lists of digits shown for three
// seconds, a retention period, then the typed answer; paced by a one-second
// timer so the window stays responsive. Lists, scoring and report come from
// experiments/core/memory_span.h.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "experiments/core/memory_span.h"
#include "experiments/experiment_window.h"

class frmMemorySpan : public ExperimentWindow {
    Q_OBJECT
public:
    static QString name() { return experimentWindowName(Experiment::MemorySpan); }
    frmMemorySpan();

    QLabel *Label3 = nullptr;
    QScrollBar *HSBTime = nullptr;
    QLabel *lblTime = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label5 = nullptr;
    QScrollBar *HSBLLength = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label2 = nullptr;
    QScrollBar *HSBNTrials = nullptr;
    QLabel *lblNTrials = nullptr;
    QPushButton *cmdResults = nullptr;
    QPushButton *cmdEndSR = nullptr;
    QFrame *Shape1 = nullptr;
    QFrame *Shape2 = nullptr;
    QFrame *Shape3 = nullptr;
    QFrame *Shape4 = nullptr;
    QLabel *lblStimulus = nullptr;
    QLineEdit *txtAnswer = nullptr;
    QPushButton *cmdAnswer = nullptr;
    QLabel *lblTimeLeft = nullptr;
    QLabel *lblMsgPanel = nullptr;
    QPushButton *cmdStart = nullptr;
    QPushButton *cmdNext = nullptr;
    Timer *Timer1 = nullptr;

    const memorySpan::Run &run() const { return m_run; }
    int trialCount() const { return TrialCount; }
    int currentTrial() const { return CurrentTrial; }

protected:
    void experimentLoad() override;
    bool formKeyPress(QKeyEvent *event) override;

private:
    void buildSettings(QWidget *central);
    void buildTrialArea(QWidget *central);
    void startRun();
    void presentNextList();
    void timerTick();
    void takeAnswer();
    void completeSpanRun();
    void showReport();

    memorySpan::Run m_run;
    // Steps each list through its phases: digits shown, digits hidden for retention, then answer
    // time. startRun sets its retention and presentNextList calls beginList for each list.
    memorySpan::Countdown m_countdown;
    int MaxListLength = 0;
    int TrialsEach = 0;
    int TrialCount = 0;
    // Counts from 1 once a list is shown; 0 means no list yet, and takeAnswer ignores it.
    int CurrentTrial = 0;
};
