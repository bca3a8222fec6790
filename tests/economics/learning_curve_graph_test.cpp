// The learning-curve graphs' engine: the tidy time axis, the plot in twips,
// the standard time at opening and on entry, and where each formula fails.
#include <gtest/gtest.h>

#include "common/core/run_time_error.h"
#include "economics/core/learning_curve_graph.h"

namespace {

using namespace lc;

// A curve with the memory of both graphs beside it, as the two graph
// windows keep theirs.
struct Curve : LearningCurve {
    // Each graph kind keeps its own memory, so a value entered on one graph does not show on the
    // other.
    GraphMemory twoPointGraph;
    GraphMemory regressionGraph;
};

// Picks the memory for the kind, so the wrappers below hand the same object to opening and entry
// and state set by one call reaches the next.
GraphMemory &memoryOf(GraphKind kind, Curve &curve)
{
    return kind == GraphKind::TwoPoint ? curve.twoPointGraph : curve.regressionGraph;
}

GraphOpening openGraph(GraphKind kind, Curve &curve, double typedStandardTime)
{
    return lc::openGraph(kind, curve, memoryOf(kind, curve), typedStandardTime);
}

StandardTimeAnswer enterStandardTime(GraphKind kind, Curve &curve, double typed)
{
    return lc::enterStandardTime(kind, curve, memoryOf(kind, curve), typed);
}

TEST(TidyAxisMax, GivesTheNextTidyValueAboveTheMaximum)
{
    // Each pair is an input and the axis top expected for it. The cases sit on both sides of the
    // steps near 0.6, 1.1, 10, 100, 400, 1000 and 10000, and 0 still yields 0.2.
    const std::pair<float, float> cases[] = {
        {0.05f, 0.2f},     {0.35f, 0.5f},      {0.55f, 0.7f},      {0.6f, 2.6f},        {1.0f, 2.0f},
        {1.05f, 2.0f},     {1.1f, 3.1f},       {9.9f, 11.9f},      {9.95f, 11.9f},      {10.0f, 20.0f},
        {99.9f, 100.0f},   {99.95f, 100.0f},   {101.42f, 150.0f},  {399.9f, 400.0f},    {400.0f, 500.0f},
        {999.9f, 1000.0f}, {999.95f, 1000.0f}, {1000.0f, 2000.0f}, {9999.9f, 10000.0f}, {12345.0f, 100000.0f},
        {0.0f, 0.2f},
    };
    for (const auto &[v, tidy] : cases) EXPECT_FLOAT_EQ(tidyAxisMax(v), tidy) << v;
}

TEST(TidyAxisMax, BeyondASingleIsAnOverflow)
{
    try {
        // 2e38 raises error 6, while 2e37 still gives 1e38, under float's maximum of about 3.4e38.
        tidyAxisMax(2e38f);
        FAIL() << "no overflow";
    } catch (const RunTimeError &e) {
        EXPECT_EQ(e.number(), 6);
    }
    EXPECT_FLOAT_EQ(tidyAxisMax(2e37f), 1e38f);
}

// Coefficient 101.42 and exponent −0.415 over a 100-cycle axis.
Curve twoPointDefaults()
{
    Curve curve;
    curve.LCExponent = -0.415;
    curve.LCCoefficient = 101.42;
    curve.LCCycleAxisMax = 100;
    return curve;
}

TEST(TwoPointGraph, OpeningDrawsTheDefaultsAndAnswersForTheBoxTime)
{
    Curve curve = twoPointDefaults();
    const GraphOpening g = openGraph(GraphKind::TwoPoint, curve, 10);
    EXPECT_EQ(g.error, 0);
    EXPECT_EQ(g.cycleAxis, 100);
    EXPECT_EQ(g.halfCycleAxis, 50);
    // tidyAxisMax(101.42) is 150, as in the table above, and the opening writes it back to
    // LCTimeAxisMax.
    EXPECT_EQ(g.timeAxis, 150.0f);
    EXPECT_EQ(g.halfTimeAxis, 75.0f);
    EXPECT_FALSE(g.axisCapped);
    EXPECT_EQ(curve.LCTimeAxisMax, 150.0f);
    ASSERT_EQ(g.segments.size(), 100);
    EXPECT_EQ(g.segments[0].p1(), QPoint(1360, 1378));
    EXPECT_EQ(g.segments[0].x2(), 1399);  // seg = 39
    EXPECT_EQ(g.segments[99].x2(), 1360 + 100 * 39);
    EXPECT_TRUE(g.points.isEmpty());
    // TiLit is the time at cycle 10000: 101.42 × 10000^−0.415 = 101.42 × 10^−1.66 ≈ 2.2188, the
    // lowest time the plot reaches.
    EXPECT_NEAR(curve.twoPointGraph.TiLit, 2.2188, 1e-4);
    EXPECT_EQ(g.standardTime, 10);
    // 10 = 101.42 N^−0.415 gives N = 10.142^(1/0.415) ≈ 265.6, shown as 266.
    EXPECT_EQ(g.cycles, 266);
    EXPECT_EQ(g.minutes, 4434.312);
    // Hours are minutes/60 rounded to three places: 4434.312/60 = 73.9052 gives 73.905, and
    // 89.568/60 = 1.4928 later gives 1.493.
    EXPECT_EQ(g.hours, 73.905);
    // The opening stores the standard time and cycles in this kind's memory, and a later opening
    // reads lowtime back.
    EXPECT_EQ(curve.twoPointGraph.lowtime, 10);
    EXPECT_EQ(curve.twoPointGraph.stCycle, 266);
}

TEST(TwoPointGraph, XScaleIsMadeEvenAndAtLeastOneTwipACycle)
{
    // An odd whole part of X gets 1 added (4001 to 4002, 15.5 to 16.5). The first segment starts
    // one cycle's width past 1320: 400 twips for X = 10, 242 for 16.5, and the floor of 1 twip for
    // 10000.
    const std::tuple<double, double, int, int> cases[] = {
        // X, even X, first segment start x, segment width
        {10000, 10000, 1321, 39},
        {4001, 4002, 1321, 39},
        {15.5, 16.5, 1320 + 242, 37},
        {10, 10, 1720, 36},
    };
    for (const auto &[X, even, x0, seg] : cases) {
        Curve curve = twoPointDefaults();
        curve.LCCycleAxisMax = X;
        const GraphOpening g = openGraph(GraphKind::TwoPoint, curve, 10);
        EXPECT_EQ(g.cycleAxis, even) << X;
        EXPECT_EQ(curve.LCCycleAxisMax, even) << X;
        ASSERT_FALSE(g.segments.isEmpty()) << X;
        EXPECT_EQ(g.segments[0].x1(), x0) << X;
        EXPECT_EQ(g.segments[0].x2() - g.segments[0].x1(), seg) << X;
    }
}

TEST(TwoPointGraph, StandardTimeIsKeptFromEarlierAndRaisedToTheReachableLowest)
{
    Curve curve = twoPointDefaults();
    curve.twoPointGraph.lowtime = 20;
    EXPECT_EQ(openGraph(GraphKind::TwoPoint, curve, 10).standardTime, 20);
    // lowtime 1 lies below TiLit ≈ 2.2188, so the opening raises it to 2.22 and answers with the
    // last cycle, 10000.
    curve.twoPointGraph.lowtime = 1;  // below what cycle 10000 reaches
    const GraphOpening g = openGraph(GraphKind::TwoPoint, curve, 10);
    EXPECT_EQ(g.standardTime, 2.22);
    EXPECT_EQ(g.cycles, 10000);
}

TEST(TwoPointGraph, ACurveStartingAboveThePlotIsCappedAndDrawnFromWhereItEnters)
{
    Curve curve = twoPointDefaults();
    // Cycle 1 takes 4467668.1 minutes, far above any axis. The time axis is capped at 1000 and
    // only the part inside the plot is drawn, so there are fewer than 100 segments.
    curve.LCCoefficient = 4467668.1;
    curve.LCExponent = -2.737;
    const GraphOpening g = openGraph(GraphKind::TwoPoint, curve, 10);
    EXPECT_TRUE(g.axisCapped);
    EXPECT_EQ(g.timeAxis, 1000.0f);
    ASSERT_FALSE(g.segments.isEmpty());
    EXPECT_LT(g.segments.size(), 100);
    for (const QLine &s : g.segments) EXPECT_GE(s.y1(), lc::PlotTop);
}

TEST(TwoPointGraph, FailuresEndTheOpeningWhereTheyHappen)
{
    // b = -1: the total time divides by b + 1 = 0 after the cycles are known.
    Curve curve = twoPointDefaults();
    curve.LCExponent = -1;
    curve.LCCoefficient = 1000;
    GraphOpening g = openGraph(GraphKind::TwoPoint, curve, 10);
    EXPECT_EQ(g.error, 11);
    // 1000 N^−1 = 10 gives N = 100 before the division fails, and the curve is still drawn in
    // full.
    EXPECT_EQ(g.cycles, 100);
    EXPECT_FALSE(g.minutes);
    EXPECT_EQ(g.segments.size(), 100);

    // b = 0 leaves the cycles undefined.
    curve = twoPointDefaults();
    curve.LCExponent = 0;
    g = openGraph(GraphKind::TwoPoint, curve, 10);
    EXPECT_EQ(g.error, 11);
    EXPECT_TRUE(g.standardTime);
    // The standard time is set, but the cycles stay 0, since solving for N needs 1/b.
    EXPECT_FALSE(g.cycles);
}

TEST(TwoPointGraph, EntryCutsToTwoDecimalsAndChecksBothLimits)
{
    Curve curve = twoPointDefaults();
    openGraph(GraphKind::TwoPoint, curve, 10);

    // 10.009 is cut to 10.00, so the cycles match the opening's 266.
    StandardTimeAnswer a = enterStandardTime(GraphKind::TwoPoint, curve, 10.009);
    EXPECT_EQ(a.check, EntryCheck::Accepted);
    EXPECT_EQ(a.cycles, 266);
    EXPECT_EQ(a.minutes, 4434.311);
    EXPECT_EQ(a.hours, 73.905);

    // 150.01 is above the 150 time axis. 150 itself is accepted below, so the limit is inclusive.
    a = enterStandardTime(GraphKind::TwoPoint, curve, 150.01);
    EXPECT_EQ(a.check, EntryCheck::AboveLimit);
    EXPECT_FALSE(a.cycles);
    // The refused value stays in use for the next opening.
    EXPECT_EQ(curve.twoPointGraph.lowtime, 150.01);
    EXPECT_EQ(curve.twoPointGraph.sttime, 150.01);

    EXPECT_EQ(enterStandardTime(GraphKind::TwoPoint, curve, 150).check, EntryCheck::Accepted);
    // 2.2 and 0 lie below TiLit ≈ 2.2188, which the falling curve never reaches.
    EXPECT_EQ(enterStandardTime(GraphKind::TwoPoint, curve, 2.2).check, EntryCheck::CannotBeAchieved);
    EXPECT_EQ(enterStandardTime(GraphKind::TwoPoint, curve, 0).check, EntryCheck::CannotBeAchieved);

    // A rising curve has no floor.
    Curve rising = twoPointDefaults();
    rising.LCExponent = 0.263;
    rising.LCCoefficient = 3.57;
    openGraph(GraphKind::TwoPoint, rising, 10);
    a = enterStandardTime(GraphKind::TwoPoint, rising, 5);
    EXPECT_EQ(a.check, EntryCheck::Accepted);
    EXPECT_EQ(a.error, 0);
    EXPECT_TRUE(a.minutes);
    // ... but 0 has no logarithm.
    a = enterStandardTime(GraphKind::TwoPoint, rising, 0);
    EXPECT_EQ(a.check, EntryCheck::Accepted);
    EXPECT_EQ(a.error, 5);
    EXPECT_FALSE(a.cycles);

    // A nearly flat rising curve needs more cycles than a 16-bit whole number holds.
    Curve flat = twoPointDefaults();
    flat.LCExponent = 0.01;
    flat.LCCoefficient = 3;
    openGraph(GraphKind::TwoPoint, flat, 3);
    EXPECT_EQ(flat.LCTimeAxisMax, 4.0f);
    // N = (4/3)^(1/0.01) = e^28.77 ≈ 3e12, far past 32767, hence error 6.
    a = enterStandardTime(GraphKind::TwoPoint, flat, 4);
    EXPECT_EQ(a.error, 6);
    EXPECT_FALSE(a.cycles);
}

// Four points with their least-squares fit of ln time on ln cycles: the slope over ln 1, 2, 4, 8
// is −0.2975 and e to the intercept is 20.23. The arrays are filled from index 1.
Curve regressionExample()
{
    Curve curve;
    const double cycles[] = {1, 2, 4, 8};
    const double times[] = {20, 17, 13, 11};
    for (int i = 0; i < 4; ++i) {
        curve.LCCycles[i + 1] = cycles[i];
        curve.LCTimes[i + 1] = times[i];
    }
    curve.LCExponent = -0.29745125518594395;
    curve.LCCoefficient = 20.230954051434978;
    curve.LCCycleAxisMax = 12;
    curve.LCTimeAxisMax = 20;
    curve.LCPointCount = 4;
    return curve;
}

TEST(RegressionGraph, OpeningDrawsThePointsAndTakesTheSmallestTime)
{
    Curve curve = regressionExample();
    // The typed 99 is not used; with nothing remembered, the standard time is the smallest point
    // time, 11, at cycle 8.
    const GraphOpening g = openGraph(GraphKind::Regression, curve, 99);
    EXPECT_EQ(g.error, 0);
    EXPECT_EQ(g.cycleAxis, 12);
    EXPECT_EQ(g.timeAxis, 30.0f);
    // The points sit 333 twips apart per cycle (1653, 1986, 2652 and 3984 for cycles 1, 2, 4 and
    // 8) and 80 twips lower per minute less (1400 for 20 down to 2120 for 11).
    EXPECT_EQ(g.points, QList<QPoint>({{1653, 1400}, {1986, 1640}, {2652, 1960}, {3984, 2120}}));
    EXPECT_EQ(g.standardTime, 11);
    EXPECT_EQ(g.cycles, 8);
    EXPECT_EQ(g.minutes, 111.814);
    EXPECT_EQ(g.hours, 1.864);
}

TEST(RegressionGraph, EntryIsRememberedOnlyOnceAccepted)
{
    Curve curve = regressionExample();
    openGraph(GraphKind::Regression, curve, 0);
    StandardTimeAnswer a = enterStandardTime(GraphKind::Regression, curve, 12);
    // 12 = 20.23 N^−0.2975 gives N ≈ 5.8, shown as 6. Acceptance sets iFlag, after which each
    // opening shows the last typed value.
    EXPECT_EQ(a.cycles, 6);
    EXPECT_EQ(a.minutes, 89.568);
    EXPECT_EQ(a.hours, 1.493);
    EXPECT_EQ(curve.regressionGraph.iFlag, 1);
    EXPECT_EQ(openGraph(GraphKind::Regression, curve, 0).standardTime, 12);

    EXPECT_EQ(enterStandardTime(GraphKind::Regression, curve, 20.01).check, EntryCheck::AboveLimit);
    EXPECT_EQ(enterStandardTime(GraphKind::Regression, curve, 1).check, EntryCheck::CannotBeAchieved);
    // The last typed value is what the next opening shows, even refused.
    EXPECT_EQ(openGraph(GraphKind::Regression, curve, 0).standardTime, 1);

    // A fresh curve whose only entry is refused (25 is above the limit) keeps iFlag at 0, so the
    // opening falls back to the smallest point time.
    Curve fresh = regressionExample();
    enterStandardTime(GraphKind::Regression, fresh, 25);
    EXPECT_EQ(fresh.regressionGraph.iFlag, 0);
    EXPECT_EQ(openGraph(GraphKind::Regression, fresh, 0).standardTime, 11);
}

TEST(RegressionGraph, APointFarToTheRightEndsTheOpening)
{
    Curve curve = regressionExample();
    curve.LCCycles[4] = 1e300;
    // With X made even to 6, each cycle is 666 twips wide, so cycle 1e300 puts x far out of range:
    // error 6 after three points, and no curve.
    curve.LCCycleAxisMax = 5;  // dx = 666
    const GraphOpening g = openGraph(GraphKind::Regression, curve, 0);
    EXPECT_EQ(g.error, 6);
    EXPECT_EQ(g.points.size(), 3);
    EXPECT_TRUE(g.segments.isEmpty());
}

TEST(EquationLabels, TwoPointAsStoredRegressionCutToFourDecimals)
{
    Curve curve = twoPointDefaults();
    EquationLabels e = equationLabels(GraphKind::TwoPoint, curve);
    EXPECT_EQ(e.coefficient, "101.42");
    EXPECT_EQ(e.exponent, "-0.415");
    // 660 is 110 twips for each of the six characters of 101.42, and the x label starts 100 twips
    // after the coefficient ends at 3780.
    EXPECT_EQ(e.coefficientLeft, 3120);
    EXPECT_EQ(e.coefficientWidth, 660);
    EXPECT_EQ(e.xLeft, 3880);
    EXPECT_EQ(e.exponentLeft, 4015);

    curve = regressionExample();
    e = equationLabels(GraphKind::Regression, curve);
    // 20.230954 shows as 20.2309: the fifth decimal is dropped, not rounded.
    EXPECT_EQ(e.coefficient, "20.2309");
    EXPECT_EQ(e.exponent, "-0.2975");
    curve.LCExponent = -0.32193;
    EXPECT_EQ(equationLabels(GraphKind::Regression, curve).exponent, "-0.322");
}

}  // namespace
