// The break-even calculation: the four cases, the result texts, the axis
// labels and cost lines, the refused inputs and the graphs that cannot be
// scaled.
#include <gtest/gtest.h>

#include "common/line_control.h"
#include "economics/core/break_even_analysis.h"

namespace {

const QString Method1First =
    QStringLiteral("Method #1 is better up to the break-even point and Method #2 is better afterward.");
const QString Method2First =
    QStringLiteral("Method #2 is better up to the break-even point and Method #1 is better afterward.");

QString breakEvenAnswer(const QString &units, const QString &cost, const QString &sentence)
{
    return "The break-even point is at " + units + " units of product with total cost of " + cost + "\r\n" +
           sentence;
}

void expectSegment(const std::optional<breakEven::Segment> &line, const breakEven::Segment &expected)
{
    ASSERT_TRUE(line.has_value());
    EXPECT_NEAR(line->x1, expected.x1, 0.01);
    EXPECT_NEAR(line->y1, expected.y1, 0.01);
    EXPECT_NEAR(line->x2, expected.x2, 0.01);
    EXPECT_NEAR(line->y2, expected.y2, 0.01);
}

struct Case {
    const char *name;
    breakEven::MethodCosts m1, m2;  // F, L, M, R
    breakEven::Outcome outcome;
    float quantity;
    double cost;
    QString text;
    QStringList quantityLabels, costLabels;
    breakEven::Segment line1, line2;
};

TEST(BreakEvenAnalysis, CasesTextsLabelsAndLines)
{
    const QString noPoint = QStringLiteral("There is no break-even point for this case. ");
    const Case cases[] = {
        {"new method pays off later",
         {1000, 10, 1, 5},
         {3000, 5, 0.5, 10},
         breakEven::Outcome::BreakEven,
         1000,
         4000,
         breakEvenAnswer("1000.00", "$4,000.00", Method1First),
         {"500.00", "1000.00", "1500.00", "2000.00"},
         {"2000.00", "4000.00", "6000.00", "8000.00"},
         {1875, 4200, 5880, 1200},
         {1875, 3200, 5880, 2200}},
        {"the same methods swapped",
         {3000, 5, 0.5, 10},
         {1000, 10, 1, 5},
         breakEven::Outcome::BreakEven,
         1000,
         4000,
         breakEvenAnswer("1000.00", "$4,000.00", Method2First),
         {"500.00", "1000.00", "1500.00", "2000.00"},
         {"2000.00", "4000.00", "6000.00", "8000.00"},
         {1875, 3200, 5880, 2200},
         {1875, 4200, 5880, 1200}},
        {"identical methods",
         {500, 10, 0, 10},
         {500, 10, 0, 10},
         breakEven::Outcome::SameSlopes,
         100,
         600,
         noPoint + "The slopes are same.",
         {"50.00", "100.00", "150.00", "200.00"},
         {"300.00", "600.00", "900.00", "1200.00"},
         {1875, 3033.33, 5880, 2366.67},
         {1875, 3033.33, 5880, 2366.67}},
        // Method 2's line reaches the top of the cost axis at four unit steps
        // exactly, so it is cut there.
        {"method 1 always better",
         {100, 10, 0, 10},
         {200, 20, 0, 10},
         breakEven::Outcome::Method1AlwaysBetter,
         100,
         300,
         noPoint + "Method #1 is always better.",
         {"50.00", "100.00", "150.00", "200.00"},
         {"150.00", "300.00", "450.00", "600.00"},
         {1875, 4033.33, 5880, 2700},
         {1875, 3366.67, 5875, 700}},
        {"method 2 always better",
         {200, 20, 0, 10},
         {100, 10, 0, 10},
         breakEven::Outcome::Method2AlwaysBetter,
         100,
         300,
         noPoint + "Method #2 is always better.",
         {"50.00", "100.00", "150.00", "200.00"},
         {"150.00", "300.00", "450.00", "600.00"},
         {1875, 3366.67, 5875, 700},
         {1875, 4033.33, 5880, 2700}},
        // Equal fixed costs: the break-even point is at zero units and both
        // lines run level through the centre of the plot.
        {"equal fixed costs",
         {500, 10, 0, 10},
         {500, 20, 0, 10},
         breakEven::Outcome::BreakEven,
         0,
         500,
         breakEvenAnswer("0.00", "$500.00", Method2First),
         {"0.00", "0.00", "0.00", "0.00"},
         {"250.00", "500.00", "750.00", "1000.00"},
         {1875, 2700, 5880, 2700},
         {1875, 2700, 5880, 2700}},
        // A negative cost per unit counts by its size.
        {"slope taken by size",
         {0, 0, -5, 1},
         {0, 0, 5, 1},
         breakEven::Outcome::SameSlopes,
         100,
         500,
         noPoint + "The slopes are same.",
         {"50.00", "100.00", "150.00", "200.00"},
         {"250.00", "500.00", "750.00", "1000.00"},
         {1875, 4700, 5875, 700},
         {1875, 4700, 5875, 700}},
        // Lines from the origin through the centre reach the top of the cost
        // axis at its right end and are cut there.
        // Steps above 10000 switch to the exponent form; 10000 itself does not.
        {"cost step above 10000",
         {0, 0, 300, 1},
         {0, 0, 300, 1},
         breakEven::Outcome::SameSlopes,
         100,
         30000,
         noPoint + "The slopes are same.",
         {"50.00", "100.00", "150.00", "200.00"},
         {"1.50E+4", "3.00E+4", "4.50E+4", "6.00E+4"},
         {1875, 4700, 5875, 700},
         {1875, 4700, 5875, 700}},
        {"cost step of 10000",
         {0, 0, 200, 1},
         {0, 0, 200, 1},
         breakEven::Outcome::SameSlopes,
         100,
         20000,
         noPoint + "The slopes are same.",
         {"50.00", "100.00", "150.00", "200.00"},
         {"10000.00", "20000.00", "30000.00", "40000.00"},
         {1875, 4700, 5875, 700},
         {1875, 4700, 5875, 700}},
        {"quantity step above 10000",
         {0, 0, 2, 1},
         {30000, 0, 1, 1},
         breakEven::Outcome::BreakEven,
         30000,
         60000,
         breakEvenAnswer("30000.00", "$60,000.00", Method1First),
         {"1.50E+4", "3.00E+4", "4.50E+4", "6.00E+4"},
         {"3.00E+4", "6.00E+4", "9.00E+4", "1.20E+5"},
         {1875, 4700, 5875, 700},
         {1875, 3700, 5880, 1700}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const breakEven::Analysis a = breakEven::analyse(c.m1, c.m2);
        ASSERT_EQ(a.refusal, breakEven::Refusal::None);
        EXPECT_EQ(a.outcome, c.outcome);
        EXPECT_FLOAT_EQ(a.breakEvenQuantity, c.quantity);
        EXPECT_NEAR(a.centreCost, c.cost, 1e-6);
        EXPECT_EQ(a.panelText, c.text);
        EXPECT_EQ(QStringList(a.graph.quantityLabels.begin(), a.graph.quantityLabels.end()),
                  c.quantityLabels);
        EXPECT_EQ(QStringList(a.graph.costLabels.begin(), a.graph.costLabels.end()), c.costLabels);
        expectSegment(a.graph.lines[0], c.line1);
        expectSegment(a.graph.lines[1], c.line2);
    }
}

TEST(BreakEvenAnalysis, QuantityIsRoundedToHundredthsHalfUpAndHeldAsASingle)
{
    struct Rounding {
        double fixedDifference, slopeDifference;
        QString units, cost;  // the cost is method 1's at the rounded quantity
    };
    const Rounding cases[] = {
        {1, 8, "0.13", "$1.17"},                         // 0.125
        {1, 3, "0.33", "$1.32"},                         // 0.333...
        {2, 3, "0.67", "$2.68"},                         // 0.666...
        {0.005, 1, "0.01", "$0.02"},                     // 0.005
        {12345678, 1, "12345680.00", "$24,691,356.00"},  // seven digits of a single
    };
    for (const Rounding &r : cases) {
        SCOPED_TRACE(r.units.toStdString());
        // Method 1: no fixed cost, the larger slope.
        const double s1 = 1 + r.slopeDifference;
        const breakEven::Analysis a = breakEven::analyse({0, 0, s1, 1}, {r.fixedDifference, 0, 1, 1});
        ASSERT_EQ(a.refusal, breakEven::Refusal::None);
        EXPECT_EQ(a.panelText, breakEvenAnswer(r.units, r.cost, Method1First));
    }
}

TEST(BreakEvenAnalysis, CostsAt100UnitsAndSlopes)
{
    const breakEven::Analysis a = breakEven::analyse({1000, 10, 1, 5}, {3000, 5, 0.5, 10});
    EXPECT_DOUBLE_EQ(a.slope1, 3);
    EXPECT_DOUBLE_EQ(a.slope2, 1);
    EXPECT_DOUBLE_EQ(a.costAt100[0], 1300);
    EXPECT_DOUBLE_EQ(a.costAt100[1], 3100);
}

TEST(BreakEvenAnalysis, ProductionRatesMustBeAboveZero)
{
    const std::pair<double, double> rates[] = {{0, 0}, {0, 10}, {10, 0}, {-1, 10}, {10, -0.5}};
    for (const auto &[r1, r2] : rates) {
        SCOPED_TRACE(r1);
        const breakEven::Analysis a = breakEven::analyse({1000, 10, 1, r1}, {3000, 5, 0.5, r2});
        EXPECT_EQ(a.refusal, breakEven::Refusal::ProductionRate);
        EXPECT_TRUE(a.panelText.isEmpty());
    }
}

TEST(BreakEvenAnalysis, ValuesBeyondTheNumberRangeAreRefused)
{
    const std::pair<breakEven::MethodCosts, breakEven::MethodCosts> cases[] = {
        {{1e308, 0, 1e307, 1}, {0, 0, 1, 1}},       // cost at 100 units
        {{0, 1e300, 0, 1e-300}, {0, 0, 1, 1}},      // the slope itself
        {{1e300, 0, 1, 1}, {0, 0, 2, 1}},           // a quantity beyond the single range
        {{0, 0, 1e306, 1}, {0, 0, 1e306, 1}},       // four cost steps
        {{1.7e308, 0, 0, 1}, {-1.7e308, 0, 1, 1}},  // the difference of the fixed costs
    };
    for (const auto &[m1, m2] : cases) {
        SCOPED_TRACE(m1.fixedCost);
        EXPECT_EQ(breakEven::analyse(m1, m2).refusal, breakEven::Refusal::TooLarge);
    }
}

TEST(BreakEvenAnalysis, GraphsThatCannotBeScaledLeaveTheirLinesOut)
{
    // Everything zero: the cost step is zero, no line can be placed.
    const breakEven::Analysis zero = breakEven::analyse({0, 0, 0, 1}, {0, 0, 0, 1});
    ASSERT_EQ(zero.refusal, breakEven::Refusal::None);
    EXPECT_EQ(zero.panelText, "There is no break-even point for this case. The slopes are same.");
    EXPECT_EQ(zero.graph.costLabels[3], "0.00");
    EXPECT_FALSE(zero.graph.lines[0]);
    EXPECT_FALSE(zero.graph.lines[1]);

    // A level line above the top of the cost axis has no point where it
    // meets the top; the other line is drawn.
    const breakEven::Analysis level = breakEven::analyse({1000, 0, 0, 1}, {0, 0, 0, 1});
    ASSERT_EQ(level.refusal, breakEven::Refusal::None);
    EXPECT_FALSE(level.graph.lines[0]);
    expectSegment(level.graph.lines[1], {1875, 4700, 5880, 4700});

    // Equal fixed costs of zero: break-even at zero units and zero cost.
    const breakEven::Analysis atZero = breakEven::analyse({0, 0, 1, 1}, {0, 0, 2, 1});
    ASSERT_EQ(atZero.refusal, breakEven::Refusal::None);
    EXPECT_EQ(atZero.panelText, breakEvenAnswer("0.00", "$0.00", Method2First));
    EXPECT_FALSE(atZero.graph.lines[0]);
    EXPECT_FALSE(atZero.graph.lines[1]);
}

TEST(BreakEvenAnalysis, TypedTextsCountByTheirLeadingNumber)
{
    const breakEven::MethodCosts m = breakEven::methodFromTexts({" 1000", "12.5 $/hr", "abc", "-3e1"});
    EXPECT_DOUBLE_EQ(m.fixedCost, 1000);
    EXPECT_DOUBLE_EQ(m.labourCost, 12.5);
    EXPECT_DOUBLE_EQ(m.materialCost, 0);
    EXPECT_DOUBLE_EQ(m.productionRate, -30);
    EXPECT_DOUBLE_EQ(breakEven::methodFromTexts({"5"}).productionRate, 0);
}

TEST(BreakEvenAnalysis, LinesAreClippedToTheFrameForPainting)
{
    // The cost lines' ends can lie far outside the frame; only what is
    // inside is painted.
    const QRectF box(0, 0, 6735, 5775);
    const auto inside = visiblePart(QLineF(1875, 4200, 5880, 1200), box);
    ASSERT_TRUE(inside);
    EXPECT_EQ(*inside, QLineF(1875, 4200, 5880, 1200));
    const auto steep = visiblePart(QLineF(1875, 4700, 1875 + 1e-9, -1e300), box);
    ASSERT_TRUE(steep);
    EXPECT_NEAR(steep->y2(), 0, 1e-6);
    EXPECT_NEAR(steep->y1(), 4700, 1e-6);
    EXPECT_FALSE(visiblePart(QLineF(-100, -100, -50, 9000), box));
}

}  // namespace
