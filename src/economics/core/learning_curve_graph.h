#pragma once
// The learning-curve graphs: the tidy height of the time axis, the plot in
// twips (axis labels, observed points, the curve in 100 segments), the
// standard time in use and the cycles and working time needed to reach it.
// The two-point and the regression graph differ only where GraphKind says.

#include <QLine>
#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

#include "economics/core/learning_curve.h"

namespace lc {

enum class GraphKind { TwoPoint, Regression };

// What a graph window keeps from one opening to the next: the standard time
// as last typed and as in use, the curve's time at cycle 10000, the cycles
// required, and (regression graph) whether a typed standard time was ever
// accepted. The window holds it; the engine reads and updates it.
struct GraphMemory {
    double sttime = 0.0;
    double lowtime = 0.0;
    float TiLit = 0.0f;
    double stCycle = 0.0;
    qint16 iFlag = 0;
};

// Plot geometry in twips.
constexpr int AxisX = 1320;       // the y axis
constexpr int AxisY = 3000;       // the x axis
constexpr int PlotTop = 600;      // the time axis maximum
constexpr int PlotHeight = 2400;  // from the x axis to the maximum
constexpr int PlotWidth = 4000;
constexpr float TimeAxisCap = 1000.0f;
constexpr int CurveSegments = 100;

// The next tidy value above v (minutes): 101.42 -> 150, 9.9 -> 11.9,
// 12345 -> 100000. RunTimeError(6) when it is beyond a single.
float tidyAxisMax(float v);

// The time at cycle c on the curve as a y position: 3000 - Int(2400 t / Ymax).
int timeToY(double t, float timeAxisMax);

// What an opening drew and filled, in order; an optional left empty was
// not reached because the opening failed before it (error).
struct GraphOpening {
    int error = 0;
    std::optional<double> cycleAxis;     // X made even
    double halfCycleAxis = 0.0;          // X / 2, the middle tick's label
    std::optional<float> timeAxis;       // Ymax tidied and capped
    float halfTimeAxis = 0.0f;           // Ymax / 2, the middle grid line's label
    bool axisCapped = false;             // the curve starts too high to draw
    QList<QPoint> points;                // observed points (regression)
    QList<QLine> segments;               // the curve
    std::optional<double> standardTime;  // for the box, rounded or cut to two decimals
    std::optional<double> cycles;
    std::optional<double> minutes;
    std::optional<double> hours;
};

// Draws the curve held in `curve` and answers for the standard time in use.
// The two-point graph takes `typedStandardTime` (its method window's box)
// when it has none of its own. Updates the x and y axis maxima and the
// graph's memory as it goes.
GraphOpening openGraph(GraphKind kind, LearningCurve &curve, GraphMemory &memory, double typedStandardTime);

enum class EntryCheck { Accepted, AboveLimit, CannotBeAchieved };

struct StandardTimeAnswer {
    EntryCheck check = EntryCheck::Accepted;
    int error = 0;  // a run-time error that ended the answer part-way
    std::optional<double> cycles;
    std::optional<double> minutes;
    std::optional<double> hours;
};

// A standard time typed in the graph window: cut to two decimals and kept
// even when refused; too high (above the axis, or row 1's time) or below
// what the curve reaches by cycle 10000 is refused.
StandardTimeAnswer enterStandardTime(GraphKind kind, const LearningCurve &curve, GraphMemory &memory,
                                     double typed);

// The equation y = K x^b as the graph writes it, with the places of its
// labels in twips.
struct EquationLabels {
    QString coefficient;
    QString exponent;
    int coefficientLeft = 0;
    int coefficientWidth = 0;
    int xLeft = 0;
    int exponentLeft = 0;
};
EquationLabels equationLabels(GraphKind kind, const LearningCurve &curve);

}  // namespace lc
