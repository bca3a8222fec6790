#pragma once
// The worker-machine relationship: from the loading, machine-running and
// other working times and the two hourly rates, the one or two solutions
// (workers and machines per cycle) with their cycle time, hourly production
// and cost per unit. Times come in as the window keeps them, in tenths of a
// minute; results go out as the values the result panels show.

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

namespace workerMachine {

// What the window holds from its boxes: TimeData 0..2 are L, M and W in
// tenths of a minute (the typed value times 10); CostData 1 and 2 are the
// worker's wage K1 and the machine's cost K2 in dollars per hour (index 0
// unused).
struct Inputs {
    std::array<double, 3> TimeData{};
    std::array<double, 3> CostData{};

    double L() const { return TimeData[0]; }
    double M() const { return TimeData[1]; }
    double W() const { return TimeData[2]; }
    double K1() const { return CostData[1]; }
    double K2() const { return CostData[2]; }
};

// What the boxes store: a typed time in minutes as tenths of a minute, a
// typed rate as it stands; text that is not a number counts as 0.
double storedTime(const QString &typed);
double storedRate(const QString &typed);

// Which of the window's two input messages refuses the inputs.
enum class Refusal {
    None,
    Times,    // "Working or Machine running time is invalid!!"
    Costs,    // "Worker's Wage or Machine Cost is invalid!!"
    TooMany,  // the first solution needs more workers or machines than computable
};

// The production figure is formed as workers x 600 x machines in 16-bit
// arithmetic, so solutions beyond this product cannot be computed.
constexpr int MaxWorkersTimesMachines = 54;

struct Solution {
    qint16 workers = 0;
    qint16 machines = 0;
    float cycleTime = 0;    // minutes
    double production = 0;  // units per hour, to one decimal
    double cost = 0;        // dollars per unit, to the cent

    // Rows of the solution's activity chart: one per worker and per machine.
    int chartRows() const { return workers + machines; }
};

struct Analysis {
    Refusal refusal = Refusal::None;
    std::vector<Solution> solutions;  // one or two when not refused
    // The ratio is exactly one: one worker and one machine, nothing to weigh.
    bool tooSimple = false;
    // The second solution would need more workers or machines than can be
    // computed: only the first is given.
    bool secondTooMany = false;
};

// The input checks and both solutions. A refusal leaves the solutions empty:
// the window then changes nothing.
Analysis analyse(const Inputs &in);

// The five values of a result panel, top to bottom: workers, machines,
// cycle time, production, cost, each with the sign place.
std::array<QString, 5> panelTexts(const Solution &solution);

}  // namespace workerMachine
