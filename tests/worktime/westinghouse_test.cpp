// The Westinghouse class tables and the performance factor.
#include "worktime/core/westinghouse.h"

#include <gtest/gtest.h>

namespace {

using namespace westinghouse;

TEST(Westinghouse, FactorIsOneHundredPlusTheFourClasses)
{
    struct Case {
        std::array<int, 4> positions;
        int factor;
        QStringList labels;  // skill, effort, consistency, conditions, factor
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 138, {"0.15", "0.13", "0.04", "0.06", "1.38"}},      // A1, A1, A, A
        {{10, 10, 5, 5}, 50, {"-0.22", "-0.17", "-0.04", "-0.07", "0.5"}},  // F2, F2, F, F
        {{6, 6, 3, 3}, 100, {"0", "0", "0", "0", "1"}},                     // D, D, D, D
        {{8, 7, 4, 4}, 81, {"-0.1", "-0.04", "-0.02", "-0.03", "0.81"}},    // E2, E1, E, E
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.factor);
        std::array<int, 4> percents{};
        for (int f = 0; f < FactorCount; ++f) {
            const auto percent = percentAt(static_cast<Factor>(f), c.positions[f]);
            ASSERT_TRUE(percent);
            percents[f] = *percent;
            EXPECT_EQ(rateText(*percent), c.labels[f]);
        }
        EXPECT_EQ(performanceFactor(percents), c.factor);
        EXPECT_EQ(rateText(performanceFactor(percents)), c.labels[4]);
    }
}

TEST(Westinghouse, ListsHoldTheirClassesInOrder)
{
    EXPECT_EQ(classTexts(Skill).size(), 11);
    EXPECT_EQ(classTexts(Effort).size(), 11);
    EXPECT_EQ(classTexts(Consistency).size(), 6);
    EXPECT_EQ(classTexts(Conditions).size(), 6);
    EXPECT_EQ(classTexts(Skill).first(), "A1   Superskill");
    EXPECT_EQ(classTexts(Effort).last(), "F2   Poor");
    EXPECT_EQ(classTexts(Conditions)[0], "A    Ideal");

    // The same class name is worth different amounts in different lists.
    EXPECT_EQ(classTexts(Skill)[2], "B1   Excellent");
    EXPECT_EQ(percentAt(Skill, 2), 11);
    EXPECT_EQ(percentAt(Effort, 2), 10);
    EXPECT_EQ(classTexts(Consistency)[1], "B    Excellent");
    EXPECT_EQ(percentAt(Consistency, 1), 3);
    EXPECT_EQ(percentAt(Conditions, 1), 4);
}

TEST(Westinghouse, PositionOutsideAListHasNoPercentage)
{
    EXPECT_FALSE(percentAt(Skill, -1));
    EXPECT_FALSE(percentAt(Skill, 11));
    EXPECT_FALSE(percentAt(Conditions, 6));
    EXPECT_EQ(performanceFactor({0, 0, 0, 0}), 100);
}

}  // namespace
