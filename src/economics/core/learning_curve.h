#pragma once
// The learning curve y = K * x^b shared by the learning-curve windows: the
// program-wide values the methods hand to the graphs, and the two-point
// method that computes b and K from two observed points.

#include <QtGlobal>

#include <array>

namespace lc {

// Rows 1 to 100 of the regression's points are used; row 0 never is.
constexpr int MaxRows = 100;
constexpr int RowsPerPage = 10;

struct LearningCurve {
    double LCExponent = 0.0;     // b
    double LCCoefficient = 0.0;  // K, the minutes of cycle 1
    double LCCycleAxisMax = 0.0;
    float LCTimeAxisMax = 0.0f;
    qint16 LCPointCount = 0;
    std::array<double, MaxRows + 1> LCCycles{};
    std::array<double, MaxRows + 1> LCTimes{};
};

// The one set of learning-curve values of the running program.
LearningCurve &learningCurve();

// The boxes of the two-point window, as read by the lenient conversion.
struct TwoPointInput {
    double firstCycle = 0.0;   // N1
    double firstTime = 0.0;    // T1
    double secondCycle = 0.0;  // N2, before rounding
    double secondTime = 0.0;   // T2
    double cycleAxis = 0.0;    // X, the graph's x-axis scale
};

// The checks in the order they are made; the first that fails refuses the
// calculation and changes nothing.
enum class TwoPointCheck {
    Accepted,
    SecondCycleOutOfRange,  // N2 does not fit a 16-bit whole number
    CycleTimeOverRange,     // T1 > 100
    NotAboveZero,           // N2 x T2 = 0, or a point not above zero
    ScaleOutOfRange,        // X outside 10 to 10000
    SameCycleNumbers,       // N1 = N2 leaves the exponent undefined
    CurveOutOfRange,        // b or K beyond what a number can hold
};

struct TwoPointCurve {
    TwoPointCheck check = TwoPointCheck::Accepted;
    double exponent = 0.0;     // b, rounded to four decimals
    double coefficient = 0.0;  // K, rounded to two decimals
};

// "Calculate L.C.": rounds N2 into numCycles (halves to even) and, when every
// check passes, stores b, K and X in the curve for the graph.
TwoPointCurve calculateTwoPoint(const TwoPointInput &input, qint16 &numCycles, LearningCurve &curve);

}  // namespace lc
