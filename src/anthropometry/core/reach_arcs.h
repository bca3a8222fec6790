#pragma once
// The radius of the work-reach arc of each population, for infrequent and
// frequent reaches, small (5th percentile female) and large (95th
// percentile male).

#include "heighttables/core/unit_text.h"
#include "heighttables/core/work_height_text.h"

#include <QString>

#include <optional>

namespace anthro {

enum class ReachFrequency { Infrequent, Frequent };

struct ReachArcs {
    QString low;   // ReachLow: whole millimetres, or the inch "0.0" text
    QString high;  // ReachHigh
};

// Nothing for an index outside 0 to 23.
std::optional<ReachArcs> reachArcs(int populationIndex, ReachFrequency frequency, UnitSystem unit);

// The recommended arc: the small one for the 5th percentile and for the
// population range (which must reach the smallest operator), the large one
// for the 95th percentile; nothing without a percentile choice.
std::optional<QString> reachArcText(const ReachArcs &arcs, std::optional<PercentileChoice> choice,
                                    const QString &suffix);

}  // namespace anthro
