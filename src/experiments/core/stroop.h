#pragma once
// The Stroop test apart from its window: the four colours with their names
// and nonword scrambles, the four conditions and how a stimulus is drawn for
// each, the run's per-trial and per-colour records, and the report text.

#include <QString>
#include <array>
#include <functional>

#include "experiments/core/response_timing.h"

namespace stroop {

inline constexpr int ColourCount = 4;
inline constexpr int ConditionCount = 4;
// The wait before each word, from the end of the handling of the previous
// response.
inline constexpr float ForeperiodSeconds = 2.0f;

// "RED", "AQUA", "GREEN", "BLUE" by index 0 to 3; the index is also the
// answer of a button or key.
QString colourName(int colour);
// Full-intensity red, green and blue parts of a colour's ink.
struct Rgb {
    int red, green, blue;
};
Rgb colourValue(int colour);
// Scramble 0 to 3 of a colour's name ("DER", "ERD", ...).
QString nonword(int colour, int scramble);
// The option captions, "Color-Words, No Interference" and so on.
QString conditionCaption(int condition);
// Z, X, C, V (either case) answer 0 to 3; any other character answers RED.
int answerForKey(QChar typed);

// A draw of the program's generator, 0 <= r < 1.
using Draw = std::function<float()>;

struct Stimulus {
    int colour = 0;  // what the word indicates: the correct answer
    int ink = 0;
    QString text;
};

// The next stimulus for a condition, drawing as the test does: the colour,
// then (interference) an ink other than it, then (nonwords) a scramble.
Stimulus drawStimulus(int condition, const Draw &draw);

// A run's records: slot i of the trial arrays is trial i (slot 0 unused);
// the colour sums are cleared by start().
struct Run {
    ResponseTimes times{};
    std::array<int, 101> stimuli{};
    std::array<int, 101> answers{};
    std::array<QChar, 101> errorFlags{};
    std::array<int, ColourCount> counts{};
    std::array<int, ColourCount> errors{};
    std::array<float, ColourCount> timeSums{};
    std::array<double, ColourCount> timeSquares{};

    void start();
    // An accepted response of trial `trial` to a stimulus of `colour`.
    void record(int trial, int colour, int answer, float seconds);
};

// The report of trials 1 to trialCount under the caption of the condition
// selected now.
QString report(const Run &run, int trialCount, int condition);

}  // namespace stroop
