// The CTD figures: motions per day, the force score, the risk index with
// its formula and verdict, and the printed page's texts.
#include "workplace/core/ctd_risk_index.h"

#include <gtest/gtest.h>

#include "workplace/core/ctd_print_texts.h"

namespace {

using namespace ctd;

// The boxes are read in the order named in the Case field. In the first case, (8 h × 60 − 30 min)
// × 60 = 27000 s, and 27000 / 20 s = 1350 cycles; 1350 × 10 motions = 13500. When a parts count is
// given, the larger of cycles and parts is multiplied: 2000 parts beat 1350 cycles, while 100
// parts do not. A non-negative count's text carries a leading space.
TEST(CtdFrequency, CyclesAndMotionsPerDay)
{
    struct Case {
        std::array<QString, 5> boxes;  // cycle s, hours, breaks min, parts, motions per cycle
        QString cycles;
        double motions;
        QString motionsText;
    };
    const Case cases[] = {
        {{"20", "8", "30", "", "10"}, " 1350", 13500, " 13500"},
        {{"7", "8", "", "", ""}, " 4115", 0, ""},  // 4114.29 cycles count as 4115
        {{"", "8", "", "2000", "5"}, "0", 10000, " 10000"},
        {{"0", "8", "", "2000", "5"}, "0", 10000, " 10000"},
        {{"20", "8", "30", "1350", "10"}, " 1350", 13500, " 13500"},  // parts equal to cycles
        {{"20", "8", "30", "2000", "10"}, " 1350", 20000, " 20000"},  // more parts than cycles
        {{"20", "8", "30", "100", "10"}, " 1350", 13500, " 13500"},   // fewer parts
        {{"7", "8", "", "", "1.5"}, " 4115", 6172.5, " 6172"},
        {{"20abc", " 8", "30 min", "", "10x"}, " 1350", 13500, " 13500"},
        {{"", "8", "", "", "10"}, "0", 0, ""},          // neither cycles nor parts: no motions
        {{"20", "1", "120", "", "10"}, "-180", 0, ""},  // breaks longer than the working time
        {{"20", "8", "30", "", "-10"}, " 1350", -13500, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.boxes[0].toStdString() + "/" + c.boxes[3].toStdString() + "/" +
                     c.boxes[4].toStdString());
        const auto f = frequency(c.boxes);
        // frequency returns an optional, and every case in this table must produce a value.
        ASSERT_TRUE(f);
        EXPECT_EQ(f->cyclesText, c.cycles);
        EXPECT_DOUBLE_EQ(f->handMotionsPerDay, c.motions);
        EXPECT_EQ(f->motionsText, c.motionsText);
    }
}

TEST(CtdFrequency, FiguresBeyondTheNumberRangeAreRefused)
{
    // Each case pushes a product or quotient past the double range. For example, 1e300 hours over
    // a 1e-300 s cycle, or 1e200 parts × 1e200 motions. frequency then returns no value.
    const std::array<QString, 5> cases[] = {
        {"1e-300", "1e300", "", "", ""},  // cycles per day
        {"", "8", "", "1e200", "1e200"},  // motions per day
        {"1", "1e308", "-1e308", "", ""},
    };
    for (const auto &boxes : cases) EXPECT_FALSE(frequency(boxes)) << boxes[0].toStdString();
}

TEST(CtdForce, EditsRecomputeTheScoreOnlyWithAPositiveMaximum)
{
    struct Case {
        double used, maximum;
        std::optional<double> score;
    };
    // From these pairs, the score is used / maximum × 200 / 3, cut (not rounded) to three
    // decimals. So 15 of 50 gives 20, and 50 of 50 gives 66.666 rather than 66.667. A zero or
    // negative maximum gives no score and still no refusal.
    const Case cases[] = {
        {15, 50, 20},   {50, 50, 66.666},      {60, 50, 80},           {0, 50, 0},
        {1, 3, 22.222}, {15, 0, std::nullopt}, {15, -5, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.used) + " of " + std::to_string(c.maximum));
        const ForceUpdate u = updatedForceScore(c.used, c.maximum);
        EXPECT_EQ(u.refusal, ForceRefusal::None);
        ASSERT_EQ(u.score.has_value(), c.score.has_value());
        if (c.score) {
            EXPECT_DOUBLE_EQ(*u.score, *c.score);
        }
    }
    // A ratio that overflows gives the OutOfRange refusal and no score.
    const ForceUpdate huge = updatedForceScore(1e300, 1e-300);
    EXPECT_EQ(huge.refusal, ForceRefusal::OutOfRange);
    EXPECT_FALSE(huge.score);
}

TEST(CtdForce, CalculationChecksUsedAgainstMaximumFirst)
{
    struct Case {
        double used, maximum;
        ForceRefusal refusal;
    };
    // The used value is compared with the maximum before the maximum's sign is checked. So 5 of 0
    // is UsedAboveMaximum, while 0 of 0 and −5 of 0 are MaximumNotPositive. A used value equal to
    // the maximum passes.
    const Case cases[] = {
        {60, 50, ForceRefusal::UsedAboveMaximum},
        {5, 0, ForceRefusal::UsedAboveMaximum},
        {5, -1, ForceRefusal::UsedAboveMaximum},
        {0, 0, ForceRefusal::MaximumNotPositive},
        {-5, 0, ForceRefusal::MaximumNotPositive},
        {-5, -1, ForceRefusal::MaximumNotPositive},
        {50, 50, ForceRefusal::None},
        {-1e300, 1e-300, ForceRefusal::OutOfRange},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.used) + " of " + std::to_string(c.maximum));
        const ForceUpdate u = checkedForceScore(c.used, c.maximum);
        EXPECT_EQ(u.refusal, c.refusal);
        EXPECT_EQ(u.score.has_value(), c.refusal == ForceRefusal::None);
    }
    EXPECT_DOUBLE_EQ(*checkedForceScore(15, 50).score, 20);
}

TEST(CtdRiskIndex, TermsIndexFormulaAndVerdict)
{
    struct Case {
        double f;
        int p;
        double g;
        float m;
        std::array<double, 4> terms;
        QString formula, index;
        Verdict verdict;
    };
    // In the first case, f/10000 = 1.35, p/10 = .5 and g/10 = 2 are each × 0.3, giving .405, .15
    // and .6. m/3 = .666, cut to three decimals, is × 0.1, giving .066. The sum, 1.221, is above
    // 1, so the verdict is Unacceptable. Factors below 1 lose their leading zero, and a space
    // stands where a minus sign would.
    const Case cases[] = {
        {13500,
         5,
         20,
         2,
         {0.405, 0.15, 0.6, 0.066},
         "CTD Risk Index = 0.3 x (  1.35 +  .5 +  2 ) + 0.1 x  .666",
         " =  1.221",
         Verdict::Unacceptable},
        {0,
         0,
         0,
         0,
         {0, 0, 0, 0},
         "CTD Risk Index = 0.3 x (  0 +  0 +  0 ) + 0.1 x  0",
         " =  0",
         Verdict::Acceptable},
        // 0.3 x 3 x 10 is a hair below 9 in binary; the decimal form counts it as 9.
        {0,
         3,
         66.666,
         1,
         {0, 0.09, 1.999, 0.033},
         "CTD Risk Index = 0.3 x (  0 +  .3 +  6.6666 ) + 0.1 x  .333",
         " =  2.122",
         Verdict::Unacceptable},
        // The binary sum of .3, .3, .3 and .1 falls short of 1: still at threshold.
        {10000,
         10,
         10,
         3,
         {0.3, 0.3, 0.3, 0.1},
         "CTD Risk Index = 0.3 x (  1 +  1 +  1 ) + 0.1 x  1",
         " =  1",
         Verdict::AtThreshold},
        {3000,
         2,
         6.666,
         0,
         {0.09, 0.06, 0.199, 0},
         "CTD Risk Index = 0.3 x (  .3 +  .2 +  .6666 ) + 0.1 x  0",
         " =  .349",
         Verdict::Acceptable},
        {-13500,
         0,
         -20,
         0,
         {-0.405, 0, -0.6, 0},
         "CTD Risk Index = 0.3 x ( -1.35 +  0 + -2 ) + 0.1 x  0",
         " = -1.005",
         Verdict::Acceptable},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.formula.toStdString());
        // The terms and the index come from riskIndex. The formula text is built separately from
        // the same raw inputs, so both paths are checked against one case.
        const RiskIndex r = riskIndex(c.f, c.p, c.g, c.m);
        EXPECT_DOUBLE_EQ(r.frequencyTerm, c.terms[0]);
        EXPECT_DOUBLE_EQ(r.postureTerm, c.terms[1]);
        EXPECT_DOUBLE_EQ(r.forceTerm, c.terms[2]);
        EXPECT_DOUBLE_EQ(r.miscTerm, c.terms[3]);
        EXPECT_EQ(formulaText(c.f, c.p, c.g, c.m), c.formula);
        EXPECT_EQ(indexText(r.index), c.index);
        EXPECT_EQ(verdict(r.index), c.verdict);
    }
}

TEST(CtdRiskIndex, VerdictAroundOne)
{
    // Below 1 is Acceptable, exactly 1 is AtThreshold, and anything above is Unacceptable, however
    // large.
    EXPECT_EQ(verdict(0.9999), Verdict::Acceptable);
    EXPECT_EQ(verdict(1), Verdict::AtThreshold);
    EXPECT_EQ(verdict(1.0001), Verdict::Unacceptable);
    EXPECT_EQ(verdict(1e300), Verdict::Unacceptable);
}

TEST(CtdPrintTexts, FactorValuesDateAndVersion)
{
    struct Case {
        double f;
        int p;
        double g;
        float m;
        QStringList texts;
    };
    const Case cases[] = {
        {13500, 5, 20, 2, {" 1.35", " .5", " 2", " .666"}},
        {0, 0, 0, 0, {" 0", " 0", " 0", " 0"}},
        {13500.9, 23, 66.666, 6, {" 1.35", " 2.3", " 6.666", " 2"}},
        {6172.5, 3, 22.222, 1, {" .6172", " .3", " 2.222", " .333"}},
    };
    for (const Case &c : cases) {
        const FactorTexts t = factorTexts(c.f, c.p, c.g, c.m);
        EXPECT_EQ((QStringList{t.frequency, t.posture, t.force, t.misc}), c.texts) << c.f;
    }
    // printDate writes the month's short name, the day without a leading zero, and the year.
    // versionLine wraps the given version string.
    EXPECT_EQ(printDate(QDate(2001, 3, 5)), "Mar 5 2001");
    EXPECT_EQ(printDate(QDate(2026, 12, 25)), "Dec 25 2026");
    EXPECT_EQ(versionLine("3.0.0"), "(KESTROVANIA  ver. 3.0.0)");
}

}  // namespace
