#pragma once
// The line-length judgment's rules apart from its window: the ratio of the
// shorter line, the draw of a pair of lines, the line an answer names, and
// the score lines of its report.

#include <QString>
#include <array>
#include <functional>

#include "experiments/core/scored_trials.h"

namespace lineLength {

constexpr double LongLength = 2000;  // twips

// The wait before each pair of lines.
constexpr float ForeperiodSeconds = 2.0f;

// Horizontal ends of a line inside its frame, in twips.
struct LineSpan {
    double x1 = 0;
    double x2 = 0;
    double length() const { return x2 - x1; }
};

struct LinePair {
    int longer = 0;  // 0 the upper line, 1 the bottom one
    std::array<LineSpan, 2> lines;
};

// Where the two lines stand after the window loads.
LinePair startingPair();

// The shorter line over the longer one for a difference of that percentage.
double shortRatio(int percent);

// Which line is longer, then each line's start (a whole number of twips from
// 1000 to 2999), the longer line's first, each from a draw of its own.
LinePair drawPair(double ratio, const std::function<float()> &uniform);

// The line a typed character names: 0 for U or u, 1 for B or b, -1 for
// anything else.
int answeredLine(const QString &typed);

// "Correct" when the answer names the longer line, else "Wrong".
QString responseWord(int answered, int longer);

// "10 %": the difference bar's value as its label shows it.
QString percentCaption(int percent);

// The two score lines of the report: correct and incorrect counts, then the
// percentage correct of the run's trials.
QString scoreLines(int correct, int wrong, int trials);

// The trial rows with their words, the score lines, the mean and the
// standard deviation.
QString report(const ResponseTimes &times, const TrialWords &words, int trialCount, int correct, int wrong);

}  // namespace lineLength
