// The worker-machine solutions: ratio of machine cycle to worker cycle, the
// whole numbers around it, and each solution's cycle time, production and
// cost per unit.
#include "methods/core/worker_machine_analysis.h"

#include <cfloat>
#include <cmath>
#include <optional>

#include "common/core/number_text.h"

namespace workerMachine {

namespace {

// A pair of inputs is bad when their sum and their product are both not
// above zero.
bool bothNotPositive(double a, double b)
{
    return a + b <= 0 && a * b <= 0;
}

// The longer of the workers' share of the machine cycle and the machines'
// share of the worker cycle, in minutes as a single; nullopt when it does not
// fit a single or is zero (production divides by it).
std::optional<float> cycleTime(const Inputs &in, int workers, int machines)
{
    const double a = workers * (in.L() + in.M());
    const double b = machines * (in.L() + in.W());
    const double minutes = (a > b ? a : b) / 10;
    if (!std::isfinite(minutes) || std::fabs(minutes) > FLT_MAX) return std::nullopt;
    const float single = static_cast<float>(minutes);
    if (single == 0.0f) return std::nullopt;
    return single;
}

// Cents per unit for the cycle time that rules in that case, from the stored
// tenths: the cost of one cycle over the units it yields.
double costCents(const Inputs &in, int workers, int machines, int s)
{
    const double L = in.L(), M = in.M(), W = in.W(), K1 = in.K1(), K2 = in.K2();
    if (workers == 1) {
        if (s == 0 && M >= W) return (L + M) / 60 * (K1 + machines * K2) * 10 / machines;
        return (L + W) / 60 * (K1 + machines * K2) * 10;
    }
    if (s == 0) return (L + W) / 60 * (workers * K1 + K2) * 10 / workers;
    return (L + M) / 60 * (workers * K1 + K2) * 10;
}

// Fills one solution; a refusal when its figures do not fit their fields.
Refusal solve(const Inputs &in, int workers, int machines, int s, Solution &out)
{
    const auto ct = cycleTime(in, workers, machines);
    if (!ct) return Refusal::Times;
    // workers x machines <= 54 keeps this product within 16 bits.
    const int units = workers * 60 * machines * 10;
    const float perHour = static_cast<float>(units) / *ct;
    if (!std::isfinite(perHour)) return Refusal::Times;
    const double cents = costCents(in, workers, machines, s);
    if (!std::isfinite(cents)) return Refusal::Costs;

    out.workers = static_cast<qint16>(workers);
    out.machines = static_cast<qint16>(machines);
    out.cycleTime = *ct;
    out.production = numtext::wholePartSingle(perHour + 0.5f) / 10;
    out.cost = numtext::wholePart(cents + 0.5) / 100;
    return Refusal::None;
}

}  // namespace

double storedTime(const QString &typed)
{
    return numtext::lenientValue(typed) * 10;
}

double storedRate(const QString &typed)
{
    return numtext::lenientValue(typed);
}

Analysis analyse(const Inputs &in)
{
    Analysis result;
    if (bothNotPositive(in.L(), in.M())) {
        result.refusal = Refusal::Times;
        return result;
    }
    if (bothNotPositive(in.K1(), in.K2())) {
        result.refusal = Refusal::Costs;
        return result;
    }

    // With L + W = 0 or a ratio that is not positive there is no number of
    // workers or machines to give: refused like a bad time.
    const double ratio = (in.L() + in.M()) / (in.L() + in.W());
    if (!(ratio > 0) || !std::isfinite(ratio)) {
        result.refusal = Refusal::Times;
        return result;
    }

    // The candidate counts: the whole part of the ratio (or of its inverse)
    // and, unless that is the ratio itself, the next whole number.
    const bool severalWorkers = ratio < 1;
    const double many = severalWorkers ? 1 / ratio : ratio;
    const double whole = numtext::wholePart(many);
    // Whole or not is judged on the decimal form, as the whole part is:
    // 1 / (10 / 490) is 49, though its binary value lies just above 49.
    const bool wholeRatio = ratio == 1 || numtext::plainDouble(whole) == numtext::plainDouble(many);
    if (!(whole <= MaxWorkersTimesMachines)) {
        result.refusal = Refusal::TooMany;
        return result;
    }
    // The next whole number may lie beyond what can be computed while the
    // first solution does not.
    result.secondTooMany = !wholeRatio && whole + 1 > MaxWorkersTimesMachines;
    const bool second = !wholeRatio && !result.secondTooMany;

    const int first = static_cast<int>(numtext::truncWhole64(whole));
    std::vector<std::pair<int, int>> counts;  // workers, machines
    counts.emplace_back(severalWorkers ? first : 1, severalWorkers ? 1 : first);
    if (second) counts.emplace_back(severalWorkers ? first + 1 : 1, severalWorkers ? 1 : first + 1);

    for (int s = 0; s < static_cast<int>(counts.size()); ++s) {
        Solution solution;
        const Refusal refusal = solve(in, counts[s].first, counts[s].second, s, solution);
        if (refusal != Refusal::None) {
            result.refusal = refusal;
            result.solutions.clear();
            return result;
        }
        result.solutions.push_back(solution);
    }
    result.tooSimple = ratio == 1;
    return result;
}

std::array<QString, 5> panelTexts(const Solution &solution)
{
    return {numtext::strWhole(solution.workers), numtext::strWhole(solution.machines),
            numtext::strSingle(solution.cycleTime), numtext::strDouble(solution.production),
            numtext::strDouble(solution.cost)};
}

}  // namespace workerMachine
