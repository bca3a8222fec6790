// The line-length judgment window: its opening state, the line lengths for
// a difference, the answer keys and buttons, the invalid key, the feedback
// word through the wait, a timed run with its report, and a second run.
#include "frm_rt_exp_driver.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "common/line_control.h"
#include "experiments/frm_psycho_exp.h"

namespace {

// Name under which the window is registered; every ui helper in this file finds the window and its
// controls through it.
const QString PsychoTool = QStringLiteral("frmPsychoExp");

// Each test starts with the line-judgment window registered and shown, on top of the base
// fixture's faked clock, timers and random source.
class PsychophysicsWindow : public RtExperimentTest {
protected:
    void SetUp() override
    {
        // The base setup runs first so the random source is reset and the hub, main menu and
        // results windows are registered before this window is shown.
        RtExperimentTest::SetUp();
        forms::registerForm<frmPsychoExp>();
        forms::show(PsychoTool);
    }
    static frmPsychoExp *window() { return forms::find<frmPsychoExp>(); }
    // Index 0 is the upper line at y 840 and index 1 the bottom line at y 960, in the same order
    // as the cmdPsycho(0) and cmdPsycho(1) answer buttons.
    static LineControl *line(int i) { return window()->StimulusLine[i]; }
    // Both lines are hidden during each wait and shown together at onset, so one check covers
    // either state.
    static bool linesShown() { return line(0)->isVisible() && line(1)->isVisible(); }

    // Starts a run; each pair takes three draws: which line is longer, the
    // longer line's start, the shorter line's start.
    static void startRun(int trials, int percent, const QList<float> &draws)
    {
        setBar(PsychoTool, "HSBNTrials", trials);
        setBar(PsychoTool, "HSBPercent", percent);
        // The fixed values replace the random draws in order, so they must be set before Start; a
        // run that draws a new pair, as after an invalid key, needs three more values.
        programRandom::setFixedSequence(draws);
        ui::click(PsychoTool, "cmdStart");
    }
    // Draws for pairs whose longer line is upper (0) or bottom (1).
    static QList<float> pairs(const QList<int> &longer)
    {
        QList<float> draws;
        // A first draw of 0.25 makes the upper line longer and 0.75 the bottom one; 0.1 and 0.6
        // put the longer line's start at 1200 and the shorter's at 2200 in every pair.
        for (int l : longer) draws << (l ? 0.75f : 0.25f) << 0.1f << 0.6f;
        return draws;
    }
};

// Texts are compared exactly, spacing included: the opening captions differ in format from what
// the bars write later, for example the opening "10 %" against " 20 %".
TEST_F(PsychophysicsWindow, OpensIdleWithItsLinesAndTexts)
{
    frmPsychoExp *w = window();
    EXPECT_EQ(w->windowTitle(), "Psychophysics - Line Length Judgment");
    EXPECT_EQ(ui::text(PsychoTool, "Label4"), "Number of Trials Left:  10");
    EXPECT_EQ(ui::text(PsychoTool, "lblPercent"), "10 %");
    EXPECT_EQ(ui::text(PsychoTool, "cmdPsycho(0)"), "&Upper Line");
    EXPECT_EQ(ui::text(PsychoTool, "cmdPsycho(1)"), "&Bottom Line");
    EXPECT_EQ(line(0)->points(), QLineF(1200, 840, 3200, 840));
    EXPECT_EQ(line(1)->points(), QLineF(1500, 960, 3500, 960));
    EXPECT_TRUE(linesShown());
    EXPECT_FALSE(w->cmdResults->isEnabled());
    EXPECT_FALSE(w->Label5->isVisibleTo(w));
    // Label5, which shows when a run ends, sits inside the second line frame and is hidden
    // relative to the window at opening.
    EXPECT_EQ(w->Label5->parentWidget(), w->fraLine[1]);
    EXPECT_FALSE(w->keyPreview());
    expectFits(w);
    expectLegibleOnLightAndDark(w);

    // Moving a bar rewrites its labels at once: the percent label, or both the trials-left text
    // and the plain trials count.
    setBar(PsychoTool, "HSBPercent", 20);
    EXPECT_EQ(ui::text(PsychoTool, "lblPercent"), " 20 %");
    setBar(PsychoTool, "HSBNTrials", 30);
    EXPECT_EQ(ui::text(PsychoTool, "Label4"), "Number of Trials Left: 30");
    EXPECT_EQ(ui::text(PsychoTool, "lblNTrials"), "30");
}

TEST_F(PsychophysicsWindow, DifferenceSetsTheShorterLineAtOnset)
{
    struct Case {
        int percent;
        double shortLength;
    };
    // The shorter line is 2000 less that percent of 2000: 0 % keeps it at 2000 so both lines are
    // equal, 10 % gives 1800 and 50 % gives 1000.
    for (const Case c : {Case{0, 2000}, Case{10, 1800}, Case{50, 1000}}) {
        SCOPED_TRACE(c.percent);
        for (int longer : {0, 1}) {
            // Each pass is a fresh two-trial run whose pairs have the same line longer; the first
            // answer is right and the second names the other line, ending the run before the next
            // pass.
            startRun(2, c.percent, pairs({longer, longer}));
            // Starting hides the lines; they show only when the 2-second foreperiod runs out.
            EXPECT_FALSE(linesShown());
            endWait(2.0);
            ASSERT_TRUE(linesShown());
            const LineControl *longLine = line(longer);
            const LineControl *shortLine = line(1 - longer);
            EXPECT_DOUBLE_EQ(longLine->x2() - longLine->x1(), 2000);
            EXPECT_DOUBLE_EQ(shortLine->x2() - shortLine->x1(), c.shortLength);
            EXPECT_DOUBLE_EQ(longLine->x1(), 1200);   // 2000 x 0.1 + 1000
            EXPECT_DOUBLE_EQ(shortLine->x1(), 2200);  // 2000 x 0.6 + 1000
            EXPECT_EQ(line(0)->y1(), 840);
            EXPECT_EQ(line(1)->y1(), 960);
            // The named longer line is scored, also when both are equal.
            elapse(0.5);
            // Lower-case keys are scored like upper-case ones.
            type(PsychoTool, longer ? "b" : "u");
            EXPECT_EQ(ui::text(PsychoTool, "lblRespMsg"), "Correct");
            endWait(2.0);
            elapse(0.5);
            // The opposite upper-case key answers the last trial, after which Label5 shows that
            // the run is over.
            type(PsychoTool, longer ? "U" : "B");
            EXPECT_TRUE(window()->Label5->isVisible());
        }
    }
}

TEST_F(PsychophysicsWindow, AnswerKeysAndButtonsAreScored)
{
    struct Case {
        int longer;
        std::function<void()> act;
        QString word;
        QString done;
    };
    // Seven trials in one run cover both key cases, both buttons and Return; five answers are
    // right and two wrong, which the report gives as 5 of 7, 71.4 %.
    const Case cases[] = {
        {0, [] { type(PsychoTool, "U"); }, "Correct", "Number of Trials Done:  1"},
        {0, [] { type(PsychoTool, "u"); }, "Correct", "Number of Trials Done:  2"},
        {0, [] { type(PsychoTool, "B"); }, "Wrong", "Number of Trials Done:  3"},
        {1, [] { type(PsychoTool, "b"); }, "Correct", "Number of Trials Done:  4"},
        {1, [] { ui::click(PsychoTool, "cmdPsycho(0)"); }, "Wrong", "Number of Trials Done:  5"},
        {1, [] { ui::click(PsychoTool, "cmdPsycho(1)"); }, "Correct", "Number of Trials Done:  6"},
        // the default button
        {0, [] { QTest::keyClick(ui::window(PsychoTool), Qt::Key_Return); }, "Correct",
         "Number of Trials Done:  7"},
    };
    QList<int> longer;
    for (const Case &c : cases) longer << c.longer;
    // The longer lines are drawn in case order, so each case is scored against its own pair.
    startRun(static_cast<int>(longer.size()), 10, pairs(longer));
    int trial = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(trial);
        endWait(2.0);
        elapse(0.5);
        c.act();
        ++trial;
        EXPECT_EQ(ui::text(PsychoTool, "Label4"), c.done);
        // After the last trial the feedback word is cleared, as the four-trial test sees, so the
        // word is checked only for the trials before it.
        if (trial < static_cast<int>(longer.size())) {
            EXPECT_EQ(ui::text(PsychoTool, "lblRespMsg"), c.word);
        }
    }
    // None of these answers is invalid, so no message box appears.
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    ui::click(PsychoTool, "cmdResults");
    const QString text = resultsText(Experiment::Psychophysics);
    EXPECT_TRUE(text.contains(
        "     Correct Response:  5     Incorrect Response:  2\r\n     % Correct:    71.4 %\r\n"))
        << text.toStdString();
}

TEST_F(PsychophysicsWindow, OtherKeysAreInvalidAndDrawANewPairUncounted)
{
    // Three pairs for two trials: the invalid key drops the first pair and draws a new one without
    // counting a trial.
    startRun(2, 10, pairs({0, 1, 1}));
    endWait(2.0);
    elapse(0.5);
    // "1" is neither U nor B, so it gets a critical box and the done count stays 0.
    type(PsychoTool, "1");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    const MessageRequest &box = fakeMessages().shown.first();
    EXPECT_EQ(box.title, "Invalid Response Detected");
    EXPECT_EQ(box.text, "Invalid Key Entry ReceivedResponse Must Be U or B.Please Try Again.Press <Space>.");
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(ui::text(PsychoTool, "Label4"), "Number of Trials Done: 0");
    // Answers before the new pair shows are held for it.
    ui::click(PsychoTool, "cmdPsycho(1)");
    EXPECT_EQ(ui::text(PsychoTool, "Label4"), "Number of Trials Done: 0");
    endWait(2.0);
    EXPECT_EQ(fakeMessages().shown.size(), 2);
    EXPECT_EQ(fakeMessages().shown.last().title, "TOO FAST");
    EXPECT_EQ(ui::text(PsychoTool, "Label4"), "Number of Trials Done:  0");
    // The pair drawn after the invalid key has its bottom line longer.
    endWait(2.0);
    elapse(0.5);
    type(PsychoTool, "b");
    EXPECT_EQ(ui::text(PsychoTool, "Label4"), "Number of Trials Done:  1");
    EXPECT_EQ(ui::text(PsychoTool, "lblRespMsg"), "Correct");
}

// One second into the 2-second wait the word still reads "Wrong"; it clears only at onset, when
// the lines show again.
TEST_F(PsychophysicsWindow, FeedbackWordStaysThroughTheNextWait)
{
    startRun(3, 10, pairs({0, 0, 0}));
    endWait(2.0);
    elapse(0.5);
    type(PsychoTool, "b");
    EXPECT_EQ(ui::text(PsychoTool, "lblRespMsg"), "Wrong");
    EXPECT_TRUE(window()->lblRespMsg->isVisible());
    EXPECT_FALSE(linesShown());
    elapse(1.0);
    EXPECT_EQ(ui::text(PsychoTool, "lblRespMsg"), "Wrong");
    endWait(1.0);
    EXPECT_EQ(ui::text(PsychoTool, "lblRespMsg"), "");
    EXPECT_TRUE(linesShown());
}

// Before Start and after the last trial, buttons and keys do nothing: the label keeps its text, no
// box shows and no timer is left to fire.
TEST_F(PsychophysicsWindow, AnswersOutsideARunChangeNothing)
{
    ui::click(PsychoTool, "cmdPsycho(0)");
    ui::click(PsychoTool, "cmdPsycho(1)");
    type(PsychoTool, "u");
    EXPECT_EQ(ui::text(PsychoTool, "Label4"), "Number of Trials Left:  10");
    startRun(2, 10, pairs({0, 0}));
    for (int trial = 0; trial < 2; ++trial) {
        endWait(2.0);
        elapse(0.5);
        type(PsychoTool, "u");
    }
    ui::click(PsychoTool, "cmdPsycho(0)");
    // "x" would be invalid during a run; here it raises no box.
    type(PsychoTool, "x");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_EQ(ui::text(PsychoTool, "Label4"), "Number of Trials Done:  2");
    EXPECT_FALSE(fakeTimers().fireNext());
}

TEST_F(PsychophysicsWindow, FourTrialRunGivesItsReportThenASecondRunStartsAfresh)
{
    startRun(4, 10, pairs({0, 1, 0, 1}));
    // Times in seconds with their keys, scored right, right, wrong, right against pairs upper,
    // bottom, upper, bottom; the saved test-data file holds the whole expected report.
    const QList<std::pair<double, QString>> answers = {{0.25, "u"}, {0.5, "B"}, {0.375, "b"}, {0.125, "b"}};
    for (const auto &[time, key] : answers) {
        endWait(2.0);
        elapse(time);
        type(PsychoTool, key);
    }
    EXPECT_TRUE(window()->Label5->isVisible());
    EXPECT_EQ(ui::text(PsychoTool, "lblRespMsg"), "");
    EXPECT_FALSE(linesShown());
    EXPECT_TRUE(window()->cmdResults->isEnabled());
    EXPECT_FALSE(window()->keyPreview());
    expectFits(window());
    expectLegibleOnLightAndDark(window());
    ui::click(PsychoTool, "cmdResults");
    // Opening the results hides Label5 again.
    EXPECT_FALSE(window()->Label5->isVisible());
    QFile expected(QStringLiteral(KV_TEST_DATA "/experiments/psycho_four_trials.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(resultsText(Experiment::Psychophysics), QString::fromLatin1(expected.readAll()));

    // The second run counts its own answers only.
    startRun(2, 10, pairs({0, 0}));
    EXPECT_FALSE(window()->Label5->isVisible());
    for (int trial = 0; trial < 2; ++trial) {
        endWait(2.0);
        elapse(0.5);
        type(PsychoTool, "b");
    }
    ui::click(PsychoTool, "cmdResults");
    EXPECT_TRUE(
        resultsText(Experiment::Psychophysics)
            .contains(
                "     Correct Response:  0     Incorrect Response:  2\r\n     % Correct:    0.0 %\r\n"));
}

}  // namespace
