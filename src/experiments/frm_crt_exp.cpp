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

frmCRTExp::frmCRTExp()
    : ReactionWindow(Experiment::ChoiceReaction, ResponseCheck::PressSpace, KeysAfterRun::NotPreviewed)
{
    QWidget *client = makeRtWindowFrame(this, QStringLiteral("Choice Reaction Time Experiment"), 8430, 6015,
                                        RtBorder::Fixed);
    buildLayout(client);
    growAroundControls(client);
    setRunControls({HSBNTrials, cmdStart, cmdResults, Label4, Label5});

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
    loadRun(1);
    m_range = choiceReaction::alternatives(0);
    lblDisplay->hide();
    optNoAlt[0]->setChecked(true);
    for (int i = 0; i < choiceReaction::DigitButtons; ++i) cmdCRExp[i]->setEnabled(false);
}

// Idle: the alternatives can be changed; running: only the digit buttons of
// the chosen range answer.
void frmCRTExp::setOwnRunControlsEnabled(bool idle)
{
    for (int option = 0; option < choiceReaction::AlternativeChoices; ++option)
        optNoAlt[option]->setEnabled(idle);
    for (int i = 0; i < choiceReaction::DigitButtons; ++i)
        cmdCRExp[i]->setEnabled(!idle && choiceReaction::buttonInRange(i, m_range));
}

void frmCRTExp::start()
{
    startRun();
    lblDisplay->hide();
    presentTrial();
}

void frmCRTExp::presentTrial()
{
    m_shownDigit = choiceReaction::drawDigit(m_range, [] { return programRandom::next(); });
    timing.startForeperiod(choiceReaction::ForeperiodSeconds, [this] {
        lblDisplay->setText(numtext::strWhole(m_shownDigit));
        lblDisplay->show();
    });
}

void frmCRTExp::answer(double digit)
{
    // Answers come only while a digit is shown: outside a run the buttons
    // are disabled and keys are not previewed.
    timing.receive([this, digit](qint64 reading) {
        m_responseDigit = digit;
        respondAt(reading);
    });
}

void frmCRTExp::hideStimulus()
{
    lblDisplay->hide();
}

// The digit is gone before the next wait.
void frmCRTExp::scoreResponse(int trial)
{
    timing.redraw();
    m_trialResponse[trial] = choiceReaction::responseWord(m_responseDigit, m_shownDigit);
}

void frmCRTExp::viewResults()
{
    Label5->hide();
    showResults(Experiment::ChoiceReaction,
                choiceReaction::report(run.times(), m_trialResponse, run.trialCount()));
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
