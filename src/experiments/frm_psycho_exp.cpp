// The line-length judgment window: its run of trials, the answers by key
// and button, the invalid-key message and its report. The layout is in
// frm_psycho_exp_layout.cpp.
#include "experiments/frm_psycho_exp.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "common/core/number_text.h"
#include "common/core/program_random.h"
#include "common/form_events.h"
#include "common/line_control.h"
#include "common/platform/platform.h"
#include "experiments/results_windows.h"
#include "experiments/rt_window_parts.h"

frmPsychoExp::frmPsychoExp() : ExperimentWindow(Experiment::Psychophysics)
{
    QWidget *client = makeRtWindowFrame(this, QStringLiteral("Psychophysics - Line Length Judgment"), 8400,
                                        6435, RtBorder::Sizable);
    buildLayout(client);
    growAroundControls(client);

    formEvents::onScrollChange(
        HSBPercent, [this] { lblPercent->setText(lineLength::percentCaption(HSBPercent->value())); });
    formEvents::onScrollChange(HSBNTrials, [this] { Label5->hide(); });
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
    cmdResults->setEnabled(false);
    initTrials();
}

void frmPsychoExp::initTrials()
{
    Label5->hide();
    m_trialsDone = 1;
    m_trialCount = 10;
    timing.cancel();
    Label4->setText(trialsLeftText(numtext::strWhole(m_trialCount)));
    setKeyPreview(false);
}

void frmPsychoExp::setIdleControlsEnabled(bool enabled)
{
    HSBNTrials->setEnabled(enabled);
    HSBPercent->setEnabled(enabled);
    cmdStart->setEnabled(enabled);
}

void frmPsychoExp::setLinesVisible(bool visible)
{
    for (int i = 0; i < 2; ++i) StimulusLine[i]->setVisible(visible);
}

void frmPsychoExp::placeLines(const lineLength::LinePair &pair)
{
    for (int i = 0; i < 2; ++i) {
        LineControl *line = StimulusLine[i];
        line->setPoints(pair.lines[i].x1, line->y1(), pair.lines[i].x2, line->y2());
    }
}

void frmPsychoExp::start()
{
    Label5->hide();
    m_shortRatio = lineLength::shortRatio(HSBPercent->value());
    m_trialCount = qBound(1, HSBNTrials->value(), MostTrials);
    setIdleControlsEnabled(false);
    lblRespMsg->clear();
    lblRespMsg->show();
    m_trialsDone = 0;
    m_correctCount = 0;
    m_wrongCount = 0;
    cmdResults->setEnabled(false);
    Label4->setText(trialsDoneAtStartText());
    setKeyPreview(true);
    setLinesVisible(false);
    timing.redraw();
    presentTrial();
}

void frmPsychoExp::presentTrial()
{
    const lineLength::LinePair pair =
        lineLength::drawPair(m_shortRatio, [] { return programRandom::next(); });
    m_longerLine = pair.longer;
    // The last feedback word stays on the screen through the wait; the new
    // pair and the emptied word appear together at onset.
    timing.startForeperiod(2.0f, [this, pair] {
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
        if (!timing.awaitingResponse()) return;
        const int line = lineLength::answeredLine(character);
        if (line >= 0) {
            checkResponse(reading, line);
            return;
        }
        timing.takeResponse(reading);
        showMessage(QStringLiteral(
                        "Invalid Key Entry ReceivedResponse Must Be U or B.Please Try Again.Press <Space>."),
                    QStringLiteral("Invalid Response Detected"), MsgIcon::Critical, MsgButtons::Ok);
        presentTrial();
    });
}

void frmPsychoExp::checkResponse(qint64 reading, int line)
{
    if (!timing.awaitingResponse()) return;
    const float time = timing.takeResponse(reading);
    setLinesVisible(false);
    timing.redraw();
    if (!countTrial(timing, Label4, m_trialsDone, m_responseTimes, time, ResponseCheck::PressSpace)) {
        presentTrial();
        return;
    }
    scoreResponse(line);
}

void frmPsychoExp::scoreResponse(int line)
{
    const bool correct = line == m_longerLine;
    (correct ? m_correctCount : m_wrongCount) += 1;
    m_trialResponse[m_trialsDone] = lineLength::responseWord(line, m_longerLine);
    Label4->setText(trialsDoneText(m_trialsDone));
    lblRespMsg->setText(m_trialResponse[m_trialsDone]);
    timing.redraw();
    if (m_trialsDone >= m_trialCount)
        finishRun();
    else
        presentTrial();
}

void frmPsychoExp::finishRun()
{
    Label5->show();
    setIdleControlsEnabled(true);
    cmdResults->setEnabled(true);
    setKeyPreview(false);
    setLinesVisible(false);
    lblRespMsg->clear();
}

void frmPsychoExp::viewResults()
{
    Label5->hide();
    showResults(Experiment::Psychophysics, lineLength::report(m_responseTimes, m_trialResponse, m_trialCount,
                                                              m_correctCount, m_wrongCount));
}

bool frmPsychoExp::formKeyPress(QKeyEvent *event)
{
    if (pressDefaultButton(event, cmdPsycho[0])) return true;
    if (event->text().isEmpty()) return false;
    typed(event->text());
    return true;
}

void frmPsychoExp::keyPressEvent(QKeyEvent *event)
{
    if (!pressDefaultButton(event, cmdPsycho[0])) ExperimentWindow::keyPressEvent(event);
}
