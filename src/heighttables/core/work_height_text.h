#pragma once
// What a work-height recommendation puts on the window: the pair as the
// window keeps it, which dimension lines of the posture's picture show, and
// the text of the height labels. The stature regression and the reach arcs
// use the single-value form of the same text.

#include "heighttables/core/unit_text.h"
#include "heighttables/core/work_height_table.h"

#include <QString>

#include <optional>

namespace anthro {

// The three percentile choices that select table values; the fourth, the
// operator's stature, is the absence of all three.
enum class PercentileChoice { Fifth, NinetyFifth, PopulationRange };

struct ShownWorkHeights {
    QString low;   // WorkHeightLow: millimetres, or the inch "0.0" text
    QString high;  // WorkHeightHigh
    // Monitoring marks its height with the two monitoring lines and hides
    // the work-surface line; every other task the reverse.
    bool monitoringLines = false;
    // Nothing while no percentile choice is selected (stature mode).
    std::optional<QString> text;
};

ShownWorkHeights ShowWorkHeights(WorkTask task, WorkHeightPair pair, UnitSystem unit, const QString &suffix,
                                 std::optional<PercentileChoice> choice);

// One value: its signed text and the suffix.
QString WorkHeightText(const QString &member, const QString &suffix);
// The text for a percentile choice: the low value, the high value, or
// "low - high", each signed, then the suffix.
QString WorkHeightText(const QString &low, const QString &high, PercentileChoice choice,
                       const QString &suffix);

}  // namespace anthro
