// Words and report rows of the scored experiments.
#include "experiments/core/scored_trials.h"

QString scoredResponseWord(bool correct)
{
    return correct ? QStringLiteral("Correct") : QStringLiteral("Wrong");
}

QString scoredTrialRows(const ResponseTimes &times, const TrialWords &words, int trialCount)
{
    // A negative count gives no rows and a count above MostTrials is cut to it, so times[i] and
    // words[i] are read only inside their arrays.
    const int n = qBound(0, trialCount, MostTrials);
    QString text = reportHeading(QStringLiteral("    Trial     RT(sec)     Response"));
    for (int i = 1; i <= n; ++i) text += trialRow(i, times[i], words[i]);
    return text;
}
