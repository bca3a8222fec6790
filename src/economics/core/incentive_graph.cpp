// Works out the incentive graph: which lines are drawn, in which colours and
// where, and what the graph's labels read and where they stand.
#include "economics/core/incentive_graph.h"

#include <algorithm>
#include <cmath>

#include "common/core/number_text.h"
#include "common/core/run_time_error.h"

namespace incentive {

// X is in multiples of standard performance: 1.0 gives 4000 and 2.0 gives 6000.
double xOfPerformance(double X)
{
    return PlotOriginX + PlotUnit * X;
}

// y grows downward: level 0 gives 5000, level 1 gives 3000 and level 2 gives PlotTop, 1000.
double yOfLevel(double v)
{
    return PlotTop + PlotHeight - PlotUnit * v;
}

namespace {

// Places of the labels the graph moves, in twips.
constexpr int AxisZeroLeft = 1695;
// Twips per character, used to size axis and value labels to their text.
constexpr int AxisCharWidth = 83;
constexpr int ValueCharWidth = 100;
constexpr int RatePerXCentre = 3780;
constexpr int RatePerXTop = 1200;
// These are the rate-per-X label's places when the formulas swap; Plan 2's formula then takes its
// unswapped place (3780, 1200).
constexpr int RatePerXSwappedCentre = 2880;
constexpr int RatePerXSwappedTop = 1760;
constexpr int Plan2FormulaCentre = 2580;
constexpr int Plan2FormulaTop = 1560;
constexpr int Plan2FormulaSwappedCentre = 3780;
constexpr int Plan2FormulaSwappedTop = 1200;
constexpr int RateTimesXLeft = 5280;
constexpr int Plan2RateLeft = 2100;
constexpr int LegendAbove = 150;  // a wage legend sits this far above its line's end
constexpr int HighLegendLeft = 4200;
constexpr int CostLegendAbove = 100;
// A cost curve has at most this many vertices whatever its ends.
constexpr int MaxCurveVertices = 1000;

// A value the arithmetic cannot hold stops the drawing as an overflow.
double checked(double v)
{
    // Any value that must be formatted or scaled passes through here. Where its result is
    // discarded, the call is only a range check.
    if (!std::isfinite(v)) throw RunTimeError(err::Overflow);
    return v;
}

// A value label centred over a fraction bar: 30 % of its width left of it.
double centredLeft(int centre, double width)
{
    // For example, centre 3780 and a four-character value (width 400) give a left of 3660.
    return centre - 0.3 * width;
}

// This drawer is used once: it reads the inputs through a reference and fills its own Graph.
// drawGraph builds it and calls draw in one expression, so the inputs outlive it.
class GraphDrawer {
public:
    explicit GraphDrawer(const Inputs &in) : m_in(in) {}

    Graph draw()
    {
        // The axis and formula labels are written first for every plan; after that, lines are
        // pushed in the order they are drawn.
        writeAxisAndFormulas();
        switch (m_in.plan) {
        case Daywork:
            m_graph.title = QStringLiteral("DAYWORK (no incentive)");
            // Participation 0 keeps the wage flat, so the wage line runs level at 100 % over the
            // whole 200 % of performance.
            drawUnitCostCurve(50, 200, LightBlue, 0);
            drawWageLine(0, 100, 0, 200, LightRed);
            break;
        case StandardHour:
            m_graph.title = QStringLiteral("STANDARD HOUR PLAN");
            drawUnitCostCurve(50, 200, LightBlue, 1);
            // The wage is flat up to standard, then rises with slope 1 over the next 100 %.
            drawWageLine(0, 100, 0, 100, LightRed);
            drawWageLine(100, 100, 1, 100, LightRed);
            m_graph.standardHourFormulas = true;
            break;
        default:
            drawParticipationPlans();
            break;
        }
        return m_graph;
    }

private:
    double B() const { return m_in.baseRate; }

    void writeAxisAndFormulas()
    {
        // Axis values are half base rates: B = 12 gives 6, 12, 18 and 24 at tops 3900, 2900, 1900
        // and 900. Each extra character beyond two moves the label left by one width, so its right
        // edge stays at 1695 + 166 = 1861.
        for (int i = 1; i <= 4; ++i) {
            checked(B() * i * 0.5 * 100);
            PlacedLabel &label = m_graph.axis[i];
            label.text = numtext::strDouble(numtext::cutTo(B() * i * 0.5, 2));
            const int length = int(label.text.size());
            label.width = AxisCharWidth * length;
            label.left = AxisZeroLeft - AxisCharWidth * (length - 2);
            label.top = 1000 * (5 - i) - 100;
        }
        checked(100 * B());
        m_graph.baseRateText = numtext::strDouble(numtext::cutTo(B(), 2));
        // One width serves both the rate-per-X label and the rate-times-X label, and the "x"
        // follows right after the latter.
        const double width = ValueCharWidth * m_graph.baseRateText.size();
        m_graph.ratePerXWidth = width;
        m_graph.ratePerXLeft = centredLeft(RatePerXCentre, width);
        m_graph.ratePerXTop = RatePerXTop;
        m_graph.rateTimesXWidth = width;
        m_graph.timesXLeft = RateTimesXLeft + width;
    }

    void drawParticipationPlans()
    {
        const double B1 = m_in.B1();
        const double P1 = m_in.P1();
        const double P2 = m_in.P2();
        m_graph.title = QStringLiteral("Incentive with Various Participation");
        drawUnitCostCurve(50, 200, LightBlue, P1 / 100);
        drawWageLine(0, 100, 0, 100, LightRed);
        drawWageLine(100, 100, P1 / 100, 100, LightRed);

        // For example, B1 = 10 and B2 = 15 give level 150.
        const double level = checked(plan2Level(m_in));
        if (P1 > 0) {
            PlacedLabel label;
            label.text = QStringLiteral("P1: Yw1=") + numtext::strDouble(checked(B1 * P1) / 100) +
                         QStringLiteral("(X-1) +") + numtext::strDouble(B1);
            // The legend stands above Plan 1's wage at performance 2.0. For example, P1 = 50 gives
            // level 1.5, y 2000, and a top of 1850; the left stays at the label's own.
            label.top = yOfLevel(1 + P1 / 100) - LegendAbove;
            m_graph.plan1Wage = label;
        }

        switch (plan2Drawing(m_in)) {
        case Plan2Drawing::Full:
            drawWholePlan2(level);
            break;
        case Plan2Drawing::AboveStandard:
            // Same base rate: only the above-standard cost curve and wage line differ from Plan 1,
            // so only they are drawn.
            drawUnitCostCurve(50, 200, Cyan, P2 / 100);
            drawWageLine(100, wholeLevel(level), P2 / 100, 100, Cyan);
            m_graph.plan2Wage = PlacedLabel{QStringLiteral("Plan #2"), -1, plan2LegendTop(level)};
            break;
        case Plan2Drawing::None:
            break;
        }
    }

    void drawWholePlan2(double level)
    {
        const double B1 = m_in.B1();
        const double B2 = m_in.B2();
        const double P2 = m_in.P2();

        PlacedLabel rate;
        rate.text = QStringLiteral("Plan #2 (Yw=") + numtext::strDouble(B2) + QStringLiteral(")");
        rate.width = AxisCharWidth * rate.text.size();
        rate.left = Plan2RateLeft;
        // The label sits at Plan 2's base level and is lifted 300 above standard. For example,
        // level 150 gives 2000 - 300 = 1700.
        rate.top = yOfLevel(level / 100) - (level <= 100 ? 0 : 300);
        m_graph.plan2Rate = rate;

        // At performance L/2 % the unit cost, (L/100) / X, equals 2, the top of the plot. For
        // example, level 150 makes the curve enter at 75 %.
        drawPlan2UnitCostCurve(float(level), 200, Magenta, P2 / 100);

        PlacedLabel formula;
        formula.text = numtext::strDouble(B2);
        formula.width = ValueCharWidth * formula.text.size();
        formula.left = centredLeft(Plan2FormulaCentre, formula.width);
        formula.top = Plan2FormulaTop;

        drawWageLine(0, wholeLevel(level), 0, 100, Cyan);
        drawWageLine(100, wholeLevel(level), P2 / 100, 100, Cyan);

        PlacedLabel wage;
        wage.text = P2 > 0 ? QStringLiteral("P2: Yw2=") + numtext::strDouble(checked(P2 * B2) / 100) +
                                 QStringLiteral("(X-1)+") + numtext::strDouble(B2)
                           : QStringLiteral("P2: Yw2=") + numtext::strDouble(B2);
        wage.top = plan2LegendTop(level);
        // A legend that would stand above PlotTop - 150 moves to a fixed place near the top right.
        // For example, level 150 with P2 = 100 puts the wage at 2.0 at level 3, with y -1000, so
        // it moves.
        if (wage.top < PlotTop - LegendAbove) {
            wage.top = PlotTop - 200;
            wage.left = HighLegendLeft;
        }
        m_graph.plan2Wage = wage;

        if (B1 < B2) {
            m_graph.formulasSwapped = true;
            formula.left = centredLeft(Plan2FormulaSwappedCentre, formula.width);
            formula.top = Plan2FormulaSwappedTop;
            m_graph.ratePerXLeft = centredLeft(RatePerXSwappedCentre, m_graph.ratePerXWidth);
            m_graph.ratePerXTop = RatePerXSwappedTop;
        }
        m_graph.plan2Formula = formula;

        // The break-even line is only drawn when it falls on the above-standard part of the plot
        // (100 to 200 %).
        const std::optional<qint16> N = breakEvenPerformance(m_in);
        if (!N) throw RunTimeError(err::Overflow);
        m_graph.breakEven = breakEvenText(*N);
        if (*N >= 100 && *N <= 200) {
            const double x = xOfPerformance(*N / 100.0);
            m_graph.lines.push_back({x, double(PlotTop), x, double(PlotClipBottom), Magenta, 2});
        }
    }

    // Plan 2's wage at performance 2.0 less the legend's lift.
    double plan2LegendTop(double level) const
    {
        // (level / 100) * (1 + P2 / 100) is Plan 2's wage level at performance 2.0.
        return yOfLevel((level / 100) * (1 + m_in.P2() / 100)) - LegendAbove;
    }

    static qint16 wholeLevel(double level) { return numtext::toWhole16(numtext::wholePart(level)); }

    // A wage line from performance S (percent) at level L (percent of the
    // base rate), rising with slope r over D percent of performance and cut
    // where it leaves the top of the plot.
    void drawWageLine(qint16 S, qint16 L, double r, float D, int colour)
    {
        // A line starting at or above the top of the plot is not drawn.
        if (L >= 200) return;
        const double x1 = PlotOriginX + PlotUnit * S / 100.0;
        const double y1 = yOfLevel(L / 100.0);
        double x2 = x1 + PlotUnit * D / 100.0;
        double y2 = numtext::roundHalfEven(yOfLevel((L / 100.0) * (1 + r * D / 100.0)));
        // The wage reaches level 200 at a performance offset of (200 - L) / (L * r). For example,
        // L = 150 and r = 1 give an end x of 4000 + 2000 * 50 / 150 ≈ 4667.
        if (y2 < PlotTop) {
            const double slope = L * r;
            if (slope == 0) throw RunTimeError(err::DivisionByZero);
            y2 = PlotTop;
            x2 = x1 + PlotUnit * (200 - L) / slope;
        }
        m_graph.lines.push_back({x1, y1, x2, y2, colour, 1});
    }

    // The unit cost from performance S (percent, where it stands at the top
    // of the plot) to E, scaled by the plan's level; returns the last
    // vertex's y.
    double drawCostCurve(double S, qint16 E, int colour, double p, double scale)
    {
        const double x0 = PlotOriginX + PlotUnit * S / 100;
        const double right = PlotOriginX + PlotUnit * E / 100.0;
        // This is the count of 25-twip steps between S and E, clamped to 0 to 1000. For example, S
        // = 50 and E = 200 give 1.5 * 2000 / 25 = 120 vertices.
        const double K = (E - S) / 100 * PlotUnit / CurveStep;
        const qint64 vertices =
            numtext::truncWhole64(std::clamp(std::floor(K), 0.0, double(MaxCurveVertices)));
        double px = x0;
        // The curve starts at the top of the plot, where its first x is taken to lie.
        double py = PlotTop;
        for (int k = 1; k <= vertices; ++k) {
            double x = x0 + CurveStep * k;
            const double X = S / 100 + double(CurveStep) * k / PlotUnit;
            // The incentive applies only right of standard performance and to plans after Daywork.
            const bool incentive = x > PlotOriginX + PlotUnit && m_in.plan > Daywork;
            double y = yOfLevel(scale * unitCostLevel(incentive, p, X));
            // A vertex past the right end or below the clip bottom is pulled onto that bound, its
            // segment is drawn, and the curve stops.
            const bool clipped = x > right || y > PlotClipBottom;
            x = std::min(x, right);
            y = std::min(y, double(PlotClipBottom));
            m_graph.lines.push_back({px, py, x, y, colour, 1});
            px = x;
            py = y;
            if (clipped) break;
        }
        // With no vertices this is still PlotTop.
        return py;
    }

    // A cost curve at Plan 1's level, then Plan 1's cost legend at its end.
    void drawUnitCostCurve(qint16 S, qint16 E, int colour, double p)
    {
        const double lastY = drawCostCurve(S, E, colour, p, 1);
        placeCostLegend(m_graph.plan1Cost, QStringLiteral("Yc1 ="), m_in.B1(), QStringLiteral(" [Yw1]/X"),
                        m_in.P1(), lastY);
    }

    // A cost curve at Plan 2's level L, from where it enters the plot.
    void drawPlan2UnitCostCurve(float L, qint16 E, int colour, double p)
    {
        const double lastY = drawCostCurve(L / 2.0, E, colour, p, L / 100.0);
        placeCostLegend(m_graph.plan2Cost, QStringLiteral("Yc2 ="), m_in.B2(), QStringLiteral(" [Yw2]/X"),
                        m_in.P2(), lastY);
    }

    static void placeCostLegend(std::optional<PlacedLabel> &legend, const QString &head, double rate,
                                const QString &tail, double participation, double lastY)
    {
        // Without participation there is no legend; a left of -1 keeps the label's own left.
        if (participation > 0)
            legend = PlacedLabel{head + numtext::strDouble(rate) + tail, -1, lastY - CostLegendAbove};
    }

    const Inputs &m_in;
    Graph m_graph;
};

}  // namespace

Graph drawGraph(const Inputs &in)
{
    return GraphDrawer(in).draw();
}

}  // namespace incentive
