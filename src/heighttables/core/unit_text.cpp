// Length and weight texts of the anthropometry tables.
#include "heighttables/core/unit_text.h"

#include "common/core/number_text.h"

namespace anthro {

QString unitSuffix(UnitSystem unit)
{
    // Only English gets " inches"; Metric gets " millimeters".
    return unit == UnitSystem::English ? QStringLiteral(" inches") : QStringLiteral(" millimeters");
}

QString lengthMember(int millimetres, UnitSystem unit)
{
    if (unit == UnitSystem::Metric) return QString::number(millimetres);
    // The inch value is computed in double and formatted to one decimal, e.g. 757 mm / 25.4 ≈
    // 29.80 gives "29.8".
    return numtext::format(millimetres / MillimetresPerInch, QStringLiteral("0.0"));
}

QString weightMember(double kilograms, UnitSystem unit)
{
    if (unit == UnitSystem::Metric) return numtext::plainDouble(kilograms);
    // For example 20 kg × 2.2 = 44 gives "44.0".
    return numtext::format(kilograms * PoundsPerKilogram, QStringLiteral("0.0"));
}

QString signedText(const QString &member)
{
    // The member text is parsed back to a number before the sign-reserving text is built.
    return numtext::strDouble(numtext::lenientValue(member));
}

}  // namespace anthro
