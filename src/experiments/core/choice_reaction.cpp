// Digit ranges, the shown digit's draw and the scoring of an answer.
#include "experiments/core/choice_reaction.h"

#include "common/core/number_text.h"

namespace choiceReaction {

namespace {

// Pairs an option's caption with its digit range.
struct Alternative {
    const char *caption;
    DigitRange range;
};

constexpr Alternative Choices[AlternativeChoices] = {
    {"Two (4 and 5)", {4, 5}},
    {"Four (3 to 6)", {3, 6}},
    {"Eight (1 to 8)", {1, 8}},
};

// Any option outside 0 to 2 falls back to the first, so -1 or 3 gives "Two (4 and 5)" and the
// range 4 to 5.
const Alternative &choice(int option)
{
    return Choices[(option >= 0 && option < AlternativeChoices) ? option : 0];
}

}  // namespace

DigitRange alternatives(int option)
{
    return choice(option).range;
}

QString alternativesCaption(int option)
{
    return QString::fromLatin1(choice(option).caption);
}

// Button indices start at 0, so the range 3 to 6 enables indices 2 to 5.
bool buttonInRange(int index, const DigitRange &range)
{
    return range.low - 1 <= index && index <= range.high - 1;
}

// For 1 to 8 the span is 8: u = 0.05 gives 1.4, which rounds to 1, while u = 0.99 gives 8.92,
// which rounds to 9 and is drawn again.
int drawDigit(const DigitRange &range, const std::function<float()> &uniform)
{
    const int span = range.high - range.low + 1;
    for (;;) {
        const float value = static_cast<float>(range.low) + static_cast<float>(span) * uniform();
        const int digit = numtext::toWhole16(value);
        if (digit >= range.low && digit <= range.high) return digit;
    }
}

double answeredDigit(const QString &typed)
{
    return numtext::lenientValue(typed);
}

// The double is compared exactly with the shown digit; a non-digit key gives 0, which lies below
// every range.
QString responseWord(double answered, int shown)
{
    return scoredResponseWord(answered == shown);
}

QString report(const ResponseTimes &times, const TrialWords &words, int trialCount)
{
    // The trial count is clamped to 0 to MostTrials before rows and statistics are built.
    const int n = qBound(0, trialCount, MostTrials);
    return scoredTrialRows(times, words, n) + reportGap() +
           meanAndDeviationLines(AverageResponseTime, responseStatistics(times, n));
}

}  // namespace choiceReaction
