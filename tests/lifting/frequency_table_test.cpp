// The frequency multiplier table: interpolated rows, duration and height
// columns of one task, and the multipliers at a job's cumulative frequencies.
#include "lifting/core/frequency_table.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lifting;

namespace {

// One row of the per-task check: the lift frequency, the duration code, the unit, the heights at
// both ends, and the multipliers expected at each end.
struct TaskCase {
    const char *label;
    float frequency;
    int duration;
    int unit;
    float heightOrigin;
    float heightDestination;
    double fmOrigin;
    double fmDestination;
};
// Google Test finds this overload for the parameter type, so a failing case is printed by its
// label alone and not as a byte dump.
void PrintTo(const TaskCase &x, std::ostream *os)
{
    *os << x.label;
}

class TaskMultiplier : public ::testing::TestWithParam<TaskCase> {};

// Computes the multiplier for each end on its own. Heights below 30 inches (762 mm) read the low
// column and heights of 30 or more read the high column. So a case can expect a different value at
// each end.
TEST_P(TaskMultiplier, ComesFromTheDurationAndHeightColumnOfEachEnd)
{
    const TaskCase &c = GetParam();
    NioshAnalysis analysis;
    analysis.UnitIndex = c.unit;
    analysis.DurationCode = c.duration;
    // Slot 3 and not slot 0 is used, so the test also checks that freqcalc reads the task named by
    // CurrentTask.
    analysis.CurrentTask = 3;
    analysis.Tasks[3].setFrequency(c.frequency);
    analysis.Tasks[3].setVertDistOri(c.heightOrigin);
    analysis.Tasks[3].setVertDistDest(c.heightDestination);
    // freqcalc leaves both end multipliers in LastComputed; nothing else is checked here.
    freqcalc(analysis);
    EXPECT_NEAR(analysis.LastComputed.FMOri, c.fmOrigin, 1e-6);
    EXPECT_NEAR(analysis.LastComputed.FMDest, c.fmDestination, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TaskMultiplier,
    ::testing::Values(TaskCase{"LowestRowUnderAnHour", 0.2f, 1, English, 0, 50, 1.00, 1.00},
                      TaskCase{"LowestRowOneToTwoHours", 0.2f, 2, English, 0, 50, 0.95, 0.95},
                      TaskCase{"LowestRowTwoToEightHours", 0.2f, 8, English, 0, 50, 0.85, 0.85},
                      TaskCase{"BetweenTheFirstRows", 0.35f, 1, English, 10, 40, 0.985, 0.985},
                      TaskCase{"BetweenHalfAndOne", 0.7f, 2, English, 10, 40, 0.904, 0.904},
                      TaskCase{"BetweenThreeAndFour", 3.5f, 1, English, 10, 40, 0.86, 0.86},
                      TaskCase{"FallsToZeroBothLow", 12.5f, 1, English, 29, 0, 0.185, 0.185},
                      TaskCase{"OriginHighDestinationLow", 12.5f, 1, English, 30, 29, 0.355, 0.185},
                      TaskCase{"OriginLowDestinationHigh", 12.5f, 1, English, 29, 30, 0.185, 0.355},
                      TaskCase{"BothHigh", 12.5f, 1, English, 70, 30, 0.355, 0.355},
                      TaskCase{"OneToTwoHoursAboveTen", 10.5f, 2, English, 0, 30, 0.13, 0.245},
                      TaskCase{"OneToTwoHoursHighToZero", 12.5f, 2, English, 30, 30, 0.105, 0.105},
                      TaskCase{"TwoToEightHoursAboveEight", 8.5f, 8, English, 0, 30, 0.09, 0.165},
                      TaskCase{"TwoToEightHoursHighToZero", 10.5f, 8, English, 30, 30, 0.065, 0.065},
                      TaskCase{"ThirteenOnlyHigh", 13, 1, English, 0, 30, 0, 0.34},
                      TaskCase{"FifteenHigh", 15, 1, English, 30, 30, 0.28, 0.28},
                      TaskCase{"AboveFifteen", 15.1f, 1, English, 30, 30, 0, 0},
                      TaskCase{"MetricHighFrom762mm", 13, 1, Metric, 762, 761, 0.34, 0},
                      TaskCase{"ARecordFrequencyOfZero", 0, 8, English, 0, 50, 0.85, 0.85},
                      TaskCase{"AnotherDurationCodeReadsTwoToEightHours", 8.5f, 5, English, 0, 30, 0.09, 0.165}),
    [](const auto &info) { return std::string(info.param.label); });

// One job for the cumulative check. The expected arrays cover every slot, including the slots past
// the last task.
struct JobCase {
    const char *label;
    int duration;
    std::vector<float> sortedFrequencies;
    std::vector<float> cumulative;  // slots 0 to 10
    std::vector<double> multipliers;
};
void PrintTo(const JobCase &x, std::ostream *os)
{
    *os << x.label;
}

class CumulativeMultiplier : public ::testing::TestWithParam<JobCase> {};

TEST_P(CumulativeMultiplier, AddsTheSortedFrequenciesAndReadsTheLowColumn)
{
    const JobCase &c = GetParam();
    NioshAnalysis analysis;
    analysis.DurationCode = c.duration;
    // Only the listed sorted frequencies are set. The expected running sums repeat the total after
    // them, so the unset slots add nothing.
    for (size_t k = 0; k < c.sortedFrequencies.size(); ++k) analysis.SortedFreq[k] = c.sortedFrequencies[k];
    // SuperFreq adds the sorted frequencies into CumFreq as a running sum. For example, 5, 4, 3
    // gives 5, 9 and 12. It then reads the low column at each sum: in the 1-2 hour column, 0.60 at
    // 5, 0.30 at 9 and 0 at 12.
    SuperFreq(analysis);
    // Every slot up to TaskSlots is compared, so stale values past the job's tasks would fail
    // here.
    for (int k = 0; k < TaskSlots; ++k) {
        EXPECT_FLOAT_EQ(analysis.CumFreq[k], c.cumulative[k]) << "slot " << k;
        EXPECT_NEAR(analysis.CumFM[k], c.multipliers[k], 1e-9) << "slot " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, CumulativeMultiplier,
    ::testing::Values(JobCase{"OneToTwoHoursReachesZero",
                              2,
                              {5, 4, 3},
                              {5, 9, 12, 12, 12, 12, 12, 12, 12, 12, 12},
                              {0.60, 0.30, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      JobCase{"UnderAnHourSlotsRepeatTheTotal",
                              1,
                              {2, 1.5f, 0.5f},
                              {2, 3.5f, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                              {0.91, 0.86, 0.84, 0.84, 0.84, 0.84, 0.84, 0.84, 0.84, 0.84, 0.84}},
                      JobCase{"UnderAnHourAboveFifteen",
                              1,
                              {6, 5, 4.5f},
                              {6, 11, 15.5f, 15.5f, 15.5f, 15.5f, 15.5f, 15.5f, 15.5f, 15.5f, 15.5f},
                              {0.75, 0.41, 0, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const auto &info) { return std::string(info.param.label); });

// At 12.5 lifts/min over 1-2 hours, the cumulative multiplier is taken from the low column (0).
// The direct lookup shows the high column would still give 0.105.
TEST(CumulativeMultiplier, TheLowColumnGivesZeroWhereTheHighColumnStillHasAValue)
{
    NioshAnalysis analysis;
    analysis.DurationCode = 2;
    analysis.SortedFreq[0] = 12.5f;
    SuperFreq(analysis);
    EXPECT_EQ(analysis.CumFM[0], 0.0);
    EXPECT_NEAR(LookupFrequencyMultiplier(12.5f, 2, HeightColumn::High), 0.105, 1e-9);
}

}  // namespace
