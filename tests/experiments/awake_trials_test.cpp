// In every experiment that times a response, the main thread stays awake
// from a little before each onset until the trial's response, and sleeps
// through the rest of the wait, behind every box, after Exit or the close
// box, and once a trial has gone quiet for long. Awake is what the real
// platform makes of a running zero-interval timer: an event loop that never
// blocks.
#include <QKeyEvent>
#include <QMouseEvent>

#include "experiments/awake_period.h"
#include "experiments/experiment_window.h"
#include "stroop_span_fitts_fixture.h"
#include "second.h"

namespace {

// Whether the window's main thread is kept from sleeping now.
bool keptAwake()
{
    for (FakeTimer *timer : fakeTimers().active())
        if (timer->kind == Timer::Repeating && timer->interval.count() == 0) return true;
    return false;
}

void typeInto(const QString &window, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(ui::window(window), &press);
}

// One experiment as a user runs it.
struct TimedWindow {
    const char *name;
    // Starts a run of several trials with the window's own controls.
    void (*start)(const QString &window);
    // One response, by key or mouse.
    void (*respond)(const QString &window);
    const char *exitButton;
    int responsesPerTrial;  // Fitts's trial is 100 taps
    bool rejectsResponseAtOnset;
    bool firstWaitSleeps;  // visual inspection shows its first resistor at once
};

void pressStart(const QString &window)
{
    ui::click(window, QStringLiteral("cmdStart"));
}

const TimedWindow Windows[] = {
    {"frmSRTExp", pressStart, [](const QString &w) { typeInto(w, Qt::Key_Space, QStringLiteral(" ")); },
     "cmdEndSR", 1, true, true},
    {"frmCRTExp", pressStart, [](const QString &w) { typeInto(w, Qt::Key_1, QStringLiteral("1")); },
     "cmdEndSR", 1, true, true},
    {"frmPsychoExp", pressStart, [](const QString &w) { typeInto(w, Qt::Key_U, QStringLiteral("u")); },
     "cmdEndPP", 1, true, true},
    {"frmStroop", pressStart, [](const QString &w) { typeInto(w, Qt::Key_Z, QStringLiteral("z")); },
     "cmdEndST", 1, true, true},
    {"frmFittsTest", pressStart,
     [](const QString &w) {
         // A click beside the targets: a miss, which still taps.
         QTest::mouseClick(ui::control(w, QStringLiteral("fraTaskArea")), Qt::LeftButton, {}, QPoint(3, 3));
     },
     "cmdEndPP", 100, false, true},
    {"frmVisualInsp",
     [](const QString &w) {
         ui::click(w, QStringLiteral("cmdSize(0)"));
         ui::click(w, QStringLiteral("cmdExperiment"));
     },
     [](const QString &w) { typeInto(w, Qt::Key_Z, QStringLiteral("z")); }, "cmdEXIT", 1, false, false},
};

class AwakeTrials : public TimedExperimentTest, public ::testing::WithParamInterface<TimedWindow> {
protected:
    void SetUp() override
    {
        TimedExperimentTest::SetUp();
        setWindow(GetParam().name);
        forms::show(windowName());
        ui::activate(ui::window(windowName()));
        fakeMessages().onShow = [this](const MessageRequest &) { m_awakeBehindBoxes << keptAwake(); };
    }
    // A box has its own event loop, which must not spin.
    void TearDown() override { EXPECT_FALSE(m_awakeBehindBoxes.contains(true)); }

    TrialTiming &timing() const { return static_cast<ExperimentWindow *>(ui::window(windowName()))->timing; }
    void start() const { GetParam().start(windowName()); }
    void respond() const { GetParam().respond(windowName()); }

    // The clock passes the interval the trial's timer waits for, and the
    // timer fires, as the event loop would.
    static void passTimerInterval()
    {
        ASSERT_FALSE(fakeTimers().active().isEmpty());
        FakeTimer *timer = fakeTimers().active().first();
        fakeClock().nanoseconds += timer->interval.count();
        ASSERT_TRUE(timer->fire());
    }
    // The wait runs out and the stimulus is shown.
    void reachOnset() const
    {
        for (int i = 0; i < 5 && !timing().awaitingResponse(); ++i) passTimerInterval();
        ASSERT_TRUE(timing().awaitingResponse());
    }
    // A user's answer a moment after onset: every response the trial takes.
    void answerTrial() const
    {
        for (int i = 0; i < GetParam().responsesPerTrial; ++i) {
            fakeClock().nanoseconds += Second / 4;
            respond();
        }
    }
    static FakeTimer *quietLimit()
    {
        for (FakeTimer *timer : fakeTimers().active())
            if (timer->interval == AwakePeriod::QuietLimit) return timer;
        return nullptr;
    }

private:
    QList<bool> m_awakeBehindBoxes;
};

std::string nameOf(const ::testing::TestParamInfo<TimedWindow> &info)
{
    return info.param.name;
}

[[maybe_unused]] void PrintTo(const TimedWindow &window, std::ostream *os)
{
    *os << window.name;
}

std::vector<TimedWindow> rejectingAtOnset()
{
    std::vector<TimedWindow> rejecting;
    for (const TimedWindow &window : Windows)
        if (window.rejectsResponseAtOnset) rejecting.push_back(window);
    return rejecting;
}

using AwakeBehindRejections = AwakeTrials;

}  // namespace

TEST_P(AwakeTrials, AwakeFromJustBeforeEachOnsetUntilTheTrialIsAnswered)
{
    start();
    for (int trial = 1; trial <= 2; ++trial) {
        SCOPED_TRACE(trial);
        if (trial > 1 || GetParam().firstWaitSleeps) {
            ASSERT_TRUE(timing().inForeperiod());
            EXPECT_FALSE(keptAwake());
            // The wait sleeps until shortly before its end, then stays awake
            // while the stimulus is still hidden.
            passTimerInterval();
            EXPECT_TRUE(timing().inForeperiod());
            EXPECT_TRUE(keptAwake());
        }
        reachOnset();
        EXPECT_TRUE(keptAwake());
        for (int i = 1; i < GetParam().responsesPerTrial; ++i) {
            fakeClock().nanoseconds += Second / 4;
            respond();
        }
        EXPECT_TRUE(keptAwake());
        fakeClock().nanoseconds += Second / 4;
        respond();
        EXPECT_FALSE(timing().awaitingResponse());
        EXPECT_FALSE(keptAwake());
    }
}

TEST_P(AwakeTrials, ExitOrTheCloseBoxDuringATrialLetsTheThreadSleep)
{
    enum Leave { Exit, CloseBox };
    enum Moment { JustBeforeOnset, AfterOnset };
    for (Leave leave : {Exit, CloseBox}) {
        for (Moment moment : {JustBeforeOnset, AfterOnset}) {
            SCOPED_TRACE(testing::Message() << "leave " << leave << " moment " << moment);
            forms::show(windowName());
            ui::activate(ui::window(windowName()));
            start();
            if (moment == JustBeforeOnset && GetParam().firstWaitSleeps)
                passTimerInterval();
            else
                reachOnset();
            ASSERT_TRUE(keptAwake());
            if (leave == Exit)
                click(GetParam().exitButton);
            else
                ui::window(windowName())->close();
            EXPECT_FALSE(ui::isShown(windowName()));
            EXPECT_FALSE(keptAwake());
            EXPECT_FALSE(fakeTimers().fireNext());
        }
    }
}

TEST_P(AwakeTrials, ALongQuietTrialSleepsAndStillTakesItsResponse)
{
    start();
    reachOnset();
    FakeTimer *limit = quietLimit();
    ASSERT_NE(limit, nullptr);
    // Every response of the trial but the last keeps it awake for the limit
    // again.
    const int startsBefore = limit->starts;
    for (int i = 1; i < GetParam().responsesPerTrial; ++i) respond();
    EXPECT_EQ(limit->starts, startsBefore + GetParam().responsesPerTrial - 1);

    fakeClock().nanoseconds += 20 * Second;
    ASSERT_TRUE(limit->fire());
    EXPECT_FALSE(keptAwake());
    EXPECT_TRUE(timing().awaitingResponse());

    // Too slow for the reaction-time checks, which reject it as before.
    fakeClock().nanoseconds += Second / 4;
    respond();
    EXPECT_FALSE(timing().awaitingResponse());
    EXPECT_FALSE(keptAwake());
}

TEST_P(AwakeBehindRejections, ARejectionBoxShowsWhileTheThreadSleeps)
{
    start();
    passTimerInterval();
    ASSERT_TRUE(keptAwake());
    // Answered before the stimulus: handled at onset with a time of 0.
    respond();
    passTimerInterval();
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    // The trial starts over with a sleeping wait.
    EXPECT_TRUE(timing().inForeperiod());
    EXPECT_FALSE(keptAwake());
}

// The line judgment's box for a key that is neither U nor B.
class LineJudgmentBox : public TimedExperimentTest {};

TEST_F(LineJudgmentBox, TheInvalidKeyBoxShowsWhileTheThreadSleeps)
{
    const QString window = QStringLiteral("frmPsychoExp");
    setWindow(window);
    forms::show(window);
    ui::activate(ui::window(window));
    QList<bool> awakeBehindBox;
    fakeMessages().onShow = [&awakeBehindBox](const MessageRequest &) { awakeBehindBox << keptAwake(); };
    ui::click(window, QStringLiteral("cmdStart"));
    auto &timing = static_cast<ExperimentWindow *>(ui::window(window))->timing;
    for (int i = 0; i < 5 && !timing.awaitingResponse(); ++i) passSeconds(1.0);
    ASSERT_TRUE(keptAwake());
    typeInto(window, Qt::Key_Q, QStringLiteral("q"));
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].title, "Invalid Response Detected");
    EXPECT_EQ(awakeBehindBox, QList<bool>{false});
    EXPECT_TRUE(timing.inForeperiod());
    EXPECT_FALSE(keptAwake());
}

// Visual inspection's "New Experiment" sets a run aside while its resistor is
// on screen or still to come: the resistor keeps awaiting its answer, but the
// main thread sleeps from the click on.
class VisualInspectionNewExperiment : public TimedExperimentTest {};

TEST_F(VisualInspectionNewExperiment, LetsTheThreadSleepWhereverTheTrialStands)
{
    enum Moment { ResistorOnScreen, EarlyInThePause, JustBeforeTheNextResistor };
    const QString window = QStringLiteral("frmVisualInsp");
    setWindow(window);
    for (Moment moment : {ResistorOnScreen, EarlyInThePause, JustBeforeTheNextResistor}) {
        SCOPED_TRACE(testing::Message() << "moment " << moment);
        forms::show(window);
        ui::activate(ui::window(window));
        auto &timing = static_cast<ExperimentWindow *>(ui::window(window))->timing;
        QWidget *body = ui::control(window, QStringLiteral("Shape1"));
        ui::click(window, QStringLiteral("cmdSize(0)"));
        ui::click(window, QStringLiteral("cmdExperiment"));
        ASSERT_TRUE(fakeTimers().fireNext());  // the first resistor comes at once
        ASSERT_TRUE(timing.awaitingResponse());
        if (moment != ResistorOnScreen) {
            fakeClock().nanoseconds += Second / 4;
            typeInto(window, Qt::Key_Z, QStringLiteral("z"));
            ASSERT_TRUE(timing.inForeperiod());
        }
        if (moment == JustBeforeTheNextResistor) {
            // 2.95 s into the 3 s pause the thread stays awake for the rest.
            fakeClock().nanoseconds += 2'950'000'000;
            ASSERT_TRUE(fakeTimers().fireNext());
            ASSERT_TRUE(keptAwake());
        }
        ASSERT_EQ(keptAwake(), moment != EarlyInThePause);

        ui::click(window, QStringLiteral("cmdNew"));
        EXPECT_FALSE(keptAwake());
        // What is left of the pause runs out and the resistor is drawn, still
        // with the thread asleep.
        for (int i = 0; i < 3 && !timing.awaitingResponse(); ++i) {
            fakeClock().nanoseconds += 3 * Second;
            ASSERT_TRUE(fakeTimers().fireNext());
            EXPECT_FALSE(keptAwake());
        }
        EXPECT_TRUE(body->isVisible());
        EXPECT_TRUE(timing.awaitingResponse());
        EXPECT_FALSE(keptAwake());
        // No timer is left to fire: the event loop waits for input.
        EXPECT_FALSE(fakeTimers().fireNext());
        forms::unload(ui::window(window));
    }
}

INSTANTIATE_TEST_SUITE_P(Experiments, AwakeTrials, ::testing::ValuesIn(Windows), nameOf);
INSTANTIATE_TEST_SUITE_P(Experiments, AwakeBehindRejections, ::testing::ValuesIn(rejectingAtOnset()), nameOf);
