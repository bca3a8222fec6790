// The choice reaction time window: its run of trials, the answers by key
// and digit button, and its report. The layout is in frm_crt_exp_layout.cpp.
#include "experiments/frm_crt_exp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "common/core/number_text.h"
#include "common/core/program_random.h"
#include "common/form_events.h"
#include "experiments/results_windows.h"
#include "experiments/rt_window_parts.h"

frmCRTExp::frmCRTExp() : ExperimentWindow(Experiment::ChoiceReaction)
{
    QWidget *client = makeRtWindowFrame(this, QStringLiteral("Choice Reaction Time Experiment"), 8430, 6015,
                                        RtBorder::Fixed);
    buildLayout(client);
    growAroundControls(client);

    for (int option = 0; option < choiceReaction::AlternativeChoices; ++option) {
        formEvents::onOptionClick(optNoAlt[option], [this, option] {
            m_range = choiceReaction::alternatives(option);
            Label5->hide();
        });
    }
    for (int i = 0; i < choiceReaction::DigitButtons; ++i)
        formEvents::onClick(cmdCRExp[i], [this, i] { answer(i + 1); });
    formEvents::onClick(cmdStart, [this] { start(); });
    formEvents::onClick(cmdResults, [this] { viewResults(); });
    formEvents::onClick(cmdEndSR, [this] { forms::unload(this); });
}

void frmCRTExp::experimentLoad()
{
    cmdResults->setEnabled(false);
    initTrials();
}

void frmCRTExp::initTrials()
{
    m_range = choiceReaction::alternatives(0);
    m_trialsDone = 1;
    m_trialCount = 10;
    timing.cancel();
    lblDisplay->hide();
    Label4->setText(trialsLeftText(numtext::strWhole(m_trialCount)));
    optNoAlt[0]->setChecked(true);
    for (int i = 0; i < choiceReaction::DigitButtons; ++i) cmdCRExp[i]->setEnabled(false);
    setKeyPreview(false);
}

// Idle: the run's settings can be changed and a run started; running: only
// the digit buttons of the chosen range answer.
void frmCRTExp::setRunControlsEnabled(bool idle)
{
    HSBNTrials->setEnabled(idle);
    cmdStart->setEnabled(idle);
    cmdResults->setEnabled(idle);
    for (int option = 0; option < choiceReaction::AlternativeChoices; ++option)
        optNoAlt[option]->setEnabled(idle);
    for (int i = 0; i < choiceReaction::DigitButtons; ++i)
        cmdCRExp[i]->setEnabled(!idle && choiceReaction::buttonInRange(i, m_range));
}

void frmCRTExp::start()
{
    Label5->hide();
    m_trialCount = qBound(1, HSBNTrials->value(), MostTrials);
    setRunControlsEnabled(false);
    lblDisplay->hide();
    m_trialsDone = 0;
    Label4->setText(trialsDoneAtStartText());
    setKeyPreview(true);
    presentTrial();
}

void frmCRTExp::presentTrial()
{
    m_shownDigit = choiceReaction::drawDigit(m_range, [] { return programRandom::next(); });
    timing.startForeperiod(3.0f, [this] {
        lblDisplay->setText(numtext::strWhole(m_shownDigit));
        lblDisplay->show();
    });
}

void frmCRTExp::answer(double digit)
{
    timing.receive([this, digit](qint64 reading) {
        // Answers come only while a digit is shown: outside a run the
        // buttons are disabled and keys are not previewed.
        if (!timing.awaitingResponse()) return;
        lblDisplay->hide();
        const float time = timing.takeResponse(reading);
        if (!countTrial(timing, Label4, m_trialsDone, m_responseTimes, time, ResponseCheck::PressSpace)) {
            presentTrial();
            return;
        }
        scoreResponse(digit);
    });
}

void frmCRTExp::scoreResponse(double digit)
{
    lblDisplay->hide();
    timing.redraw();
    m_trialResponse[m_trialsDone] = choiceReaction::responseWord(digit, m_shownDigit);
    Label4->setText(trialsDoneText(m_trialsDone));
    if (m_trialsDone >= m_trialCount)
        finishRun();
    else
        presentTrial();
}

void frmCRTExp::finishRun()
{
    Label5->show();
    setRunControlsEnabled(true);
    setKeyPreview(false);
}

void frmCRTExp::viewResults()
{
    Label5->hide();
    showResults(Experiment::ChoiceReaction,
                choiceReaction::report(m_responseTimes, m_trialResponse, m_trialCount));
}

bool frmCRTExp::formKeyPress(QKeyEvent *event)
{
    if (event->text().isEmpty()) return false;
    answer(choiceReaction::answeredDigit(event->text()));
    return true;
}

void frmCRTExp::keyPressEvent(QKeyEvent *event)
{
    if (!pressDefaultButton(event, cmdStart)) ExperimentWindow::keyPressEvent(event);
}
