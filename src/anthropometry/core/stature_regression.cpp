// The stature regressions and the stature bar's unit conversion.
#include "anthropometry/core/stature_regression.h"

#include "common/core/number_text.h"

#include <algorithm>

namespace anthro {
namespace {

// Below this stature seated precision work keeps the height of 57 inches.
constexpr double ShortestPrecisionStature = 1447.8;

std::optional<double> heightFor(Posture posture, WorkTask task, double stature)
{
    if (posture == Posture::Seated) {
        switch (task) {
        case WorkTask::Moderate:
            return 0.38 * stature;
        case WorkTask::Precision:
            return 0.715 * std::max(stature, ShortestPrecisionStature) - 503;
        default:
            return std::nullopt;
        }
    }
    switch (task) {
    case WorkTask::Heavy:
        return 0.743 * stature - 348;
    case WorkTask::Moderate:
        return 0.574 * stature + 52.2;
    case WorkTask::Precision:
        return 0.778 * stature - 132;
    default:
        return std::nullopt;
    }
}

// A bar position in the other unit, to the nearest whole number (a half
// to the even neighbour).
int convertStatureBarValue(int value, UnitSystem to)
{
    const double converted =
        to == UnitSystem::English ? value / MillimetresPerInch : value * MillimetresPerInch;
    return numtext::toWhole32(converted);
}

}  // namespace

std::optional<StatureResult> StatureRegression(Posture posture, std::optional<WorkTask> task, int barPosition,
                                               UnitSystem unit)
{
    if (!task) return std::nullopt;
    double stature = barPosition;
    if (unit == UnitSystem::English) stature *= MillimetresPerInch;
    const std::optional<double> height = heightFor(posture, *task, stature);
    if (!height) return std::nullopt;
    const QString text = unit == UnitSystem::English
                             ? numtext::format(*height / MillimetresPerInch, QStringLiteral("0.0"))
                             : numtext::format(*height, QStringLiteral("0"));
    return StatureResult{stature, text};
}

StatureBarEnds statureBarEnds(UnitSystem unit)
{
    if (unit == UnitSystem::English)
        return {75, 54, QStringLiteral("75 inches"), QStringLiteral("54 inches")};
    return {1905, 1372, QStringLiteral("1905 millimeters"), QStringLiteral("1372 millimeters")};
}

StatureBarSwitch switchStatureBar(int position, UnitSystem to)
{
    // The design's ends of either unit are the other's, converted.
    return {statureBarEnds(to), convertStatureBarValue(position, to)};
}

}  // namespace anthro
