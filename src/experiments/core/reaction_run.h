#pragma once
// A run of timed trials apart from its window, as the simple reaction time,
// choice reaction time and line-judgment experiments keep it: the trial
// count taken from the trials bar at Start, the trials done so far, and
// each trial's time in its slot.
//
// Usage (the window shows the count and the check's box):
//     run.start(HSBNTrials->value());
//     const std::optional<int> trial = run.take(time);  // TrialsDone up, time stored
//     if (!trial) return;                    // the run already has all its trials
//     if (rejected) run.takeBack();          // the trial is repeated
//     else words[*trial] = word;             // then, once run.complete(), finish

#include <optional>

#include "experiments/core/response_timing.h"

class ReactionRun {
public:
    // After the window loads: 10 trials, and the trials done the
    // experiment starts from (0 or 1).
    void reset(int trialsDone);
    // The trial count from the bar, within 1 to MostTrials; none done.
    void start(int trialsBarValue);
    // A response's time: one trial more, its time in that trial's slot.
    // Returns that trial's slot, or nothing (and changes nothing) when the
    // run already has all its trials, so no slot past MostTrials is given.
    std::optional<int> take(float seconds);
    // A rejected time: one trial fewer. The time stays in its slot until the
    // repeated trial overwrites it.
    void takeBack();
    // Every trial of the run is taken.
    bool complete() const { return m_trialsDone >= m_trialCount; }

    int trialCount() const { return m_trialCount; }
    int trialsDone() const { return m_trialsDone; }
    const ResponseTimes &times() const { return m_times; }

private:
    int m_trialCount = 10;
    int m_trialsDone = 0;
    ResponseTimes m_times{};
};
