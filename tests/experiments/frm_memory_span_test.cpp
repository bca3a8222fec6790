// The memory-span window driven as a user would, its one-second timer
// ticked by hand: the list shown and hidden, the retention, the answer,
// Next by button or Enter, the report and closing during a trial.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <map>

#include "experiments/frm_memory_span.h"
#include "experiments/results_windows.h"
#include "stroop_span_fitts_fixture.h"

namespace {

// Builds on the timed-experiment fixture and names this window, so the control, text and click
// helpers resolve within it.
class MemorySpanWindow : public TimedExperimentTest {
protected:
    void SetUp() override
    {
        TimedExperimentTest::SetUp();
        setWindow(frmMemorySpan::name());
    }

    // Shows, finds and activates the window, so typed keys and Enter reach it.
    frmMemorySpan *open()
    {
        forms::show(frmMemorySpan::name());
        auto *window = forms::find<frmMemorySpan>();
        ui::activate(window);
        return window;
    }

    // Setting the value directly emits the bar's valueChanged, so the labels and settings follow
    // as if the user had moved it.
    void setBar(const QString &name, int value) { control<QScrollBar>(name)->setValue(value); }
    bool shown(const QString &name) const { return control(name)->isVisible(); }
    // Returns the first active fake timer. QList::value gives a null pointer when none is running,
    // which the tests use to check that the timer has stopped.
    static FakeTimer *timer1() { return fakeTimers().active().value(0); }

    // Ticks through the list's three seconds and the retention period.
    void tickToAnswer(int retention)
    {
        // Three ticks cover the list, then one tick per retention second; for example, a retention
        // of 5 fires 8 ticks. Each tick must find a running timer, and the answer box must be
        // shown at the end.
        for (int i = 0; i < 3 + retention; ++i) ASSERT_TRUE(fakeTimers().fireNext()) << i;
        ASSERT_TRUE(shown("txtAnswer"));
    }

    // Returns the text of the memory span results window, or an empty string when that window is
    // not open.
    QString results() const
    {
        auto *window = forms::find<ResultTextWindow>(resultsWindowName(Experiment::MemorySpan));
        return window ? window->text() : QString();
    }
};

}  // namespace

TEST_F(MemorySpanWindow, OpensWholeAndItsBarsShowTheirValues)
{
    frmMemorySpan *window = open();
    expectWholeAndReadable();
    EXPECT_EQ(window->windowTitle(), "Short Term Memory Span");
    // The expected size is given in twips and converted by the support helper.
    EXPECT_EQ(window->size(), QSize(twips(9810), twips(6090)));
    EXPECT_FALSE(shown("txtAnswer"));
    EXPECT_FALSE(shown("cmdAnswer"));
    EXPECT_FALSE(shown("lblTimeLeft"));
    EXPECT_FALSE(control("cmdNext")->isEnabled());
    EXPECT_TRUE(text("lblMsgPanel").startsWith("The total number of trials is \n"));
    EXPECT_EQ(text("lblTime"), "20 sec");
    EXPECT_EQ(text("Label4"), "10");
    EXPECT_EQ(text("lblNTrials"), "5");
    setBar("HSBTime", 5);
    setBar("HSBLLength", 13);
    setBar("HSBNTrials", 10);
    EXPECT_EQ(text("lblTime"), " 5 sec");
    EXPECT_EQ(text("Label4"), " 13");
    EXPECT_EQ(text("lblNTrials"), "10");
}

// With one length and one trial, the run has a single list.
TEST_F(MemorySpanWindow, AListShowsForThreeTicksThenTheRetentionThenTheAnswer)
{
    frmMemorySpan *window = open();
    setBar("HSBTime", 5);
    setBar("HSBLLength", 5);
    setBar("HSBNTrials", 1);
    // One draw for the order of the one list, then one for each digit.
    programRandom::setFixedSequence({0.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.95f});
    click("cmdStart");
    ASSERT_NE(timer1(), nullptr);
    // One tick is one second of the countdown.
    EXPECT_EQ(timer1()->interval, std::chrono::milliseconds(1000));
    EXPECT_EQ(text("lblTimeLeft"), "Time Left:  3 sec");
    EXPECT_EQ(text("lblMsgPanel"), "You have 3 seconds to memorize numbers.");
    const QString digits = text("lblStimulus");
    EXPECT_EQ(digits, "01239");
    EXPECT_TRUE(shown("lblStimulus"));
    EXPECT_FALSE(control("cmdStart")->isEnabled());

    // Two ticks count the list down. The third hides it and restarts the countdown at the full
    // retention of 5 seconds.
    const char *captions[] = {"Time Left:  2 sec", "Time Left:  1 sec", "Time Left:  5 sec"};
    for (const char *caption : captions) {
        EXPECT_TRUE(shown("lblStimulus"));
        ASSERT_TRUE(fakeTimers().fireNext());
        EXPECT_EQ(text("lblTimeLeft"), caption);
    }
    EXPECT_FALSE(shown("lblStimulus"));
    EXPECT_EQ(text("lblMsgPanel"), "Wait 5 seconds and type the NUMBERS in the text box and click ANSWER");
    // Four ticks here plus one more make the fifth retention tick, eight ticks in all; that last
    // tick replaces the countdown with the answer box.
    for (int tick = 0; tick < 4; ++tick) ASSERT_TRUE(fakeTimers().fireNext());
    EXPECT_EQ(text("lblTimeLeft"), "Time Left:  2 sec");
    EXPECT_FALSE(shown("txtAnswer"));
    ASSERT_TRUE(fakeTimers().fireNext());
    EXPECT_TRUE(shown("txtAnswer"));
    EXPECT_TRUE(shown("cmdAnswer"));
    EXPECT_FALSE(shown("lblTimeLeft"));
    EXPECT_EQ(timer1(), nullptr);  // stopped: no time limit on answering

    // Enter in the answer box does nothing: "Next" is disabled.
    type("txtAnswer", digits + "9");
    QTest::keyClick(control("txtAnswer"), Qt::Key_Return);
    EXPECT_TRUE(shown("txtAnswer"));
    // The answer box hides and empties, and with the only list done the task is complete.
    click("cmdAnswer");
    EXPECT_FALSE(shown("txtAnswer"));
    EXPECT_EQ(text("txtAnswer"), "");
    EXPECT_EQ(text("lblMsgPanel"), "Task Complete!!");
    EXPECT_TRUE(control("cmdResults")->isEnabled());
    EXPECT_FALSE(control("cmdNext")->isEnabled());
    // Errors are indexed by trial from 1. The extra trailing digit counts as no error, as the
    // report line below also shows.
    EXPECT_EQ(window->run().errors[1], 0);

    click("cmdResults");
    EXPECT_TRUE(ui::isShown(resultsWindowName(Experiment::MemorySpan)));
    EXPECT_TRUE(results().contains("      1          01239         012399          0\r\n"));
    EXPECT_TRUE(results().contains("     No of List Correctly Recalled:     1\r\n"));
    // The report's detail section ends with length 5 recalled once.
    EXPECT_TRUE(results().endsWith("      5               1\r\n"));
}

TEST_F(MemorySpanWindow, NextOrEnterShowsTheNextListAndEveryLengthComesTheSetNumberOfTimes)
{
    frmMemorySpan *window = open();
    setBar("HSBTime", 5);
    setBar("HSBLLength", 7);
    setBar("HSBNTrials", 2);
    click("cmdStart");
    // Lengths run from 5 up to the length bar's 7, each repeated the bar's 2 times, which gives (7
    // − 5 + 1) × 2 = 6 trials.
    ASSERT_EQ(window->trialCount(), 6);
    std::map<int, int> lengths;
    for (int trial = 1; trial <= 6; ++trial) {
        EXPECT_EQ(text("lblTimeLeft"), "Time Left:  3 sec") << trial;
        // Tallies how many lists of each length were shown, to check that every length came
        // exactly twice.
        ++lengths[int(text("lblStimulus").size())];
        tickToAnswer(5);
        // Odd trials are answered exactly and even trials left empty, which gives three lists
        // correctly recalled.
        type("txtAnswer", trial % 2 ? text("lblStimulus") : QString());
        click("cmdAnswer");
        if (trial == 6) break;
        EXPECT_EQ(text("lblMsgPanel"), "Click NEXT to continue.");
        EXPECT_TRUE(control("cmdNext")->isEnabled());
        // Odd trials continue with the Next button and even trials with Enter on the window. Both
        // must disable Next and advance the trial.
        if (trial % 2)
            click("cmdNext");
        else
            QTest::keyClick(ui::window(windowName()), Qt::Key_Return);
        EXPECT_FALSE(control("cmdNext")->isEnabled());
        EXPECT_EQ(window->currentTrial(), trial + 1);
    }
    EXPECT_EQ(lengths, (std::map<int, int>{{5, 2}, {6, 2}, {7, 2}}));
    EXPECT_EQ(text("lblMsgPanel"), "Task Complete!!");
    click("cmdResults");
    EXPECT_TRUE(results().contains("     No of List Correctly Recalled:     3\r\n"));
}

// Before any run, the detail section lists no lengths. Moving the length bar to 6 makes it list
// lengths 5 and 6, each with zero recalled.
TEST_F(MemorySpanWindow, ResultsBeforeAnyRunListNoLengthsUntilTheLengthBarMoves)
{
    open();
    click("cmdResults");
    EXPECT_TRUE(results().endsWith("  Length      No of Correctly Recalled\r\n\r\n"));
    setBar("HSBLLength", 6);
    click("cmdResults");
    EXPECT_TRUE(results().endsWith("Recalled\r\n\r\n      5               0\r\n      6               0\r\n"));
}

// With the results window already open, Start appends the order of list lengths, here trials 1 and
// 2, both of length 5.
TEST_F(MemorySpanWindow, StartingWhileTheResultsWindowIsOpenAppendsTheOrderOfLengths)
{
    open();
    click("cmdResults");
    setBar("HSBLLength", 5);
    setBar("HSBNTrials", 2);
    click("cmdStart");
    EXPECT_EQ(results(),
              "    Trial         List       Response       No of Error\r\n\r\n\r\n\r\n"
              "     No of List Correctly Recalled:     0\r\n\r\n"
              "== Detail Information ==\r\n\r\n"
              "  Length      No of Correctly Recalled\r\n\r\n"
              "      1        5\r\n      2        5\r\n");
}

// Closing mid-trial unloads the window and shows the hub. No timer is left to fire afterwards.
TEST_F(MemorySpanWindow, ClosingDuringATrialStopsTheTimerAndShowsTheHub)
{
    open();
    click("cmdStart");
    ASSERT_NE(timer1(), nullptr);
    click("cmdEndSR");
    EXPECT_FALSE(forms::isLoaded(frmMemorySpan::name()));
    EXPECT_TRUE(ui::isShown(handOff::ExperimentHub));
    EXPECT_FALSE(fakeTimers().fireNext());
}
