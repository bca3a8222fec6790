// Turning doubles into their decimal form and back.
#include "common/core/decimal_form.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace numtext::detail {

DecimalForm decimalForm(double v, int significant)
{
    DecimalForm d;
    std::array<char, 64> buf{};
    // Scientific form with significant-1 digits after the point gives exactly `significant`
    // digits. Example: 52.8 at 7 digits gives "5.280000e+01".
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific, significant - 1);
    const std::string_view text(buf.data(), static_cast<size_t>(res.ptr - buf.data()));
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    // Keeps the digits and skips the point: "5280000", which the trim below cuts to "528" with
    // exponent 1.
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] != '.') d.digits += text[i];
    if (i < text.size()) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        int e = 0;
        for (; i < text.size(); ++i) e = e * 10 + (text[i] - '0');
        d.exponent = negativeExponent ? -e : e;
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Zero trims to no digits. Resetting also clears the sign and the exponent.
    if (d.digits.empty()) d = DecimalForm{};  // also turns -0 into 0
    return d;
}

Split split(const DecimalForm &d, int shift)
{
    Split s;
    if (d.isZero()) return s;
    // The number of digits before the point. Example: digits "528", exponent 1: shift 0 gives 2
    // ("52" and "8"), shift 3 gives 5 ("52800"), and shift -3 gives -1 (fraction "0528", 0.0528).
    const int before = d.exponent + std::clamp(shift, -MaxShift, MaxShift) + 1;
    const int n = static_cast<int>(d.digits.size());
    if (before <= 0) {
        s.fraction = std::string(static_cast<size_t>(-before), '0') + d.digits;
    } else if (before >= n) {
        s.whole = d.digits + std::string(static_cast<size_t>(before - n), '0');
    } else {
        s.whole = d.digits.substr(0, static_cast<size_t>(before));
        s.fraction = d.digits.substr(static_cast<size_t>(before));
    }
    return s;
}

void increment(std::string &whole)
{
    // Carries leftward through the nines: "199" becomes "200". "999" becomes "000", and the insert
    // below makes it "1000". "" becomes "1".
    for (auto it = whole.rbegin(); it != whole.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    whole.insert(whole.begin(), '1');
}

int compareWithHalf(const std::string &fraction)
{
    if (fraction.empty() || fraction[0] < '5') return -1;
    // Split leaves no trailing zeros in a fraction, so "5" alone is exactly half and any longer
    // fraction starting with 5 is above it.
    if (fraction[0] > '5' || fraction.size() > 1) return 1;
    return 0;
}

double toDouble(bool negative, const std::string &whole, int shift)
{
    if (whole.empty()) return 0.0;
    shift = std::clamp(shift, -MaxShift, MaxShift);
    // Built as text so that from_chars rounds to the nearest double once. Example: "528" with
    // shift 1 is read as "528e-1".
    const std::string text = whole + 'e' + std::to_string(-shift);
    double r = 0.0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), r);
    if (res.ec == std::errc::result_out_of_range)
        r = static_cast<int>(whole.size()) - 1 - shift > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    // A zero result returns +0, never -0.
    if (r == 0.0) return 0.0;
    return negative ? -r : r;
}

QString nonFiniteText(double v)
{
    // Any value that is not NaN counts as an infinity here, shown by its sign.
    if (std::isnan(v)) return QStringLiteral("NaN");
    return v < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
}

}  // namespace numtext::detail
