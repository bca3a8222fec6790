// The plan arithmetic of the incentives window: wages and unit costs, the
// input checks, Plan 2's level and the break-even performance.
#include <gtest/gtest.h>

#include "economics/core/incentive_plans.h"

using namespace incentive;

namespace {

// B is kept apart from B1 so the tests can see which rate checkInputs keeps; the slots follow the
// order B1, B2, P1, P2.
Inputs participation(double B1, double P1, double B2, double P2, double B = 10)
{
    Inputs in;
    in.plan = VariableParticipation;
    in.baseRate = B;
    in.planInputs = {B1, B2, P1, P2, 0};
    return in;
}

// Levels are relative to the base rate. With participation p and output X above 1, the wage is 1 +
// p(X − 1): at X = 2 with p = 0.5 that is 1.5, and the unit cost wage/X is 0.75. Without incentive
// the wage stays 1.
TEST(IncentivePlans, WagesAndUnitCostsFollowThePlans)
{
    struct Case {
        bool incentive;
        double participation, X, wage, cost;
    };
    const Case cases[] = {
        {false, 0, 0.5, 1, 2},       {false, 0, 2, 1, 0.5},  // daywork
        {false, 1, 1.5, 1, 1 / 1.5},                         // no incentive whatever the participation
        {true, 1, 1.5, 1.5, 1},      {true, 1, 2, 2, 1},     // standard hour above standard
        {true, 0.5, 2, 1.5, 0.75},   {true, 0.5, 1, 1, 1},   // half participation
        {false, 0, 0, 1, 0},                                 // no output: no cost to divide
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.incentive << " p=" << c.participation << " X=" << c.X);
        // X = 0 is expected to give cost 0 rather than a division by zero.
        EXPECT_DOUBLE_EQ(wageLevel(c.incentive, c.participation, c.X), c.wage);
        EXPECT_DOUBLE_EQ(unitCostLevel(c.incentive, c.participation, c.X), c.cost);
    }
}

// Participations must lie in 0..100 inclusive and are tested before any rate, so B1 = −1 with P1 =
// 500 is refused for participation. For this plan the gate's baseRate becomes B1, 12 over the
// typed 10, and a B1 of 0 or below is refused as a base rate.
TEST(IncentivePlans, ChecksParticipationsFirstThenTheBaseRate)
{
    struct Case {
        Inputs in;
        Refusal refusal;
        double baseRate;
    };
    Inputs daywork;
    daywork.baseRate = 0;
    Inputs standardHour;
    standardHour.plan = StandardHour;
    standardHour.baseRate = 7.5;
    standardHour.planInputs = {0, 0, 500, -3, 0};  // participations count only in their plan
    const Case cases[] = {
        {daywork, Refusal::BaseRate, 0},
        {standardHour, Refusal::None, 7.5},
        {participation(10, 0, 12, 100), Refusal::None, 10},
        {participation(10, 100, 12, 0), Refusal::None, 10},
        {participation(10, -0.1, 12, 50), Refusal::Participation, 10},
        {participation(10, 100.1, 12, 50), Refusal::Participation, 10},
        {participation(10, 50, 12, -0.1), Refusal::Participation, 10},
        {participation(10, 50, 12, 100.1), Refusal::Participation, 10},
        {participation(-1, 500, 12, 50), Refusal::Participation, 10},  // participation before base rate
        {participation(12, 50, 10, 20, 10), Refusal::None, 12},        // Plan 1's rate is the unit
        {participation(0, 50, 10, 20, 10), Refusal::BaseRate, 0},      // and is what gets tested
        {participation(-2, 50, 10, 20, 10), Refusal::BaseRate, -2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.plan << " B=" << c.in.baseRate << " B1=" << c.in.B1()
                                        << " P1=" << c.in.P1() << " P2=" << c.in.P2());
        const Gate gate = checkInputs(c.in);
        EXPECT_EQ(gate.refusal, c.refusal);
        EXPECT_DOUBLE_EQ(gate.baseRate, c.baseRate);
    }
}

// The level is 100 × B2/B1, so 19.99/10 gives 199.9. Plan 2 is drawn in full only strictly between
// 0 and 200. At 100 with another participation, only its part above standard is drawn.
TEST(IncentivePlans, Plan2IsDrawnWhereItsLevelAndParticipationAllow)
{
    struct Case {
        Inputs in;
        double level;
        Plan2Drawing drawing;
    };
    const Case cases[] = {
        {participation(10, 50, 12, 20), 120, Plan2Drawing::Full},
        {participation(12, 50, 10, 20), 100 * 10 / 12.0, Plan2Drawing::Full},
        {participation(10, 50, 19.99, 20), 199.9, Plan2Drawing::Full},
        {participation(10, 50, 20, 20), 200, Plan2Drawing::None},  // at the top of the plot
        {participation(10, 50, 0, 20), 0, Plan2Drawing::None},
        {participation(10, 50, -5, 20), -50, Plan2Drawing::None},
        {participation(10, 20, 10, 60), 100, Plan2Drawing::AboveStandard},
        {participation(10, 20, 10, 20), 100, Plan2Drawing::None},  // the same plan twice
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in.B2());
        EXPECT_NEAR(plan2Level(c.in), c.level, 1e-9);
        EXPECT_EQ(plan2Drawing(c.in), c.drawing);
    }
}

TEST(IncentivePlans, BreakEvenIsWhereBothPlansPayTheSame)
{
    struct Case {
        Inputs in;
        std::optional<qint16> performance;
    };
    // The expected values fit 100 + floor(d + 0.5), where d is the percent above standard at which
    // B1(1 + P1(X−1)/100) = B2(1 + P2(X−1)/100). For (10, 9, 6.5, 100), d = 3.5/5.6 × 100 = 62.5,
    // giving 163. Parallel plans give 100.
    const Case cases[] = {
        {participation(10, 50, 12, 20), 177},
        {participation(10, 40, 8, 50), 100},  // parallel above standard
        {participation(12, 50, 10, 20), 50},
        {participation(10, 20, 12, 60), 62},  // below standard: reported all the same
        {participation(10, 100, 15, 0), 150},
        {participation(10, 0, 12, 100), 83},                 // Int(-16.67 + 0.5) = -17
        {participation(10, 9, 6.5, 100), 163},               // 62.5 + 0.5 is 63, not 62.999...
        {participation(10, 6, 0.5, 88), -5837},              // -5937.5 + 0.5 is -5937, not -5937.000...1
        {participation(10, 50, 9.99, 50.05), std::nullopt},  // beyond the 16-bit field
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.in.B1() << " " << c.in.P1() << " " << c.in.B2() << " " << c.in.P2());
        // nullopt marks a value outside a qint16: about −199900 % for the last case.
        EXPECT_EQ(breakEvenPerformance(c.in), c.performance);
    }
}

TEST(IncentivePlans, BreakEvenTextKeepsTheSignPlace)
{
    // A positive value keeps a blank where a negative one has its minus sign, hence the two spaces
    // before 177.
    EXPECT_EQ(breakEvenText(177), "Break-even is at  177% performance");
    EXPECT_EQ(breakEvenText(-40), "Break-even is at -40% performance");
}

}  // namespace
