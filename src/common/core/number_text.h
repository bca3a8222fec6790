#pragma once
// Every number-to-text and text-to-number rule of the toolkit: the
// sign-reserving and plain conversions, the named format patterns, dates,
// the rounding and cutting rules and the lenient conversion of typed text.
// Tools never format a number by hand, so these rules hold everywhere.

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace numtext {

// Sign-reserving conversion: a blank when the value is not negative, else
// "-"; no zero before the point below 1 (" .5", "-.001"); at most 7 (single)
// or 15 (double) significant digits, trailing zeros dropped. Exponent form
// ("1E+07", "1.5E-05") when the decimal exponent is 7 (15) or more, or below
// -4: 0.0001 stays " .0001", 0.00001 becomes " 1E-05".
QString strSingle(float v);
QString strDouble(double v);
QString strWhole(qint64 v);

// Plain conversion: the same digits without the sign blank and with the
// zero before the point ("0.5", "-0.05", "1E+07").
QString plainSingle(float v);
QString plainDouble(double v);

// A number shaped by a pattern of "0" (digit always shown), "#" (digit shown
// when significant), ".", "," (thousands groups), "%" (value times 100),
// "E+0"/"E-0" (exponent form) and literal characters ("$", quoted text,
// "\x"). Rounds half away from zero on the 15-digit decimal form:
// ("##0.00", 9) -> "9.00", ("0.00E+0", 15000) -> "1.50E+4", ("##", 0.3) -> "".
// A value that rounds to zero in the shown digits carries no minus sign.
// An empty pattern gives the plain conversion.
QString format(double v, const QString &pattern);
// The same for a single-precision value, on its 7-digit decimal form, so a
// single holds the value it shows: ("0.00", 0.285f) -> "0.29", where the
// binary value widened to a double would give "0.28".
QString formatSingle(float v, const QString &pattern);

// A date shaped by d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy; other
// characters are copied. Month and day names are English whatever the
// locale: ("mmm d yyyy") -> "Mar 7 2026". An invalid date gives "".
QString formatDate(const QDate &d, const QString &pattern);
// Hours and minutes, both two digits, 24-hour clock: "09:05".
QString formatClock(const QTime &t);

// Int(v * 10^k + 0.5) / 10^k on the decimal form of v (15 digits for a
// double, 7 for a single), Int being the floor: roundTo(-62.83, 0) = -63,
// roundTo(0.285, 2) = 0.29. Non-finite values come back unchanged.
double roundTo(double v, int k);
double roundSingleTo(float v, int k);
// Int(v * 10^k) / 10^k on the decimal form: cutSingleTo(52.8f * 10, 0) = 528,
// cutTo(0.60599, 3) = 0.605, cutTo(0.29, 2) = 0.29.
double cutTo(double v, int k);
double cutSingleTo(float v, int k);
// The largest whole number not above v, on the decimal form: -4149.87 -> -4150.
double wholePart(double v);
double wholePartSingle(float v);
// wholePart(x + 0.999): rounds up unless the fraction is below a thousandth.
double ceilish(double x);

// The number a typed text begins with: blanks and tabs skipped, optional
// sign, digits with an optional "." and fraction, optional exponent; reading
// stops at the first other character. No number gives 0; "." is the decimal
// point whatever the locale. A number beyond the double range gives the
// largest double of its sign.
double lenientValue(const QString &text);
// The same, but a number beyond the double range throws RunTimeError(6).
double checkedLenientValue(const QString &text);
// True when the whole text, blanks around it aside, is one number.
bool isNumberText(const QString &text);

// Whole-number fields: rounded to the nearest, an exact half to the even
// neighbour (2.5 -> 2, 7.5 -> 8); RunTimeError(6) outside the field's range
// or for NaN and infinities.
qint16 toWhole16(double v);
qint32 toWhole32(double v);
// For boxes that must refuse a value rather than fail a command.
std::optional<qint16> tryWhole16(double v);
std::optional<qint32> tryWhole32(double v);
// The whole part toward zero, as a cast would take it, but checked:
// RunTimeError(6) (or nothing) for NaN, infinities and values beyond 64 bits.
// Every float-to-whole conversion that is not a rounding goes through these.
qint64 truncWhole64(double v);
std::optional<qint64> tryTruncWhole64(double v);
// Nearest whole number, an exact half to the even neighbour, as a double.
double roundHalfEven(double v);

// A double stored into a single: RunTimeError(6) beyond the single range.
float toSingle(double v);

}  // namespace numtext
