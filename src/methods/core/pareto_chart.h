#pragma once
// The Pareto chart: the items sorted by frequency, the 20 most frequent
// charted as shares of their own total, and where every bar, line segment,
// number and table row of the chart stands (twips inside the chart frame).

#include <QList>
#include <QString>

#include <array>

#include "methods/core/pareto_items.h"

namespace pareto {

// The chart's scale: 100 % is 3000 twips above the baseline, the bars share
// 4300 twips from the vertical axis on.
constexpr int ChartWidth = 4300;
constexpr int TwipsPerPercent = 30;
constexpr int Baseline = 3480;
constexpr int ChartLeft = 1320;
constexpr int ItemNumberTop = 3520;
constexpr int ItemNumberWidth = 250;
constexpr int ItemNumberHeight = 255;
// Shares are kept in hundredths of a percent.
constexpr int Whole = 10000;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect &) const = default;
};

struct Segment {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const Segment &) const = default;
};

// One charted item, the i-th from the left (i counted from 1).
struct ChartedItem {
    Rect cumulativeBar;
    Rect individualBar;
    Segment segment;    // the red line's segment ending on this bar
    Rect numberLabel;   // the item number under the bar
    QString number;     // " 1"
    QString tableItem;  // " 1. Defects"
    QString tableCum;   // " 33.33"
    QString tableInd;   // " 33.33"
};

enum class ChartRefusal {
    None,
    NoTotal,        // the charted frequencies add up to nothing
    TotalTooLarge,  // their total does not fit a whole number
};

struct ParetoChart {
    ChartRefusal refusal = ChartRefusal::None;
    int ParetoShown = 0;
    qint32 ParetoTotal = 0;
    int ParetoBarWidth = 0;
    // Cumulative shares of the charted items, in hundredths of a percent.
    std::array<int, MaxCharted + 1> ParetoCum{};
    QString itemHeading;  // "TOP 20 Items ", "TOP  3 Items "
    QList<ChartedItem> items;
};

// Exchange sort of items 1 to n by frequency, highest first. Frequency and
// description move together and unchanged; equal frequencies are never
// exchanged, so they keep the order they were entered in. n is bounded to
// the table.
void sortByFrequency(ParetoItems &items, int n);

// Sorts items 1 to ParetoItemCount and charts the first of them. The sort
// stays in the items unless the total is too large for the chart, in which
// case the items are left as they were.
ParetoChart drawParetoChart(ParetoItems &items);

}  // namespace pareto
