// Sorting, shares and geometry of the Pareto chart.
#include "methods/core/pareto_chart.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/core/number_text.h"

namespace pareto {

namespace {

int boundedCount(int n)
{
    return std::clamp(n, 0, MaxItems);
}

// Items among 1 to n that a chart may show: described, frequency 0 or more.
int describedCount(const ParetoItems &items, int n)
{
    int count = 0;
    for (int k = 1; k <= n; ++k)
        if (!items.ParetoDesc[k].isEmpty() && items.frequency(k) >= 0.0) ++count;
    return std::min(count, MaxCharted);
}

// The running total is a whole number, rounded after every addition.
std::optional<qint32> chartTotal(const ParetoItems &items, int shown)
{
    qint32 total = 0;
    for (int k = 1; k <= shown; ++k) {
        const std::optional<qint32> sum =
            numtext::tryWhole32(static_cast<double>(total) + items.frequency(k));
        if (!sum) return std::nullopt;
        total = *sum;
    }
    return total;
}

// Hundredths of a percent as the table shows them: 3333 -> " 33.33".
QString percentText(int hundredths)
{
    return numtext::strDouble(hundredths / 100.0);
}

int barHeight(int hundredths)
{
    return TwipsPerPercent * (hundredths / 100);
}

}  // namespace

void sortByFrequency(ParetoItems &items, int n)
{
    n = boundedCount(n);
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (items.frequency(i) < items.frequency(j)) {
                std::swap(items.ParetoFreq[i], items.ParetoFreq[j]);
                std::swap(items.ParetoDesc[i], items.ParetoDesc[j]);
            }
}

ParetoChart drawParetoChart(ParetoItems &items)
{
    ParetoChart chart;
    ParetoItems sorted = items;
    const int n = boundedCount(sorted.ParetoItemCount);
    sortByFrequency(sorted, n);

    chart.ParetoShown = describedCount(sorted, n);
    const std::optional<qint32> total = chartTotal(sorted, chart.ParetoShown);
    if (!total) {
        chart.refusal = ChartRefusal::TotalTooLarge;
        return chart;
    }
    items = sorted;
    chart.ParetoTotal = *total;
    if (chart.ParetoTotal <= 0 || chart.ParetoShown <= 0) {
        chart.refusal = ChartRefusal::NoTotal;
        return chart;
    }

    const int shown = chart.ParetoShown;
    const int w = ChartWidth / shown;
    chart.ParetoBarWidth = w;
    chart.itemHeading = shown == MaxCharted
                            ? QStringLiteral("TOP 20 Items ")
                            : QStringLiteral("TOP ") + numtext::strWhole(shown) + QStringLiteral(" Items ");

    // A frequency is at most the total plus the rounding of the last
    // addition, so each share stays within a few hundredths of the whole.
    for (int i = 1; i <= shown; ++i) {
        const double share = std::floor(items.frequency(i) * Whole / chart.ParetoTotal + 0.5);
        chart.ParetoCum[i] =
            static_cast<int>(numtext::truncWhole64(std::min<double>(chart.ParetoCum[i - 1] + share, Whole)));
    }
    chart.ParetoCum[shown] = Whole;

    Segment next{ChartLeft, Baseline, 0, 0};
    for (int i = 1; i <= shown; ++i) {
        const int c = chart.ParetoCum[i];
        const int d = c - chart.ParetoCum[i - 1];
        const int left = ChartLeft + (i - 1) * w;
        ChartedItem item;
        item.cumulativeBar = {left, Baseline - barHeight(c), w, barHeight(c)};
        item.individualBar = {left, Baseline - barHeight(d), w, barHeight(d)};
        item.segment = next;
        item.segment.x2 = left + w;
        item.segment.y2 = item.cumulativeBar.top;
        next = {item.segment.x2, item.segment.y2, 0, 0};
        // Two-digit numbers stand a little to the left so they sit under the bar.
        item.numberLabel = {left - (i >= 10 ? 50 : 0), ItemNumberTop, ItemNumberWidth, ItemNumberHeight};
        item.number = numtext::strWhole(i);
        item.tableItem = numtext::strWhole(i) + QStringLiteral(". ") + items.ParetoDesc[i];
        item.tableCum = percentText(c);
        item.tableInd = percentText(d);
        chart.items << item;
    }
    return chart;
}

}  // namespace pareto
