// The texts and lines of a work-height recommendation.
#include "heighttables/core/work_height_text.h"

namespace anthro {

QString WorkHeightText(const QString &member, const QString &suffix)
{
    // The single-value form adds nothing but the suffix, e.g. "57.0" and " inches" give " 57
    // inches".
    return signedText(member) + suffix;
}

QString WorkHeightText(const QString &low, const QString &high, PercentileChoice choice,
                       const QString &suffix)
{
    switch (choice) {
    case PercentileChoice::Fifth:
        return WorkHeightText(low, suffix);
    case PercentileChoice::NinetyFifth:
        return WorkHeightText(high, suffix);
    case PercentileChoice::PopulationRange:
        // Only PopulationRange falls through to the range text below.
        break;
    }
    // For example low "757", high "1062" and " millimeters" give " 757 - 1062 millimeters".
    return signedText(low) + QStringLiteral(" -") + signedText(high) + suffix;
}

ShownWorkHeights ShowWorkHeights(WorkTask task, WorkHeightPair pair, UnitSystem unit, const QString &suffix,
                                 std::optional<PercentileChoice> choice)
{
    ShownWorkHeights shown;
    // Both members come from the stored whole millimetres on every call, so the shown unit never
    // feeds back into the table values.
    shown.low = lengthMember(pair.low, unit);
    shown.high = lengthMember(pair.high, unit);
    shown.monitoringLines = task == WorkTask::Monitoring;
    // Without a choice, text stays empty, which marks stature mode.
    if (choice) shown.text = WorkHeightText(shown.low, shown.high, *choice, suffix);
    return shown;
}

}  // namespace anthro
