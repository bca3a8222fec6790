#pragma once
// The arithmetic of the CTD checklist: hand motions per day from the
// frequency entries (F), the force score from the two grip forces (G), and
// the risk index 0.3 x (F/10000 + P/10 + G/10) + 0.1 x M/3 with its texts
// and verdict. Every whole part is taken on the value's decimal form.

#include <QString>
#include <array>
#include <optional>

namespace ctd {

// What the frequency boxes give: the cycles-per-day caption, F and the
// motions-per-day caption (empty when F is not above 0).
struct Frequency {
    QString cyclesText;
    double handMotionsPerDay = 0;
    QString motionsText;
};
// From the texts of txtFreq(0) to txtFreq(4): cycle time in seconds,
// working hours, breaks in minutes, parts per day, motions per cycle.
// nullopt when a figure is beyond the number range.
std::optional<Frequency> frequency(const std::array<QString, 5> &boxes);

enum class ForceRefusal { None, UsedAboveMaximum, MaximumNotPositive, OutOfRange };

// What an edit of a force box does to G: kept while the maximum is not
// above 0, else recomputed; OutOfRange when the ratio is beyond the number
// range (G kept).
struct ForceUpdate {
    ForceRefusal refusal = ForceRefusal::None;
    std::optional<double> score;  // nullopt: G stays as it was
};
ForceUpdate updatedForceScore(double used, double maximum);

// The checks and G of the index calculation: the used force must not exceed
// the maximum, and the maximum must be above 0.
ForceUpdate checkedForceScore(double used, double maximum);

struct RiskIndex {
    double frequencyTerm = 0;
    double postureTerm = 0;
    double forceTerm = 0;
    double miscTerm = 0;
    double index = 0;
};
RiskIndex riskIndex(double handMotionsPerDay, int postureScore, double forceScore, float miscScore);

// M / 3 cut to three decimals, as the formula and the printed page show it.
double miscFactor(float miscScore);

// "CTD Risk Index = 0.3 x (  1.35 +  .5 +  2 ) + 0.1 x  .666"
QString formulaText(double handMotionsPerDay, int postureScore, double forceScore, float miscScore);
// " =  1.221"
QString indexText(double index);

enum class Verdict { Acceptable, Unacceptable, AtThreshold };
Verdict verdict(double index);

}  // namespace ctd
