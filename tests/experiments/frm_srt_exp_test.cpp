// The simple reaction time window: its opening state, the trials label
// texts, a timed run with its report, the rejected responses, the colours
// and the way back to the hub.
#include "frm_rt_exp_driver.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "common/line_control.h"
#include "experiments/frm_srt_exp.h"
#include "experiments/srt_stimulus_circle.h"

namespace {

// Name under which the simple reaction time window is registered and looked up.
const QString SrtTool = QStringLiteral("frmSRTExp");

// Each test starts with the window registered and shown, on top of the base fixture's faked clock,
// timers and random source.
class SimpleReactionWindow : public RtExperimentTest {
protected:
    void SetUp() override
    {
        RtExperimentTest::SetUp();
        forms::registerForm<frmSRTExp>();
        forms::show(SrtTool);
    }
    static frmSRTExp *window() { return forms::find<frmSRTExp>(); }
    // Shape1 is the circle stimulus; it shows from onset until the response.
    static bool circleShown() { return window()->Shape1->isVisible(); }

    // Starts a run of that many trials; every wait is 3 s plus `draw`.
    static void startRun(int trials, float draw = 0.5f)
    {
        setBar(SrtTool, "HSBNTrials", trials);
        // All values are equal, so every wait lasts 3 s plus draw whichever value it takes; three
        // per trial leave values over for trials that are repeated.
        programRandom::setFixedSequence(QList<float>(trials * 3, draw));
        ui::click(SrtTool, "cmdStart");
    }
    // The wait before the circle runs out and the response comes that many
    // seconds after it shows.
    static void respondAfter(double seconds, float draw = 0.5f)
    {
        // With the default draw the wait is 3.5 s; endWait moves the clock one step past it before
        // the timer fires, so the circle shows.
        endWait(3.0 + draw);
        ASSERT_TRUE(circleShown());
        elapse(seconds);
        // Command1 is the response button below the circle.
        ui::click(SrtTool, "Command1");
    }
};

TEST_F(SimpleReactionWindow, OpensIdleWithTenTrialsLeft)
{
    frmSRTExp *w = window();
    EXPECT_EQ(w->windowTitle(), "Simple Reaction Time Experiment");
    EXPECT_EQ(ui::text(SrtTool, "Label3"), "Number of Trials Left:  10");
    EXPECT_EQ(ui::text(SrtTool, "lblNTrials"), "10");
    EXPECT_FALSE(w->cmdResults->isEnabled());
    EXPECT_TRUE(w->cmdStart->isEnabled());
    EXPECT_FALSE(w->Label5->isVisibleTo(w));
    EXPECT_FALSE(w->Shape1->isVisibleTo(w));
    EXPECT_TRUE(w->Line1->isVisible());
    EXPECT_TRUE(w->Line2->isVisible());
    EXPECT_EQ(w->Shape1->fillColour(), QColor(255, 0, 0));
    const QStringList captions{"R", "B", "G", "Y"};
    // R, B, G and Y match the fills the colour test gets from buttons 0 to 3: red, blue, green,
    // yellow.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w->cmdColor[i]->text(), captions[i]);
    EXPECT_EQ(ui::text(SrtTool, "Label1(1)"), "OR click \"Response Button\" below the Circle");
    EXPECT_FALSE(w->keyPreview());
    expectFits(w);
    expectLegibleOnLightAndDark(w);
}

// The bar drives both labels until Start; from then Label3 counts done trials, and the bar and
// Start stay disabled while the run lasts.
TEST_F(SimpleReactionWindow, TrialsLabelFollowsTheBarThenCountsTheRun)
{
    setBar(SrtTool, "HSBNTrials", 20);
    EXPECT_EQ(ui::text(SrtTool, "Label3"), "Number of Trials Left: 20");
    EXPECT_EQ(ui::text(SrtTool, "lblNTrials"), "20");
    startRun(2);
    // Starting writes "Done: 0" with one space, counted trials are written with two, so the texts
    // are compared exactly.
    EXPECT_EQ(ui::text(SrtTool, "Label3"), "Number of Trials Done: 0");
    EXPECT_FALSE(window()->HSBNTrials->isEnabled());
    EXPECT_FALSE(window()->cmdStart->isEnabled());
    respondAfter(0.3);
    EXPECT_EQ(ui::text(SrtTool, "Label3"), "Number of Trials Done:  1");
    EXPECT_FALSE(circleShown());
}

// After four timed responses no box shows, the controls are enabled again and the report must
// equal the saved text file; the results window opens without hiding this one.
TEST_F(SimpleReactionWindow, FourTrialRunGivesItsReportByteForByte)
{
    startRun(4);
    for (double time : {0.25, 0.5, 0.375, 0.125}) respondAfter(time);
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_TRUE(window()->Label5->isVisible());
    EXPECT_TRUE(window()->cmdResults->isEnabled());
    EXPECT_TRUE(window()->cmdStart->isEnabled());
    EXPECT_TRUE(window()->HSBNTrials->isEnabled());
    EXPECT_EQ(ui::text(SrtTool, "Label3"), "Number of Trials Done:  4");
    expectFits(window());
    expectLegibleOnLightAndDark(window());

    ui::click(SrtTool, "cmdResults");
    EXPECT_FALSE(window()->Label5->isVisible());
    QFile expected(QStringLiteral(KV_TEST_DATA "/experiments/srt_four_trials.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(resultsText(Experiment::SimpleReaction), QString::fromLatin1(expected.readAll()));
    EXPECT_TRUE(ui::isShown("frmSRRes"));
    EXPECT_TRUE(ui::isShown(SrtTool));
}

// A 3.25 s wait has not ended at exactly 3.25 s: firing then leaves the circle hidden, and one
// nanosecond more shows it.
TEST_F(SimpleReactionWindow, WaitIsThreeSecondsPlusTheDraw)
{
    startRun(2, 0.25f);
    elapse(3.25);
    fakeTimers().fireNext();
    EXPECT_FALSE(circleShown());
    fakeClock().nanoseconds += 1;
    fakeTimers().fireNext();
    EXPECT_TRUE(circleShown());
}

// One case each: a key in the wait, exactly 10 s, which is still accepted, and just over 10 s,
// which is rejected.
TEST_F(SimpleReactionWindow, TooFastAndTooSlowRepeatTheTrial)
{
    struct Case {
        double time;  // negative: a key pressed during the wait
        QString box;
        QString text;
    };
    const Case cases[] = {
        {-1, "TOO FAST", "Reaction Time is ZERO.Please Try Again."},
        {10.0, "", ""},
        {10.000001, "TOO SLOW", "Reaction Time is greater than 10 seconds.Please Try Again."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.time);
        fakeMessages().shown.clear();
        startRun(2);
        QString labelDuringBox;
        // The callback reads Label3 while the box is up: the rejected trial shows as done then and
        // is taken back after the box.
        fakeMessages().onShow = [&](const MessageRequest &) { labelDuringBox = ui::text(SrtTool, "Label3"); };
        if (c.time < 0) {
            // The key comes during the wait and is handled at onset as a reaction time of zero.
            type(SrtTool, "x");
            endWait(3.5);
        } else {
            respondAfter(c.time);
        }
        if (c.box.isEmpty()) {
            EXPECT_TRUE(fakeMessages().shown.isEmpty());
            EXPECT_EQ(ui::text(SrtTool, "Label3"), "Number of Trials Done:  1");
        } else {
            ASSERT_EQ(fakeMessages().shown.size(), 1);
            const MessageRequest &box = fakeMessages().shown.first();
            EXPECT_EQ(box.title, c.box);
            EXPECT_EQ(box.text, c.text);
            EXPECT_EQ(box.icon, MsgIcon::Critical);
            EXPECT_EQ(box.buttons, MsgButtons::Ok);
            EXPECT_EQ(labelDuringBox, "Number of Trials Done:  1");
            EXPECT_EQ(ui::text(SrtTool, "Label3"), "Number of Trials Done:  0");
        }
        // The run goes on to exactly two rows.
        respondAfter(0.5);
        // A rejected trial is run again, so one more response is needed to reach two rows.
        if (!c.box.isEmpty()) respondAfter(0.5);
        EXPECT_TRUE(window()->Label5->isVisible());
        ui::click(SrtTool, "cmdResults");
        // A two-row report always holds eight line breaks, so a rejected trial leaves no row.
        EXPECT_EQ(resultsText(Experiment::SimpleReaction).count(QStringLiteral("\r\n")), 8);
        // The callback holds this pass's labelDuringBox by reference, so it is cleared before that
        // variable goes out of scope.
        fakeMessages().onShow = nullptr;
    }
}

// Clicks and keys before Start and after the last trial are ignored, raise no box and leave no
// wait to fire.
TEST_F(SimpleReactionWindow, ResponsesWithoutACircleDoNothing)
{
    ui::click(SrtTool, "Command1");
    type(SrtTool, "a");
    startRun(2);
    respondAfter(0.5);
    respondAfter(0.5);
    ui::click(SrtTool, "Command1");
    type(SrtTool, "a");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_EQ(ui::text(SrtTool, "Label3"), "Number of Trials Done:  2");
    EXPECT_FALSE(fakeTimers().fireNext());
}

// Any key giving a character answers, a space or a digit alike; an arrow key gives none and leaves
// the circle up.
TEST_F(SimpleReactionWindow, AnyCharacterKeyIsTheResponse)
{
    startRun(3);
    endWait(3.5);
    elapse(0.2);
    type(SrtTool, " ");
    endWait(3.5);
    elapse(0.2);
    QTest::keyClick(ui::window(SrtTool), Qt::Key_Left);  // gives no character
    EXPECT_TRUE(circleShown());
    type(SrtTool, "7");
    EXPECT_EQ(ui::text(SrtTool, "Label3"), "Number of Trials Done:  2");
}

// A colour chosen before Start fills the circle at onset, and the buttons recolour it while it
// shows without hiding it.
TEST_F(SimpleReactionWindow, ColourButtonsColourTheCircle)
{
    ui::click(SrtTool, "cmdColor(2)");
    startRun(2);
    endWait(3.5);
    EXPECT_EQ(window()->Shape1->fillColour(), QColor(0, 255, 0));
    ui::click(SrtTool, "cmdColor(1)");
    EXPECT_TRUE(circleShown());
    EXPECT_EQ(window()->Shape1->fillColour(), QColor(0, 0, 255));
    ui::click(SrtTool, "cmdColor(3)");
    EXPECT_EQ(window()->Shape1->fillColour(), QColor(255, 255, 0));
    ui::click(SrtTool, "cmdColor(0)");
    EXPECT_EQ(window()->Shape1->fillColour(), QColor(255, 0, 0));
}

// Starting again hides Label5 and sets Label3 back to zero before any trial.
TEST_F(SimpleReactionWindow, SecondRunHidesCompletedAndCountsFromZero)
{
    startRun(2);
    respondAfter(0.5);
    respondAfter(0.5);
    EXPECT_TRUE(window()->Label5->isVisible());
    startRun(2);
    EXPECT_FALSE(window()->Label5->isVisible());
    EXPECT_EQ(ui::text(SrtTool, "Label3"), "Number of Trials Done: 0");
}

}  // namespace
