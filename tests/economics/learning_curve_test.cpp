// The two-point method and the regression fit: the checks in their order,
// the rounded exponent and coefficient, and what a refusal leaves alone.
#include <gtest/gtest.h>

#include <QList>

#include "economics/core/learning_curve.h"
#include "economics/core/learning_curve_regression.h"
#include "curve_points.h"

namespace {

using namespace lc;

// One row of the two-point table: the input, the check the call must return, and the rounded
// exponent and coefficient, which the test reads only when that check is Accepted.
struct TwoPointCase {
    const char *name;
    TwoPointInput input;
    TwoPointCheck check;
    double exponent;
    double coefficient;
};
// Googletest prints a failing parameter through this overload, so a failure names the row instead
// of dumping its bytes.
void PrintTo(const TwoPointCase &c, std::ostream *os)
{
    *os << c.name;
}

// Short name for the accepted check, so each table row fits on one line; refused rows give 0 for
// exponent and coefficient, which the test never reads.
constexpr TwoPointCheck Ok = TwoPointCheck::Accepted;

// clang-format off
const TwoPointCase twoPointCases[] = {
    {"defaults", {50, 20, 100, 15, 100}, Ok, -0.415, 101.42},
    {"first time 100 is accepted", {50, 100, 100, 15, 100}, Ok, -2.737, 4467668.1},
    {"first time above 100, all else empty", {0, 100.01, 0, 0, 0}, TwoPointCheck::CycleTimeOverRange, 0, 0},
    {"second time 0 with first time 150", {50, 150, 100, 0, 100}, TwoPointCheck::CycleTimeOverRange, 0, 0},
    {"second cycle 0.4 rounds to 0", {50, 20, 0.4, 15, 100}, TwoPointCheck::NotAboveZero, 0, 0},
    {"second time empty", {50, 20, 100, 0, 100}, TwoPointCheck::NotAboveZero, 0, 0},
    {"scale 9.99", {50, 20, 100, 15, 9.99}, TwoPointCheck::ScaleOutOfRange, 0, 0},
    {"scale just above 10000", {50, 20, 100, 15, 10000.01}, TwoPointCheck::ScaleOutOfRange, 0, 0},
    {"scale 10", {50, 20, 100, 15, 10}, Ok, -0.415, 101.42},
    {"scale 10000", {50, 20, 100, 15, 10000}, Ok, -0.415, 101.42},
    {"first cycle empty", {0, 20, 100, 15, 100}, TwoPointCheck::NotAboveZero, 0, 0},
    {"negative first time", {50, -20, 100, 15, 100}, TwoPointCheck::NotAboveZero, 0, 0},
    {"rising curve", {50, 10, 100, 12, 100}, Ok, 0.263, 3.57},
    {"exponent exactly -1", {50, 20, 100, 10, 100}, Ok, -1, 1000},
    {"equal cycle numbers", {100, 20, 100, 15, 100}, TwoPointCheck::SameCycleNumbers, 0, 0},
    {"second cycle beyond 32767", {50, 20, 32767.5, 15, 100}, TwoPointCheck::SecondCycleOutOfRange, 0, 0},
    {"second cycle far below zero", {50, 20, -40000, 15, 100}, TwoPointCheck::SecondCycleOutOfRange, 0, 0},
    {"curve beyond any number", {2, 1, 1, 1e308, 100}, TwoPointCheck::CurveOutOfRange, 0, 0},
};
// clang-format on

class TwoPoint : public ::testing::TestWithParam<TwoPointCase> {};

TEST_P(TwoPoint, ChecksThenRoundsExponentAndCoefficient)
{
    const TwoPointCase &c = GetParam();
    LearningCurve curve;
    // These are values no accepted row produces, so a refusal that wrote to the curve would show.
    curve.LCExponent = 7;
    curve.LCCoefficient = 8;
    curve.LCCycleAxisMax = 9;
    // numCycles is not checked here; the half-to-even test below covers it.
    qint16 numCycles = -1;
    const TwoPointCurve result = calculateTwoPoint(c.input, numCycles, curve);
    EXPECT_EQ(result.check, c.check);
    // A refused input must leave the three curve fields exactly as set above; nothing else is
    // compared.
    if (c.check != Ok) {
        EXPECT_EQ(curve.LCExponent, 7);
        EXPECT_EQ(curve.LCCoefficient, 8);
        EXPECT_EQ(curve.LCCycleAxisMax, 9);
        return;
    }
    EXPECT_DOUBLE_EQ(result.exponent, c.exponent);
    EXPECT_DOUBLE_EQ(result.coefficient, c.coefficient);
    EXPECT_DOUBLE_EQ(curve.LCExponent, c.exponent);
    EXPECT_DOUBLE_EQ(curve.LCCoefficient, c.coefficient);
    // An accepted fit also stores the input's cycleAxis as the curve's cycle-axis maximum.
    EXPECT_EQ(curve.LCCycleAxisMax, c.input.cycleAxis);
}

// Each table row runs as its own test, shown by its name through PrintTo.
INSTANTIATE_TEST_SUITE_P(Cases, TwoPoint, ::testing::ValuesIn(twoPointCases));

TEST(TwoPointCycleNumber, SecondCycleIsRoundedHalfToEvenIntoNumCycles)
{
    const std::pair<double, qint16> cases[] = {{2.5, 2}, {3.5, 4}, {0.4, 0}, {100, 100}, {32767, 32767}};
    for (const auto &[typed, stored] : cases) {
        LearningCurve curve;
        qint16 numCycles = -1;
        // The result is ignored because numCycles is written even when the call refuses: 0.4 is
        // stored as 0, and the same input fails NotAboveZero in the table.
        calculateTwoPoint({50, 20, typed, 15, 100}, numCycles, curve);
        EXPECT_EQ(numCycles, stored) << typed;
    }
    // The calculation goes on with the rounded value: 2.5 is cycle 2.
    LearningCurve curve;
    qint16 numCycles = 0;
    const TwoPointCurve withHalf = calculateTwoPoint({50, 20, 2.5, 15, 100}, numCycles, curve);
    // Both calls share curve and numCycles; exact equality shows that 2.5 was used as 2, not 3.
    const TwoPointCurve withWhole = calculateTwoPoint({50, 20, 2, 15, 100}, numCycles, curve);
    EXPECT_EQ(withHalf.exponent, withWhole.exponent);
}

TEST(Regression, FitsTheLogarithmsByLeastSquares)
{
    // Least squares on ln time against ln cycle: mean ln cycle is about 1.0397 and mean ln time
    // about 2.6979. The slope, -0.297451, is the exponent, and e raised to the intercept, about
    // 3.0072, gives the coefficient 20.230954.
    LearningCurve curve = withPoints({{1, 20}, {2, 17}, {4, 13}, {8, 11}});
    const RegressionResult result = fitRegression(curve);
    EXPECT_TRUE(result.fitted);
    EXPECT_EQ(result.error, 0);
    EXPECT_EQ(result.rowCount, 4);
    EXPECT_NEAR(curve.LCExponent, -0.297451, 1e-6);
    EXPECT_NEAR(curve.LCCoefficient, 20.230954, 1e-6);
    EXPECT_EQ(curve.LCCycleAxisMax, 12);
    // The time-axis maximum equals the largest time, 20, held as a float.
    EXPECT_EQ(curve.LCTimeAxisMax, 20.0f);
    EXPECT_EQ(curve.LCPointCount, 4);
}

TEST(Regression, StopsAtTheFirstRowThatIsNoPoint)
{
    struct Case {
        QList<std::pair<double, double>> points;
        int fitted;
        int saved;
    };
    // Row by row, a time of 0 or a negative cycle ends both counts, while cycle 0.5 ends only the
    // regression count, so the last case fits 2 rows but saves 4.
    const Case cases[] = {
        {{}, 0, 0},
        {{{0.5, 3}}, 0, 1},
        {{{1, 20}, {2, 0}, {4, 13}}, 1, 1},
        {{{1, 20}, {3, 15}, {-2, 13}, {4, 12}}, 2, 2},
        {{{2, 20}, {3, 15}, {0.5, 13}, {4, 12}}, 2, 4},
    };
    for (const Case &c : cases) {
        const LearningCurve curve = withPoints(c.points);
        // The point count labels the failing case.
        EXPECT_EQ(regressionPointCount(curve), c.fitted) << c.points.size();
        EXPECT_EQ(savedPointCount(curve), c.saved) << c.points.size();
    }
    LearningCurve all;
    // Rows are filled from index 1 on; with every row a point, both counts come to 100.
    for (int i = 1; i <= MaxRows; ++i) {
        all.LCCycles[i] = i;
        all.LCTimes[i] = 100.0 / i;
    }
    EXPECT_EQ(regressionPointCount(all), 100);
    EXPECT_EQ(savedPointCount(all), 100);
}

TEST(Regression, WithoutPointsFitsNothing)
{
    // Cycle 0.5 is the first row, so no row is fitted: a refusal without an error code, with the
    // exponent left as set.
    LearningCurve curve = withPoints({{0.5, 3}});
    curve.LCExponent = -0.5;
    const RegressionResult result = fitRegression(curve);
    EXPECT_FALSE(result.fitted);
    EXPECT_EQ(result.error, 0);
    EXPECT_EQ(result.rowCount, 0);
    EXPECT_EQ(curve.LCExponent, -0.5);
}

TEST(Regression, OnePointOrOneCycleNumberIsADivisionByZero)
{
    const QList<std::pair<double, double>> sets[] = {
        {{5, 10}},
        {{3, 10}, {3, 9}, {3, 8}},
        {{7, 10}, {7, 9}, {7, 8}, {7, 7}, {7, 6}},
    };
    // One point, or all cycles equal, makes the spread of ln cycle zero, and that spread is the
    // slope's denominator; the fit reports error 11 and leaves the exponent alone.
    for (const auto &points : sets) {
        LearningCurve curve = withPoints(points);
        curve.LCExponent = -0.5;
        const RegressionResult result = fitRegression(curve);
        EXPECT_FALSE(result.fitted);
        EXPECT_EQ(result.error, 11) << points.size();
        EXPECT_EQ(curve.LCExponent, -0.5);
    }
}

TEST(Regression, ATimeBeyondASingleIsAnOverflow)
{
    // 1e39 is above the largest single-precision value, and the fit reports error 6.
    LearningCurve curve = withPoints({{1, 1e39}, {2, 5}});
    EXPECT_EQ(fitRegression(curve).error, 6);
}

}  // namespace
