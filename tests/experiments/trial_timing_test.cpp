// Trial timing with the clock and the timers faked: the foreperiod ends at
// the first reading beyond its end, onset is read after the stimulus was
// painted, a key held during the foreperiod is handled at onset with a time
// of exactly 0, and a run still has exactly its number of trials.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QTest>

#include "common/core/program_random.h"
#include "common/hand_off.h"
#include "experiments/experiment_window.h"
#include "support/fake_platform.h"
#include "support/ui.h"
#include "second.h"

namespace {

// A bare reaction-time run on the shared core, as the experiment windows
// build theirs: every key answers, a rejected response repeats the trial.
class ReactionWindow : public ExperimentWindow {
public:
    // The window is named after the SimpleReaction experiment, so forms::show and the hand-off to
    // the hub treat it as that experiment's window.
    static QString name() { return experimentWindowName(Experiment::SimpleReaction); }
    ReactionWindow() : ExperimentWindow(Experiment::SimpleReaction)
    {
        // The stimulus label stays hidden until onset. The event filter lets eventFilter record
        // each of its paints.
        setCentralWidget(new QWidget(this));
        lblStimulus = new QLabel(QStringLiteral("X"), centralWidget());
        lblStimulus->setObjectName(QStringLiteral("lblStimulus"));
        lblStimulus->hide();
        lblStimulus->installEventFilter(this);
    }

    // The counters are reset and key preview is switched on, so every key reaches formKeyPress.
    // Then the first trial's foreperiod starts.
    void start(int trials)
    {
        TrialCount = trials;
        TrialsDone = 0;
        setKeyPreview(true);
        nextTrial();
    }

    QLabel *lblStimulus;
    int TrialCount = 0;
    int TrialsDone = 0;
    // Times are kept from slot 1 on (times[++TrialsDone]); slot 0 is unused.
    ResponseTimes times{};
    QList<qint64> onsetAtPaint;  // the clock's next reading when the stimulus was painted
    int completed = 0;

protected:
    // Each key is passed to timing.receive, which calls respond with the arrival time. Keys held
    // during the foreperiod are counted by heldResponses and handled at onset (946). It returns
    // true for every key.
    bool formKeyPress(QKeyEvent *) override
    {
        timing.receive([this](qint64 at) { respond(at); });
        return true;
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only paints of the stimulus label are recorded, and every event is still handed on to
        // the base filter.
        if (watched == lblStimulus && event->type() == QEvent::Paint) onsetAtPaint << fakeClock().nanoseconds;
        return ExperimentWindow::eventFilter(watched, event);
    }

private:
    void nextTrial()
    {
        // Each trial waits 3 s, then the callback shows the stimulus.
        timing.startForeperiod(3.0f, [this] { lblStimulus->show(); });
    }
    void respond(qint64 at)
    {
        // Responses that come while no response is awaited are dropped.
        if (!timing.awaitingResponse()) return;
        const float time = timing.takeResponse(at);
        lblStimulus->hide();
        timing.redraw();
        // The time is stored before it is checked, so a rejected time stays in its slot (968 sees
        // times[1] == 0), while TrialsDone steps back so the repeated trial overwrites that slot.
        times[++TrialsDone] = time;
        // On rejection, checkResponse shows the rejection box (935 to 938, 964 to 967) and returns
        // false, and the trial is run again.
        if (!timing.checkResponse(time, ResponseCheck::Plain)) {
            --TrialsDone;
            nextTrial();
            return;
        }
        if (TrialsDone < TrialCount)
            nextTrial();
        else {
            // After the last trial, key preview is switched off and completed counts the finished
            // run.
            setKeyPreview(false);
            ++completed;
        }
    }
};

class TrialTimingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Plain windows under the hub and main menu names give the unload at 993 something to
        // show.
        forms::registerForm<ReactionWindow>();
        ui::registerPlainWindow(handOff::ExperimentHub);
        ui::registerPlainWindow(handOff::MainMenu);
        window = static_cast<ReactionWindow *>(forms::show(ReactionWindow::name()));
        ui::activate(window);
    }
    void pressKey() { QTest::keyClick(window, Qt::Key_Space); }
    // Fires the foreperiod timer until the stimulus is up.
    void waitOut()
    {
        // At most 20 firings are made. The ASSERT fails if no timer is left before the stimulus
        // shows.
        for (int i = 0; i < 20 && !window->timing.awaitingResponse(); ++i)
            ASSERT_TRUE(fakeTimers().fireNext());
    }
    ReactionWindow *window = nullptr;
    WindowsCleanup cleanup;
};

TEST_F(TrialTimingTest, ForeperiodEndsAtTheFirstReadingBeyondItsEnd)
{
    fakeClock().stepNanoseconds = 1;
    // The run starts at 10 s, so the end is at 13 s. The readings of exactly 13 s are not beyond
    // it, which keeps the first two firings in the foreperiod.
    fakeClock().script = {10 * Second, 13 * Second, 13 * Second};
    window->start(1);
    ASSERT_EQ(fakeTimers().active().size(), 1);
    FakeTimer *foreperiod = fakeTimers().active().first();
    // It sleeps until 50 ms before its end; the firings that follow stay awake.
    EXPECT_EQ(foreperiod->interval.count(), 3 * Second - 50'000'000);

    for (int fired = 1; fired <= 2; ++fired) {
        ASSERT_TRUE(fakeTimers().fireNext());
        EXPECT_TRUE(window->timing.inForeperiod()) << fired;
        EXPECT_FALSE(window->lblStimulus->isVisible()) << fired;
    }
    ASSERT_TRUE(fakeTimers().fireNext());  // reads 13 s + 1 ns
    EXPECT_TRUE(window->timing.awaitingResponse());
    EXPECT_TRUE(window->lblStimulus->isVisible());
    // The stimulus was painted before the onset was read: the onset is the
    // reading that came next after the paint.
    ASSERT_FALSE(window->onsetAtPaint.isEmpty());
    // The onset is 13 s + 2: one step after the 13 s + 1 reading that ended the foreperiod, taken
    // once the stimulus was painted.
    EXPECT_EQ(window->timing.onset(), 13 * Second + 2);
    EXPECT_EQ(window->onsetAtPaint.first(), window->timing.onset());
    EXPECT_FALSE(foreperiod->active);
    EXPECT_TRUE(window->timing.keepsAwake());
}

TEST_F(TrialTimingTest, TheMainThreadStaysAwakeFromShortlyBeforeOnsetUntilTheResponse)
{
    struct Case {
        float foreperiod;
        qint64 sleeps;  // the first interval, before the main thread stays awake; 0: awake at once
    };
    // For 0.0625 s, the sleep is 62.5 ms − 50 ms = 12.5 ms. A wait of 31.25 ms is already under
    // the 50 ms margin, so that case and the 0 s case keep awake from the start with no sleeping
    // interval.
    const Case cases[] = {
        {3.0f, 3 * Second - 50'000'000},
        {0.0625f, 12'500'000},
        {0.03125f, 0},
        {0.0f, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.foreperiod);
        // With no step, readings do not move the clock; only the explicit additions below do.
        fakeClock().stepNanoseconds = 0;
        window->timing.startForeperiod(c.foreperiod, [this] { window->lblStimulus->show(); });
        FakeTimer *foreperiod = fakeTimers().active().first();
        if (c.sleeps > 0) {
            EXPECT_FALSE(window->timing.keepsAwake());
            EXPECT_EQ(foreperiod->interval.count(), c.sleeps);
            fakeClock().nanoseconds += c.sleeps;
            ASSERT_TRUE(foreperiod->fire());
        }
        EXPECT_TRUE(window->timing.keepsAwake());
        EXPECT_TRUE(window->timing.inForeperiod());
        fakeClock().nanoseconds += foreperiod->interval.count() + 1;
        ASSERT_TRUE(foreperiod->fire());
        ASSERT_TRUE(window->timing.awaitingResponse());
        EXPECT_TRUE(window->timing.keepsAwake());
        // Taking the response ends the awake period.
        window->timing.takeResponse(fakeClock().nanoseconds);
        EXPECT_FALSE(window->timing.keepsAwake());
    }
}

TEST_F(TrialTimingTest, CancelAndANewWaitLetTheMainThreadSleep)
{
    // beginAtOnset keeps the main thread awake. A new 3 s foreperiod starts with a sleeping
    // interval again, and cancel also ends the awake period and leaves no timer running.
    window->timing.beginAtOnset();
    EXPECT_TRUE(window->timing.keepsAwake());
    window->timing.startForeperiod(3.0f, [] {});
    EXPECT_FALSE(window->timing.keepsAwake());
    window->timing.beginAtOnset();
    window->timing.cancel();
    EXPECT_FALSE(window->timing.keepsAwake());
    EXPECT_TRUE(fakeTimers().active().isEmpty());
}

// A trial slept through keeps its stimulus and its response, and the
// awake period's watcher hears each real switch once, at the switch.
TEST_F(TrialTimingTest, ATrialSleptThroughStillShowsItsStimulusAndTakesItsResponse)
{
    QList<std::pair<bool, qint64>> switches;
    // The watcher records each switch together with the clock time at which it happened.
    window->timing.watchAwake([&switches](bool awake) { switches.append({awake, fakeClock().nanoseconds}); });
    fakeClock().stepNanoseconds = 0;
    const qint64 start = fakeClock().nanoseconds;
    window->timing.startForeperiod(3.0f, [this] { window->lblStimulus->show(); });
    FakeTimer *foreperiod = fakeTimers().active().first();
    fakeClock().nanoseconds += foreperiod->interval.count();
    ASSERT_TRUE(foreperiod->fire());
    ASSERT_TRUE(window->timing.keepsAwake());
    // The main thread goes back to sleep during the foreperiod, yet the timer still fires, the
    // stimulus shows and the response is still taken.
    window->timing.sleepThroughTrial();
    EXPECT_FALSE(window->timing.keepsAwake());
    fakeClock().nanoseconds += foreperiod->interval.count() + 1;
    ASSERT_TRUE(foreperiod->fire());
    EXPECT_TRUE(window->lblStimulus->isVisible());
    EXPECT_TRUE(window->timing.awaitingResponse());
    EXPECT_FALSE(window->timing.keepsAwake());
    window->timing.sleepThroughTrial();  // already asleep: no switch
    fakeClock().nanoseconds += Second / 2;
    window->timing.takeResponse(fakeClock().nanoseconds);
    // The next trial keeps awake again.
    window->timing.startForeperiod(0.0f, [] {});
    EXPECT_TRUE(window->timing.keepsAwake());
    window->timing.cancel();
    // The first pair falls at start + 2.95 s, where the wake-up is followed at once by
    // sleepThroughTrial. The second pair comes from the 0 s foreperiod and its cancel, with the
    // clock unmoved between them. The repeated sleepThroughTrial and the response taken while
    // asleep add no switches.
    const QList<std::pair<bool, qint64>> expected = {{true, start + 2'950'000'000},
                                                     {false, start + 2'950'000'000},
                                                     {true, start + 3'500'000'002},
                                                     {false, start + 3'500'000'002}};
    EXPECT_EQ(switches, expected);
}

TEST_F(TrialTimingTest, ResponseTimeIsTheDifferenceOfOnsetAndArrival)
{
    struct Case {
        qint64 afterOnset;
        const char *box;  // "" when accepted
        float seconds;
    };
    const Case cases[] = {
        {250'000'000, "", 0.25f},
        {10 * Second, "", 10.0f},
        {10 * Second + 1'000, "TOO SLOW", 0.0f},
        {1, "", 1e-9f},
    };
    for (const Case &c : cases) {
        fakeMessages().shown.clear();
        // A step of 4 s per reading carries the foreperiod well past its end within a few firings.
        // Setting the clock afterwards makes the key's arrival read onset plus the case's offset.
        fakeClock().stepNanoseconds = 4 * Second;
        window->start(1);
        waitOut();
        fakeClock().nanoseconds = window->timing.onset() + c.afterOnset;
        pressKey();
        if (QString(c.box).isEmpty()) {
            EXPECT_TRUE(fakeMessages().shown.isEmpty()) << c.afterOnset;
            EXPECT_EQ(window->TrialsDone, 1);
            EXPECT_EQ(window->times[1], c.seconds) << c.afterOnset;
        } else {
            ASSERT_EQ(fakeMessages().shown.size(), 1) << c.afterOnset;
            EXPECT_EQ(fakeMessages().shown[0].title, c.box);
            EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Critical);
            EXPECT_EQ(fakeMessages().shown[0].buttons, MsgButtons::Ok);
            EXPECT_EQ(window->TrialsDone, 0);
            EXPECT_TRUE(window->timing.inForeperiod());
            // The repeated trial's foreperiod is cancelled, so the next case starts with no timer
            // running.
            window->timing.cancel();
        }
    }
}

TEST_F(TrialTimingTest, KeysDuringTheForeperiodAreTooFastAndTheTrialRepeats)
{
    // With a step of 2 s, the first firing reads short of the 3 s end.
    fakeClock().stepNanoseconds = 2 * Second;
    window->start(2);
    // The first timer reading lets the user's key in between two readings;
    // a second key follows before the stimulus shows.
    fakeClock().onRead = [this](qint64, int) {
        // The hook clears itself on its first call, so exactly one key is posted between two
        // readings. processEvents then delivers it, and pressKey adds a second key, giving two
        // held responses.
        fakeClock().onRead = nullptr;
        QCoreApplication::postEvent(window,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
    };
    ASSERT_TRUE(fakeTimers().fireNext());  // not beyond the end yet: a step short
    QCoreApplication::processEvents();
    pressKey();
    EXPECT_EQ(window->timing.heldResponses(), 2);
    EXPECT_TRUE(fakeMessages().shown.isEmpty());

    // Firing continues until the box shows. At onset, the held keys are handled with a time of 0,
    // but only one TOO FAST box appears and the count of held keys drops to 0.
    for (int i = 0; i < 5 && fakeMessages().shown.isEmpty(); ++i) ASSERT_TRUE(fakeTimers().fireNext());
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].title, "TOO FAST");
    EXPECT_EQ(fakeMessages().shown[0].text, "Reaction Time is ZERO.Please Try Again.");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(window->times[1], 0.0f);
    EXPECT_EQ(window->TrialsDone, 0);
    EXPECT_TRUE(window->timing.inForeperiod());
    EXPECT_EQ(window->timing.heldResponses(), 0);
    EXPECT_FALSE(window->lblStimulus->isVisible());

    // Two good trials follow. The box count stays at 1, and the run completes once with two trials
    // done.
    for (int trial = 1; trial <= 2; ++trial) {
        waitOut();
        pressKey();
    }
    EXPECT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(window->completed, 1);
    EXPECT_EQ(window->TrialsDone, 2);
    QString rows;
    // The rows are built from slots 1 to TrialCount. The two CR LFs show that the repeated trial
    // did not add a third row.
    for (int i = 1; i <= window->TrialCount; ++i) rows += trialRow(i, window->times[i]);
    EXPECT_EQ(rows.count("\r\n"), 2);
    EXPECT_GT(window->times[1], 0.0f);
    EXPECT_GT(window->times[2], 0.0f);
    EXPECT_FALSE(window->keyPreview());
}

TEST_F(TrialTimingTest, UnloadStopsTheTimersAndShowsTheHub)
{
    window->start(3);
    ASSERT_FALSE(fakeTimers().active().isEmpty());
    // Unloading stops every timer and shows the experiment hub, not the main menu.
    forms::unload(window);
    EXPECT_TRUE(fakeTimers().active().isEmpty());
    EXPECT_FALSE(fakeTimers().fireNext());
    EXPECT_TRUE(ui::isShown(handOff::ExperimentHub));
    EXPECT_FALSE(ui::isShown(handOff::MainMenu));
}

TEST_F(TrialTimingTest, OpeningTheWindowReseedsTheGenerator)
{
    // The window is unloaded first, so each show below opens it fresh.
    forms::unload(window);
    ui::settle();
    // A fresh generator's first draw is 0.7055475115776062.
    struct Case {
        float seconds;
        float firstDraw;
    };
    // The generator is reset before each show and the clock's seconds are set. The first draw then
    // differs from a fresh generator's, and it differs between the two clock times.
    for (const Case c : {Case{36000.0f, 0.2440606951713562f}, Case{50000.5f, 0.2825586199760437f}}) {
        programRandom::reset();
        fakeClock().seconds = c.seconds;
        forms::show(ReactionWindow::name());
        EXPECT_EQ(programRandom::next(), c.firstDraw) << c.seconds;
        forms::unload(ReactionWindow::name());
    }
}

}  // namespace
