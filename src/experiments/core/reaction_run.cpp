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

void ReactionRun::take(float seconds)
{
    ++m_trialsDone;
    if (m_trialsDone >= 1 && m_trialsDone <= MostTrials) m_times[m_trialsDone] = seconds;
}

void ReactionRun::takeBack()
{
    --m_trialsDone;
}
