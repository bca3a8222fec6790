#pragma once
// The regression method: the least-squares fit of y = K * x^b to the
// leading points of rows 1 to 100, on the logarithms of both.

#include "economics/core/learning_curve.h"

namespace lc {

// New: every row without a point (cycle 0, time 0).
void clearPoints(LearningCurve &curve);

// Leading rows that the regression fits: up to the first row whose cycle
// number is below 1 or whose time is not above zero.
int regressionPointCount(const LearningCurve &curve);
// Leading rows that Save writes: up to the first row whose cycle number or
// time is not above zero (a cycle number between 0 and 1 counts here).
int savedPointCount(const LearningCurve &curve);

struct RegressionResult {
    int error = 0;     // the run-time error that ended the fit, or 0
    int rowCount = 0;  // the leading points found; 0: no data, nothing fitted
    bool fitted = false;
};

// "&Regression": counts the points and notes the largest time as the time
// axis, then fits b and K and hands over the x scale (1.5 times the largest
// cycle number) and the point count. A fit that fails part-way (one point,
// or every point on one cycle number: division by zero) keeps what was
// stored before the failure.
RegressionResult fitRegression(LearningCurve &curve);

}  // namespace lc
