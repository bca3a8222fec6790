// The least-squares fit of the regression method.
#include "economics/core/learning_curve_regression.h"

#include "common/core/number_text.h"
#include "economics/core/learning_curve_arithmetic.h"

namespace lc {

void clearPoints(LearningCurve &curve)
{
    // The fill covers row 0 as well.
    curve.LCCycles.fill(0.0);
    curve.LCTimes.fill(0.0);
}

int regressionPointCount(const LearningCurve &curve)
{
    int n = 0;
    for (int i = 1; i <= MaxRows; ++i) {
        // Example: cycles 1, 2, 0.5 with positive times give 2, because 0.5 stops this count,
        // though savedPointCount takes row 3.
        if (curve.LCCycles[i] < 1.0 || !(curve.LCTimes[i] > 0.0)) break;
        n = i;
    }
    return n;
}

int savedPointCount(const LearningCurve &curve)
{
    int n = 0;
    for (int i = 1; i <= MaxRows; ++i) {
        if (!(curve.LCTimes[i] > 0.0) || !(curve.LCCycles[i] > 0.0)) break;
        n = i;
    }
    return n;
}

RegressionResult fitRegression(LearningCurve &curve)
{
    using namespace checked;
    RegressionResult result;
    try {
        // Reset before counting, so no points leave the axis at 0 while the earlier b and K
        // remain.
        curve.LCTimeAxisMax = 0.0f;
        const int n = regressionPointCount(curve);
        for (int i = 1; i <= n; ++i) {
            const float t = numtext::toSingle(curve.LCTimes[i]);
            if (t > curve.LCTimeAxisMax) curve.LCTimeAxisMax = t;
        }
        result.rowCount = n;
        // No points is not an error: rowCount 0, fitted false, error 0.
        if (n == 0) return result;

        double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
        double largestCycle = 1.0;
        bool oneCycleNumber = true;
        for (int i = 1; i <= n; ++i) {
            const double x = ln(curve.LCCycles[i]);
            const double y = ln(curve.LCTimes[i]);
            sx += x;
            sy += y;
            sxx += x * x;
            sxy += x * y;
            if (curve.LCCycles[i] > largestCycle) largestCycle = curve.LCCycles[i];
            if (curve.LCCycles[i] != curve.LCCycles[1]) oneCycleNumber = false;
        }
        // Rounding may leave a tiny remainder where the spread of the cycle
        // numbers is exactly zero; the slope is undefined all the same.
        const double spread = oneCycleNumber ? 0.0 : sxx - sx * sx / n;
        // Least-squares slope on ln x and ln y; a single point gives spread 0 and throws
        // DivisionByZero after LCTimeAxisMax is already set.
        const double b = quotient(sxy - sx * sy / n, spread);
        const double a = (sy - b * sx) / n;
        // a is ln K, the fitted ln time where ln x = 0, at cycle 1.
        const double K = exp(a);
        // Example: a largest cycle of 15 gives Int(22.5) = 22.
        const double axis = numtext::wholePart(product(1.5, largestCycle));

        // Stored only after every step above has succeeded.
        curve.LCExponent = b;
        curve.LCCoefficient = K;
        curve.LCCycleAxisMax = axis;
        curve.LCPointCount = static_cast<qint16>(n);
        result.fitted = true;
    } catch (const RunTimeError &e) {
        result.error = e.number();
    }
    return result;
}

}  // namespace lc
