// The recommended illuminance: the table by weight class and category, the
// weights of the choices and the verdict on the measured level.
#include <gtest/gtest.h>

#include "workplace/core/illumination_level.h"

namespace {

using illumination::Choices;

TEST(IlluminationLevel, WeighsTheChoicesAndReadsTheTable)
{
    struct Case {
        const char *name;
        Choices choices;  // category, age, reflectance, speed
        int weight;
        float level;
    };
    const Case cases[] = {
        {"E, 40-55, 30-70 %, no speed", {4, 1, 1, -1}, 0, 75},
        {"E, > 55, < 30 %, speed not important: the speed alone counts", {4, 2, 2, 0}, -1, 50},
        {"B, < 40, < 30 %", {1, 0, 2, -1}, 0, 7.5f},
        {"A with age and reflectance unselected", {0, -1, -1, -1}, -4, 2},
        {"C ignores a speed", {2, 2, 2, 2}, 2, 20},
        {"D, > 55, < 30 %", {3, 2, 2, -1}, 2, 50},
        {"F, important speed", {5, 0, 0, 1}, 0, 150},
        {"H, < 40, > 70 %", {7, 0, 0, -1}, -2, 500},
        {"I, critical speed", {8, 0, 0, 2}, 1, 2000},
        {"G, age only", {6, 2, -1, -1}, -1, 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(illumination::weight(c.choices), c.weight);
        // The level is compared exactly, so the table's 7.5 must come back as that float.
        EXPECT_EQ(illumination::recommendedLevel(c.choices), c.level);
    }
}

TEST(IlluminationLevel, JudgesTheCurrentLevel)
{
    struct Case {
        QString recommendation;
        double current;
        EnvironmentMessage verdict;
    };
    // At or above the recommendation is enough. Below it, negatives included, is not. Exactly 0
    // counts as no measurement and gives the recommendation alone, and the recommendation string
    // is pasted in as given.
    const Case cases[] = {
        {" 75",
         20,
         {"Current Illumination Level is NOT sufficient !!\r\nIncrease the illuminance level to  75 fc",
          MessageTone::Red}},
        {" 75",
         75,
         {"Current Illumination Level is sufficient enough for the current activity!!", MessageTone::Blue}},
        {" 7.5",
         100,
         {"Current Illumination Level is sufficient enough for the current activity!!", MessageTone::Blue}},
        {" 75", 0, {"Recommended Illumination Level is  75 fc", MessageTone::Blue}},
        {" 2",
         -1,
         {"Current Illumination Level is NOT sufficient !!\r\nIncrease the illuminance level to  2 fc",
          MessageTone::Red}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.current);
        EXPECT_EQ(illumination::verdict(c.recommendation, c.current), c.verdict);
    }
}

TEST(IlluminationLevel, ListsAndDescriptionsGoTogether)
{
    const QStringList names = illumination::categoryNames();
    // Names and descriptions share one index from 0 to CategoryCount - 1. Outside that range the
    // description is empty and the level is 0.
    ASSERT_EQ(names.size(), illumination::CategoryCount);
    EXPECT_EQ(names[4], "E - Medium Reading / assembly");
    for (int c = 0; c < illumination::CategoryCount; ++c)
        EXPECT_FALSE(illumination::categoryDescription(c).isEmpty());
    EXPECT_EQ(illumination::categoryDescription(0),
              "Public areas with dark surroundings (General lighting throughout room or area).");
    EXPECT_TRUE(illumination::categoryDescription(3).contains("typed originals, handwriting in ink"));
    EXPECT_TRUE(illumination::categoryDescription(-1).isEmpty());
    EXPECT_TRUE(illumination::categoryDescription(9).isEmpty());
    EXPECT_EQ(illumination::recommendedLevel({9, 1, 1, -1}), 0.0f);
    EXPECT_EQ(illumination::reflectanceChoices(), (QStringList{"  > 70 %", "30-70 %", "  < 30 %"}));
}

}  // namespace
