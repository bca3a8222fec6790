#pragma once
// A learning curve holding the given (cycle, time) points from row 1 on.

#include <QList>
#include <utility>

#include "economics/core/learning_curve.h"

inline lc::LearningCurve withPoints(const QList<std::pair<double, double>> &points)
{
    lc::LearningCurve curve;
    for (int i = 0; i < points.size(); ++i) {
        curve.LCCycles[i + 1] = points[i].first;
        curve.LCTimes[i + 1] = points[i].second;
    }
    return curve;
}
