// The anthropometry engine: stature regressions and the stature bar's unit
// conversion, hand tools, reach arcs and lifting zones, in both units.
#include "anthropometry/core/hand_tools.h"
#include "anthropometry/core/lifting_zones.h"
#include "anthropometry/core/population_names.h"
#include "anthropometry/core/reach_arcs.h"
#include "anthropometry/core/stature_regression.h"

#include <gtest/gtest.h>

using namespace anthro;

namespace {

// position is in inches or millimetres according to unit. shown is the expected work-height text
// exactly as the engine formats it.
struct StatureCase {
    Posture posture;
    WorkTask task;
    int position;
    UnitSystem unit;
    const char *shown;
};

// The three statures per unit match each other: 54, 68 and 75 inches are 1371.6, 1727.2 and 1905
// millimetres, which round to 1372, 1727 and 1905. English heights carry one decimal and metric
// heights are whole numbers.
TEST(StatureRegression, GivesTheWorkHeightOfEachPostureAndTask)
{
    const Posture seated = Posture::Seated;
    const Posture standing = Posture::Standing;
    const UnitSystem in = UnitSystem::English;
    const UnitSystem mm = UnitSystem::Metric;
    const StatureCase cases[] = {
        {seated, WorkTask::Moderate, 54, in, "20.5"},
        {seated, WorkTask::Moderate, 68, in, "25.8"},
        {seated, WorkTask::Moderate, 75, in, "28.5"},
        {seated, WorkTask::Moderate, 1372, mm, "521"},
        {seated, WorkTask::Moderate, 1727, mm, "656"},
        {seated, WorkTask::Moderate, 1905, mm, "724"},
        {seated, WorkTask::Precision, 54, in, "21.0"},
        {seated, WorkTask::Precision, 68, in, "28.8"},
        {seated, WorkTask::Precision, 75, in, "33.8"},
        {seated, WorkTask::Precision, 1372, mm, "532"},
        {seated, WorkTask::Precision, 1727, mm, "732"},
        {seated, WorkTask::Precision, 1905, mm, "859"},
        {standing, WorkTask::Heavy, 54, in, "26.4"},
        {standing, WorkTask::Heavy, 68, in, "36.8"},
        {standing, WorkTask::Heavy, 75, in, "42.0"},
        {standing, WorkTask::Heavy, 1372, mm, "671"},
        {standing, WorkTask::Heavy, 1727, mm, "935"},
        {standing, WorkTask::Heavy, 1905, mm, "1067"},
        {standing, WorkTask::Moderate, 54, in, "33.1"},
        {standing, WorkTask::Moderate, 68, in, "41.1"},
        {standing, WorkTask::Moderate, 75, in, "45.1"},
        {standing, WorkTask::Moderate, 1372, mm, "840"},
        {standing, WorkTask::Moderate, 1727, mm, "1043"},
        {standing, WorkTask::Moderate, 1905, mm, "1146"},
        {standing, WorkTask::Precision, 54, in, "36.8"},
        {standing, WorkTask::Precision, 68, in, "47.7"},
        {standing, WorkTask::Precision, 75, in, "53.2"},
        {standing, WorkTask::Precision, 1372, mm, "935"},
        {standing, WorkTask::Precision, 1727, mm, "1212"},
        {standing, WorkTask::Precision, 1905, mm, "1350"},
        // Seated precision work keeps the height of 57 inches below it.
        {seated, WorkTask::Precision, 57, in, "21.0"},
        {seated, WorkTask::Precision, 1447, mm, "532"},
        // Halves are rounded up.
        {seated, WorkTask::Moderate, 1375, mm, "523"},
        {seated, WorkTask::Precision, 1500, mm, "570"},
    };
    for (const StatureCase &c : cases) {
        // The trace prints posture and task as their enum numbers, plus the position, so a failing
        // row can be found in the table.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.posture) << "/" << static_cast<int>(c.task)
                                        << " at " << c.position);
        const std::optional<StatureResult> r = StatureRegression(c.posture, c.task, c.position, c.unit);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->statureHeight, c.shown);
        // operatorStature is always in millimetres. For example, 68 inches gives 68 × 25.4 =
        // 1727.2, while a metric position passes through unchanged.
        EXPECT_DOUBLE_EQ(r->operatorStature, c.unit == UnitSystem::English ? c.position * 25.4 : c.position);
    }
}

// No height exists for monitoring in either posture, for a missing task, or for seated heavy work,
// even when the stature is valid.
TEST(StatureRegression, HasNoHeightForMonitoringNoTaskOrSeatedHeavyWork)
{
    EXPECT_FALSE(StatureRegression(Posture::Standing, WorkTask::Monitoring, 68, UnitSystem::English));
    EXPECT_FALSE(StatureRegression(Posture::Seated, WorkTask::Monitoring, 68, UnitSystem::English));
    EXPECT_FALSE(StatureRegression(Posture::Standing, std::nullopt, 68, UnitSystem::English));
    EXPECT_FALSE(StatureRegression(Posture::Seated, WorkTask::Heavy, 1727, UnitSystem::Metric));
}

// Take two worked cases: 1380 / 25.4 = 54.33 becomes 54, and 54 × 25.4 = 1371.6 becomes 1372.
// Converting 68 to 1727 and back to 68 shows that a round trip of these positions returns the
// start.
TEST(StatureBar, SwitchTakesTheOtherUnitsEndsAndConvertsThePositionToTheNearestWholeNumber)
{
    const struct {
        int position;
        UnitSystem to;
        int converted;
    } cases[] = {
        {68, UnitSystem::Metric, 1727},  {1727, UnitSystem::English, 68}, {1380, UnitSystem::English, 54},
        {54, UnitSystem::Metric, 1372},  {75, UnitSystem::Metric, 1905},  {1905, UnitSystem::English, 75},
        {1372, UnitSystem::English, 54},
    };
    for (const auto &c : cases)
        EXPECT_EQ(switchStatureBar(c.position, c.to).position, c.converted) << c.position;

    // The ends come from the target unit alone: 1905/1372 millimetres or 75/54 inches, with the
    // unit word spelled out in the captions.
    const StatureBarEnds metric = switchStatureBar(68, UnitSystem::Metric).ends;
    EXPECT_EQ(metric.top, 1905);
    EXPECT_EQ(metric.bottom, 1372);
    EXPECT_EQ(metric.upperCaption, "1905 millimeters");
    EXPECT_EQ(metric.lowerCaption, "1372 millimeters");
    const StatureBarEnds english = switchStatureBar(1727, UnitSystem::English).ends;
    EXPECT_EQ(english.top, 75);
    EXPECT_EQ(english.bottom, 54);
    EXPECT_EQ(english.upperCaption, "75 inches");
    EXPECT_EQ(english.lowerCaption, "54 inches");
}

// This pins the list's length and a few entries by exact text and index, so reordering or renaming
// any of them shifts what the other tables' population indexes mean.
TEST(PopulationNames, AreTheTwentyFourOfTheListInOrder)
{
    const QStringList &names = PopulationNames();
    ASSERT_EQ(names.size(), 24);
    EXPECT_EQ(names.first(), "North America");
    EXPECT_EQ(names[5], "Norhtern Europe");
    EXPECT_EQ(names[12], "North Africa");
    EXPECT_EQ(names.last(), "Australia (European)");
}

struct HandToolCase {
    int population;
    UnitSystem unit;
    QStringList shown;  // grip span, handle length, handle diameter as members
};

// Metric sizes are whole millimetres and English sizes carry one decimal. Valid indexes are 0 to
// 23, so 24 and −1 both give no sizes.
TEST(HandTools, GivesTheThreeSizesOfAPopulation)
{
    const HandToolCase cases[] = {
        {0, UnitSystem::Metric, {"75", "108", "43"}},    {0, UnitSystem::English, {"3.0", "4.3", "1.7"}},
        {2, UnitSystem::English, {"2.8", "4.0", "1.6"}}, {21, UnitSystem::English, {"2.9", "4.0", "1.7"}},
        {22, UnitSystem::Metric, {"66", "114", "38"}},
    };
    for (const HandToolCase &c : cases) {
        const std::optional<HandToolSizes> s = handToolSizes(c.population, c.unit);
        ASSERT_TRUE(s);
        EXPECT_EQ((QStringList{s->gripSpan, s->handleLength, s->handleDiameter}), c.shown) << c.population;
    }
    EXPECT_FALSE(handToolSizes(24, UnitSystem::Metric));
    EXPECT_FALSE(handToolSizes(-1, UnitSystem::English));
}

// choice is optional; with no choice the arc text is expected to be absent too.
struct ReachCase {
    int population;
    ReachFrequency frequency;
    UnitSystem unit;
    std::optional<PercentileChoice> choice;
    std::optional<QString> text;
};

TEST(ReachArcs, ShowTheSmallArcForFifthAndRangeAndTheLargeForNinetyFifth)
{
    const auto in = UnitSystem::English;
    const auto mm = UnitSystem::Metric;
    const auto rare = ReachFrequency::Infrequent;
    // The fifth percentile and the population range both show the small arc, and the ninety-fifth
    // shows the large one. The text begins with a space and ends with the unit suffix, and "26"
    // shows that English values keep the table's own digits.
    const ReachCase cases[] = {
        {0, rare, mm, PercentileChoice::Fifth, " 720 millimeters"},
        {0, rare, mm, PercentileChoice::PopulationRange, " 720 millimeters"},
        {0, rare, mm, PercentileChoice::NinetyFifth, " 900 millimeters"},
        {0, rare, in, PercentileChoice::Fifth, " 28.3 inches"},
        {0, rare, in, PercentileChoice::NinetyFifth, " 35.4 inches"},
        {2, rare, in, PercentileChoice::Fifth, " 26 inches"},
        {11, ReachFrequency::Frequent, in, PercentileChoice::NinetyFifth, " 15.9 inches"},
        {0, rare, in, std::nullopt, std::nullopt},
    };
    for (const ReachCase &c : cases) {
        const std::optional<ReachArcs> arcs = reachArcs(c.population, c.frequency, c.unit);
        ASSERT_TRUE(arcs);
        EXPECT_EQ(reachArcText(*arcs, c.choice, unitSuffix(c.unit)), c.text) << c.population;
    }
    // The low and high arcs are the two texts reachArcText picks from; the ninety-fifth case above
    // for index 11 shows this same "15.9".
    const std::optional<ReachArcs> africa = reachArcs(11, ReachFrequency::Frequent, UnitSystem::English);
    EXPECT_EQ(africa->low, "11.9");
    EXPECT_EQ(africa->high, "15.9");
    EXPECT_FALSE(reachArcs(24, rare, mm));
    EXPECT_FALSE(reachArcs(-1, rare, mm));
}

// members holds the seven body measures in the engine's order, as texts.
struct ZoneCase {
    int population;
    PercentileChoice choice;
    UnitSystem unit;
    BodyMeasures members;
};

TEST(LiftingZones, GiveTheSevenBodyMeasuresOfTheChoice)
{
    const ZoneCase cases[] = {
        {0, PercentileChoice::Fifth, UnitSystem::Metric, {"1565", "1272", "957", "716", "255", "295", "730"}},
        {0,
         PercentileChoice::Fifth,
         UnitSystem::English,
         {"61.6", "50.1", "37.7", "28.2", "10.0", "11.6", "28.7"}},
        {0,
         PercentileChoice::NinetyFifth,
         UnitSystem::Metric,
         {"1925", "1604", "1237", "837", "325", "385", "910"}},
        // The range takes the large male's knuckle and knee; North America
        // has its own short reach.
        {0,
         PercentileChoice::PopulationRange,
         UnitSystem::Metric,
         {"1565", "1272", "957", "837", "325", "230", "730"}},
        {0,
         PercentileChoice::PopulationRange,
         UnitSystem::English,
         {"61.6", "50.1", "37.7", "33.0", "12.8", "9.1", "28.7"}},
        {11,
         PercentileChoice::PopulationRange,
         UnitSystem::Metric,
         {"1486", "1200", "917", "848", "315", "303", "730"}},
        {23,
         PercentileChoice::NinetyFifth,
         UnitSystem::Metric,
         {"1915", "1595", "1241", "848", "325", "400", "920"}},
    };
    for (const ZoneCase &c : cases) {
        const std::optional<BodyMeasures> m = liftingZoneMeasures(c.population, c.choice, c.unit);
        ASSERT_TRUE(m);
        EXPECT_EQ(*m, c.members) << c.population << "/" << static_cast<int>(c.choice);
    }
    // Without a percentile choice there are no measures, as there are none for an index past the
    // 24 populations.
    EXPECT_FALSE(liftingZoneMeasures(0, std::nullopt, UnitSystem::Metric));
    EXPECT_FALSE(liftingZoneMeasures(24, PercentileChoice::Fifth, UnitSystem::Metric));
}

TEST(LiftingZones, EveryRowFallsFromStatureToKneeWithTheShortReachFirst)
{
    // The test covers 24 populations × 3 choices × 2 units = 144 rows. Each is dereferenced
    // without a check, so every combination must have a row.
    for (int p = 0; p < 24; ++p)
        for (PercentileChoice choice :
             {PercentileChoice::Fifth, PercentileChoice::NinetyFifth, PercentileChoice::PopulationRange})
            for (UnitSystem unit : {UnitSystem::Metric, UnitSystem::English}) {
                const BodyMeasures m = *liftingZoneMeasures(p, choice, unit);
                // Measures 0 to 4 must each be strictly larger than the next, and measure 5
                // smaller than measure 6. Measures 4 and 5 are not compared.
                for (int i = 0; i < 4; ++i) EXPECT_GT(m[i].toDouble(), m[i + 1].toDouble()) << p << "/" << i;
                EXPECT_LT(m[5].toDouble(), m[6].toDouble()) << p;
            }
}

TEST(LiftingZones, LegendShowsTheZoneLimitsInKilogramsOrPounds)
{
    // The eight limits are checked as whole texts: "(n)", two spaces, then the value. "37" shows
    // that a value may have no decimal.
    const ZoneLegend metric = zoneLegend(UnitSystem::Metric);
    EXPECT_EQ(metric.lengthUnit, "millimeters");
    EXPECT_EQ(metric.weightUnit, "kilograms");
    EXPECT_EQ(QStringList(metric.limits.begin(), metric.limits.end()),
              (QStringList{"(1)  6.7", "(2)  13.4", "(3)  6.7", "(4)  16.8", "(5)  8.7", "(6)  13.4",
                           "(7)  6.7", "(8)  6.7"}));
    const ZoneLegend english = zoneLegend(UnitSystem::English);
    EXPECT_EQ(english.lengthUnit, "inches");
    EXPECT_EQ(english.weightUnit, "pounds");
    EXPECT_EQ(QStringList(english.limits.begin(), english.limits.end()),
              (QStringList{"(1)  14.7", "(2)  29.5", "(3)  14.7", "(4)  37", "(5)  19.1", "(6)  29.5",
                           "(7)  14.7", "(8)  14.7"}));
}

}  // namespace
