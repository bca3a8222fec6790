// The Gantt chart's geometry.
#include "methods/core/gantt_chart.h"

#include "common/core/number_text.h"

#include <algorithm>

using namespace ganttChart;

namespace {

// Thrown when a place does not fit a whole number of twips; never leaves
// this file.
struct OffTheWindow {};

int ganttTwips(double v)
{
    const auto whole = numtext::tryWhole32(v);
    if (!whole) throw OffTheWindow{};
    return *whole;
}

int labelStepOf(double period)
{
    if (period <= 20) return 1;
    if (period <= 40) return 2;
    return 3;
}

// A period number sized 100 twips a character and centred over the group of
// `units` that begins `firstUnit` units into the chart, but not past the
// chart's end, where a short last group would push the period's end.
GanttPeriodLabel periodLabel(int index, const QString &caption, double firstUnit, double units, int u)
{
    const int width = 100 * static_cast<int>(caption.size());
    const double centred = firstUnit * u + ChartLeft + (units * u - width) / 2;
    const double left = std::min(centred, static_cast<double>(ChartLeft + ChartWidth - width));
    return {index, caption, ganttTwips(left), width};
}

GanttChart chartOf(const GanttProject &p)
{
    GanttChart chart;
    const double period = p.GanttPeriod;
    const int u = ganttTwips(numtext::wholePart(ChartWidth / period));
    const int c = labelStepOf(period);
    chart.unitWidth = u;
    chart.labelStep = c;
    chart.checkLineX = ganttTwips(numtext::wholePart((p.GanttCheck - 1) * u) + ChartLeft);

    const int count = qBound(0, static_cast<int>(p.GanttActCount), GanttProject::MaxActivities);
    for (int i = 0; i < count; ++i) {
        const double scheduled = u * decimalValue(p.GanttDuration[i]);
        const double percent = p.GanttPercent[i];
        GanttBar bar;
        bar.left = ganttTwips(u * p.GanttStart[i] + ChartLeft + 3);
        bar.width = ganttTwips(scheduled + 10);
        bar.completedShown = percent > 0;
        // Complete means the green bar covers the scheduled one exactly.
        bar.completedWidth = percent == 100 ? bar.width : ganttTwips(percent * scheduled / 100);
        chart.bars << bar;
    }

    const std::optional<qint64> groups = numtext::tryTruncWhole64(numtext::wholePart(period / c + 0.99));
    // Every index below must name a control of the arrays.
    if (!groups || *groups < 0 || *groups >= PeriodControls) throw OffTheWindow{};
    for (int i = 1; i < *groups; ++i) {
        chart.separators << GanttSeparator{i - 1, ganttTwips(static_cast<double>(c) * i * u + ChartLeft + 3)};
        chart.labels << periodLabel(i - 1, numtext::plainDouble(static_cast<double>(c) * i), c * (i - 1.0), c,
                                    u);
    }
    // The period's end is numbered over its own group, after the last
    // separator: shorter than the others where the period is not a whole
    // number of groups, and centred over the last c units it would stand
    // on that separator.
    const double lastGroupStart = static_cast<double>(c) * qMax<qint64>(0, *groups - 1);
    chart.labels << periodLabel(static_cast<int>(*groups), numtext::strDouble(period), lastGroupStart,
                                period - lastGroupStart, u);
    return chart;
}

}  // namespace

std::optional<GanttChart> ganttChartOf(const GanttProject &p)
{
    try {
        return chartOf(p);
    } catch (const OffTheWindow &) {
        return std::nullopt;
    }
}
