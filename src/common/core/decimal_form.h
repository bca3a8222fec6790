#pragma once
// The decimal form of a value, its 7 or 15 significant digits, that number
// text, format patterns and rounding all work on instead of the binary value:
// a single 52.8 is 52.8 here, never 52.79999, so cutting and rounding give
// what a person reading the number expects. Used by number_text.cpp,
// number_format.cpp and decimal_sums.cpp only.

#include <QString>

#include <string>

namespace numtext::detail {

constexpr int SingleDigits = 7;
constexpr int DoubleDigits = 15;
// A shift by more places than this moves every digit of any double past the
// point, so larger shifts change nothing; the limit keeps digit strings short.
constexpr int MaxShift = 400;

// A finite value as value = d1.d2d3... x 10^exponent; no digits means zero.
// The digits carry no leading or trailing zeros.
struct DecimalForm {
    bool negative = false;
    std::string digits;
    int exponent = 0;
    bool isZero() const { return digits.empty(); }
};

DecimalForm decimalForm(double v, int significant);

// The magnitude times 10^shift as whole digits (no leading zeros) and
// fraction digits (no trailing zeros).
struct Split {
    std::string whole;
    std::string fraction;
};
Split split(const DecimalForm &d, int shift);

// Adds one to a string of decimal digits ("" counts as 0).
void increment(std::string &whole);
// -1, 0 or 1 as the fraction digits are below, at or above one half.
int compareWithHalf(const std::string &fraction);
// whole x 10^-shift as the nearest double.
double toDouble(bool negative, const std::string &whole, int shift);

// "NaN", "Inf" or "-Inf".
QString nonFiniteText(double v);

}  // namespace numtext::detail
