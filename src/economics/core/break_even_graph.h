#pragma once
// The break-even graph: axis steps and labels, and each method's total-cost
// line in the graph frame's twips. The axes are scaled so that the centre
// quantity and cost lie at division 2 of both axes, the centre of the plot.

#include <QString>

#include <array>
#include <optional>

namespace breakEven {

// The plot's geometry in twips of the graph frame: one division is 1000
// twips on both axes, four divisions each.
constexpr double OriginX = 1875;
constexpr double OriginY = 4700;
constexpr double Division = 1000;
constexpr double TopY = 700;
constexpr double RightEndX = 5880;

struct Segment {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    bool operator==(const Segment &) const = default;
};

struct Graph {
    float unitStep = 0;                     // quantity of one division
    double costStep = 0;                    // cost of one division
    std::array<QString, 4> quantityLabels;  // LblX 1 to 4
    std::array<QString, 4> costLabels;      // LblY 1 to 4
    // The cost lines of method 1 and 2; none where the graph cannot be
    // scaled (a cost step of zero, or a line cut at the top edge with a zero
    // slope or unit step).
    std::array<std::optional<Segment>, 2> lines;
};

// Steps and labels for the centre quantity and cost. Empty when a label
// value lies beyond the number range.
std::optional<Graph> scaleGraph(float centreQuantity, double centreCost);

struct LinePlacement {
    std::optional<Segment> segment;  // none: cannot be scaled
    bool tooLarge = false;           // a coordinate beyond the number range
};

// The line of total cost F + q * s from the quantity axis' zero to its right
// end, or to where it meets the top of the cost axis.
LinePlacement placeCostLine(const Graph &graph, double fixedCost, double slope);

}  // namespace breakEven
