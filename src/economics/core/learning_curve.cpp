// The program-wide learning-curve values and the two-point method.
#include "economics/core/learning_curve.h"

#include <optional>

#include "common/core/number_text.h"
#include "economics/core/learning_curve_arithmetic.h"

namespace lc {

LearningCurve &learningCurve()
{
    // A function-local static, built on the first call and then the same object for every caller.
    static LearningCurve curve;
    return curve;
}

namespace {

constexpr double MaxFirstTime = 100.0;
constexpr double MinScale = 10.0;
constexpr double MaxScale = 10000.0;

TwoPointCurve curveRefused(TwoPointCheck check)
{
    TwoPointCurve result;
    result.check = check;
    return result;
}

}  // namespace

TwoPointCurve calculateTwoPoint(const TwoPointInput &in, qint16 &numCycles, LearningCurve &curve)
{
    const std::optional<qint16> n2 = numtext::tryWhole16(in.secondCycle);
    // A refusal here leaves numCycles untouched; every later refusal finds it already set to the
    // rounded N2.
    if (!n2) return curveRefused(TwoPointCheck::SecondCycleOutOfRange);
    numCycles = *n2;
    const double N1 = in.firstCycle;
    const double T1 = in.firstTime;
    const double N2 = numCycles;
    const double T2 = in.secondTime;
    const double X = in.cycleAxis;

    if (T1 > MaxFirstTime) return curveRefused(TwoPointCheck::CycleTimeOverRange);
    // This runs before the scale check, so a zero second point reports NotAboveZero even when X is
    // also out of range.
    if (N2 * T2 == 0.0) return curveRefused(TwoPointCheck::NotAboveZero);
    if (X < MinScale || X > MaxScale) return curveRefused(TwoPointCheck::ScaleOutOfRange);
    if (!(T1 > 0.0 && T2 > 0.0 && N1 > 0.0 && N2 > 0.0)) return curveRefused(TwoPointCheck::NotAboveZero);
    if (N1 == N2) return curveRefused(TwoPointCheck::SameCycleNumbers);

    TwoPointCurve result;
    try {
        using namespace checked;
        // Example: N1 = 1, T1 = 10, N2 = 2, T2 = 8 gives (2.3026 - 2.0794) / (0 - 0.6931) =
        // -0.3219, and K = 10 / 1^b = 10.
        const double raw = quotient(ln(T1) - ln(T2), ln(N1) - ln(N2));
        result.exponent = numtext::roundTo(raw, 4);
        // K comes from the rounded b, so it matches the exponent that is shown.
        result.coefficient = numtext::roundTo(quotient(T1, power(N1, result.exponent)), 2);
        // Only a range check: the product is discarded, but a K too large to scale by 100 refuses
        // the curve.
        finite(product(result.coefficient, 100.0));
    } catch (const RunTimeError &) {
        return curveRefused(TwoPointCheck::CurveOutOfRange);
    }
    // The curve changes only when every check and the arithmetic have passed.
    curve.LCExponent = result.exponent;
    curve.LCCoefficient = result.coefficient;
    curve.LCCycleAxisMax = X;
    return result;
}

}  // namespace lc
