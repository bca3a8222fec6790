// The work-height tables: lookups in both postures and halves, the texts of
// the height labels in both units and the lines each task shows.
#include "heighttables/core/work_height_table.h"
#include "heighttables/core/work_height_text.h"

#include <gtest/gtest.h>

using namespace anthro;

namespace {

// One lookup case: a posture, a population index and an optional task, with the pair expected
// back; an empty pair means the lookup must find nothing.
struct WorkHeightCase {
    Posture posture;
    int population;
    std::optional<WorkTask> task;
    std::optional<WorkHeightPair> pair;
};

// Populations 0 to 23 give pairs, while 24 and -1 give none in both postures. A missing task gives
// none, and so does the seated Heavy task, so the seated table has no row for it.
TEST(WorkHeightTable, LooksUpThePairOfPostureTaskAndPopulation)
{
    // The empty optional is the expected result for every case that should find nothing.
    const std::optional<WorkHeightPair> none;
    const WorkHeightCase cases[] = {
        {Posture::Standing, 0, WorkTask::Heavy, WorkHeightPair{757, 1062}},
        {Posture::Standing, 0, WorkTask::Moderate, WorkHeightPair{923, 1137}},
        {Posture::Standing, 0, WorkTask::Precision, WorkHeightPair{1054, 1337}},
        {Posture::Standing, 0, WorkTask::Monitoring, WorkHeightPair{1447, 1825}},
        {Posture::Standing, 12, WorkTask::Heavy, WorkHeightPair{763, 1019}},
        {Posture::Standing, 13, WorkTask::Heavy, WorkHeightPair{725, 1003}},
        {Posture::Standing, 21, WorkTask::Precision, WorkHeightPair{972, 1291}},
        {Posture::Standing, 23, WorkTask::Monitoring, WorkHeightPair{1473, 1811}},
        {Posture::Seated, 0, WorkTask::Moderate, WorkHeightPair{591, 730}},
        {Posture::Seated, 2, WorkTask::Moderate, WorkHeightPair{518, 608}},
        {Posture::Seated, 2, WorkTask::Precision, WorkHeightPair{520, 732}},
        // Stored with the high value below the low one, and kept so.
        {Posture::Seated, 3, WorkTask::Precision, WorkHeightPair{582, 563}},
        {Posture::Seated, 14, WorkTask::Monitoring, WorkHeightPair{992, 1200}},
        {Posture::Seated, 15, WorkTask::Moderate, WorkHeightPair{562, 668}},
        {Posture::Seated, 22, WorkTask::Monitoring, WorkHeightPair{1022, 1270}},
        {Posture::Seated, 23, WorkTask::Precision, WorkHeightPair{596, 840}},
        {Posture::Seated, 0, WorkTask::Heavy, none},
        {Posture::Standing, 0, std::nullopt, none},
        {Posture::Seated, 5, std::nullopt, none},
        {Posture::Standing, 24, WorkTask::Heavy, none},
        {Posture::Standing, -1, WorkTask::Heavy, none},
        {Posture::Seated, 24, WorkTask::Moderate, none},
        {Posture::Seated, -1, WorkTask::Moderate, none},
    };
    for (const WorkHeightCase &c : cases) {
        // The task is traced as its integer value, or -1 when absent, so a failing case can be
        // told apart from the others sharing its posture and population.
        SCOPED_TRACE(testing::Message()
                     << (c.posture == Posture::Seated ? "seated " : "standing ") << c.population << " task "
                     << (c.task ? static_cast<int>(*c.task) : -1));
        // Both sides are optionals, so the check passes when both are empty, or when both hold
        // pairs that compare equal.
        EXPECT_EQ(LookupWorkHeights(c.posture, c.population, c.task), c.pair);
    }
}

// For every standing population, each task has a pair whose low value is below its high value, and
// both values rise strictly from task to task. For population 0 the low values go 757, 923, 1054,
// 1447.
TEST(WorkHeightTable, EveryStandingPairRisesFromHeavyToMonitoring)
{
    for (int p = 0; p < PopulationCount; ++p) {
        // This is empty for Heavy, so the first task is compared with nothing before it.
        std::optional<WorkHeightPair> before;
        for (WorkTask task :
             {WorkTask::Heavy, WorkTask::Moderate, WorkTask::Precision, WorkTask::Monitoring}) {
            const std::optional<WorkHeightPair> pair = LookupWorkHeights(Posture::Standing, p, task);
            // The assertion ends the test at the first missing pair, before the dereferences below
            // could read an empty optional.
            ASSERT_TRUE(pair);
            EXPECT_LT(pair->low, pair->high) << p;
            if (before) {
                EXPECT_GT(pair->low, before->low) << p;
                EXPECT_GT(pair->high, before->high) << p;
            }
            before = pair;
        }
    }
}

// The expected answers of both half tests for one posture and population; both are false for an
// index outside the table.
struct HalfCase {
    Posture posture;
    int population;
    bool first;
    bool second;
};

// Standing populations 0 to 12 fall in the first half and 13 to 23 in the second. Seated rows
// split after 14 instead. An index of 24 or -1 falls in neither half.
TEST(WorkHeightTable, StandingRowsSplitAfterTwelveAndSeatedAfterFourteen)
{
    const HalfCase cases[] = {
        {Posture::Standing, 0, true, false},   {Posture::Standing, 12, true, false},
        {Posture::Standing, 13, false, true},  {Posture::Standing, 23, false, true},
        {Posture::Standing, 24, false, false}, {Posture::Standing, -1, false, false},
        {Posture::Seated, 14, true, false},    {Posture::Seated, 15, false, true},
        {Posture::Seated, 24, false, false},   {Posture::Seated, -1, false, false},
    };
    for (const HalfCase &c : cases) {
        EXPECT_EQ(inFirstHalf(c.posture, c.population), c.first) << c.population;
        EXPECT_EQ(inSecondHalf(c.posture, c.population), c.second) << c.population;
    }
}

// One display case: the task, the stored pair, the unit and the optional percentile choice. It
// also holds the low and high strings expected, and the expected text, which is empty when no
// choice is given.
struct ShowCase {
    WorkTask task;
    WorkHeightPair pair;
    UnitSystem unit;
    std::optional<PercentileChoice> choice;
    const char *low;
    const char *high;
    std::optional<QString> text;
};

// In English units each value becomes inches to one decimal: 757 / 25.4 = 29.80, giving "29.8".
// The low and high strings keep a trailing ".0", but the text drops it, so 763 gives "30.0" yet "
// 30 inches". Fifth shows the low value, NinetyFifth the high value, and PopulationRange shows
// both as "low - high". The text always begins with a space.
TEST(WorkHeightText, ShowsThePairAsTheChoiceAndUnitSay)
{
    // This is the standing Heavy pair of population 0 from the lookup test.
    const WorkHeightPair heavy{757, 1062};
    const ShowCase cases[] = {
        {WorkTask::Heavy, heavy, UnitSystem::Metric, PercentileChoice::Fifth, "757", "1062",
         " 757 millimeters"},
        {WorkTask::Heavy, heavy, UnitSystem::Metric, PercentileChoice::NinetyFifth, "757", "1062",
         " 1062 millimeters"},
        {WorkTask::Heavy, heavy, UnitSystem::Metric, PercentileChoice::PopulationRange, "757", "1062",
         " 757 - 1062 millimeters"},
        {WorkTask::Heavy, heavy, UnitSystem::English, PercentileChoice::Fifth, "29.8", "41.8",
         " 29.8 inches"},
        {WorkTask::Heavy, heavy, UnitSystem::English, PercentileChoice::NinetyFifth, "29.8", "41.8",
         " 41.8 inches"},
        {WorkTask::Heavy, heavy, UnitSystem::English, PercentileChoice::PopulationRange, "29.8", "41.8",
         " 29.8 - 41.8 inches"},
        // 1447 mm is 56.97 inches: "57.0", shown without its decimal.
        {WorkTask::Monitoring,
         {1447, 1825},
         UnitSystem::English,
         PercentileChoice::PopulationRange,
         "57.0",
         "71.9",
         " 57 - 71.9 inches"},
        {WorkTask::Heavy,
         {763, 1019},
         UnitSystem::English,
         PercentileChoice::Fifth,
         "30.0",
         "40.1",
         " 30 inches"},
        {WorkTask::Moderate,
         {591, 730},
         UnitSystem::English,
         PercentileChoice::Fifth,
         "23.3",
         "28.7",
         " 23.3 inches"},
        {WorkTask::Moderate,
         {591, 730},
         UnitSystem::Metric,
         PercentileChoice::PopulationRange,
         "591",
         "730",
         " 591 - 730 millimeters"},
        {WorkTask::Monitoring,
         {1022, 1270},
         UnitSystem::English,
         PercentileChoice::NinetyFifth,
         "40.2",
         "50.0",
         " 50 inches"},
        {WorkTask::Moderate,
         {559, 707},
         UnitSystem::English,
         PercentileChoice::Fifth,
         "22.0",
         "27.8",
         " 22 inches"},
        {WorkTask::Moderate,
         {560, 705},
         UnitSystem::English,
         PercentileChoice::Fifth,
         "22.0",
         "27.8",
         " 22 inches"},
        {WorkTask::Precision,
         {601, 788},
         UnitSystem::English,
         PercentileChoice::NinetyFifth,
         "23.7",
         "31.0",
         " 31 inches"},
        {WorkTask::Monitoring,
         {941, 1160},
         UnitSystem::English,
         PercentileChoice::Fifth,
         "37.0",
         "45.7",
         " 37 inches"},
        // The odd pair is shown as stored, the larger number first.
        {WorkTask::Precision,
         {582, 563},
         UnitSystem::Metric,
         PercentileChoice::PopulationRange,
         "582",
         "563",
         " 582 - 563 millimeters"},
        // Stature mode: the pair and lines are set, but no text.
        {WorkTask::Heavy, heavy, UnitSystem::English, std::nullopt, "29.8", "41.8", std::nullopt},
    };
    for (const ShowCase &c : cases) {
        // The unit and its suffix are passed separately. The suffix comes from unitSuffix, so each
        // case's text ends in the word for its own unit.
        const ShownWorkHeights shown = ShowWorkHeights(c.task, c.pair, c.unit, unitSuffix(c.unit), c.choice);
        // The expected text names the case in a failure, or "(none)" for the case with no choice.
        SCOPED_TRACE(c.text.value_or("(none)").toStdString());
        EXPECT_EQ(shown.low, c.low);
        EXPECT_EQ(shown.high, c.high);
        EXPECT_EQ(shown.text, c.text);
        // The monitoring lines follow the task alone: they are set for each Monitoring case
        // whatever the unit or choice, and for no other task.
        EXPECT_EQ(shown.monitoringLines, c.task == WorkTask::Monitoring);
    }
}

}  // namespace
