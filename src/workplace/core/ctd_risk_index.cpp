// The CTD risk index and the figures it is made of.
#include "workplace/core/ctd_risk_index.h"

#include <cmath>

#include "common/core/number_text.h"

namespace ctd {

using numtext::lenientValue;
using numtext::strDouble;
using numtext::wholePart;

std::optional<Frequency> frequency(const std::array<QString, 5> &boxes)
{
    const double cycleTime = lenientValue(boxes[0]);
    const double hours = lenientValue(boxes[1]);
    const double breaks = lenientValue(boxes[2]);
    const double parts = lenientValue(boxes[3]);
    const double motionsPerCycle = lenientValue(boxes[4]);

    Frequency result;
    if (cycleTime > 0) {
        // Adding 0.9 counts any fraction of at least a tenth as a whole cycle.
        const double cycles = wholePart((hours * 60 - breaks) * 60 / cycleTime + 0.9);
        if (!std::isfinite(cycles)) return std::nullopt;
        result.cyclesText = strDouble(cycles);
    } else {
        result.cyclesText = QStringLiteral("0");
    }

    // The cycles as the label shows them.
    const double cycles = lenientValue(result.cyclesText);
    if (parts + cycles > 0) {
        const double motions = (parts >= cycles ? parts : cycles) * motionsPerCycle;
        if (!std::isfinite(motions)) return std::nullopt;
        result.handMotionsPerDay = motions;
    }
    // With neither parts nor cycles there are no motions: F goes back to 0
    // rather than keep a figure the boxes no longer give.
    if (result.handMotionsPerDay > 0) result.motionsText = strDouble(wholePart(result.handMotionsPerDay));
    return result;
}

ForceUpdate updatedForceScore(double used, double maximum)
{
    if (!(maximum > 0)) return {};
    const double score = wholePart(used / maximum * 10000 / 0.15) / 1000;
    if (!std::isfinite(score)) return {ForceRefusal::OutOfRange, std::nullopt};
    return {ForceRefusal::None, score};
}

ForceUpdate checkedForceScore(double used, double maximum)
{
    if (used > maximum) return {ForceRefusal::UsedAboveMaximum, std::nullopt};
    if (!(maximum > 0)) return {ForceRefusal::MaximumNotPositive, std::nullopt};
    return updatedForceScore(used, maximum);
}

double miscFactor(float miscScore)
{
    return wholePart(static_cast<double>(miscScore) * 1000 / 3) / 1000;
}

RiskIndex riskIndex(double handMotionsPerDay, int postureScore, double forceScore, float miscScore)
{
    RiskIndex r;
    r.frequencyTerm = wholePart(handMotionsPerDay * 0.3) / 10000;
    r.postureTerm = wholePart((postureScore * 0.3) * 10) / 100;
    r.forceTerm = wholePart((forceScore * 0.3) * 100) / 1000;
    r.miscTerm = wholePart((static_cast<double>(miscScore) * 0.1) * 1000 / 3) / 1000;
    r.index = r.frequencyTerm + r.postureTerm + r.forceTerm + r.miscTerm;
    return r;
}

QString formulaText(double handMotionsPerDay, int postureScore, double forceScore, float miscScore)
{
    return QStringLiteral("CTD Risk Index = 0.3 x ( ") + strDouble(handMotionsPerDay / 10000) +
           QStringLiteral(" + ") + strDouble(postureScore / 10.0) + QStringLiteral(" + ") +
           strDouble(forceScore / 10) + QStringLiteral(" ) + 0.1 x ") + strDouble(miscFactor(miscScore));
}

QString indexText(double index)
{
    return QStringLiteral(" = ") + strDouble(index);
}

Verdict verdict(double index)
{
    // Each term has at most four decimals, so an index that adds up to 1
    // in decimals is at threshold even when the binary sum is a hair off.
    if (std::fabs(index - 1) < 0.00005) return Verdict::AtThreshold;
    return index < 1 ? Verdict::Acceptable : Verdict::Unacceptable;
}

}  // namespace ctd
