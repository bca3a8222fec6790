#pragma once
// Recommended hand-tool sizes of each population: maximum grip span,
// minimum handle length and maximum handle diameter. They depend on the
// population and the unit only.

#include "heighttables/core/unit_text.h"

#include <QString>

#include <optional>

namespace anthro {

struct HandToolSizes {
    QString gripSpan;  // members: whole millimetres, or the inch "0.0" text
    QString handleLength;
    QString handleDiameter;
};

// Nothing for an index outside 0 to 23.
std::optional<HandToolSizes> handToolSizes(int populationIndex, UnitSystem unit);

}  // namespace anthro
