#pragma once
// The wage incentive plans: what a worker earns and what a standard hour of
// output costs at a given performance, the checks the inputs must pass before
// a graph is drawn, Plan 2's level against Plan 1 and the break-even
// performance of two participation plans.

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace incentive {

// The plans in the order of the window's option buttons.
enum Plan : qint16 { Daywork = 0, StandardHour = 1, VariableParticipation = 2 };

// What the window keeps from its boxes: the base rate B and, for the
// participation plans, B1, B2, P1 and P2 (element 4 is not used).
struct Inputs {
    qint16 plan = Daywork;
    double baseRate = 0;
    std::array<double, 5> planInputs{};

    double B1() const { return planInputs[0]; }
    double B2() const { return planInputs[1]; }
    double P1() const { return planInputs[2]; }
    double P2() const { return planInputs[3]; }
};

// The hourly wage at performance X (1.0 = standard) as a multiple of the base
// rate: flat, or rising with the participation above standard when the plan
// pays an incentive there.
double wageLevel(bool incentive, double participation, double X);
// The unit labour cost, the wage per standard hour of output: wage / X.
double unitCostLevel(bool incentive, double participation, double X);

// Which of the window's two input messages refuses a graph.
enum class Refusal {
    None,
    Participation,  // "Worker Participation should be from ZERO to 100 %!!!"
    BaseRate,       // "Base Rate should be greater than ZERO!!"
};

struct Gate {
    Refusal refusal = Refusal::None;
    // The base rate the graph uses: in the participation plans Plan 1's,
    // taken over even when the inputs are refused for it.
    double baseRate = 0;
};

// The checks, in order: participations 0 to 100 % (participation plans
// only), then a base rate above zero.
Gate checkInputs(const Inputs &in);

// Plan 2's base rate in percent of Plan 1's (B1 > 0 after the checks).
double plan2Level(const Inputs &in);

// How much of Plan 2 the graph can show beside Plan 1.
enum class Plan2Drawing {
    None,
    Full,           // its own base rate: wage, cost, labels and break-even
    AboveStandard,  // same base rate, other participation: the part that differs
};
Plan2Drawing plan2Drawing(const Inputs &in);

// The performance in whole percent at which both plans pay the same wage
// (100 when the lines above standard are parallel); empty when it lies
// beyond the 16-bit range of the field.
std::optional<qint16> breakEvenPerformance(const Inputs &in);
// "Break-even is at  177% performance".
QString breakEvenText(qint16 performance);

}  // namespace incentive
