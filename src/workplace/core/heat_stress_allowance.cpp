// The WBGT, the rest allowance and the work-rest cycle, and their texts.
#include "workplace/core/heat_stress_allowance.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "common/core/number_text.h"

namespace heatStress {

namespace {

// Allowances in percent beyond this leave only minutes of work per hour.
constexpr double ExcessiveAllowance = 900.0;
// Allowances below this percent get the "No break required" message.
constexpr double NoBreakAllowance = 10.0;
// Above this rate in kcal/h the allowance comes from the high-rate formula.
constexpr double HighRate = 400.0;

// Narrows to float, giving nullopt for NaN, infinity or a magnitude beyond float's range, so such
// readings are reported rather than stored.
std::optional<float> asSingle(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

// Two red lines joined by the labels' line break.
EnvironmentMessage red(const QString &first, const QString &second)
{
    return {first + LabelLineBreak + second, MessageTone::Red};
}

EnvironmentMessage excessive()
{
    return {QStringLiteral(
                "The current heat stress level is excessive. One can only work for a few minutes per hour."),
            MessageTone::Red};
}

// Allowance in percent for a WBGT in Fahrenheit and a rate in kcal/h; NaN
// when the high-rate formula has no meaningful value (x of 100 or more).
double allowance(double wbgtF, double metabolic, double divisor)
{
    // Converts the rate to kcal/h using the divisor of the chosen unit. For example, 1000 Btu/h /
    // 4 = 250 kcal/h, which takes the low-rate formula.
    const double rate = metabolic / divisor;
    if (rate > HighRate) {
        // x grows with the WBGT above 74 °F and the rate above 400, and the allowance is 100x /
        // (100 − x). For example, x = 50 gives 100 %. An x of 100 or more, or a NaN x, returns
        // infinity, which recommendation() reports as excessive.
        const double x = ((wbgtF - 74.0) + (rate - HighRate) * 0.0285) * 6.944;
        if (!(x < 100.0)) return std::numeric_limits<double>::infinity();
        return (x * 100.0) / (100.0 - x);
    }
    const double heat = divisor == 1.0 ? metabolic * 0.0161 : (metabolic * 0.0161) / divisor;
    // Example: 300 kcal/h at 80 °F gives exp(−41.5 + 4.83 + 39.76) = exp(3.09), about 22 %.
    return std::exp(-41.5 + heat + wbgtF * 0.497);
}

}  // namespace

// The list index is the temperature unit number that wbgtText and recommendation take.
QStringList temperatureUnitNames()
{
    return {QStringLiteral("°F"), QStringLiteral("°C")};
}

// The order matches the divisors in recommendation(): kcal/h 1, Btu/h 4, Watts 1.16.
QStringList rateUnitNames()
{
    return {QStringLiteral("kcal/h"), QStringLiteral("Btu/h"), QStringLiteral("Watts")};
}

std::optional<float> indoorWbgt(const QString &nwb, const QString &gt)
{
    // Example: a natural wet bulb of 70 and a globe of 90 give 49 + 27 = 76.
    return asSingle(0.7 * numtext::lenientValue(nwb) + 0.3 * numtext::lenientValue(gt));
}

std::optional<float> outdoorWbgt(const QString &nwb, const QString &gt, const QString &db)
{
    // Example: wet bulb 70, globe 90 and dry bulb 85 give 49 + 18 + 8.5 = 75.5.
    return asSingle(0.2 * numtext::lenientValue(gt) + 0.7 * numtext::lenientValue(nwb) +
                    0.1 * numtext::lenientValue(db));
}

QString wbgtText(float wbgt, int temperatureUnit)
{
    const QStringList names = temperatureUnitNames();
    // A unit number outside the list falls back to the Fahrenheit name.
    const QString unit =
        temperatureUnit >= 0 && temperatureUnit < names.size() ? names[temperatureUnit] : names[Fahrenheit];
    return numtext::formatSingle(wbgt, QStringLiteral("#0.0")) + QLatin1Char(' ') + unit;
}

EnvironmentMessage wbgtOutOfRangeMessage()
{
    return red(QStringLiteral("WBGT cannot be calculated from these readings."),
               QStringLiteral("Check the temperatures!"));
}

EnvironmentMessage recommendation(const QString &wbgtLabel, int temperatureUnit, const QString &metabolic,
                                  int rateUnit)
{
    // The WBGT is read back from its label's text, and 0 is taken to mean not calculated yet.
    double wbgt = numtext::lenientValue(wbgtLabel);
    if (wbgt == 0.0)
        return red(QStringLiteral("WBGT is not calculated."), QStringLiteral("Calculate WBGT first!"));
    // The formulas work in Fahrenheit, so 25 °C becomes 77 °F here.
    if (temperatureUnit == Celsius) wbgt = wbgt * 9.0 / 5.0 + 32.0;

    const double rate = numtext::lenientValue(metabolic);
    if (rate == 0.0)
        return red(QStringLiteral("Metabolic expenditure level is not entered."),
                   QStringLiteral("Enter the Metabolic Heat Level and select the unit."));
    // Without a unit the rate cannot be put into kcal/h.
    static const double divisors[] = {1.0, 4.0, 1.16};
    // The unit is checked before it indexes divisors.
    if (rateUnit < 0 || rateUnit >= int(std::size(divisors)))
        return red(QStringLiteral("Metabolic heat unit is not selected."),
                   QStringLiteral("Enter the Metabolic Heat Level and select the unit."));

    const double r = allowance(wbgt, rate, divisors[rateUnit]);
    if (std::isnan(r))
        return red(QStringLiteral("The heat stress level cannot be calculated from these values."),
                   QStringLiteral("Check the entered values!"));
    if (r < NoBreakAllowance)
        return {QStringLiteral("No break required under the current heat stress level"), MessageTone::Green};
    if (r > ExcessiveAllowance) return excessive();

    // Continuing the 22 % example: 60 / 1.2198 ≈ 49.19, so work is 49 minutes. The text then shows
    // 21 % (the allowance's whole part) and a 49 - 11 cycle.
    const float work = static_cast<float>(60.0 / (1.0 + r / 100.0));
    // The nearest whole minute, halves going up.
    const double workMinutes = numtext::roundSingleTo(work, 0);
    return {QStringLiteral("The recommended allowance is ") + numtext::strDouble(numtext::wholePart(r)) +
                QStringLiteral("%. Recommended Work-Rest cycle for unacclimatized workers under the current "
                               "heat stress level is ") +
                numtext::strDouble(workMinutes) + QStringLiteral(" - ") +
                numtext::strDouble(60.0 - workMinutes) + QStringLiteral(" minutes."),
            MessageTone::Blue};
}

EnvironmentMessage clearedMessage()
{
    // The black text shown when the window's entries are cleared.
    return {QStringLiteral("Temperature unit is Fahrenheit.") + LabelLineBreak +
                QStringLiteral("Acronym definitions will appear as you move mouse over labels."),
            MessageTone::Black};
}

}  // namespace heatStress
