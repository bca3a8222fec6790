// Memory-span list orders, digit lists, scoring, countdown and report.
#include "experiments/core/memory_span.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/core/laid_out_text.h"
#include "common/core/number_text.h"

namespace memorySpan {

namespace {

const QString CrLf = QStringLiteral("\r\n");
// A generator that kept missing the free lengths would never end the
// order; past this many misses in a row the next free length is taken.
constexpr int MostMisses = 100000;

QString blanks(int count)
{
    return QString(std::max(0, count), QLatin1Char(' '));
}

int digits(int value)
{
    return int(QString::number(std::abs(value)).size());
}

// The whole part of a scaled draw when it lies in lowest to highest; nothing
// for one beyond them, NaN and infinities included. The range is checked
// before the value becomes an int.
std::optional<int> wholeDrawIn(double scaled, int lowest, int highest)
{
    const std::optional<qint64> whole = numtext::tryTruncWhole64(std::floor(scaled));
    if (!whole || *whole < lowest || *whole > highest) return std::nullopt;
    return int(*whole);
}

QString trimmedBlanks(const QString &text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

}  // namespace

int trialCount(int longest, int trialsEach)
{
    return std::clamp((longest - 4) * trialsEach, 0, MostTrials);
}

QString drawListOrder(Run &run, int longest, int trialsEach, const Draw &draw)
{
    const int kinds = std::clamp(longest - 4, 0, LongestList - 4);
    const int total = trialCount(longest, trialsEach);
    std::array<int, LongestList - 4 + 1> used{};
    QString lines;
    int misses = 0;
    for (int k = 1; k <= total;) {
        int r = wholeDrawIn(double(draw()) * kinds + 1.0, 1, kinds).value_or(0);
        if (r == 0 || used[r] >= trialsEach) {
            if (++misses < MostMisses) continue;
            r = 1;
            while (used[r] >= trialsEach) ++r;
        }
        misses = 0;
        ++used[r];
        run.lengths[k] = r + 4;
        lines += blanks(5) + numtext::strWhole(k) + blanks(7) + numtext::strWhole(r + 4) + CrLf;
        ++k;
    }
    return lines;
}

QString drawDigits(int length, const Draw &draw)
{
    QString list;
    for (int i = 0; i < length; ++i) {
        // A draw outside 0 to 1 gives the nearest digit; NaN gives 0.
        const double scaled = double(draw()) * 9.9;
        const int d = wholeDrawIn(scaled, 0, 9).value_or(scaled > 9 ? 9 : 0);
        list += QChar(QLatin1Char('0').unicode() + d);
    }
    return list;
}

int countErrors(const QString &shown, const QString &typed)
{
    const QString answer = trimmedBlanks(typed);
    int errors = 0;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (i >= answer.size() || answer.at(i) != shown.at(i)) ++errors;
    return errors;
}

QString timeLeftText(int seconds)
{
    return QStringLiteral("Time Left: ") + numtext::strWhole(seconds) + QStringLiteral(" sec");
}

QString retentionMessage(int seconds)
{
    return QStringLiteral("Wait") + numtext::strWhole(seconds) +
           QStringLiteral(" seconds and type the NUMBERS in the text box and click ANSWER");
}

void Countdown::beginList()
{
    m_phase = Phase::Memorise;
    m_caption = timeLeftText(m_memoriseLeft);
}

Countdown::Step Countdown::tick(int retentionSeconds)
{
    switch (m_phase) {
    case Phase::Memorise:
        --m_memoriseLeft;
        m_caption = timeLeftText(m_memoriseLeft);
        if (m_memoriseLeft > 0) return Step::Counted;
        m_retentionLeft = retentionSeconds;
        m_caption = timeLeftText(m_retentionLeft);
        m_memoriseLeft = MemoriseTicks;
        m_phase = Phase::Retention;
        return Step::ListHidden;
    case Phase::Retention:
        // The caption lags the count by one tick.
        m_caption = timeLeftText(m_retentionLeft);
        --m_retentionLeft;
        if (m_retentionLeft > 0) return Step::Counted;
        m_phase = Phase::Answering;
        m_retentionLeft = retentionSeconds;
        return Step::AnswerTime;
    case Phase::Answering:
        break;
    }
    return Step::Nothing;
}

LaidOutText report(const Run &run, int trials, int longest)
{
    const int n = std::clamp(trials, 0, MostTrials);
    LaidOutText text = QStringLiteral("    Trial         List       Response       No of Error") + CrLf + CrLf;
    int recalled = 0;
    for (int i = 1; i <= n; ++i) {
        const QString &shown = run.shown[i];
        const QString &typed = run.typed[i];
        // An answer too long for its 15 columns is written whole, a blank
        // keeping it apart from the list and one from the error count.
        const QString afterAnswer = characterCount(typed) > 15 ? blanks(1) : blanks(9);
        text += blanks(i < 10    ? 5
                       : i < 100 ? 4
                                 : 3) +
                numtext::strWhole(i) + blanksBefore(shown, 15) + shown + blanksBefore(typed, 15);
        text.addTyped(typed);
        text += afterAnswer + numtext::strWhole(run.errors[i]) + CrLf;
        if (run.errors[i] == 0) ++recalled;
    }
    text += CrLf + CrLf;
    text += blanks(5) + QStringLiteral("No of List Correctly Recalled: ") + blanks(3) +
            numtext::strWhole(recalled) + CrLf + CrLf;
    text += QStringLiteral("== Detail Information ==") + CrLf + CrLf;
    text += QStringLiteral("  Length      No of Correctly Recalled") + CrLf + CrLf;
    for (int length = ShortestList; length <= std::min(longest, LongestList); ++length) {
        int count = 0;
        for (int i = 1; i <= n; ++i)
            if (run.lengths[i] == length && run.errors[i] == 0) ++count;
        text += blanks(6 - digits(length)) + numtext::strWhole(length) + blanks(14) +
                numtext::strWhole(count) + CrLf;
    }
    return text;
}

}  // namespace memorySpan
