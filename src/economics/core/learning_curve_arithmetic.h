#pragma once
// Arithmetic of the learning-curve formulas that fails the way a command
// must report it: a division by zero, a logarithm of a value not above zero,
// a result beyond the double range or a drawing position beyond a 32-bit
// whole number throw RunTimeError with the catalogue number, so the caller
// ends the command there instead of carrying an infinity or NaN on.

#include <cmath>

#include "common/core/number_text.h"
#include "common/core/run_time_error.h"

namespace lc::checked {

inline double finite(double v)
{
    if (!std::isfinite(v)) throw RunTimeError(err::Overflow);
    return v;
}

inline double quotient(double dividend, double divisor)
{
    if (divisor == 0.0) throw RunTimeError(err::DivisionByZero);
    return finite(dividend / divisor);
}

inline double product(double a, double b)
{
    return finite(a * b);
}

inline double ln(double v)
{
    if (!(v > 0.0)) throw RunTimeError(err::InvalidCall);
    return std::log(v);
}

inline double exp(double v)
{
    return finite(std::exp(v));
}

// base ^ exponent; a negative base with a fractional exponent and zero to a
// negative power have no value.
inline double power(double base, double exponent)
{
    if (base < 0.0 && exponent != std::floor(exponent)) throw RunTimeError(err::InvalidCall);
    if (base == 0.0 && exponent < 0.0) throw RunTimeError(err::DivisionByZero);
    return finite(std::pow(base, exponent));
}

// A position on the window in twips.
inline int twipPosition(double v)
{
    return numtext::toWhole32(v);
}

}  // namespace lc::checked
