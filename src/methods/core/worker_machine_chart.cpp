// Where the bars, ticks and labels of an activity chart go: the gate on rows
// and cycle time, the time scale, and the bar layouts for one worker with
// several machines and for several workers at one machine.
#include "methods/core/worker_machine_chart.h"

#include <algorithm>
#include <cmath>

#include "common/core/number_text.h"

namespace workerMachine {

namespace {

constexpr int MaxRows = 10;
constexpr int LeftMargin = 20;
constexpr int RowPitch = 180;
constexpr int BarTop = 70;
constexpr int TickLabelLimit = 7800;  // labels further right would leave the window
constexpr int TickLabelTop = 1850;
constexpr int TickLabelOrigin = 3300;  // where time 0 would lie on the window, for the labels
constexpr int RowLabelTop = 2080;

// Coordinates beyond this lie far outside the frame whatever the inputs; the
// cut keeps widget geometry sane for absurd times.
constexpr double FarOut = 20000;

int chartTwips(double v)
{
    if (std::isnan(v)) return 0;
    return static_cast<int>(numtext::truncWhole64(std::round(std::clamp(v, -FarOut, FarOut))));
}

// Lays out the bars of one chart on the time axis x(t) = 20 + S U t.
class BarLayout {
public:
    BarLayout(Chart &chart, int s, int pitch) : m_chart(chart), m_base(23 * s), m_pitch(pitch)
    {
        m_scale = static_cast<double>(chart.timeScale) * chart.unit;
    }

    double x(double t) const { return LeftMargin + m_scale * t; }

    // A bar twenty twips longer than its activity; returns its right edge.
    double bar(BarColour colour, int element, int row, double start, double length, int extra = LeftMargin)
    {
        return place(colour, element, row, x(start), m_scale * length + extra);
    }

    // A run carried over from the previous cycle: from the margin at the
    // earliest, up to (and twenty twips past) its end.
    void carried(BarColour colour, int element, int row, double start, double end)
    {
        const double left = std::max<double>(LeftMargin, x(start));
        place(colour, element, row, left, x(end) - left + LeftMargin);
    }

private:
    double place(BarColour colour, int element, int row, double left, double width)
    {
        const int l = chartTwips(left);
        const int r = chartTwips(left + width);
        m_chart.bars.push_back({colour, m_base + element, l, BarTop + m_pitch * row, std::max(0, r - l)});
        return left + width;
    }

    Chart &m_chart;
    int m_base;
    int m_pitch;
    double m_scale = 0;
};

// One worker tending machines 1..m: row 0 the worker, row i machine i.
void oneWorker(BarLayout &b, double L, double M, double W, double ct, int m, double machineIdle)
{
    for (int i = 1; i <= m; ++i) {
        const double load = (i - 1) * (L + W);
        b.bar(BarColour::Red, i, 0, load, L);
        b.bar(BarColour::Blue, i, 0, load + L, W);
        b.bar(BarColour::Red, 11 + i, i, load, L);
        b.bar(BarColour::Green, i, i, load + L, M);
        if (b.x(load) > LeftMargin)
            b.carried(BarColour::Green, 10 + i, i, load - machineIdle - M, load - machineIdle);
    }
    const double workerNext = b.bar(BarColour::Red, m + 1, 0, ct, L);
    if (workerNext < ChartWidth) b.bar(BarColour::Blue, m + 10, 0, ct + L, W);
    const double machineNext = b.bar(BarColour::Red, m + 12, 1, ct, L);
    if (machineNext < ChartWidth) b.bar(BarColour::Green, 10, 1, ct + L, M);
}

// Workers 1..w at one machine: row i - 1 worker i, row w the machine.
void severalWorkers(BarLayout &b, double L, double M, double W, double ct, int w, double workerIdle)
{
    for (int i = 1; i <= w; ++i) {
        const double load = (i - 1) * (L + M);
        b.bar(BarColour::Red, 11 + i, w, load, L);
        b.bar(BarColour::Green, i, w, load + L, M);
        b.bar(BarColour::Red, i, i - 1, load, L);
        b.bar(BarColour::Blue, i, i - 1, load + L, W, 0);
        if (b.x(load) > LeftMargin)
            b.carried(BarColour::Blue, 10 + i, i - 1, load - workerIdle - W, load - workerIdle);
    }
    const double machineNext = b.bar(BarColour::Red, w + 1, w, ct, L);
    if (machineNext < ChartWidth) b.bar(BarColour::Green, 10, w, ct + L, M);
    const double workerNext = b.bar(BarColour::Red, w + 12, 0, ct, L);
    if (workerNext < ChartWidth) b.bar(BarColour::Blue, 10, 0, ct + L, W);
}

}  // namespace

Chart activityChart(const Inputs &in, const Solution &solution, int s)
{
    Chart chart;
    const int w = solution.workers;
    const int m = solution.machines;
    const int rows = w + m;
    const float ct = solution.cycleTime;
    if (rows > MaxRows) {
        chart.gate = ChartGate::TooManyRows;
        return chart;
    }
    if (ct < 0.1f) {
        chart.gate = ChartGate::CycleTooShort;
        return chart;
    }
    if (ct <= 2)
        chart.timeScale = 10;
    else if (ct <= 40)
        chart.timeScale = 1;
    else if (ct <= 400)
        chart.timeScale = 0.1f;
    else {
        chart.gate = ChartGate::CycleTooLong;
        return chart;
    }

    const double L = in.L() / 10, M = in.M() / 10, W = in.W() / 10;
    const double cycle = ct;
    const int pitch =
        std::min(RowPitch, 10 * static_cast<int>(numtext::truncWhole64(numtext::wholePart(200.0 / rows))));
    const double span = static_cast<double>(chart.timeScale) * cycle;
    chart.unit =
        static_cast<int>(std::min<qint64>(2000, 10 * numtext::truncWhole64(numtext::wholePart(420 / span))));

    BarLayout layout(chart, s, pitch);
    for (int r = 0; r < rows; ++r)
        chart.idleBars.push_back(
            {ChartBlock * s + r + 1, LeftMargin, BarTop + pitch * r,
             chartTwips(LeftMargin + chart.unit * static_cast<double>(chart.timeScale) * (cycle + L))});
    if (w == 1)
        oneWorker(layout, L, M, W, cycle, m, cycle - w * (L + M));
    else
        severalWorkers(layout, L, M, W, cycle, w, cycle - m * (L + W));

    for (int k = 0; k < rows; ++k) {
        QString caption;
        if (w == 1)
            caption = k == 0 ? QStringLiteral("W 1") : QStringLiteral("M/C") + numtext::strWhole(k);
        else
            caption = k < w ? QStringLiteral("W ") + numtext::strWhole(k + 1) : QStringLiteral("M/C");
        chart.rowLabels.push_back({ChartBlock * s + k, RowLabelTop + ChartPitch * s + RowPitch * k, caption});
    }

    const float tickSpan = chart.timeScale * ct;
    chart.tickStep = tickSpan <= 11 ? 1 : tickSpan <= 22 ? 2 : 4;
    const double count = numtext::wholePartSingle(tickSpan / static_cast<float>(chart.tickStep)) + 1;
    for (int i = 1; i <= ChartBlock && i <= count; ++i) {
        const int offset = chart.unit * chart.tickStep * i;
        chart.ticks.push_back({ChartBlock * s + i - 1, LeftMargin + offset, 0, RowPitch * (rows + 1)});
        const int position = TickLabelOrigin + offset;
        if (position < TickLabelLimit)
            chart.tickLabels.push_back(
                {ChartBlock * s + i - 1, position - 100, TickLabelTop + ChartPitch * s,
                 numtext::strSingle(static_cast<float>(chart.tickStep * i) / chart.timeScale)});
    }
    return chart;
}

}  // namespace workerMachine
