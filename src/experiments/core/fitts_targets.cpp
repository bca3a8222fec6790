// Fitts target places, the tapping run and its report.
#include "experiments/core/fitts_targets.h"

#include <algorithm>

#include "common/core/number_text.h"

namespace fitts {

namespace {

// Report lines end in carriage return and line feed.
const QString CrLf = QStringLiteral("\r\n");

}  // namespace

// The side is quarterInches / 4 inches in twips and distance is left edge to left edge; the pair
// spans distance + side and is centred, so both margins are (width − distance − side) / 2.
TargetLayout layoutTargets(int quarterInches, int inches, int areaWidth, int areaHeight)
{
    TargetLayout layout;
    layout.side = float(quarterInches) / 4.0f * float(TwipsPerInch);
    layout.distance = inches * TwipsPerInch;
    layout.top = (float(areaHeight) - layout.side) / 2.0f;
    layout.left[0] = (float(areaWidth) - float(layout.distance) - layout.side) / 2.0f;
    layout.left[1] = layout.left[0] + float(layout.distance);
    return layout;
}

QString sideInchesText(int quarterInches)
{
    return numtext::strSingle(float(quarterInches) / 4.0f);
}

// Resets every counter for a new run; the trial count is clamped to 0 to MostTrials, and every
// trial needs TapsEachTrial taps.
void TappingRun::start(int trialCount)
{
    m_tapsPerTrial = TapsEachTrial;
    m_trialCount = std::clamp(trialCount, 0, MostTrials);
    m_nextTarget = 0;
    m_awaiting = false;
    m_tapsDone = 0;
    m_missCount = 0;
    m_trialsDone = 0;
}

// Target 0 turns green, so the first counted tap of a trial is always on target 0.
bool TappingRun::beginTrial()
{
    // A trial beyond the run would be recorded past the end of its arrays.
    if (m_trialsDone >= m_trialCount) return false;
    m_awaiting = true;
    m_colours[0] = TargetColour::Green;
    return true;
}

// Only a tap on the green target counts, and it hands green to the other target; any target other
// than 1 is taken as 0. Every call then checks whether the trial's taps are done.
TappingRun::Outcome TappingRun::tapTarget(int target, qint64 reading)
{
    Outcome outcome;
    const int i = target == 1 ? 1 : 0;
    if (m_colours[i] == TargetColour::Green) {
        m_nextTarget = 1 - i;
        m_colours[i] = TargetColour::Red;
        m_colours[m_nextTarget] = TargetColour::Green;
        outcome.counted = true;
        outcome.tapsDone = ++m_tapsDone;
    }
    if (m_tapsDone >= m_tapsPerTrial) outcome.next = endTrial(reading);
    return outcome;
}

// A miss is counted as an error and then credited as a tap on the awaited target, so the trial
// still moves on.
TappingRun::Outcome TappingRun::miss(qint64 reading)
{
    ++m_missCount;
    return tapTarget(m_nextTarget, reading);
}

// This does nothing unless a trial is awaited, so a second call cannot record twice. The count
// rises before the arrays are written, which makes trial 1 land at index 1.
TappingRun::Next TappingRun::endTrial(qint64 reading)
{
    if (!m_awaiting) return Next::Nothing;
    ++m_trialsDone;
    m_colours[0] = m_colours[1] = TargetColour::Yellow;
    m_awaiting = false;
    m_times[m_trialsDone] = responseSeconds(m_onset, reading);
    m_misses[m_trialsDone] = m_missCount;
    m_missCount = 0;
    if (m_trialsDone >= m_trialCount) return Next::RunFinished;
    // Taps are reset only when another trial follows; after the last trial the count is left as it
    // stands.
    m_tapsDone = 0;
    return Next::NextTrial;
}

QString report(const ResponseTimes &times, const std::array<int, MostTrials + 1> &misses, int trialCount,
               int tapsPerTrial)
{
    const int n = std::clamp(trialCount, 0, MostTrials);
    // Dividing by at least 1 keeps a zero or negative tap count from dividing by zero.
    const float taps = float(std::max(tapsPerTrial, 1));
    ResponseTimes perTap{};
    QString text = QStringLiteral("         Avg Tapping") + CrLf +
                   QStringLiteral("Trial     Time(sec)     No of Errors") + CrLf + CrLf;
    for (int i = 1; i <= n; ++i) {
        // Each row shows the trial's time per tap; for example, 5 s over 10 taps prints 0.5, and
        // the mean and deviation are taken over these per-tap times.
        perTap[i] = times[i] / taps;
        text += numtext::strWhole(i).rightJustified(5) + QString(7, QLatin1Char(' ')) +
                reportSeconds(perTap[i]) + numtext::strWhole(misses[i]).rightJustified(12) + CrLf;
    }
    return text + reportGap() + meanAndDeviationLines(AverageTappingTime, responseStatistics(perTap, n));
}

}  // namespace fitts
