// A job of several tasks: every task computed in list order, the sort by
// single-task index with its tie rule, and the composite lifting index.
#include "lifting/core/frequency_table.h"
#include "lifting/core/lifting_equation.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lifting;

namespace {

// One task of a job. The default horizontal distance of 10 inches keeps HM at 1, so only the
// frequency multiplier changes the limit.
struct Lift {
    float loads;
    float maxLoads;
    float frequency;
    float horizontal = 10;
};

// Tasks at 30 inches with no twist and Good coupling: the limit is 51 times
// HM and FM only.
NioshAnalysis job(int duration, const std::vector<Lift> &lifts)
{
    NioshAnalysis analysis;
    analysis.DurationCode = duration;
    // TaskCount tells Calculator how many leading slots make up the job.
    analysis.TaskCount = int(lifts.size());
    for (size_t i = 0; i < lifts.size(); ++i) {
        TaskItems &task = analysis.Tasks[i];
        task.setName(QStringLiteral("T%1").arg(i + 1));
        task.setLoads(lifts[i].loads);
        task.setMaxLoads(lifts[i].maxLoads);
        task.setFrequency(lifts[i].frequency);
        task.setHorizDistOri(lifts[i].horizontal);
        task.setHorizDistDest(10);
        task.setVertDistOri(30);
        task.setVertDistDest(30);
        task.setCheckInput(-1);
    }
    return analysis;
}

// With one task, the composite index equals that task's own index, CurrentTask is left on the only
// task, and the cumulative frequency is just its frequency.
TEST(JobCalculation, OneTaskGivesItsOwnIndex)
{
    // 40 / (51 x FM 0.94)
    NioshAnalysis analysis = job(DurationUnderOneHour, {{40, 40, 1}});
    Calculator(analysis);
    EXPECT_FLOAT_EQ(analysis.STLI[0], 0.83437630f);
    EXPECT_FLOAT_EQ(analysis.CLI, 0.83437630f);
    EXPECT_EQ(indexText(analysis.CLI), "0.83");
    EXPECT_EQ(analysis.CurrentTask, 0);
    EXPECT_FLOAT_EQ(analysis.CumFreq[0], 1.0f);
}

// Tasks are sorted by single-task index, largest first, so T2 (1.29) leads. Each later task adds
// its frequency-independent index times the change in 1 / FM between the cumulative frequency
// before it and the one after.
TEST(JobCalculation, AddsEachLaterTaskAtItsCumulativeFrequency)
{
    // STLI 60 / (51 * .91) and 30 / (51 * .94); FILI 45 / 51 and 30 / 51.
    NioshAnalysis analysis = job(DurationUnderOneHour, {{30, 30, 1}, {60, 45, 2}});
    Calculator(analysis);
    EXPECT_FLOAT_EQ(analysis.SortedSTLI[0], 1.2928248f);
    EXPECT_FLOAT_EQ(analysis.SortedFreq[0], 2.0f);
    EXPECT_FLOAT_EQ(analysis.SortedFILI[1], 0.58823529f);
    // 1.2928248 + 30 / 51 x (1 / FM(3) - 1 / FM(2)) = 1.2928248 + 0.5882353 x (1 / .88 - 1 / .91)
    EXPECT_NEAR(analysis.CLI, 1.3148616, 1e-5);
    EXPECT_EQ(analysis.CurrentTask, 1);
    // Each task keeps its own multipliers for the job report.
    EXPECT_FLOAT_EQ(analysis.TaskMultipliers[0].FMOri, 0.94f);
    EXPECT_FLOAT_EQ(analysis.TaskMultipliers[1].FMOri, 0.91f);
    // Tasks are computed in list order, so LastComputed ends as the last task's multipliers.
    EXPECT_EQ(analysis.LastComputed, analysis.TaskMultipliers[1]);
}

// With indices 1, 1 and 2, the 2 comes first. Of the two tied tasks, the later one in the list
// (frequency 0.2) comes out ahead of the earlier one.
TEST(JobCalculation, EqualKeysAreOrderedAsTheExchangeSortLeavesThem)
{
    // Single-task indices 1, 1, 2 (every frequency at or below 0.2 gives FM 1).
    NioshAnalysis analysis = job(DurationUnderOneHour, {{51, 10, 0.1f}, {51, 20, 0.2f}, {102, 30, 0.15f}});
    Calculator(analysis);
    EXPECT_EQ(std::vector<float>(analysis.SortedSTLI.begin(), analysis.SortedSTLI.begin() + 3),
              (std::vector<float>{2, 1, 1}));
    EXPECT_EQ(std::vector<float>(analysis.SortedFreq.begin(), analysis.SortedFreq.begin() + 3),
              (std::vector<float>{0.15f, 0.2f, 0.1f}));
    EXPECT_FLOAT_EQ(analysis.SortedFILI[1], 20.0f / 51);
    EXPECT_FLOAT_EQ(analysis.SortedFILI[2], 10.0f / 51);
}

// Two routes to an undefined composite index. In the first, 16 lifts/min gives a task a zero
// limit. In the second, the cumulative frequency of 12 over 1-2 hours reads 0 from the low column.
// Either way the index shows "***" and the verdict is not acceptable.
TEST(JobCalculation, UndefinedTaskOrZeroCumulativeMultiplierMakesTheIndexUndefined)
{
    struct Case {
        const char *label;
        int duration;
        std::vector<Lift> lifts;
    };
    const Case cases[] = {
        {"TaskWithZeroLimit", DurationUnderOneHour, {{10, 10, 1}, {10, 10, 16}}},
        {"CumulativeFrequencyBeyondTheTable", DurationOneToTwoHours, {{30, 30, 5}, {20, 20, 4}, {10, 10, 3}}},
    };
    for (const Case &c : cases) {
        NioshAnalysis analysis = job(c.duration, c.lifts);
        Calculator(analysis);
        EXPECT_TRUE(isUndefinedIndex(analysis.CLI)) << c.label;
        EXPECT_EQ(indexText(analysis.CLI), "***") << c.label;
        EXPECT_FALSE(jobVerdict(analysis.CLI).acceptable) << c.label;
    }
}

// Recomputes after the task count drops from 5 to 3. The result must match a fresh three-task job.
// Sorted slots past the third are cleared to 0, so every later cumulative sum repeats the total 2
// + 1 + 1 = 4.
TEST(JobCalculation, SmallerJobAfterALargerOneCountsOnlyItsOwnTasks)
{
    const std::vector<Lift> first = {{30, 30, 2}, {20, 20, 1}, {10, 10, 1}};
    NioshAnalysis analysis = job(DurationUnderOneHour, {first[0], first[1], first[2], {45, 45, 3}, {50, 50, 4}});
    Calculator(analysis);
    analysis.TaskCount = 3;
    Calculator(analysis);

    NioshAnalysis fresh = job(DurationUnderOneHour, first);
    Calculator(fresh);
    EXPECT_EQ(analysis.CLI, fresh.CLI);
    // 30 / (51 x .91) + 20 / 51 x (1 / .88 - 1 / .91) + 10 / 51 x (1 / .84 - 1 / .88)
    EXPECT_NEAR(analysis.CLI, 0.6717139, 1e-5);
    for (int k = 3; k < TaskSlots; ++k) {
        EXPECT_EQ(analysis.SortedFreq[k], 0.0f) << k;
        EXPECT_FLOAT_EQ(analysis.CumFreq[k], 4.0f) << k;
    }
}

TEST(JobCalculation, TaskNeverShownIsComputedFromWhatItsRecordHolds)
{
    NioshAnalysis analysis = job(DurationTwoToEightHours, {{20, 20, 1}});
    analysis.TaskCount = 2;  // slot 1 named only: all zero
    Calculator(analysis);
    EXPECT_EQ(analysis.Tasks[1].HorizDistOri(), 10.0f);
    EXPECT_FLOAT_EQ(analysis.TaskMultipliers[1].FMOri, 0.85f);
    EXPECT_EQ(analysis.STLI[1], 0.0f);
}

}  // namespace
