// The learning-curve graphs' axis scaling, plot coordinates and the cycles
// and working time needed to reach a standard time.
#include "economics/core/learning_curve_graph.h"

#include <cmath>

#include "common/core/number_text.h"
#include "economics/core/learning_curve_arithmetic.h"

namespace lc {

using numtext::cutTo;
using numtext::roundTo;
using numtext::wholePart;

namespace {

constexpr double MaxCycleOfCurve = 10000.0;  // the cycle whose time is the lowest reachable
// Equation label layout in twips: each character of the coefficient text counts as 110 wide, and
// the x and the exponent are placed after that width.
constexpr int LabelCharacterWidth = 110;
constexpr int CoefficientLeft = 3120;
constexpr int XAfterCoefficient = 3220;
constexpr int ExponentAfterX = 135;

// The cycle number at which the curve comes down (or up) to `time`.
double cycleReaching(double time, double K, double b)
{
    using namespace checked;
    // Solves time = K * N^b for N. Example: K = 10, b = -0.3219, time = 5 gives exp(-0.6931 /
    // -0.3219) = 8.61; b = 0 throws DivisionByZero.
    return exp(quotient(ln(quotient(time, K)), b));
}

// The curve's minutes from cycle 1 to cycle N: its integral from 0.5 to N + 0.5.
double minutesUpTo(double N, double K, double b)
{
    using namespace checked;
    const double p = b + 1.0;
    // The integral of K x^b is K x^(b+1) / (b+1), so b = -1 throws DivisionByZero. Example: K =
    // 10, b = 0, N = 3 gives 10 * (3.5 - 0.5) = 30 minutes.
    return quotient(product(K, power(N + 0.5, p) - power(0.5, p)), p);
}

// The hours of T minutes, rounded to three decimals.
double hoursOf(double minutes)
{
    return roundTo(minutes / 60.0, 3);
}

}  // namespace

float tidyAxisMax(float v)
{
    double tidy;
    if (v < 0.6f) {
        // Example: 0.53 is cut to 0.5, giving 0.7.
        tidy = numtext::cutSingleTo(v, 1) + 0.2;
    } else if (v < 10.0f) {
        tidy = numtext::cutSingleTo(v, 1) + 1.0;
        // A result with a fraction goes up one more: 4.25 -> 5.2 -> 6.2, while 4.0 -> 5.0 stays.
        if (tidy != std::floor(tidy)) tidy += 1.0;
    } else if (v < 100.0f) {
        // Each band goes up to the next multiple of its step, even from an exact multiple: 30 ->
        // 40, 250 -> 300.
        tidy = (wholePart(v / 10.0) + 1.0) * 10.0;
    } else if (v < 400.0f) {
        tidy = (wholePart(v / 50.0) + 1.0) * 50.0;
    } else if (v < 1000.0f) {
        tidy = (wholePart(v / 100.0) + 1.0) * 100.0;
    } else if (v <= 9999.9f) {
        tidy = (wholePart(v / 1000.0) + 1.0) * 1000.0;
    } else {
        // The next power of ten above the whole part; at most 39 steps for a
        // single, and the loop ends at infinity for anything larger.
        const double whole = std::floor(v);
        tidy = 1.0;
        while (tidy <= whole) tidy *= 10.0;
    }
    return numtext::toSingle(tidy);
}

int timeToY(double t, float timeAxisMax)
{
    using namespace checked;
    // Example: t = 5, Ymax = 10 gives 3000 - 1200 = 1800, halfway up the plot; Ymax = 0 throws
    // DivisionByZero.
    return twipPosition(AxisY - wholePart(quotient(product(PlotHeight, t), timeAxisMax)));
}

GraphOpening openGraph(GraphKind kind, LearningCurve &curve, GraphMemory &memory, double typedStandardTime)
{
    using namespace checked;
    GraphOpening out;
    const double K = curve.LCCoefficient;
    const double b = curve.LCExponent;
    try {
        double X = curve.LCCycleAxisMax;
        // An X that is not even goes up by 1 and is stored back: 15 -> 16, 10.5 -> 11.5.
        if (wholePart(X / 2.0) * 2.0 != X) {
            X = finite(X + 1.0);
            curve.LCCycleAxisMax = X;
        }
        out.cycleAxis = X;
        out.halfCycleAxis = X / 2.0;

        // Twips per cycle: X = 16 gives 250, so seg below is Int(3750 / 100) = 37; X above 4000
        // would give 0, so it is kept at 1.
        double dx = wholePart(quotient(PlotWidth, X));
        if (dx == 0.0) dx = 1.0;
        const int seg = twipPosition(wholePart((PlotWidth - dx) / 100.0));

        // The two-point graph scales to K, the time of cycle 1; the regression graph scales to the
        // largest observed time noted by the fit.
        float Ymax = kind == GraphKind::TwoPoint ? numtext::toSingle(cutTo(K, 2)) : curve.LCTimeAxisMax;
        Ymax = tidyAxisMax(Ymax);
        if (Ymax > TimeAxisCap) {
            out.axisCapped = true;
            Ymax = TimeAxisCap;
        }
        // Stored back, so enterStandardTime's two-point limit is this tidied and capped value.
        curve.LCTimeAxisMax = Ymax;
        out.timeAxis = Ymax;
        out.halfTimeAxis = Ymax / 2.0f;

        int x0 = twipPosition(AxisX + dx);
        int y0 = timeToY(K, Ymax);

        if (kind == GraphKind::Regression) {
            if (curve.LCPointCount > MaxRows) throw RunTimeError(err::SubscriptOutOfRange);
            // lowtime starts at row 1's time and falls only to times of drawn points; a point
            // above the plot top (y < 600) is skipped.
            memory.lowtime = curve.LCTimes[1];
            for (int i = 1; i <= curve.LCPointCount; ++i) {
                const double t = curve.LCTimes[i];
                const int y = timeToY(t, Ymax);
                if (y < PlotTop) continue;
                out.points << QPoint(twipPosition(AxisX + product(curve.LCCycles[i], dx)), y);
                if (t < memory.lowtime) memory.lowtime = t;
            }
        }

        for (int k = 1; k <= CurveSegments; ++k) {
            const int x1 = twipPosition(double(x0) + seg);
            // c steps evenly from just past cycle 1 to X at k = 100, while x moves seg twips per
            // step.
            const double c = 1.0 + k * (X - 1.0) / CurveSegments;
            const int y1 = timeToY(product(K, power(c, b)), Ymax);
            // A segment starting above the plot top is left out, but x0 and y0 still move on, so
            // later segments join up.
            if (y0 >= PlotTop) out.segments << QLine(x0, y0, x1, y1);
            x0 = x1;
            y0 = y1;
        }

        if (kind == GraphKind::TwoPoint) {
            if (memory.lowtime == 0.0) memory.lowtime = typedStandardTime;
        } else if (memory.iFlag > 0 && memory.sttime > 0.0) {
            memory.lowtime = memory.sttime;
        }
        // The time at cycle 10000; the two-point graph raises a lower lowtime to it.
        memory.TiLit = numtext::toSingle(product(K, power(MaxCycleOfCurve, b)));
        if (kind == GraphKind::TwoPoint && memory.lowtime < memory.TiLit) memory.lowtime = memory.TiLit;
        out.standardTime =
            kind == GraphKind::TwoPoint ? roundTo(memory.lowtime, 2) : cutTo(memory.lowtime, 2);

        const double r = cycleReaching(memory.lowtime, K, b);
        // Two-point rounds r up unless its fraction is below 0.01 (8.005 -> 8, 8.61 -> 9) and must
        // fit qint16; regression takes Int(r) + 1, so 8.0 -> 9.
        memory.stCycle = kind == GraphKind::TwoPoint ? numtext::toWhole16(wholePart(r + 0.99))
                                                     : finite(wholePart(r) + 1.0);
        out.cycles = memory.stCycle;

        const double T = minutesUpTo(memory.stCycle, K, b);
        out.minutes = kind == GraphKind::TwoPoint ? roundTo(T, 3) : cutTo(T, 3);
        // Hours come from the unrounded minutes, not from the rounded or cut figure shown.
        out.hours = hoursOf(T);
    } catch (const RunTimeError &e) {
        out.error = e.number();
    }
    return out;
}

StandardTimeAnswer enterStandardTime(GraphKind kind, const LearningCurve &curve, GraphMemory &memory,
                                     double typed)
{
    StandardTimeAnswer answer;
    // sttime keeps the typed value even when the entry is refused; a regression opening uses it
    // only once iFlag is set.
    memory.sttime = typed;
    memory.lowtime = cutTo(typed, 2);

    const double limit = kind == GraphKind::TwoPoint ? double(curve.LCTimeAxisMax) : curve.LCTimes[1];
    if (memory.lowtime > limit) {
        answer.check = EntryCheck::AboveLimit;
        return answer;
    }
    // For a two-point curve with b >= 0 the time never falls, so the cycle-10000 floor does not
    // apply.
    const bool floorApplies = kind == GraphKind::Regression || curve.LCExponent < 0.0;
    if (floorApplies && memory.lowtime < memory.TiLit) {
        answer.check = EntryCheck::CannotBeAchieved;
        return answer;
    }

    const double K = curve.LCCoefficient;
    const double b = curve.LCExponent;
    try {
        // Nearest whole cycle, unlike openGraph, which rounds up: 8.61 -> 9, 8.4 -> 8.
        const double nearest = wholePart(cycleReaching(memory.lowtime, K, b) + 0.5);
        memory.stCycle =
            kind == GraphKind::TwoPoint ? double(numtext::toWhole16(nearest)) : checked::finite(nearest);
        answer.cycles = memory.stCycle;
        const double T = minutesUpTo(memory.stCycle, K, b);
        answer.minutes = cutTo(T, 3);
        answer.hours = hoursOf(T);
        // Only an answered regression entry sets iFlag.
        if (kind == GraphKind::Regression) memory.iFlag = 1;
    } catch (const RunTimeError &e) {
        answer.error = e.number();
    }
    return answer;
}

EquationLabels equationLabels(GraphKind kind, const LearningCurve &curve)
{
    EquationLabels labels;
    const bool cut = kind == GraphKind::Regression;
    // Two-point values are already rounded by calculateTwoPoint and are shown as stored.
    labels.coefficient = numtext::plainDouble(cut ? cutTo(curve.LCCoefficient, 4) : curve.LCCoefficient);
    labels.exponent = numtext::plainDouble(cut ? cutTo(curve.LCExponent, 4) : curve.LCExponent);
    // Example: a 5-character coefficient is 550 wide, which puts x at 3770 and the exponent at
    // 3905.
    const int width = LabelCharacterWidth * int(labels.coefficient.size());
    labels.coefficientLeft = CoefficientLeft;
    labels.coefficientWidth = width;
    labels.xLeft = XAfterCoefficient + width;
    labels.exponentLeft = labels.xLeft + ExponentAfterX;
    return labels;
}

}  // namespace lc
