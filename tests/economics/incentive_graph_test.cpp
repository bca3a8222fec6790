// The incentive graph in twips: the drawn lines of each plan, the axis and
// formula values, the legends and where they stand, and the failures that
// stop the drawing.
#include <gtest/gtest.h>

#include "common/core/run_time_error.h"
#include "economics/core/incentive_graph.h"

using namespace incentive;

namespace {

// Builds the Inputs for one plan; planInputs is value-initialised, so unless it is given it holds
// five zeros and every participation figure reads as 0.
Inputs plan(qint16 p, double B, std::array<double, 5> planInputs = {})
{
    Inputs in;
    in.plan = p;
    in.baseRate = B;
    in.planInputs = planInputs;
    return in;
}

// The participation plans as the checks leave them: Plan 1's rate is the unit.
Inputs participationPlans(double B1, double P1, double B2, double P2)
{
    // The slots are B1, B2, P1, P2 and a spare zero. baseRate is set to B1 as well, matching the
    // gate's baseRate that checkInputs returns for this plan, so drawGraph sees the inputs as they
    // stand after the check.
    return plan(VariableParticipation, B1, {B1, B2, P1, P2, 0});
}

// Keeps the lines of one colour in drawing order. The tests rely on that order when they take
// front() as a curve's start and back() as its end or as the break-even line.
std::vector<DrawnLine> ofColour(const Graph &g, int colour)
{
    std::vector<DrawnLine> lines;
    for (const DrawnLine &l : g.lines)
        if (l.colour == colour) lines.push_back(l);
    return lines;
}

// The 0.05-twip tolerance lets computed ends such as 4666.67 match without stating every decimal.
void expectLine(const DrawnLine &l, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(l.x1, x1, 0.05);
    EXPECT_NEAR(l.y1, y1, 0.05);
    EXPECT_NEAR(l.x2, x2, 0.05);
    EXPECT_NEAR(l.y2, y2, 0.05);
}

// Consecutive segments of a curve join.
void expectJoined(const std::vector<DrawnLine> &curve)
{
    // Starts at the second segment, so an empty or one-segment curve passes. Exact equality holds
    // because each segment should begin at the very point where the previous one ended.
    for (size_t k = 1; k < curve.size(); ++k) {
        EXPECT_DOUBLE_EQ(curve[k].x1, curve[k - 1].x2);
        EXPECT_DOUBLE_EQ(curve[k].y1, curve[k - 1].y2);
    }
}

// In these checks x runs from 2000 twips at 0 % to 6000 at 200 %, which is 20 twips a percent. y
// runs from 5000 at level 0 to 1000 at level 2, so level 1 sits at 3000. Daywork's cost 1/X is 2
// at 50 %, the plot top, so the cost curve starts at x = 3000.
TEST(IncentiveGraph, DayworkIsAFlatWageAndAFallingCost)
{
    const Graph g = drawGraph(plan(Daywork, 10));
    EXPECT_EQ(g.title, "DAYWORK (no incentive)");
    const auto wage = ofColour(g, LightRed);
    ASSERT_EQ(wage.size(), 1u);
    expectLine(wage[0], 2000, 3000, 6000, 3000);
    const auto cost = ofColour(g, LightBlue);
    // 3000 twips from 50 % to 200 % in 25-twip steps makes 120 segments; the first ends at x =
    // 3025, that is X = 0.5125.
    ASSERT_EQ(cost.size(), 120u);
    expectLine(cost.front(), 3000, 1000, 3025, yOfLevel(1 / 0.5125));
    EXPECT_DOUBLE_EQ(cost.back().x2, 6000);
    // At 200 % the cost is 1/2, level 0.5, which is y = 4000.
    EXPECT_DOUBLE_EQ(cost.back().y2, 4000);
    expectJoined(cost);
    // With no break-even line, nothing is drawn at width 2.
    for (const DrawnLine &l : g.lines) EXPECT_EQ(l.width, 1);
    EXPECT_FALSE(g.standardHourFormulas);
    EXPECT_FALSE(g.plan1Wage || g.plan2Wage || g.plan2Rate || g.plan2Cost || g.plan2Formula || g.breakEven);
}

TEST(IncentiveGraph, StandardHourBreaksAtStandardAndHoldsTheCost)
{
    const Graph g = drawGraph(plan(StandardHour, 10));
    EXPECT_EQ(g.title, "STANDARD HOUR PLAN");
    const auto wage = ofColour(g, LightRed);
    ASSERT_EQ(wage.size(), 2u);
    expectLine(wage[0], 2000, 3000, 4000, 3000);
    // Above standard the wage rises with output to level 2 (y = 1000) at 200 %, so the unit cost
    // wage/X stays at 1, y = 3000.
    expectLine(wage[1], 4000, 3000, 6000, 1000);
    // Only the part from 100 % on is checked; below standard the flat wage still gives a falling
    // cost.
    for (const DrawnLine &l : ofColour(g, LightBlue)) {
        if (l.x1 >= 4000) {
            EXPECT_NEAR(l.y2, 3000, 1e-9) << l.x1;
        }
    }
    EXPECT_TRUE(g.standardHourFormulas);
}

TEST(IncentiveGraph, AxisAndFormulaValuesAreCutToCents)
{
    struct Case {
        double B;
        std::array<QString, 4> axis;
        QString rate;
    };
    // Amounts are cut, not rounded: 0.5 × 7.339 = 3.6695 shows as 3.66 and 1.5 × 7.339 = 11.0085
    // as 11. A leading zero is dropped, as in .01, and every text starts with a blank.
    const Case cases[] = {
        {10, {" 5", " 10", " 15", " 20"}, " 10"},
        {7.339, {" 3.66", " 7.33", " 11", " 14.67"}, " 7.33"},
        {0.01, {" 0", " .01", " .01", " .02"}, " .01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.B);
        const Graph g = drawGraph(plan(Daywork, c.B));
        for (int i = 1; i <= 4; ++i) {
            const PlacedLabel &axis = g.axis[i];
            EXPECT_EQ(axis.text, c.axis[i - 1]);
            const int length = int(axis.text.size());
            // Each character is 83 twips wide and the labels are right-aligned, so a
            // three-character label starts 83 twips left of a two-character one at 1695. Each top
            // is 100 twips above its grid line; i = 2, level 1, gives 2900.
            EXPECT_EQ(axis.width, 83 * length);
            EXPECT_EQ(axis.left + axis.width, 1695 + 166);  // all end where "0" would with two characters
            EXPECT_EQ(axis.top, 1000 * (5 - i) - 100);
        }
        EXPECT_EQ(g.baseRateText, c.rate);
        // The rate text takes 100 twips a character: " 10" is 300 wide, so ratePerXLeft is 3780 −
        // 90 = 3690 and timesXLeft is 5580.
        const double width = 100 * c.rate.size();
        EXPECT_EQ(g.ratePerXWidth, width);
        EXPECT_DOUBLE_EQ(g.ratePerXLeft, 3780 - 0.3 * width);
        EXPECT_EQ(g.ratePerXTop, 1200);
        EXPECT_DOUBLE_EQ(g.timesXLeft, 5280 + width);
    }
}

// Plan 1 adds 0.5 × 10 = 5 per unit of X above 1 and Plan 2 adds 0.2 × 12 = 2.4. The plans meet
// where 10 + 5(X−1) = 12 + 2.4(X−1), at X ≈ 1.769, shown as 177 %.
TEST(IncentiveGraph, TwoPlansWithTheirLegendsAndBreakEven)
{
    const Graph g = drawGraph(participationPlans(10, 50, 12, 20));
    EXPECT_EQ(g.title, "Incentive with Various Participation");
    ASSERT_TRUE(g.plan1Wage && g.plan2Wage && g.plan1Cost && g.plan2Cost && g.plan2Rate && g.plan2Formula);
    EXPECT_EQ(g.plan1Wage->text, "P1: Yw1= 5(X-1) + 10");
    // Wage legends sit 150 twips above their line's right end. Plan 1 ends at level 1.5 (y =
    // 2000), giving 1850; Plan 2 ends at 1.44 (y = 2120), giving 1970.
    EXPECT_DOUBLE_EQ(g.plan1Wage->top, 1850);
    EXPECT_EQ(g.plan2Wage->text, "P2: Yw2= 2.4(X-1)+ 12");
    EXPECT_NEAR(g.plan2Wage->top, 1970, 1e-9);
    EXPECT_LT(g.plan2Wage->left, 0);  // stays under Plan 1's legend
    EXPECT_EQ(g.plan1Cost->text, "Yc1 = 10 [Yw1]/X");
    // Cost legends sit 100 twips above the curve's end at 200 %. Plan 1's cost 1.5/2 = 0.75 is y =
    // 3500; Plan 2's 1.44/2 = 0.72 is y = 3560.
    EXPECT_NEAR(g.plan1Cost->top, 3400, 1e-9);
    EXPECT_EQ(g.plan2Cost->text, "Yc2 = 12 [Yw2]/X");
    EXPECT_NEAR(g.plan2Cost->top, 3460, 1e-6);
    EXPECT_EQ(g.plan2Rate->text, "Plan #2 (Yw= 12)");
    // The 16 characters of "Plan #2 (Yw= 12)" at 83 twips each.
    EXPECT_EQ(g.plan2Rate->width, 83 * 16);
    EXPECT_EQ(g.plan2Rate->left, 2100);
    EXPECT_NEAR(g.plan2Rate->top, 2300, 1e-9);  // above one base rate: lifted by 300

    const auto wage2 = ofColour(g, Cyan);
    ASSERT_EQ(wage2.size(), 2u);
    // Plan 2's flat wage is level 1.2, y = 5000 − 2000 × 1.2 = 2600. At 200 % it is 1.2 × 1.2 =
    // 1.44, y = 2120.
    expectLine(wage2[0], 2000, 2600, 4000, 2600);
    expectLine(wage2[1], 4000, 2600, 6000, 2120);
    // Plan 2's cost enters the plot at 60 % and its vertices end on 200 %.
    std::vector<DrawnLine> cost2 = ofColour(g, Magenta);
    ASSERT_FALSE(cost2.empty());
    // The break-even line is drawn after Plan 2's cost curve in the same colour, so it is taken
    // off the end before the curve is checked.
    const DrawnLine breakEven = cost2.back();
    cost2.pop_back();
    // The cost 1.2/X reaches level 2 at X = 0.6, x = 3200.
    expectLine(cost2.front(), 3200, 1000, 3225, yOfLevel(1.2 / 0.6125));
    EXPECT_NEAR(cost2.back().x2, 6000, 1e-9);
    expectJoined(cost2);

    EXPECT_EQ(g.breakEven, "Break-even is at  177% performance");
    // The line stands at the rounded 177 %, x = 2000 + 1.77 × 2000 = 5540, and runs from the plot
    // top to 5020.
    expectLine(breakEven, 5540, 1000, 5540, 5020);
    EXPECT_EQ(breakEven.width, 2);
}

// The text is given whatever the value, but here only 100 % and 150 % get the wide line; 80 % and
// 250 % get none. For example, 10 + 2(X−1) = 13 gives X = 2.5, past the 200 % edge.
TEST(IncentiveGraph, BreakEvenLineOnlyWithinTheGraph)
{
    struct Case {
        Inputs in;
        QString text;
        bool line;
    };
    const Case cases[] = {
        {participationPlans(10, 20, 13, 0), "Break-even is at  250% performance", false},
        {participationPlans(10, 20, 12, 100), "Break-even is at  80% performance", false},
        {participationPlans(10, 40, 8, 50), "Break-even is at  100% performance", true},
        {participationPlans(10, 100, 15, 0), "Break-even is at  150% performance", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const Graph g = drawGraph(c.in);
        EXPECT_EQ(g.breakEven, c.text);
        int wide = 0;
        // Counts the lines of width 2, the width the break-even line is drawn with.
        for (const DrawnLine &l : g.lines) wide += l.width == 2;
        EXPECT_EQ(wide, c.line ? 1 : 0);
    }
}

// Plan 2's wage above standard is 15(1 + (X−1)) = 15X, level 1.5X, which reaches the plot top at X
// = 4/3, x ≈ 4666.67. The segment is cut there, and the legend moves above the plot to (4200,
// 800).
TEST(IncentiveGraph, HighPlan2LegendMovesAboveThePlot)
{
    const Graph g = drawGraph(participationPlans(10, 50, 15, 100));
    const auto wage2 = ofColour(g, Cyan);
    ASSERT_EQ(wage2.size(), 2u);
    expectLine(wage2[1], 4000, 2000, 4666.67, 1000);
    ASSERT_TRUE(g.plan2Wage);
    EXPECT_EQ(g.plan2Wage->left, 4200);
    EXPECT_EQ(g.plan2Wage->top, 800);
}

TEST(IncentiveGraph, CostFormulasTradePlacesWhenPlan2PaysMore)
{
    // With B2 below B1, Plan 2's formula keeps its own place and the rate-per-X text stays at
    // 1200. The 90 subtracted is 0.3 times the 300-twip width of a three-character text.
    const Graph lower = drawGraph(participationPlans(12, 50, 10, 20));
    ASSERT_TRUE(lower.plan2Formula);
    EXPECT_FALSE(lower.formulasSwapped);
    EXPECT_EQ(lower.plan2Formula->text, " 10");
    EXPECT_DOUBLE_EQ(lower.plan2Formula->left, 2580 - 0.3 * 300);
    EXPECT_EQ(lower.plan2Formula->top, 1560);
    EXPECT_EQ(lower.ratePerXTop, 1200);
    EXPECT_NEAR(lower.plan2Rate->top, yOfLevel(10 / 12.0), 1e-9);  // at its level, not lifted

    // When Plan 2 pays more, its formula takes the rate-per-X spot (3780 − 90, 1200), and the
    // rate-per-X text moves to (2880 − 90, 1760).
    const Graph higher = drawGraph(participationPlans(10, 50, 12, 20));
    ASSERT_TRUE(higher.plan2Formula);
    EXPECT_TRUE(higher.formulasSwapped);
    EXPECT_DOUBLE_EQ(higher.plan2Formula->left, 3780 - 0.3 * 300);
    EXPECT_EQ(higher.plan2Formula->top, 1200);
    EXPECT_DOUBLE_EQ(higher.ratePerXLeft, 2880 - 0.3 * 300);
    EXPECT_EQ(higher.ratePerXTop, 1760);

    // Plan 2's base rate shows in full, the axis in whole cents.
    const Graph full = drawGraph(participationPlans(7.339, 50, 8.12345, 20));
    EXPECT_EQ(full.plan2Formula->text, " 8.12345");
    EXPECT_EQ(full.baseRateText, " 7.33");
}

TEST(IncentiveGraph, SameRateOtherParticipationDrawsOnlyWhatDiffers)
{
    const Graph g = drawGraph(participationPlans(10, 20, 10, 60));
    const auto cyan = ofColour(g, Cyan);
    ASSERT_EQ(cyan.size(), 121u);  // Plan 2's cost curve and its wage above standard
    // With equal rates, Plan 2's wage matches Plan 1's up to standard and is drawn only above it,
    // reaching 10 × 1.6 = 16 at 200 %: level 1.6, y = 1800.
    expectLine(cyan.back(), 4000, 3000, 6000, 1800);
    ASSERT_TRUE(g.plan2Wage);
    EXPECT_EQ(g.plan2Wage->text, "Plan #2");
    // The legend is 150 twips above that line's end at 1800.
    EXPECT_NEAR(g.plan2Wage->top, 1650, 1e-9);
    EXPECT_LT(g.plan2Wage->left, 0);
    // Plan 1's cost legend ends beside the last curve drawn, the cyan one.
    ASSERT_TRUE(g.plan1Cost);
    // Plan 2's cost ends at 1.6/2 = 0.8 (y = 3400), and Plan 1's legend sits 100 twips above it.
    EXPECT_NEAR(g.plan1Cost->top, 3300, 1e-9);
    EXPECT_FALSE(g.breakEven || g.plan2Rate || g.plan2Formula || g.plan2Cost);
}

TEST(IncentiveGraph, Plan2WageLinesStandAtTheWholePartOfItsLevel)
{
    // 100 x 1.15 / 1 is 115 in its decimal form, though just below it in binary.
    struct Case {
        double B1, B2;
        double y;  // Plan 2's wage at and below standard
    };
    // The wage stands at the whole percent: 12.349/10 is 123.49 %, drawn at level 1.23, y = 5000 −
    // 2460 = 2540. Likewise 0.29 gives 29 %, y = 4420, and 1.15 gives 115 %, y = 2700.
    const Case cases[] = {{1, 1.15, 2700}, {1, 0.29, 4420}, {10, 12.349, 2540}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.B2);
        const auto wage2 = ofColour(drawGraph(participationPlans(c.B1, 50, c.B2, 20)), Cyan);
        ASSERT_EQ(wage2.size(), 2u);
        expectLine(wage2[0], 2000, c.y, 4000, c.y);
        EXPECT_NEAR(wage2[1].y1, c.y, 1e-9);
    }
}

TEST(IncentiveGraph, NothingOfPlan2WhereItCannotBeShown)
{
    // Plan 2 is left out at 200 %, the plot top, at 0 %, and when it repeats Plan 1 exactly.
    for (const Inputs &in : {participationPlans(10, 50, 20, 20), participationPlans(10, 50, 0, 20),
                             participationPlans(10, 50, 10, 50)}) {
        SCOPED_TRACE(in.B2());
        const Graph g = drawGraph(in);
        EXPECT_TRUE(ofColour(g, Cyan).empty());
        EXPECT_TRUE(ofColour(g, Magenta).empty());
        EXPECT_FALSE(g.breakEven || g.plan2Wage || g.plan2Rate || g.plan2Formula || g.plan2Cost);
    }
}

TEST(IncentiveGraph, Plan1LegendsFollowTheParticipationTyped)
{
    // Plan 1's participation keeps its cost legend on whatever curve comes last.
    const Graph daywork = drawGraph(plan(Daywork, 10, {12, 0, 30, 0, 0}));
    ASSERT_TRUE(daywork.plan1Cost);
    EXPECT_EQ(daywork.plan1Cost->text, "Yc1 = 12 [Yw1]/X");
    EXPECT_NEAR(daywork.plan1Cost->top, 3900, 1e-9);
    EXPECT_FALSE(daywork.plan1Wage);

    // With both participations 0, Plan 2's wage legend has no participation term.
    const Graph none = drawGraph(participationPlans(10, 0, 12, 0));
    EXPECT_FALSE(none.plan1Wage || none.plan1Cost || none.plan2Cost);
    ASSERT_TRUE(none.plan2Wage);
    EXPECT_EQ(none.plan2Wage->text, "P2: Yw2= 12");
}

TEST(IncentiveGraph, ValuesBeyondTheNumberRangeStopTheDrawing)
{
    // In the first case the plans meet at X − 1 = −0.01 / 0.000005 = −2000, about −199900 %,
    // outside a qint16. In the third, B2/B1 = 1e600 is beyond any double.
    const Inputs cases[] = {
        participationPlans(10, 50, 9.99, 50.05),  // break-even beyond the 16-bit field
        plan(Daywork, 1e306),                     // axis amounts beyond the double range
        participationPlans(1e-300, 50, 1e300, 20),
    };
    for (const Inputs &in : cases) {
        SCOPED_TRACE(in.baseRate);
        try {
            drawGraph(in);
            // ADD_FAILURE rather than FAIL, so a case that draws still lets the later cases run.
            ADD_FAILURE() << "drawn";
        } catch (const RunTimeError &e) {
            EXPECT_EQ(e.number(), err::Overflow);
        }
    }
}

}  // namespace
