// The worker-machine solutions: counts, cycle times, production and costs
// for typed times, and the inputs the window refuses.
#include <gtest/gtest.h>

#include <QStringList>

#include "methods/core/worker_machine_analysis.h"

namespace {

using namespace workerMachine;

// Inputs as the window stores them from typed texts.
Inputs typed(const QString &L, const QString &M, const QString &W, const QString &K1 = "10",
             const QString &K2 = "20")
{
    Inputs in;
    const QString times[] = {L, M, W};
    for (int i = 0; i < 3; ++i) in.TimeData[i] = storedTime(times[i]);
    in.CostData[1] = storedRate(K1);
    in.CostData[2] = storedRate(K2);
    return in;
}

QStringList panels(const Analysis &a)
{
    QStringList texts;
    for (const Solution &s : a.solutions) {
        const auto panel = panelTexts(s);
        texts << QStringList(panel.begin(), panel.end()).join('|');
    }
    return texts;
}

TEST(WorkerMachineAnalysis, SolutionsOfTypedTimes)
{
    struct Case {
        QStringList input;  // L, M, W, K1, K2
        QStringList expected;
        bool tooSimple;
    };
    const Case cases[] = {
        // A whole ratio of 2: one worker, two machines, one solution.
        {{"1", "2", "0.5", "10", "20"}, {" 1| 2| 3| 40| 1.25"}, false},
        // Ratio 2.5: two and three machines side by side.
        {{"1", "4", "1", "10", "20"}, {" 1| 2| 5| 24| 2.08", " 1| 3| 6| 30| 2.33"}, false},
        // Ratio 2/3: one worker (second cost row), then two workers at one
        // machine (fifth cost row).
        {{"1", "1", "2", "10", "20"}, {" 1| 1| 3| 20| 1.5", " 2| 1| 4| 30| 1.33"}, false},
        // Ratio 1/3: three workers at one machine (fourth cost row).
        {{"1", "0", "2", "10", "20"}, {" 3| 1| 3| 60| .83"}, false},
        // 1 / (10 / 490) is 49 in its decimal form, though its binary value
        // lies just above 49: a whole number, so no second solution.
        {{"0.5", "0.5", "48.5", "10", "20"}, {" 49| 1| 49| 60| 8.5"}, false},
        // M = W: one worker, one machine, nothing to weigh.
        {{"1", "2", "2", "6", "12"}, {" 1| 1| 3| 20| .9"}, true},
        // Cycles below a minute keep no zero before the point.
        {{"0.2", "0.3", "0.05", "10", "0"}, {" 1| 2| .5| 240| .04"}, false},
        // Production rounds to a tenth: 120 / 7 = 17.14 per hour.
        {{"1", "6", "2", "12", "3"}, {" 1| 2| 7| 17.1| 1.05", " 1| 3| 9| 20| 1.05"}, false},
        // A cost only of the machine is fine.
        {{"1", "2", "0.5", "0", "30"}, {" 1| 2| 3| 40| 1.5"}, false},
        // Negative times pass the time check when their product is positive.
        {{"-1", "-2", "0", "10", "20"}, {" 1| 3|-3|-60|-1.17"}, false},
        // Text that is not a number counts as 0.
        {{"1", "2x", "abc", "10", "20"}, {" 1| 3| 3| 60| 1.17"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input.join(' ').toStdString());
        const Analysis a = analyse(typed(c.input[0], c.input[1], c.input[2], c.input[3], c.input[4]));
        EXPECT_EQ(a.refusal, Refusal::None);
        EXPECT_EQ(panels(a), c.expected);
        EXPECT_EQ(a.tooSimple, c.tooSimple);
    }
}

TEST(WorkerMachineAnalysis, CycleTimeAndRowsOfEachSolution)
{
    const Analysis a = analyse(typed("1", "4", "1"));
    ASSERT_EQ(a.solutions.size(), 2u);
    EXPECT_EQ(a.solutions[0].cycleTime, 5.0f);
    EXPECT_EQ(a.solutions[0].chartRows(), 3);
    EXPECT_EQ(a.solutions[1].cycleTime, 6.0f);
    EXPECT_EQ(a.solutions[1].chartRows(), 4);
}

TEST(WorkerMachineAnalysis, RefusedInputs)
{
    struct Case {
        QStringList input;  // L, M, W, K1, K2
        Refusal refusal;
    };
    const Case cases[] = {
        {{"0", "0", "1", "10", "20"}, Refusal::Times},
        {{"1", "-1", "1", "10", "20"}, Refusal::Times},
        {{"", "", "", "", ""}, Refusal::Times},  // the time check comes first
        {{"1", "2", "1", "0", "0"}, Refusal::Costs},
        {{"1", "2", "1", "-5", "3"}, Refusal::Costs},
        // No ratio: L + W = 0.
        {{"0", "1", "0", "10", "20"}, Refusal::Times},
        // A negative ratio gives no count of workers or machines.
        {{"1", "1", "-3", "10", "20"}, Refusal::Times},
        // Beyond 54 workers times machines the production does not fit.
        {{"1", "54", "0", "10", "20"}, Refusal::TooMany},
        {{"1", "0", "54", "10", "20"}, Refusal::TooMany},
        {{"1", "0", "60.5", "10", "20"}, Refusal::TooMany},
        // Times or rates beyond the number range.
        {{"1e308", "1", "1", "10", "20"}, Refusal::Times},
        {{"1e40", "1e40", "1e40", "10", "20"}, Refusal::Times},
        {{"1e-300", "1e-300", "1e-300", "10", "20"}, Refusal::Times},
        {{"1", "2", "1", "1e308", "1e308"}, Refusal::Costs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input.join(' ').toStdString());
        const Analysis a = analyse(typed(c.input[0], c.input[1], c.input[2], c.input[3], c.input[4]));
        EXPECT_EQ(a.refusal, c.refusal);
        EXPECT_TRUE(a.solutions.empty());
    }
}

TEST(WorkerMachineAnalysis, FiftyFourIsTheLargestSolution)
{
    const QStringList severalMachines = panels(analyse(typed("1", "53", "0")));
    EXPECT_EQ(severalMachines, QStringList{" 1| 54| 54| 60| 18.17"});
    const QStringList severalWorkers = panels(analyse(typed("1", "0", "53")));
    ASSERT_EQ(severalWorkers.size(), 1);
    EXPECT_TRUE(severalWorkers[0].startsWith(" 54| 1|"));
}

// Only the second solution of 54.5 needs 55 machines: the first is given
// and the second is said to be too many, not the times to be wrong.
TEST(WorkerMachineAnalysis, ASecondSolutionBeyondFiftyFourIsLeftOut)
{
    const std::pair<QStringList, QString> cases[] = {
        {{"1", "53.5", "0"}, " 1| 54| 54.5| 59.4| 18.33"},
        {{"1", "0", "53.5"}, " 54| 1| 54.5| 59.4| 9.42"},
    };
    for (const auto &[input, panel] : cases) {
        const Analysis a = analyse(typed(input[0], input[1], input[2]));
        EXPECT_EQ(a.refusal, Refusal::None) << input.join(' ').toStdString();
        EXPECT_TRUE(a.secondTooMany);
        EXPECT_EQ(panels(a), QStringList{panel});
    }
    EXPECT_FALSE(analyse(typed("1", "4", "1")).secondTooMany);
}

}  // namespace
