#pragma once
// How the anthropometry tables show a length or a weight. Every table holds
// whole millimetres (and kilograms); English units show the inch (pound)
// value cut to its "0.0" text, and a label shows that text read back as a
// number with a place for the sign, so 57.0 shows as " 57". Each call starts
// again from the stored millimetres, so switching units never compounds.

#include <QString>

namespace anthro {

// The window's unit flag: 0 English, 1 Metric.
enum class UnitSystem { English = 0, Metric = 1 };

constexpr double MillimetresPerInch = 25.4;
constexpr double PoundsPerKilogram = 2.2;

// " inches" or " millimeters", with the leading blank.
QString unitSuffix(UnitSystem unit);

// What a table member holds after a call: the whole millimetres in Metric,
// the inch value as "0.0" text in English.
QString lengthMember(int millimetres, UnitSystem unit);
// The same for a weight limit: the kilograms as stored in Metric, the
// pounds as "0.0" text in English.
QString weightMember(double kilograms, UnitSystem unit);

// The sign-reserving text of a member, read back as a number first.
QString signedText(const QString &member);

}  // namespace anthro
