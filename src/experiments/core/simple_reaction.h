#pragma once
// The simple reaction time experiment's rules apart from its window: the
// wait before each circle, the circle's colours and the report.

#include <QString>

#include "experiments/core/response_timing.h"

namespace simpleReaction {

constexpr int ColourButtons = 4;

// 3 seconds plus the draw, in single precision.
float foreperiodSeconds(float draw);

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The colour button of index 0 to 3: "R" red, "B" blue, "G" green, "Y"
// yellow; any other index gives red.
Rgb colour(int index);
QString colourCaption(int index);

// Heading, one row per trial, the mean and the standard deviation.
QString report(const ResponseTimes &times, int trialCount);

}  // namespace simpleReaction
