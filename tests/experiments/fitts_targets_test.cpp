// Fitts target places at 1290 twips to the inch, the taps and misses of a
// run, and the report.
#include <gtest/gtest.h>

#include <QStringList>

#include "experiments/core/fitts_targets.h"
#include "stroop_span_fitts_support.h"
#include "second.h"

using namespace fitts;

namespace {

// Taps the green target `count` times, alternating as a user would.
TappingRun::Outcome tapAlong(TappingRun &run, int count, qint64 reading)
{
    TappingRun::Outcome last;
    for (int i = 0; i < count; ++i)
        last = run.tapTarget(run.colour(0) == TargetColour::Green ? 0 : 1, reading);
    return last;
}

}  // namespace

TEST(FittsTargets, ArePlacedCentredInTheTaskArea)
{
    const struct {
        int quarters, inches;
        float side;
        int distance;
        float top, left0, left1;
    } cases[] = {
        {4, 3, 1290.0f, 3870, 1702.5f, 1330.0f, 5200.0f},     // the defaults
        {1, 2, 322.5f, 2580, 2186.25f, 2458.75f, 5038.75f},   // the smallest pair
        {4, 5, 1290.0f, 6450, 1702.5f, 40.0f, 6490.0f},       // just fits: 7740 of 7820
        {5, 5, 1612.5f, 6450, 1541.25f, -121.25f, 6328.75f},  // wider than the area
        {8, 5, 2580.0f, 6450, 1057.5f, -605.0f, 5845.0f},
    };
    for (const auto &c : cases) {
        const TargetLayout layout = layoutTargets(c.quarters, c.inches);
        EXPECT_FLOAT_EQ(layout.side, c.side) << c.quarters << " " << c.inches;
        EXPECT_EQ(layout.distance, c.distance);
        EXPECT_FLOAT_EQ(layout.top, c.top);
        EXPECT_FLOAT_EQ(layout.left[0], c.left0);
        EXPECT_FLOAT_EQ(layout.left[1], c.left1);
    }
    const TargetLayout widest = layoutTargets(5, 5);
    EXPECT_GT(widest.left[1] + widest.side, 7820.0f);
}

TEST(FittsTargets, SideLabelIsInInchesWithoutALeadingZero)
{
    const struct {
        int quarters;
        const char *text;
    } cases[] = {{1, " .25"}, {2, " .5"}, {4, " 1"}, {5, " 1.25"}, {8, " 2"}};
    for (const auto &c : cases) EXPECT_EQ(sideInchesText(c.quarters), c.text);
}

TEST(FittsTapping, OnlyTheGreenTargetCountsAndAMissAlsoTapsIt)
{
    TappingRun run;
    // Before Start: nothing counts, and the miss does not reach the run.
    EXPECT_FALSE(run.tapTarget(0, 0).counted);
    EXPECT_FALSE(run.miss(0).counted);
    run.start(2);
    EXPECT_FALSE(run.tapTarget(0, 0).counted);  // still waiting: no target is green
    run.beginTrial();
    run.setOnset(10 * Second);
    EXPECT_EQ(run.colour(0), TargetColour::Green);

    TappingRun::Outcome outcome = run.tapTarget(1, 10 * Second);  // not green
    EXPECT_FALSE(outcome.counted);
    EXPECT_EQ(run.tapsDone(), 0);
    outcome = run.tapTarget(0, 10 * Second);
    EXPECT_TRUE(outcome.counted);
    EXPECT_EQ(outcome.tapsDone, 1);
    EXPECT_EQ(run.colour(0), TargetColour::Red);
    EXPECT_EQ(run.colour(1), TargetColour::Green);
    EXPECT_FALSE(run.tapTarget(0, 10 * Second).counted);  // the red one
    outcome = run.miss(10 * Second);                      // beside: one miss, one tap of the right target
    EXPECT_TRUE(outcome.counted);
    EXPECT_EQ(outcome.tapsDone, 2);
    EXPECT_EQ(run.colour(0), TargetColour::Green);

    // Tap 100 ends the trial; its time runs from the onset.
    outcome = tapAlong(run, 97, 20 * Second);
    EXPECT_EQ(outcome.next, TappingRun::Next::Nothing);
    outcome = run.tapTarget(1, qint64(55.5 * Second));
    EXPECT_EQ(outcome.tapsDone, 100);
    EXPECT_EQ(outcome.next, TappingRun::Next::NextTrial);
    EXPECT_EQ(run.trialsDone(), 1);
    EXPECT_FLOAT_EQ(run.times()[1], 45.5f);
    EXPECT_EQ(run.misses()[1], 1);
    EXPECT_EQ(run.colour(0), TargetColour::Yellow);
    EXPECT_EQ(run.colour(1), TargetColour::Yellow);
    EXPECT_FALSE(run.awaitingResponse());

    // Each trial counts its own misses and starts on the left again.
    run.beginTrial();
    run.setOnset(60 * Second);
    EXPECT_EQ(run.colour(0), TargetColour::Green);
    EXPECT_EQ(run.colour(1), TargetColour::Yellow);
    run.miss(60 * Second);
    outcome = tapAlong(run, 99, 70 * Second);
    EXPECT_EQ(outcome.next, TappingRun::Next::RunFinished);
    EXPECT_FLOAT_EQ(run.times()[2], 10.0f);
    EXPECT_EQ(run.misses()[2], 1);
    // After the run: nothing counts.
    EXPECT_FALSE(run.tapTarget(0, 80 * Second).counted);
    EXPECT_EQ(run.trialsDone(), 2);
}

TEST(FittsTapping, NoTrialBeginsBeyondTheRun)
{
    TappingRun run;
    EXPECT_FALSE(run.beginTrial());  // no run started
    EXPECT_FALSE(run.awaitingResponse());
    EXPECT_EQ(run.colour(0), TargetColour::LightYellow);

    run.start(100);
    for (int trial = 1; trial <= 100; ++trial) {
        ASSERT_TRUE(run.beginTrial()) << trial;
        run.setOnset(0);
        tapAlong(run, 100, 50 * Second);
    }
    ASSERT_EQ(run.trialsDone(), 100);
    // One more would be trial 101, past the records of the largest run.
    EXPECT_FALSE(run.beginTrial());
    EXPECT_FALSE(run.awaitingResponse());
    EXPECT_EQ(run.colour(0), TargetColour::Yellow);
    EXPECT_EQ(run.colour(1), TargetColour::Yellow);
    const TappingRun::Outcome outcome = tapAlong(run, 100, 60 * Second);
    EXPECT_FALSE(outcome.counted);
    EXPECT_EQ(outcome.next, TappingRun::Next::Nothing);
    EXPECT_EQ(run.trialsDone(), 100);
    EXPECT_FLOAT_EQ(run.times()[100], 50.0f);
}

TEST(FittsReport, GivesEachTrialsTimePerTapAndErrorsThenMeanAndDeviation)
{
    ResponseTimes times{};
    std::array<int, MostTrials + 1> misses{};
    times[1] = 45.5f;
    misses[1] = 3;
    EXPECT_EQ(report(times, misses, 1, 100),
              "         Avg Tapping\r\n"
              "Trial     Time(sec)     No of Errors\r\n"
              "\r\n"
              "    1       0.4550           3\r\n"
              "\r\n"
              "\r\n"
              "     Average Tapping Time:    0.4550\r\n"
              "     Standard Deviation:       0.0000\r\n");
    for (int i = 1; i <= 12; ++i) times[i] = i % 2 ? 25.0f : 50.0f;
    misses[12] = 12;
    const QStringList lines = report(times, misses, 12, 100).split("\r\n");
    EXPECT_EQ(lines[14], "   12       0.5000          12");
    EXPECT_EQ(lines[17], "     Average Tapping Time:    0.3750");
    EXPECT_EQ(lines[18], "     Standard Deviation:       0.1306");
}
