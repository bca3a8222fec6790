// Whole runs of every experiment, reported by the experiments' engines.
#include "walk_trial_reports.h"

#include "experiments/core/choice_reaction.h"
#include "experiments/core/experiments.h"
#include "experiments/core/fitts_targets.h"
#include "experiments/core/line_length.h"
#include "experiments/core/memory_span.h"
#include "experiments/core/resistor_trials.h"
#include "experiments/core/simple_reaction.h"
#include "experiments/core/stroop.h"
#include "experiments/results_windows.h"

namespace {

// The response time of a trial: in turn the slowest a check takes (just
// under 10 s), the quickest it takes, and a repeating fraction.
float responseTime(int trial, int round)
{
    const float times[] = {9.9999f, 0.001f, 1.142857f};
    // Odd and even trials take neighbouring times, so adjacent trials always differ. Round 0: odd
    // trials take 9.9999 and even 0.001; round 1: odd take 0.001 and even 1.142857.
    return trial % 2 ? times[round % 3] : times[(round + 1) % 3];
}

ResponseTimes runTimes(int round)
{
    ResponseTimes times{};
    // Trials are numbered from 1; `times{}` zero-fills every slot, and the loop leaves slot 0
    // untouched.
    for (int trial = 1; trial <= MostTrials; ++trial) times[trial] = responseTime(trial, round);
    return times;
}

// Every third answer wrong.
bool answeredRight(int trial)
{
    // Trials 3, 6, 9 and so on are the wrong ones.
    return trial % 3 != 0;
}

QString choiceReport(int round)
{
    TrialWords words;
    for (int trial = 1; trial <= MostTrials; ++trial)
        words[trial] = choiceReaction::responseWord(trial % 10, answeredRight(trial) ? trial % 10 : 0);
    return choiceReaction::report(runTimes(round), words, MostTrials);
}

QString lineLengthReport(int round)
{
    TrialWords words;
    int correct = 0;
    for (int trial = 1; trial <= MostTrials; ++trial) {
        // On a wrong trial the first argument is the opposite of trial % 2, so trial 3 passes (0,
        // 1). `correct` counts the right trials, and the rest are passed as the wrong count.
        words[trial] = lineLength::responseWord(answeredRight(trial) ? trial % 2 : 1 - trial % 2, trial % 2);
        if (answeredRight(trial)) ++correct;
    }
    return lineLength::report(runTimes(round), words, MostTrials, correct, MostTrials - correct);
}

QString fittsReport(int round)
{
    fitts::TappingRun run;
    run.start(MostTrials);
    std::array<int, MostTrials + 1> misses{};
    // Every 7th trial gets 99 misses; the others get trial % 4, from 0 to 3. Trial 14 gives 99 and
    // trial 5 gives 1.
    for (int trial = 1; trial <= MostTrials; ++trial) misses[trial] = trial % 7 == 0 ? 99 : trial % 4;
    return fitts::report(runTimes(round), misses, MostTrials, run.tapsPerTrial());
}

QString memorySpanReport(int round)
{
    memorySpan::Run run;
    int drawn = round;
    // A repeatable sequence starting at `round`: (n * 37 % 100) / 100 with n rising each call.
    // Round 0 gives 0, 0.37, 0.74, 0.11 and so on, always in [0, 0.99].
    const memorySpan::Draw draw = [&drawn] { return float((drawn++ * 37) % 100) / 100.0f; };
    const int longest = memorySpan::LongestList;
    const int eachLength = 10;
    // The list lengths are drawn first and each trial's digits afterwards, all from the same
    // sequence, so a round always yields the same run.
    memorySpan::drawListOrder(run, longest, eachLength, draw);
    const int trials = memorySpan::trialCount(longest, eachLength);
    for (int trial = 1; trial <= trials; ++trial) {
        run.shown[trial] = memorySpan::drawDigits(run.lengths[trial], draw);
        QString typed = run.shown[trial];
        // A wrong trial is typed with its last two digits dropped; countErrors then scores it
        // against the digits shown.
        if (!answeredRight(trial)) typed = typed.left(typed.size() - 2);
        run.typed[trial] = typed;
        run.errors[trial] = memorySpan::countErrors(run.shown[trial], typed);
    }
    return memorySpan::report(run, trials, longest).filed();
}

QString stroopReport(int round)
{
    stroop::Run run;
    run.start();
    for (int trial = 1; trial <= MostTrials; ++trial) {
        const int colour = trial % stroop::ColourCount;
        // A wrong answer is the next colour, wrapping around at ColourCount.
        run.record(trial, colour, answeredRight(trial) ? colour : (colour + 1) % stroop::ColourCount,
                   responseTime(trial, round));
    }
    // The round chooses the condition, cycling through all ConditionCount of them.
    return stroop::report(run, MostTrials, round % stroop::ConditionCount);
}

QString inspectionReport(int round)
{
    visualInspection::RunRecord run;
    run.times = runTimes(round);
    for (int trial = 1; trial <= MostTrials; ++trial) {
        run.words[trial] = trial % 2 ? visualInspection::SameWord : visualInspection::DifferentWord;
        // Odd trials are "same", with no difference. Even ones are "different", with -123.45 +
        // trial, so trial 2 gives -121.45.
        run.leadDifferences[trial] = trial % 2 ? 0.0f : -123.45f + float(trial);
    }
    return visualInspection::report(run, MostTrials);
}

QString reportOf(Experiment which, int round)
{
    switch (which) {
    case Experiment::SimpleReaction:
        return simpleReaction::report(runTimes(round), MostTrials);
    case Experiment::ChoiceReaction:
        return choiceReport(round);
    case Experiment::Psychophysics:
        return lineLengthReport(round);
    case Experiment::Fitts:
        return fittsReport(round);
    case Experiment::MemorySpan:
        return memorySpanReport(round);
    case Experiment::Stroop:
        return stroopReport(round);
    case Experiment::VisualInspection:
        return inspectionReport(round);
    }
    // Reached only for a value outside the enumerators listed, which yields an empty report.
    return {};
}

}  // namespace

bool showTrialResults(const QString &window, int round)
{
    // The first experiment whose results window has this name gets its report for the round shown;
    // no match returns false and shows nothing.
    for (Experiment which : AllExperiments)
        if (resultsWindowName(which) == window) {
            showResults(which, reportOf(which, round));
            return true;
        }
    return false;
}
