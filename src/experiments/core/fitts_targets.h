#pragma once
// The Fitts tapping task apart from its window: where the two square
// targets stand in the task area (1290 twips to the inch, as the task has
// always measured them), the taps, misses and trial times of a run, and the
// report text.

#include <QString>
#include <array>

#include "experiments/core/response_timing.h"

namespace fitts {

inline constexpr int TwipsPerInch = 1290;
inline constexpr int TaskAreaWidth = 7820;
inline constexpr int TaskAreaHeight = 4695;
inline constexpr int TapsEachTrial = 100;

// The targets' side and places in twips of the task area.
struct TargetLayout {
    float side = 0.0f;
    int distance = 0;  // centre to centre
    float top = 0.0f;
    float left[2] = {0.0f, 0.0f};
};

// For a side of `quarterInches` / 4 inches and a distance of `inches`,
// centred in an area of that size.
TargetLayout layoutTargets(int quarterInches, int inches, int areaWidth = TaskAreaWidth,
                           int areaHeight = TaskAreaHeight);

// The side in inches as the size bar's label shows it: " .25", " 1", " 1.25".
QString sideInchesText(int quarterInches);

enum class TargetColour { LightYellow, Green, Red, Yellow };

// A run of tapping trials. The window starts each trial's foreperiod and
// reports the onset; every click on a target or beside the targets comes
// here with its clock reading.
class TappingRun {
public:
    // What the window has to do after a tap.
    enum class Next { Nothing, NextTrial, RunFinished };
    struct Outcome {
        bool counted = false;  // the green target was tapped
        int tapsDone = 0;      // the count to show after a counted tap
        Next next = Next::Nothing;
    };

    void start(int trialCount);
    // The first target turns green. Refused (false, nothing changes) when
    // the run has all its trials, or none was started.
    bool beginTrial();
    // The reading the trial's time starts from: the moment the green
    // target was on the screen.
    void setOnset(qint64 onset) { m_onset = onset; }
    // A click on target 0 (left) or 1 (right).
    Outcome tapTarget(int target, qint64 reading);
    // A click on the task area beside both targets: a miss, and during a
    // trial also the tap of the green target.
    Outcome miss(qint64 reading);

    TargetColour colour(int target) const { return m_colours[target == 1 ? 1 : 0]; }
    bool awaitingResponse() const { return m_awaiting; }
    int tapsDone() const { return m_tapsDone; }
    int trialsDone() const { return m_trialsDone; }
    int trialCount() const { return m_trialCount; }
    int tapsPerTrial() const { return m_tapsPerTrial; }
    const ResponseTimes &times() const { return m_times; }
    const std::array<int, MostTrials + 1> &misses() const { return m_misses; }

private:
    Next endTrial(qint64 reading);

    int m_tapsPerTrial = 0;
    int m_tapsDone = 0;
    int m_nextTarget = 0;
    int m_missCount = 0;
    int m_trialCount = 0;
    int m_trialsDone = 0;
    bool m_awaiting = false;
    qint64 m_onset = 0;
    TargetColour m_colours[2] = {TargetColour::LightYellow, TargetColour::LightYellow};
    ResponseTimes m_times{};
    std::array<int, MostTrials + 1> m_misses{};
};

// The report of trials 1 to trialCount: the average time per tap and the
// errors of each trial, the mean and standard deviation of the averages.
QString report(const ResponseTimes &times, const std::array<int, MostTrials + 1> &misses, int trialCount,
               int tapsPerTrial);

}  // namespace fitts
