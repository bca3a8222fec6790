// The break-even calculation: slopes, the case, the quantity and cost at the
// centre of the graph and the message panel's result text.
#include "economics/core/break_even_analysis.h"

#include <cmath>
#include <limits>

#include "common/core/number_text.h"
#include "common/core/run_time_error.h"

namespace breakEven {

namespace {

const QString NewLine = QStringLiteral("\r\n");

// Variable cost per unit: labour per hour divided by units per hour gives labour per unit, plus
// material per unit. For example, L = 20, R = 4 and M = 3 give 20 / 4 + 3 = 8 dollars per unit. It
// is only reached after analyse has refused rates not above zero.
double slopeOf(const MethodCosts &m)
{
    return std::fabs(m.labourCost / m.productionRate + m.materialCost);
}

// Only the three no-crossing outcomes have a text; BreakEven gives an empty string because
// breakEvenText is used for it instead.
QString noBreakEvenText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::SameSlopes:
        return QStringLiteral("There is no break-even point for this case. The slopes are same.");
    case Outcome::Method1AlwaysBetter:
        return QStringLiteral("There is no break-even point for this case. Method #1 is always better.");
    case Outcome::Method2AlwaysBetter:
        return QStringLiteral("There is no break-even point for this case. Method #2 is always better.");
    case Outcome::BreakEven:
        break;
    }
    return QString();
}

// The steeper method has the lower fixed cost whenever lines cross, so it is the cheaper one
// before the crossing.
QString breakEvenText(float quantity, double cost, bool method1Steeper)
{
    return QStringLiteral("The break-even point is at ") + numtext::formatSingle(quantity, "#0.00") +
           QStringLiteral(" units of product with total cost of ") + numtext::format(cost, "$#,##0.00") +
           NewLine +
           (method1Steeper ? QStringLiteral("Method #1 is better up to the break-even point and Method #2 is "
                                            "better afterward.")
                           : QStringLiteral("Method #2 is better up to the break-even point and Method #1 is "
                                            "better afterward."));
}

// Lines cross only when the steeper method starts lower. With s1 = 8, f1 = 100, s2 = 10 and f2 =
// 200, method 1 is both cheaper per unit and cheaper to start, so it is always better. Equal fixed
// costs with different slopes fall through to BreakEven at quantity 0.
Outcome outcomeOf(double s1, double s2, double f1, double f2)
{
    if (s1 == s2) return Outcome::SameSlopes;
    if (s2 > s1 && f2 > f1) return Outcome::Method1AlwaysBetter;
    if (s2 < s1 && f2 < f1) return Outcome::Method2AlwaysBetter;
    return Outcome::BreakEven;
}

// Only the refusal is set, so every other field keeps its default, as callers rely on.
Analysis breakEvenRefused(Refusal why)
{
    Analysis a;
    a.refusal = why;
    return a;
}

}  // namespace

// The row order matches MethodCosts' field order, which the brace list below depends on.
MethodCosts methodFromTexts(const QStringList &rows)
{
    auto value = [&rows](int row) { return row < rows.size() ? numtext::lenientValue(rows[row]) : 0.0; };
    return {value(0), value(1), value(2), value(3)};
}

Analysis analyse(const MethodCosts &method1, const MethodCosts &method2)
{
    // Written as "not above zero" so a NaN rate is refused too.
    if (!(method1.productionRate > 0) || !(method2.productionRate > 0))
        return breakEvenRefused(Refusal::ProductionRate);

    Analysis a;
    const double f1 = method1.fixedCost;
    const double f2 = method2.fixedCost;
    a.slope1 = slopeOf(method1);
    a.slope2 = slopeOf(method2);
    // The total cost at 100 units is checked here and, when the lines do not cross, sets the
    // centre of the graph.
    a.costAt100[0] = 100 * a.slope1 + f1;
    a.costAt100[1] = 100 * a.slope2 + f2;
    if (!std::isfinite(a.costAt100[0]) || !std::isfinite(a.costAt100[1])) return breakEvenRefused(Refusal::TooLarge);

    a.outcome = outcomeOf(a.slope1, a.slope2, f1, f2);
    if (a.outcome == Outcome::BreakEven) {
        // Slopes differ here, so the divisor is not zero.
        const double exact = std::fabs(f1 - f2) / std::fabs(a.slope1 - a.slope2);
        // The negated test also refuses NaN and infinity before the value is narrowed to float.
        if (!(exact <= std::numeric_limits<float>::max())) return breakEvenRefused(Refusal::TooLarge);
        try {
            // Rounding to two decimals keeps the quantity the panel shows; a failed conversion
            // throws and is turned into a refusal.
            a.breakEvenQuantity = numtext::toSingle(numtext::roundTo(exact, 2));
        } catch (const RunTimeError &) {
            return breakEvenRefused(Refusal::TooLarge);
        }
        // Both lines meet here, so method 1's line gives the shared cost. For example, f1 = 100,
        // s1 = 10, f2 = 200 and s2 = 8 give 100 / 2 = 50 units and 50 * 10 + 100 = 600 dollars.
        a.centreCost = static_cast<double>(a.breakEvenQuantity) * a.slope1 + f1;
        a.panelText = breakEvenText(a.breakEvenQuantity, a.centreCost, a.slope1 > a.slope2);
    } else {
        // With no crossing the graph centres on 100 units and the mean of both costs there. For
        // example, 900 and 1200 give 1050.
        a.breakEvenQuantity = 100;
        a.centreCost = (a.costAt100[0] + a.costAt100[1]) / 2;
        a.panelText = noBreakEvenText(a.outcome);
    }
    if (!std::isfinite(a.centreCost)) return breakEvenRefused(Refusal::TooLarge);

    const std::optional<Graph> graph = scaleGraph(a.breakEvenQuantity, a.centreCost);
    if (!graph) return breakEvenRefused(Refusal::TooLarge);
    a.graph = *graph;
    const double fixed[2] = {f1, f2};
    const double slopes[2] = {a.slope1, a.slope2};
    // A line that cannot be scaled is stored as none and the analysis goes on; only an
    // out-of-range coordinate refuses it.
    for (int m = 0; m < 2; ++m) {
        const LinePlacement line = placeCostLine(a.graph, fixed[m], slopes[m]);
        if (line.tooLarge) return breakEvenRefused(Refusal::TooLarge);
        a.graph.lines[m] = line.segment;
    }
    return a;
}

}  // namespace breakEven
