// Paper sums: decimal forms added in double precision, rounded once.
#include "common/core/decimal_sums.h"

#include <algorithm>
#include <cmath>

#include "common/core/decimal_form.h"
#include "common/core/number_text.h"

namespace numtext {
namespace {

int placesOf(double v, int significant)
{
    if (!std::isfinite(v)) return 0;
    const detail::DecimalForm d = detail::decimalForm(v, significant);
    // Places after the point are the digits beyond the exponent's. Example: 52.8 gives 3-1-1 = 1,
    // and 1200 gives 2-1-3 = -2, taken as 0.
    return std::max(0, int(d.digits.size()) - 1 - d.exponent);
}

}  // namespace

int decimalPlaces(double v)
{
    return placesOf(v, detail::DoubleDigits);
}

int decimalPlacesSingle(float v)
{
    return placesOf(v, detail::SingleDigits);
}

float singleAsShown(float v)
{
    // Rounds a single to the places of its 7-digit form, so it holds the value that form shows.
    return std::isfinite(v) ? float(roundSingleTo(v, decimalPlacesSingle(v))) : v;
}

void DecimalSum::add(double v)
{
    m_total += v;
    m_places = std::max(m_places, decimalPlaces(v));
}

void DecimalSum::addSingle(float v)
{
    const int places = decimalPlacesSingle(v);
    // Each single is added at its shown value, not its binary one.
    m_total += roundSingleTo(v, places);
    m_places = std::max(m_places, places);
}

double DecimalSum::value() const
{
    // Rounds once, to the most places of any value added: 0.1 and 0.2 sum to exactly 0.3.
    return roundTo(m_total, m_places);
}

double decimalDifference(double a, double b)
{
    return roundTo(a - b, std::max(decimalPlaces(a), decimalPlaces(b)));
}

}  // namespace numtext
