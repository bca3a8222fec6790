#pragma once
// The lifting-zone chart of each population: five body heights (stature,
// shoulder, elbow, knuckle, knee) and two reaches (short, long) bound eight
// zones, each with a fixed weight limit.

#include "heighttables/core/unit_text.h"
#include "heighttables/core/work_height_text.h"

#include <QString>

#include <array>
#include <optional>

namespace anthro {

constexpr int BodyMeasureCount = 7;
constexpr int ZoneCount = 8;

// Stature, shoulder, elbow, knuckle, knee, short reach, long reach.
using BodyMeasures = std::array<QString, BodyMeasureCount>;

// The members LiftStature .. LiftReachLong for the population and choice:
// whole millimetres, or the inch "0.0" texts. Nothing for an index outside
// 0 to 23 or without a percentile choice.
std::optional<BodyMeasures> liftingZoneMeasures(int populationIndex, std::optional<PercentileChoice> choice,
                                                UnitSystem unit);

struct ZoneLegend {
    QString lengthUnit;                     // "inches" or "millimeters"
    QString weightUnit;                     // "pounds" or "kilograms"
    std::array<QString, ZoneCount> limits;  // "(1)  14.7" ...
};
ZoneLegend zoneLegend(UnitSystem unit);

}  // namespace anthro
