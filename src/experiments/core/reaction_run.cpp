// The trial count, the trials done and the times of a run.
#include "experiments/core/reaction_run.h"

void ReactionRun::reset(int trialsDone)
{
    m_trialCount = 10;
    m_trialsDone = trialsDone;
}

void ReactionRun::start(int trialsBarValue)
{
    m_trialCount = qBound(1, trialsBarValue, MostTrials);
    m_trialsDone = 0;
}

std::optional<int> ReactionRun::take(float seconds)
{
    // The trial count never exceeds MostTrials, so no slot past the times is given.
    const int trial = m_trialsDone + 1;
    if (trial < 1 || trial > m_trialCount) return std::nullopt;
    m_trialsDone = trial;
    m_times[trial] = seconds;
    return trial;
}

void ReactionRun::takeBack()
{
    --m_trialsDone;
}
