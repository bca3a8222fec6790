// The run cycle of the reaction-time and line-judgment windows.
#include "experiments/reaction_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "common/core/number_text.h"

ReactionWindow::ReactionWindow(Experiment which, ResponseCheck check, KeysAfterRun keys)
    : ExperimentWindow(which), m_check(check), m_keysAfterRun(keys)
{
}

// Any pending foreperiod or held response from an earlier run is dropped by timing.cancel(), so a
// reload leaves no trial waiting. The trials label shows the run's own trial count after the
// reset, not the bar's value.
void ReactionWindow::loadRun(int trialsDoneAfterLoad)
{
    m_controls.results->setEnabled(false);
    m_controls.completed->hide();
    run.reset(trialsDoneAfterLoad);
    timing.cancel();
    m_controls.trialsLabel->setText(trialsLeftText(numtext::strWhole(run.trialCount())));
    setKeyPreview(false);
}

// The same call locks the settings at Start (false) and frees them at the run's end (true),
// together with the window's own controls through the hook.
void ReactionWindow::setRunControlsEnabled(bool idle)
{
    m_controls.trialsBar->setEnabled(idle);
    m_controls.start->setEnabled(idle);
    m_controls.results->setEnabled(idle);
    setOwnRunControlsEnabled(idle);
}

void ReactionWindow::startRun()
{
    m_controls.completed->hide();
    // The trial count comes from the bar only at Start, so moving the bar during a run cannot
    // change it.
    run.start(m_controls.trialsBar->value());
    setRunControlsEnabled(false);
    m_controls.trialsLabel->setText(trialsDoneAtStartText());
    setKeyPreview(true);
}

void ReactionWindow::showTrialsDone()
{
    m_controls.trialsLabel->setText(trialsDoneText(run.trialsDone()));
}

void ReactionWindow::respondAt(qint64 reading)
{
    // An input arriving while no response is awaited is ignored.
    if (!timing.awaitingResponse()) return;
    const float time = timing.takeResponse(reading);
    hideStimulus();
    const std::optional<int> trial = run.take(time);
    if (!trial) return;  // the run already has all its trials
    showTrialsDone();
    // The box shows with the raised count; after it the count goes back.
    if (!timing.checkResponse(time, m_check)) {
        // A rejected response is uncounted and the same trial is presented again, after a repaint
        // so the lowered count is on screen first.
        run.takeBack();
        showTrialsDone();
        timing.redraw();
        presentTrial();
        return;
    }
    scoreResponse(*trial);
    // The run is tested for completion only after scoring, so the last accepted trial is scored
    // before finishRun.
    if (run.complete())
        finishRun();
    else
        presentTrial();
}

void ReactionWindow::finishRun()
{
    m_controls.completed->show();
    setRunControlsEnabled(true);
    // Only a window built with NotPreviewed stops previewing keys here; the others keep it on
    // after the run.
    if (m_keysAfterRun == KeysAfterRun::NotPreviewed) setKeyPreview(false);
    finishOwnRun();
}
