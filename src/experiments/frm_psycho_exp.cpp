// The line-length judgment window: its run of trials, the answers by key
// and button, the invalid-key message and its report. The layout is in
// frm_psycho_exp_layout.cpp.
#include "experiments/frm_psycho_exp.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "common/core/program_random.h"
#include "common/form_events.h"
#include "common/line_control.h"
#include "common/platform/platform.h"
#include "experiments/results_windows.h"
#include "experiments/rt_window_parts.h"

// Builds the frame and layout, then registers the controls the base class toggles around a run.
// HSBPercent is not registered; setOwnRunControlsEnabled handles it instead.
frmPsychoExp::frmPsychoExp()
    : ReactionWindow(Experiment::Psychophysics, ResponseCheck::PressSpace, KeysAfterRun::NotPreviewed)
{
    QWidget *client = makeRtWindowFrame(this, QStringLiteral("Psychophysics - Line Length Judgment"), 8400,
                                        6435, RtBorder::Sizable);
    buildLayout(client);
    growAroundControls(client);
    setRunControls({HSBNTrials, cmdStart, cmdResults, Label4, Label5});

    formEvents::onScrollChange(
        HSBPercent, [this] { lblPercent->setText(lineLength::percentCaption(HSBPercent->value())); });
    // Moving the trials bar hides Label5, the label built by makeCompletedLabel.
    formEvents::onScrollChange(HSBNTrials, [this] { Label5->hide(); });
    // Button 0 answers the upper line and button 1 the bottom line, matching their captions.
    for (int i = 0; i < 2; ++i) formEvents::onClick(cmdPsycho[i], [this, i] { answer(i); });
    formEvents::onClick(cmdStart, [this] { start(); });
    formEvents::onClick(cmdResults, [this] { viewResults(); });
    formEvents::onClick(cmdEndPP, [this] {
        returnFromExperiment();
        forms::unload(this);
    });
}

void frmPsychoExp::experimentLoad()
{
    loadRun(1);
}

void frmPsychoExp::setOwnRunControlsEnabled(bool idle)
{
    HSBPercent->setEnabled(idle);
}

void frmPsychoExp::setLinesVisible(bool visible)
{
    for (int i = 0; i < 2; ++i) StimulusLine[i]->setVisible(visible);
}

void frmPsychoExp::placeLines(const lineLength::LinePair &pair)
{
    for (int i = 0; i < 2; ++i) {
        LineControl *line = StimulusLine[i];
        // Only the x ends change. Each line keeps its y row inside its own frame.
        line->setPoints(pair.lines[i].x1, line->y1(), pair.lines[i].x2, line->y2());
    }
}

void frmPsychoExp::start()
{
    // The shortening ratio is fixed when the run starts. HSBPercent follows
    // setOwnRunControlsEnabled.
    m_shortRatio = lineLength::shortRatio(HSBPercent->value());
    startRun();
    lblRespMsg->clear();
    lblRespMsg->show();
    m_correctCount = 0;
    m_wrongCount = 0;
    // Hides the lines and redraws before the first foreperiod.
    setLinesVisible(false);
    timing.redraw();
    presentTrial();
}

void frmPsychoExp::presentTrial()
{
    // A new pair is drawn on every call, including the retry after an invalid key.
    const lineLength::LinePair pair =
        lineLength::drawPair(m_shortRatio, [] { return programRandom::next(); });
    m_longerLine = pair.longer;
    // The last feedback word stays on the screen through the wait; the new
    // pair and the emptied word appear together at onset.
    timing.startForeperiod(lineLength::ForeperiodSeconds, [this, pair] {
        lblRespMsg->clear();
        placeLines(pair);
        setLinesVisible(true);
    });
}

void frmPsychoExp::answer(int line)
{
    timing.receive([this, line](qint64 reading) { checkResponse(reading, line); });
}

void frmPsychoExp::typed(const QString &character)
{
    timing.receive([this, character](qint64 reading) {
        // Keys pressed while no response is awaited are dropped.
        if (!timing.awaitingResponse()) return;
        // A negative result means the character names neither line.
        const int line = lineLength::answeredLine(character);
        if (line >= 0) {
            checkResponse(reading, line);
            return;
        }
        // The reading is taken and the error message shown, then presentTrial draws a fresh pair
        // for the retry.
        timing.takeResponse(reading);
        showMessage(QStringLiteral(
                        "Invalid Key Entry ReceivedResponse Must Be U or B.Please Try Again.Press <Space>."),
                    QStringLiteral("Invalid Response Detected"), MsgIcon::Critical, MsgButtons::Ok);
        presentTrial();
    });
}

void frmPsychoExp::checkResponse(qint64 reading, int line)
{
    // Stores the chosen line before respondAt, since scoreResponse compares m_responseLine with
    // m_longerLine.
    m_responseLine = line;
    respondAt(reading);
}

void frmPsychoExp::hideStimulus()
{
    setLinesVisible(false);
    timing.redraw();
}

void frmPsychoExp::scoreResponse(int trial)
{
    const bool correct = m_responseLine == m_longerLine;
    (correct ? m_correctCount : m_wrongCount) += 1;
    m_trialResponse[trial] = lineLength::responseWord(m_responseLine, m_longerLine);
    lblRespMsg->setText(m_trialResponse[trial]);
    timing.redraw();
}

void frmPsychoExp::finishOwnRun()
{
    setLinesVisible(false);
    lblRespMsg->clear();
}

void frmPsychoExp::viewResults()
{
    Label5->hide();
    showResults(Experiment::Psychophysics, lineLength::report(run.times(), m_trialResponse, run.trialCount(),
                                                              m_correctCount, m_wrongCount));
}

bool frmPsychoExp::formKeyPress(QKeyEvent *event)
{
    // The default-button check runs first. Keys that produce no text are left unhandled.
    if (pressDefaultButton(event, cmdPsycho[0])) return true;
    if (event->text().isEmpty()) return false;
    typed(event->text());
    return true;
}

void frmPsychoExp::keyPressEvent(QKeyEvent *event)
{
    if (!pressDefaultButton(event, cmdPsycho[0])) ExperimentWindow::keyPressEvent(event);
}
