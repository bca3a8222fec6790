// Number text, rounding and cutting, the lenient conversion of typed text
// and the range-checked conversions into whole-number and single fields.
#include "common/core/number_text.h"

#include "common/core/decimal_form.h"
#include "common/core/run_time_error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace numtext {
namespace {

using namespace detail;

// Int(x * 10^k + 0.5) / 10^k with Int the floor.
double roundDecimal(const DecimalForm &d, int k)
{
    Split s = split(d, k);
    // Int(x + 0.5) on a negative value raises the magnitude only past an exact half, so -2.5 gives
    // -2 while 2.5 gives 3, and -62.83 gives -63.
    const int half = compareWithHalf(s.fraction);
    // Negative values: -(I + f) + 0.5 floors to -(I + 1) only when f > 0.5.
    if (d.negative ? half > 0 : half >= 0) increment(s.whole);
    return toDouble(d.negative, s.whole, k);
}

// Int(x * 10^k) / 10^k with Int the floor.
double cutDecimal(const DecimalForm &d, int k)
{
    Split s = split(d, k);
    // The floor of a negative value with any fraction left has a magnitude one higher: -4149.87
    // cuts to -4150.
    if (d.negative && !s.fraction.empty()) increment(s.whole);
    return toDouble(d.negative, s.whole, k);
}

// The magnitude in at most `precision` digits: fixed form for decimal
// exponents from -4 to precision - 1, else exponent form with at least two
// exponent digits, as the classic conversions print.
QString magnitudeText(const DecimalForm &d, int precision, bool zeroBeforePoint)
{
    if (d.isZero()) return QStringLiteral("0");
    std::string out;
    // Exponent form puts the first digit before the point and pads the exponent to two digits:
    // 0.000015 gives "1.5E-05", 1e7 as a single "1E+07".
    if (d.exponent < -4 || d.exponent >= precision) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += '.' + d.digits.substr(1);
        std::string e = std::to_string(std::abs(d.exponent));
        if (e.size() < 2) e.insert(0, "0");
        out += (d.exponent < 0 ? "E-" : "E+") + e;
    } else {
        const Split s = split(d, 0);
        // zeroBeforePoint chooses between "0.5" and ".5"; plain passes true, signReserving false.
        out = s.whole.empty() ? (zeroBeforePoint ? "0" : "") : s.whole;
        if (!s.fraction.empty()) out += '.' + s.fraction;
    }
    return QString::fromLatin1(out);
}

QString signReserving(double v, int precision)
{
    if (!std::isfinite(v)) {
        const QString t = nonFiniteText(v);
        // A non-finite text gets the same leading blank as a positive number unless it already
        // starts with "-".
        return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
    }
    const DecimalForm d = decimalForm(v, precision);
    return (d.negative ? QLatin1Char('-') : QLatin1Char(' ')) + magnitudeText(d, precision, false);
}

QString plain(double v, int precision)
{
    if (!std::isfinite(v)) return nonFiniteText(v);
    const DecimalForm d = decimalForm(v, precision);
    return (d.negative ? QStringLiteral("-") : QString()) + magnitudeText(d, precision, true);
}

// Where a number starts and ends in a text, and its value.
struct NumberScan {
    bool found = false;
    bool overflow = false;
    // end is the index just past the number, exponent included, and stays 0 when found is false.
    int end = 0;
    double value = 0.0;
};

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

NumberScan scanNumber(const QString &text, int from)
{
    NumberScan scan;
    const int n = static_cast<int>(text.size());
    int i = from;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    std::string whole;
    std::string fraction;
    for (; i < n && isAsciiDigit(text[i]); ++i) whole += static_cast<char>(text[i].unicode());
    if (i < n && text[i] == QLatin1Char('.'))
        for (++i; i < n && isAsciiDigit(text[i]); ++i) fraction += static_cast<char>(text[i].unicode());
    // A sign alone or a lone "." is no number: "5." and ".5" are numbers, "." and "-" are not.
    if (whole.empty() && fraction.empty()) return scan;

    // Large enough to overflow any double, small enough not to overflow int.
    constexpr int ExponentCap = 1000000;
    int exponent = 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        int j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            negativeExponent = text[j++] == QLatin1Char('-');
        // An "e" with no digit after it, as in "1e" or "2E+x", is not part of the number: i stays
        // at the letter.
        if (j < n && isAsciiDigit(text[j])) {
            for (; j < n && isAsciiDigit(text[j]); ++j)
                exponent = std::min(exponent * 10 + (text[j].unicode() - '0'), ExponentCap);
            if (negativeExponent) exponent = -exponent;
            i = j;
        }
    }
    scan.found = true;
    scan.end = i;

    // The pieces are rebuilt as "W.FeX", which from_chars reads with "." as the point whatever the
    // locale: ".5" becomes "0.5e0".
    const std::string normal = (whole.empty() ? "0" : whole) + '.' + (fraction.empty() ? "0" : fraction) +
                               'e' + std::to_string(exponent);
    double v = 0.0;
    const auto res = std::from_chars(normal.data(), normal.data() + normal.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        const size_t firstWhole = whole.find_first_not_of('0');
        const size_t firstFraction = fraction.find_first_not_of('0');
        // order is the decimal exponent of the first nonzero digit: above 0 the number is too
        // large and reads as the largest double, otherwise too small and reads as 0. "1e400" has
        // order 400.
        long order = firstWhole != std::string::npos
                         ? static_cast<long>(whole.size() - firstWhole) - 1
                         : -static_cast<long>(firstFraction == std::string::npos ? 0 : firstFraction + 1);
        order += exponent;
        scan.overflow = order > 0;
        v = scan.overflow ? std::numeric_limits<double>::max() : 0.0;
    }
    // A negative zero or a negative underflow comes back as plain 0.
    scan.value = negative && v != 0.0 ? -v : v;
    return scan;
}

int skipBlanksAndTabs(const QString &text, int i)
{
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    return i;
}

template <typename T>
std::optional<T> tryWhole(double v)
{
    if (!std::isfinite(v)) return std::nullopt;
    // The range check is made on the rounded value: 32767.4 fits a 16-bit field, while 32767.5
    // rounds to 32768 and does not.
    const double r = roundHalfEven(v);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(r);
}

}  // namespace

QString strSingle(float v)
{
    return signReserving(v, SingleDigits);
}
QString strDouble(double v)
{
    return signReserving(v, DoubleDigits);
}

QString strWhole(qint64 v)
{
    // Non-negative values get the leading blank of the sign-reserving form: " 5", "-5".
    return v < 0 ? QString::number(v) : QLatin1Char(' ') + QString::number(v);
}

QString plainSingle(float v)
{
    return plain(v, SingleDigits);
}
QString plainDouble(double v)
{
    return plain(v, DoubleDigits);
}

double roundTo(double v, int k)
{
    return std::isfinite(v) ? roundDecimal(decimalForm(v, DoubleDigits), k) : v;
}

double roundSingleTo(float v, int k)
{
    return std::isfinite(v) ? roundDecimal(decimalForm(v, SingleDigits), k) : v;
}

double cutTo(double v, int k)
{
    return std::isfinite(v) ? cutDecimal(decimalForm(v, DoubleDigits), k) : v;
}

double cutSingleTo(float v, int k)
{
    return std::isfinite(v) ? cutDecimal(decimalForm(v, SingleDigits), k) : v;
}

double wholePart(double v)
{
    return cutTo(v, 0);
}
double wholePartSingle(float v)
{
    return cutSingleTo(v, 0);
}
double ceilish(double x)
{
    // 2.0005 becomes 2.9995 and stays 2; 2.001 becomes 3.0 and gives 3.
    return wholePart(x + 0.999);
}

double lenientValue(const QString &text)
{
    const NumberScan scan = scanNumber(text, skipBlanksAndTabs(text, 0));
    // An overflowing number still comes back as the largest double of its sign here; only
    // checkedLenientValue throws.
    return scan.found ? scan.value : 0.0;
}

double checkedLenientValue(const QString &text)
{
    const NumberScan scan = scanNumber(text, skipBlanksAndTabs(text, 0));
    // Only overflow throws; an underflow reads as 0.
    if (scan.overflow) throw RunTimeError(err::Overflow);
    return scan.found ? scan.value : 0.0;
}

bool isNumberText(const QString &text)
{
    const NumberScan scan = scanNumber(text, skipBlanksAndTabs(text, 0));
    // Only blanks and tabs may follow the number: "12 " is a number text, "12abc" is not.
    return scan.found && skipBlanksAndTabs(text, scan.end) == text.size();
}

double roundHalfEven(double v)
{
    if (!std::isfinite(v)) return v;
    const double below = std::floor(v);
    const double rest = v - below;
    if (rest > 0.5) return below + 1.0;
    if (rest < 0.5) return below;
    // An exact half goes to the even neighbour; fmod keeps the sign, so a below of -3 gives -1 and
    // counts as odd: -2.5 becomes -2.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::optional<qint16> tryWhole16(double v)
{
    return tryWhole<qint16>(v);
}
std::optional<qint32> tryWhole32(double v)
{
    return tryWhole<qint32>(v);
}

qint16 toWhole16(double v)
{
    const auto r = tryWhole16(v);
    if (!r) throw RunTimeError(err::Overflow);
    return *r;
}

qint32 toWhole32(double v)
{
    const auto r = tryWhole32(v);
    if (!r) throw RunTimeError(err::Overflow);
    return *r;
}

std::optional<qint64> tryTruncWhole64(double v)
{
    if (!std::isfinite(v)) return std::nullopt;
    const double t = std::trunc(v);
    // 2^63 is exactly representable; the largest qint64 is not.
    constexpr double limit = 9223372036854775808.0;
    // -2^63 is the smallest qint64 and is accepted; 2^63 itself is one past the largest.
    if (t < -limit || t >= limit) return std::nullopt;
    return static_cast<qint64>(t);
}

qint64 truncWhole64(double v)
{
    const auto r = tryTruncWhole64(v);
    if (!r) throw RunTimeError(err::Overflow);
    return *r;
}

float toSingle(double v)
{
    // Infinities fail the range test as well; values too small for a single are not checked and
    // reach zero or a subnormal through the cast.
    if (std::isnan(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        throw RunTimeError(err::Overflow);
    return static_cast<float>(v);
}

}  // namespace numtext
