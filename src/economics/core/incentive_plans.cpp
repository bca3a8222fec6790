// The plan arithmetic of the incentives window, kept free of widgets so the
// wages, checks and break-even are tested on their own.
#include "economics/core/incentive_plans.h"

#include <cmath>

#include "common/core/number_text.h"

namespace incentive {

// For example, participation 0.5 at X = 1.5 gives 1 + 0.5 * 0.5 = 1.25.
double wageLevel(bool incentive, double participation, double X)
{
    return incentive ? 1 + participation * (X - 1) : 1;
}

double unitCostLevel(bool incentive, double participation, double X)
{
    // X = 0 gives 0 instead of dividing. For example, 1.25 / 1.5 ≈ 0.833.
    return X == 0 ? 0 : wageLevel(incentive, participation, X) / X;
}

Gate checkInputs(const Inputs &in)
{
    Gate gate;
    gate.baseRate = in.baseRate;
    if (in.plan == VariableParticipation) {
        const auto outside = [](double p) { return p < 0 || p > 100; };
        // A participation refusal returns before B1 is taken over, so the gate keeps the plain
        // base rate.
        if (outside(in.P1()) || outside(in.P2())) {
            gate.refusal = Refusal::Participation;
            return gate;
        }
        gate.baseRate = in.B1();
    }
    if (gate.baseRate <= 0) gate.refusal = Refusal::BaseRate;
    return gate;
}

double plan2Level(const Inputs &in)
{
    return in.B1() == 0 ? 0 : 100 * in.B2() / in.B1();
}

Plan2Drawing plan2Drawing(const Inputs &in)
{
    // A full drawing needs a base rate of its own, a positive one, and a base wage below the top
    // of the plot.
    if (in.B1() != in.B2() && in.B2() > 0 && plan2Level(in) < 200) return Plan2Drawing::Full;
    if (in.B1() == in.B2() && in.P1() != in.P2()) return Plan2Drawing::AboveStandard;
    return Plan2Drawing::None;
}

std::optional<qint16> breakEvenPerformance(const Inputs &in)
{
    const double B1 = in.B1();
    const double B2 = in.B2();
    if (B1 == 0) return std::nullopt;
    // Equal slopes above standard put the break-even at standard, 100 %.
    if (in.P1() - in.P2() * B2 / B1 == 0) return qint16(100);
    const double slopes = (in.P1() - B2 * in.P2() / B1) / 100;
    if (slopes == 0) return std::nullopt;
    // For example, B1 = 10, B2 = 12, P1 = 50 and P2 = 25 give slopes (50 - 30) / 100 = 0.2 and
    // gain 100 * 2 / 10 / 0.2 = 100, so the break-even is 200 %. Adding 0.5 before taking the
    // whole part rounds the gain.
    const double gain = 100 * (B2 - B1) / B1 / slopes;
    return numtext::tryWhole16(numtext::wholePart(gain + 0.5) + 100);
}

QString breakEvenText(qint16 performance)
{
    return QStringLiteral("Break-even is at ") + numtext::strWhole(performance) +
           QStringLiteral("% performance");
}

}  // namespace incentive
