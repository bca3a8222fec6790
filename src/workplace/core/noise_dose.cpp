// The noise dose and TWA arithmetic and the texts that judge them.
#include "workplace/core/noise_dose.h"

#include <cmath>
#include <limits>

#include "common/core/number_text.h"

namespace noiseDose {

namespace {

constexpr double CriterionLevel = 90.0;  // dB allowed for eight hours
constexpr double ExchangeRate = 5.0;     // dB that halve the allowed time
constexpr double CriterionHours = 8.0;

// From 10^15 % on, a double no longer holds the dose's tenths, and the
// figure grows past anything the panel can write on a line: such a dose is
// no figure a user can use.
constexpr double LargestDosePercent = 1e15;

}  // namespace

std::optional<double> doseSum(const Exposures &rows)
{
    double dose = 0.0;
    for (const Exposure &row : rows) {
        const double hours = numtext::lenientValue(row.hours);
        if (!(hours > 0.0)) continue;
        const double level = numtext::lenientValue(row.level);
        const double halvings = std::pow(2.0, (level - CriterionLevel) / ExchangeRate);
        // A level so high or so low that the allowed time has no finite,
        // non-zero value cannot be weighed.
        if (!std::isfinite(halvings) || halvings == 0.0) return std::nullopt;
        const double allowed = CriterionHours / halvings;
        if (!std::isfinite(allowed) || allowed == 0.0) return std::nullopt;
        // A positive time always adds a positive share, so the logarithm of
        // the TWA level always has a positive dose to work on.
        const double share = hours / allowed;
        if (share == 0.0) return std::nullopt;
        dose += share;
        if (!std::isfinite(dose)) return std::nullopt;
    }
    if (100.0 * dose >= LargestDosePercent) return std::nullopt;
    return dose;
}

std::optional<float> twaLevel(double dose)
{
    if (!(dose > 0.0) || !std::isfinite(dose)) return std::nullopt;
    const double twa = (std::log(dose) / std::log(10.0)) * 16.61 + CriterionLevel;
    if (!std::isfinite(twa) || std::fabs(twa) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(twa);
}

EnvironmentMessage noDataMessage()
{
    return {QStringLiteral("No Data Entry Found!") + LabelLineBreak + QStringLiteral("Check Your Data!"),
            MessageTone::Red};
}

EnvironmentMessage outOfRangeMessage()
{
    return {QStringLiteral("The noise data are out of range!") + LabelLineBreak +
                QStringLiteral("Check Your Data!"),
            MessageTone::Red};
}

EnvironmentMessage doseMessage(const Exposures &rows)
{
    // Only the first row is asked for; the others may be empty.
    if (numtext::lenientValue(rows[0].hours) == 0.0) return noDataMessage();
    const std::optional<double> dose = doseSum(rows);
    if (!dose) return outOfRangeMessage();
    const bool over = *dose > 1.0;
    const QString head = QStringLiteral("The total OSHA noise dose level is ") +
                         numtext::format(100.0 * *dose, QStringLiteral("#0.0")) + LabelLineBreak +
                         LabelLineBreak;
    if (over)
        return {head + QStringLiteral("Reduce the OSHA noise dose level to below 100."), MessageTone::Red};
    return {head + QStringLiteral("The current OSHA noise dose level is below 100."), MessageTone::Green};
}

EnvironmentMessage twaMessage(const Exposures &rows)
{
    const std::optional<double> dose = doseSum(rows);
    if (!dose) return outOfRangeMessage();
    if (*dose == 0.0) return noDataMessage();
    const std::optional<float> twa = twaLevel(*dose);
    if (!twa) return outOfRangeMessage();
    const bool tooHigh = *twa >= 90.0f;
    const QString head = QStringLiteral("The converted noise dose to TWA sound level is ") +
                         numtext::formatSingle(*twa, QStringLiteral("#0.0")) + QStringLiteral(" dB.") +
                         LabelLineBreak + LabelLineBreak;
    if (tooHigh)
        return {head + QStringLiteral("Reduce the current noise level to below 90 dB."), MessageTone::Red};
    return {head + QStringLiteral("The current TWA level is below 90 dB."), MessageTone::Green};
}

QString startText()
{
    return QStringLiteral(
        "Enter noise exposure data before calculating the OSHA noise dose or TWA sound level.");
}

}  // namespace noiseDose
