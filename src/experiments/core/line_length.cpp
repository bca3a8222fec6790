// Line pairs, answers and score lines of the line-length judgment.
#include "experiments/core/line_length.h"

#include "common/core/number_text.h"

namespace lineLength {

namespace {

// Every report line ends in a carriage return and line feed.
const QString Eol = QStringLiteral("\r\n");

// Maps a draw from 0 to 1 onto a whole start from 1000 to 2999 twips: a draw of 0.25 gives 2000 ×
// 0.25 + 1000 = 1500.
double lineStart(float r)
{
    // Widened first, so the start stays below 3000 whatever r is.
    return numtext::wholePart(2000.0 * static_cast<double>(r) + 1000.0);
}

}  // namespace

LinePair startingPair()
{
    LinePair pair;
    pair.lines[0] = {1200, 3200};
    pair.lines[1] = {1500, 3500};
    return pair;
}

double shortRatio(int percent)
{
    // A 10 % difference gives 0.9, so the shorter line is 1800 twips. 0 gives 1.0, two equal
    // lines; 100 gives 0, a line of no length.
    return 1.0 - static_cast<double>(percent) / 100.0;
}

LinePair drawPair(double ratio, const std::function<float()> &uniform)
{
    LinePair pair;
    // Twice the draw has a whole part of 1 or more only for draws of 0.5 and up, so the bottom
    // line is longer on those and the upper one on the rest.
    pair.longer = numtext::wholePart(2.0 * static_cast<double>(uniform())) >= 1 ? 1 : 0;
    const double longStart = lineStart(uniform());
    pair.lines[pair.longer] = {longStart, longStart + LongLength};
    const double shortStart = lineStart(uniform());
    // The shorter line keeps its own start and ends LongLength × ratio later: a start of 1500 at
    // ratio 0.9 ends at 3300.
    pair.lines[1 - pair.longer] = {shortStart, shortStart + LongLength * ratio};
    return pair;
}

int answeredLine(const QString &typed)
{
    // Upper-casing lets u and b count as well; an empty entry or one of several characters matches
    // neither letter.
    const QString key = typed.toUpper();
    if (key == QLatin1String("U")) return 0;
    if (key == QLatin1String("B")) return 1;
    return -1;
}

QString responseWord(int answered, int longer)
{
    // An unrecognised answer (-1) never equals 0 or 1, so it is scored as wrong.
    return scoredResponseWord(answered == longer);
}

QString percentCaption(int percent)
{
    return numtext::strWhole(percent) + QStringLiteral(" %");
}

QString scoreLines(int correct, int wrong, int trials)
{
    // A run with no trials shows 0.0 rather than dividing by zero; 7 correct out of 10 gives 70.0.
    const double percent = trials > 0 ? 100.0 * correct / trials : 0.0;
    return QStringLiteral("     Correct Response: ") + numtext::strWhole(correct) +
           QStringLiteral("     Incorrect Response: ") + numtext::strWhole(wrong) + Eol +
           QStringLiteral("     % Correct:    ") + numtext::format(percent, QStringLiteral("#0.0")) +
           QStringLiteral(" %") + Eol;
}

QString report(const ResponseTimes &times, const TrialWords &words, int trialCount, int correct, int wrong)
{
    // The same clamped count limits the rows read and is the divisor of the percentage.
    const int n = qBound(0, trialCount, MostTrials);
    return scoredTrialRows(times, words, n) + reportGap() + scoreLines(correct, wrong, n) +
           meanAndDeviationLines(AverageResponseTime, responseStatistics(times, n));
}

}  // namespace lineLength
