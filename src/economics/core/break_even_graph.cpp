// Axis steps, labels and cost lines of the break-even graph.
#include "economics/core/break_even_graph.h"

#include <cmath>

#include "common/core/number_text.h"

namespace breakEven {

namespace {

constexpr int Divisions = 4;
// Steps above this are labelled in exponent form; a step of exactly this
// value still reads in plain digits.
constexpr double PlainLabelLimit = 10000;

QString labelPattern(double step)
{
    return step > PlainLabelLimit ? QStringLiteral("0.00E+0") : QStringLiteral("#0.00");
}

bool finite(const Segment &s)
{
    return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2);
}

}  // namespace

std::optional<Graph> scaleGraph(float centreQuantity, double centreCost)
{
    Graph graph;
    graph.unitStep = centreQuantity / 2;
    graph.costStep = centreCost / 2;
    for (int i = 1; i <= Divisions; ++i) {
        const double cost = i * graph.costStep;
        const float quantity = static_cast<float>(i) * graph.unitStep;
        if (!std::isfinite(cost) || !std::isfinite(quantity)) return std::nullopt;
        graph.costLabels[i - 1] = numtext::format(cost, labelPattern(graph.costStep));
        graph.quantityLabels[i - 1] = numtext::formatSingle(quantity, labelPattern(graph.unitStep));
    }
    return graph;
}

LinePlacement placeCostLine(const Graph &graph, double fixedCost, double slope)
{
    const double c = graph.costStep;
    const double u = graph.unitStep;
    if (c == 0) return {};
    Segment line;
    line.x1 = OriginX;
    line.y1 = OriginY - Division * (fixedCost / c);
    const double costAtRightEnd = fixedCost + Divisions * u * slope;
    if (costAtRightEnd < Divisions * c) {
        line.x2 = RightEndX;
        line.y2 = OriginY - Division * (costAtRightEnd / c);
    } else {
        // The line leaves the plot through the top of the cost axis.
        if (slope == 0 || u == 0) return {};
        line.x2 = OriginX + Division * ((Divisions * c - fixedCost) / slope) / u;
        line.y2 = TopY;
    }
    if (!finite(line) || !std::isfinite(costAtRightEnd)) return {std::nullopt, true};
    return {line, false};
}

}  // namespace breakEven
