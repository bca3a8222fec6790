// The simple reaction time window: its run of trials and its report. The
// layout is in frm_srt_exp_layout.cpp; the wait, the onset and the held
// responses come from TrialTiming.
#include "experiments/frm_srt_exp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "common/core/number_text.h"
#include "common/core/program_random.h"
#include "common/form_events.h"
#include "common/line_control.h"
#include "experiments/core/simple_reaction.h"
#include "experiments/results_windows.h"
#include "experiments/rt_window_parts.h"
#include "experiments/srt_stimulus_circle.h"

frmSRTExp::frmSRTExp() : ExperimentWindow(Experiment::SimpleReaction)
{
    QWidget *client = makeRtWindowFrame(this, QStringLiteral("Simple Reaction Time Experiment"), 8415, 5835,
                                        RtBorder::Fixed);
    buildLayout(client);
    growAroundControls(client);

    formEvents::onScrollChange(HSBNTrials, [this] { Label5->hide(); });
    for (int i = 0; i < simpleReaction::ColourButtons; ++i) {
        formEvents::onClick(cmdColor[i], [this, i] {
            Label5->hide();
            Shape1->setFillColour(circleColour(i));
        });
    }
    formEvents::onClick(cmdStart, [this] { start(); });
    formEvents::onClick(Command1, [this] { respond(); });
    formEvents::onClick(cmdResults, [this] { viewResults(); });
    formEvents::onClick(cmdEndSR, [this] {
        returnFromExperiment();
        forms::unload(this);
    });
}

void frmSRTExp::experimentLoad()
{
    cmdResults->setEnabled(false);
    initTrials();
}

void frmSRTExp::initTrials()
{
    Label5->hide();
    Shape1->hide();
    m_trialsDone = 0;
    m_trialCount = 10;
    timing.cancel();
    Line1->show();
    Line2->show();
    Label3->setText(trialsLeftText(numtext::strWhole(m_trialCount)));
    setKeyPreview(false);
}

void frmSRTExp::start()
{
    Label5->hide();
    m_trialCount = qBound(1, HSBNTrials->value(), MostTrials);
    HSBNTrials->setEnabled(false);
    cmdStart->setEnabled(false);
    cmdResults->setEnabled(false);
    m_trialsDone = 0;
    Label3->setText(trialsDoneAtStartText());
    setKeyPreview(true);
    presentTrial();
}

void frmSRTExp::presentTrial()
{
    timing.startForeperiod(simpleReaction::foreperiodSeconds(programRandom::next()),
                           [this] { Shape1->show(); });
}

void frmSRTExp::respond()
{
    timing.receive([this](qint64 reading) {
        if (!timing.awaitingResponse()) return;
        const float time = timing.takeResponse(reading);
        Shape1->hide();
        timing.redraw();
        if (!countTrial(timing, Label3, m_trialsDone, m_responseTimes, time, ResponseCheck::Plain)) {
            presentTrial();
            return;
        }
        if (m_trialsDone >= m_trialCount)
            finishRun();
        else
            presentTrial();
    });
}

void frmSRTExp::finishRun()
{
    HSBNTrials->setEnabled(true);
    cmdStart->setEnabled(true);
    cmdResults->setEnabled(true);
    Label5->show();
}

void frmSRTExp::viewResults()
{
    Label5->hide();
    showResults(Experiment::SimpleReaction, simpleReaction::report(m_responseTimes, m_trialCount));
}

bool frmSRTExp::formKeyPress(QKeyEvent *event)
{
    // Keys that give no character are no response.
    if (event->text().isEmpty()) return false;
    if (!timing.inForeperiod() && !timing.awaitingResponse()) return false;
    respond();
    return true;
}

void frmSRTExp::keyPressEvent(QKeyEvent *event)
{
    if (!pressDefaultButton(event, cmdStart)) Form::keyPressEvent(event);
}
