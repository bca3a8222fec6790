// A run of timed trials apart from its window, and the wait each
// experiment's engine gives before its stimulus.
#include <gtest/gtest.h>

#include "experiments/core/choice_reaction.h"
#include "experiments/core/line_length.h"
#include "experiments/core/reaction_run.h"
#include "experiments/core/simple_reaction.h"
#include "experiments/core/stroop.h"

// start clamps the bar into 1 to 100 trials, so 0 gives 1 and 101 gives 100. It also zeroes the
// count done, whatever reset left there.
TEST(ReactionRun, StartTakesTheTrialCountFromTheBarWithinItsSlots)
{
    struct Case {
        int bar;
        int trialCount;
    };
    const Case cases[] = {{2, 2}, {10, 10}, {100, 100}, {0, 1}, {101, 100}};
    for (const Case &c : cases) {
        ReactionRun run;
        run.reset(1);
        run.start(c.bar);
        EXPECT_EQ(run.trialCount(), c.trialCount) << c.bar;
        EXPECT_EQ(run.trialsDone(), 0) << c.bar;
        EXPECT_FALSE(run.complete()) << c.bar;
    }
}

TEST(ReactionRun, ARejectedTimeIsTakenBackAndOverwrittenByTheRepeatedTrial)
{
    ReactionRun run;
    run.reset(0);
    // reset brings the run back to 10 trials.
    EXPECT_EQ(run.trialCount(), 10);
    run.start(2);
    // take returns the 1-based slot the time went into.
    EXPECT_EQ(run.take(0.25f), 1);
    EXPECT_EQ(run.take(11.5f), 2);  // too slow
    EXPECT_EQ(run.trialsDone(), 2);
    EXPECT_EQ(run.times()[2], 11.5f);
    // takeBack lowers the count done but leaves the rejected 11.5 in its slot until the repeated
    // trial writes over it.
    run.takeBack();
    EXPECT_EQ(run.trialsDone(), 1);
    EXPECT_EQ(run.times()[2], 11.5f);
    EXPECT_FALSE(run.complete());
    EXPECT_EQ(run.take(0.375f), 2);  // the repeated trial's slot
    EXPECT_TRUE(run.complete());
    EXPECT_EQ(run.times()[1], 0.25f);
    EXPECT_EQ(run.times()[2], 0.375f);
}

TEST(ReactionRun, EachResponseGetsItsTrialsSlotAndNoneIsGivenPastTheRun)
{
    struct Case {
        int bar;
        int trialCount;
    };
    // The end of a short run, and the largest run, also when the bar asks for more.
    const Case cases[] = {{2, 2}, {100, 100}, {150, 100}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bar);
        ReactionRun run;
        run.start(c.bar);
        for (int trial = 1; trial <= c.trialCount; ++trial) ASSERT_EQ(run.take(0.5f), trial);
        ASSERT_TRUE(run.complete());
        // Once the run is complete, a response gets no slot and changes neither the count nor the
        // last time.
        EXPECT_EQ(run.take(7.0f), std::nullopt);
        EXPECT_EQ(run.take(8.0f), std::nullopt);
        EXPECT_EQ(run.trialsDone(), c.trialCount);
        EXPECT_TRUE(run.complete());
        EXPECT_EQ(run.times()[c.trialCount], 0.5f);
        // The slot after the last one stays zero; this check is skipped when the run fills all
        // MostTrials slots.
        if (c.trialCount < MostTrials) {
            EXPECT_EQ(run.times()[c.trialCount + 1], 0.0f);
        }
    }
}

TEST(ReactionRun, AfterLoadTenTrialsAndTheExperimentsOwnCountDone)
{
    ReactionRun run;
    run.start(4);
    run.take(1.0f);
    // reset takes its argument, here 1, as the count done rather than what start and take left,
    // and sets the trial count back to 10.
    run.reset(1);
    EXPECT_EQ(run.trialCount(), 10);
    EXPECT_EQ(run.trialsDone(), 1);
}

TEST(ForeperiodSeconds, EachExperimentWaitsItsOwnTimeBeforeTheStimulus)
{
    // The simple-reaction wait depends on a draw, 0.5 giving 3.5 s; the other three experiments
    // wait a fixed time.
    EXPECT_EQ(simpleReaction::foreperiodSeconds(0.5f), 3.5f);
    EXPECT_EQ(choiceReaction::ForeperiodSeconds, 3.0f);
    EXPECT_EQ(lineLength::ForeperiodSeconds, 2.0f);
    EXPECT_EQ(stroop::ForeperiodSeconds, 2.0f);
}
