#pragma once
// The incentive graph in twips: the wage lines and unit-cost curves of the
// chosen plan, the axis values, and the texts and places of the formula and
// plan labels, worked out from the window's inputs. Performance runs from 0
// to 200 % across the plot, amounts from 0 to two base rates up it.

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

#include "economics/core/incentive_plans.h"

namespace incentive {

// The plot's coordinate system.
constexpr int PlotOriginX = 2000;  // x of performance 0
constexpr int PlotUnit = 2000;     // performance 1.0 across, level 1.0 up
constexpr int PlotTop = 1000;      // y of level 2.0
constexpr int PlotHeight = 4000;
constexpr int PlotClipBottom = 5020;  // lowest y of a cost curve
constexpr int CurveStep = 25;         // between the vertices of a cost curve

double xOfPerformance(double X);
double yOfLevel(double v);

// Colours of the drawn lines, as indexes of the sixteen-colour palette.
enum PaletteColour { Cyan = 3, Magenta = 5, LightBlue = 9, LightRed = 12 };

struct DrawnLine {
    double x1, y1, x2, y2;
    int colour;  // palette index
    int width;   // pixels
};

// A label the graph writes: its text and where it goes. A negative left
// keeps the label's own left.
struct PlacedLabel {
    QString text;
    double left = -1;
    double top = 0;
    double width = -1;  // negative: sized to its text
};

struct Graph {
    QString title;                      // Label5
    std::array<PlacedLabel, 5> axis{};  // LblY(1) .. LblY(4); element 0 unused
    QString baseRateText;               // LblYwVal(0) .. (3)
    double ratePerXWidth = 0;           // LblYwVal(1), centred over its bar
    double ratePerXLeft = 0;
    double ratePerXTop = 0;
    double rateTimesXWidth = 0;         // LblYwVal(3); "x" follows it
    double timesXLeft = 0;              // Label4(6)
    bool standardHourFormulas = false;  // Yc = B and Yw = B x shown

    std::vector<DrawnLine> lines;  // in drawing order

    std::optional<PlacedLabel> plan1Wage;  // Label8
    std::optional<PlacedLabel> plan2Wage;  // Label10
    std::optional<PlacedLabel> plan1Cost;  // Label13
    std::optional<PlacedLabel> plan2Cost;  // Label14
    std::optional<PlacedLabel> plan2Rate;  // LblY(5)
    // Plan 2's cost formula Yc = B2 / x: the value label LblYwVal(4).
    std::optional<PlacedLabel> plan2Formula;
    // Plan 2's formula takes Plan 1's place, Plan 1's moves down and left.
    bool formulasSwapped = false;
    std::optional<QString> breakEven;  // Label9
};

// The graph of the inputs that passed checkInputs, drawn with the base rate
// the checks gave. Throws RunTimeError(6) when a value leaves the number
// range (a break-even beyond the 16-bit field, an amount too large to scale).
Graph drawGraph(const Inputs &in);

}  // namespace incentive
