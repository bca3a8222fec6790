#pragma once
// Break-even of two methods of making one product: from each method's fixed
// implementation cost, labour cost, material cost and production rate, the
// quantity at which both total costs are equal (or why there is none), the
// result text of the message panel and the graph that centres the result.

#include <QString>
#include <QStringList>

#include "economics/core/break_even_graph.h"

namespace breakEven {

// One method's column of the data table.
struct MethodCosts {
    double fixedCost = 0;       // F, dollars
    double labourCost = 0;      // L, dollars per hour
    double materialCost = 0;    // M, dollars per unit
    double productionRate = 0;  // R, units per hour
};

// The four rows of a column as typed (fixed, labour, material, rate); text
// that is not a number counts as 0, a missing row too.
MethodCosts methodFromTexts(const QStringList &rows);

enum class Refusal {
    None,
    ProductionRate,  // a rate not above zero
    TooLarge,        // a value of the calculation beyond the number range
};

enum class Outcome {
    SameSlopes,
    Method1AlwaysBetter,
    Method2AlwaysBetter,
    BreakEven,
};

struct Analysis {
    Refusal refusal = Refusal::None;
    Outcome outcome = Outcome::SameSlopes;
    double slope1 = 0;  // variable cost per unit of each method
    double slope2 = 0;
    double costAt100[2] = {0, 0};  // CostAt100
    float breakEvenQuantity = 0;   // BreakEvenQuantity: the centre quantity
    double centreCost = 0;         // C
    QString panelText;
    Graph graph;
};

// The whole calculation. A refusal leaves everything else at its default:
// the window then changes nothing.
Analysis analyse(const MethodCosts &method1, const MethodCosts &method2);

}  // namespace breakEven
