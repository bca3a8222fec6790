#pragma once
// The choice reaction time experiment's rules apart from its window: the
// three choices of alternatives and their digit ranges, the draw of the
// shown digit, the digit an answer names and its score.

#include <QString>
#include <functional>

#include "experiments/core/scored_trials.h"

namespace choiceReaction {

struct DigitRange {
    int low = 4;
    int high = 5;
};

constexpr int AlternativeChoices = 3;
constexpr int DigitButtons = 8;

// The wait before each digit.
constexpr float ForeperiodSeconds = 3.0f;

// The option of index 0, 1 or 2 ("Two (4 and 5)", "Four (3 to 6)",
// "Eight (1 to 8)"); any other index gives the first.
DigitRange alternatives(int option);
QString alternativesCaption(int option);

// True when the digit button of that index (digit index + 1) lies in the
// range, so it may be clicked during a run.
bool buttonInRange(int index, const DigitRange &range);

// low + (high - low + 1) x u in single precision, rounded to the nearest
// whole number with a half to the even neighbour, drawn again while the
// result lies above the range. The lowest digit therefore comes up half as
// often as each of the others; the experiment's results rely on that.
int drawDigit(const DigitRange &range, const std::function<float()> &uniform);

// The digit a typed character names: its number by the lenient conversion,
// so a digit key gives its digit and any other key 0.
double answeredDigit(const QString &typed);

// "Correct" when the answer names the shown digit, else "Wrong".
QString responseWord(double answered, int shown);

// The trial rows with their words, the mean and the standard deviation.
QString report(const ResponseTimes &times, const TrialWords &words, int trialCount);

}  // namespace choiceReaction
