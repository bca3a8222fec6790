// Response times, their checks and statistics, and the report layout the
// experiments share.
#include "experiments/core/response_timing.h"

#include <algorithm>
#include <cmath>

#include "common/core/number_text.h"

namespace {

// Every report line ends in a carriage return and line feed.
const QString CrLf = QStringLiteral("\r\n");
// Used only by the Plain and PressSpace checks; Stroop has no upper limit.
constexpr float SlowestSeconds = 10.0f;
constexpr float StroopFastestSeconds = 0.001f;

}  // namespace

float responseSeconds(qint64 onsetNanoseconds, qint64 readingNanoseconds)
{
    // A reading equal to or before the onset gives exactly 0, which Plain and PressSpace then
    // reject as too fast.
    if (readingNanoseconds <= onsetNanoseconds) return 0.0f;
    // The difference is taken in 64 bits and scaled in double before narrowing: 250,000,000 ns
    // gives 0.25.
    return static_cast<float>(static_cast<double>(readingNanoseconds - onsetNanoseconds) / 1e9);
}

qint64 foreperiodEnd(qint64 startNanoseconds, float waitSeconds)
{
    // A wait that is NaN or infinite counts as 0, and a wait above one day is cut to one day, so
    // the nanosecond count stays within range of a 64-bit integer. A 2-second wait ends
    // 2,000,000,000 ns after the start.
    const double wait = std::isfinite(waitSeconds) ? std::clamp(double(waitSeconds), 0.0, 86400.0) : 0.0;
    return startNanoseconds + std::llround(wait * 1e9);
}

ResponseVerdict judgeResponse(float seconds, ResponseCheck check)
{
    switch (check) {
    case ResponseCheck::Plain:
    case ResponseCheck::PressSpace:
        // Only an exact zero is too fast here; any positive time, however small, passes.
        if (seconds == 0.0f) return ResponseVerdict::TooFast;
        if (seconds > SlowestSeconds) return ResponseVerdict::TooSlow;
        return ResponseVerdict::Accepted;
    case ResponseCheck::Stroop:
        // Zero and anything under a millisecond are too fast; a Stroop time is never too slow.
        return seconds < StroopFastestSeconds ? ResponseVerdict::TooFast : ResponseVerdict::Accepted;
    case ResponseCheck::None:
        break;
    }
    return ResponseVerdict::Accepted;
}

RejectionBox rejectionBox(ResponseVerdict verdict, ResponseCheck check)
{
    // Stroop gets one box whatever the verdict.
    if (check == ResponseCheck::Stroop)
        return {QStringLiteral("Error"), QStringLiteral("You responded before the stimulus showed. Please try again"),
                false};
    const bool fast = verdict == ResponseVerdict::TooFast;
    QString text = fast ? QStringLiteral("Reaction Time is ZERO.")
                        : QStringLiteral("Reaction Time is greater than 10 seconds.");
    text += QStringLiteral("Please Try Again.");
    if (check == ResponseCheck::PressSpace) text += QStringLiteral("Press <Space>.");
    return {fast ? QStringLiteral("TOO FAST") : QStringLiteral("TOO SLOW"), text, true};
}

ResponseSummary responseStatistics(const float *times, int count)
{
    ResponseSummary summary;
    // A null pointer or a count of zero or less gives mean 0 and deviation 0.
    if (!times || count <= 0) return summary;
    float sum = 0.0f;
    float sumOfSquares = 0.0f;
    for (int i = 0; i < count; ++i) {
        sum += times[i];
        // Each square is added in double, but the running total is stored back as a float after
        // every step.
        sumOfSquares = static_cast<float>(double(sumOfSquares) + double(times[i]) * double(times[i]));
    }
    summary.mean = sum / static_cast<float>(count);
    if (count > 1) {
        const double mean = summary.mean;
        // The sum-of-squares form: times 1 and 3 give a sum of 4, squares 10 and mean 2, so (10 -
        // 2 × 4) / 1 = 2 and the deviation is about 1.414.
        const double radicand = (double(sumOfSquares) - count * mean * mean) / (count - 1);
        summary.standardDeviation = radicand > 0.0 ? std::sqrt(radicand) : 0.0;
    }
    return summary;
}

ResponseSummary responseStatistics(const ResponseTimes &times, int count)
{
    // Starting at slot 1 skips the unused slot 0; the clamp keeps the read within the array's 101
    // slots.
    return responseStatistics(times.data() + 1, std::clamp(count, 0, MostTrials));
}

QString reportSeconds(float seconds)
{
    return numtext::formatSingle(seconds, QStringLiteral("#0.0000"));
}

QString reportSeconds(double seconds)
{
    return numtext::format(seconds, QStringLiteral("#0.0000"));
}

QString reportHeading(const QString &heading)
{
    return heading + CrLf + CrLf;
}

QString trialRow(int trial, float seconds, const QString &word)
{
    // The lead shrinks as the trial number gains digits, so numbers up to three digits end in the
    // same column.
    const int lead = trial < 10 ? 5 : trial < 100 ? 4 : 3;
    QString row = QString(lead, QLatin1Char(' ')) + numtext::strWhole(trial) + QString(7, QLatin1Char(' ')) +
                  reportSeconds(seconds);
    // Only a null word (the default) leaves out the word column; an empty but non-null word still
    // adds the 7 blanks.
    if (!word.isNull()) row += QString(7, QLatin1Char(' ')) + word;
    return row + CrLf;
}

QString reportGap()
{
    return CrLf + CrLf;
}

QString meanAndDeviationLines(const QString &meanLabel, const ResponseSummary &summary)
{
    const QString five(5, QLatin1Char(' '));
    // The mean follows its label after 3 blanks; the deviation follows its label after 6.
    return five + meanLabel + QString(3, QLatin1Char(' ')) + reportSeconds(summary.mean) + CrLf + five +
           QStringLiteral("Standard Deviation: ") + QString(6, QLatin1Char(' ')) +
           reportSeconds(summary.standardDeviation) + CrLf;
}

QString trialsDoneText(int done)
{
    return QStringLiteral("Number of Trials Done: ") + numtext::strWhole(done);
}

QString trialsDoneAtStartText()
{
    // A fixed text with one blank after the colon, used at a start instead of trialsDoneText(0).
    return QStringLiteral("Number of Trials Done: 0");
}

QString trialsLeftText(const QString &count)
{
    // The count is appended as given, with no formatting of its own.
    return QStringLiteral("Number of Trials Left: ") + count;
}
