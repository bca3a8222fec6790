#pragma once
// The OSHA noise dose of a working day and its equivalent eight-hour
// time-weighted average (TWA) level, each judged against its limit, from up
// to eight exposures of a sound level in dB and the hours spent at it.

#include <QString>

#include <array>
#include <optional>

#include "workplace/core/environment_message.h"

namespace noiseDose {

constexpr int ExposureRows = 8;

// One row as typed: the texts of the level and time boxes.
struct Exposure {
    QString level;
    QString hours;
};
using Exposures = std::array<Exposure, ExposureRows>;

// The dose as a fraction (1 = 100 %) over the rows with a positive time;
// nothing when a row's level or time is too large or too small to give a
// finite dose, or when the dose reaches 10^15 %, as a dose beyond any number
// does. Both calculations judge the data by it, so the TWA refuses what the
// dose refuses.
std::optional<double> doseSum(const Exposures &rows);

// 16.61 x log10(dose) + 90, held as a single; nothing when it is out of the
// single range or the dose is not positive.
std::optional<float> twaLevel(double dose);

// What the message panel shows for the two calculations.
EnvironmentMessage noDataMessage();
EnvironmentMessage outOfRangeMessage();
EnvironmentMessage doseMessage(const Exposures &rows);
EnvironmentMessage twaMessage(const Exposures &rows);

// The panel's text before any calculation.
QString startText();

}  // namespace noiseDose
