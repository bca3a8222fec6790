// Sample size, limit of error and the observation count of work sampling.
#include "worktime/core/sample_size.h"

#include <cfloat>
#include <cmath>

#include "common/core/number_text.h"

namespace sampleSize {

namespace {

constexpr double ZValues[] = {1.645, 1.96, 2.326, 2.576, 3.09, 3.291};

// p as the window holds it, in single precision; a value beyond the single
// range is no proportion either.
std::optional<float> proportion(double p)
{
    if (!std::isfinite(p) || std::fabs(p) > FLT_MAX) return std::nullopt;
    const float single = static_cast<float>(p);
    if (!(single > 0.0f && single < 1.0f)) return std::nullopt;
    return single;
}

// z^2 p (1 - p), with p and 1 - p held in single precision like the box value.
double spread(std::optional<double> z, float p)
{
    const double zz = z.value_or(0.0);
    const float q = 1.0f - p;
    return zz * zz * static_cast<double>(p) * static_cast<double>(q);
}

}  // namespace

const QStringList &confidenceLevels()
{
    static const QStringList levels = {QStringLiteral("0.90"),  QStringLiteral("0.95"),
                                       QStringLiteral("0.975"), QStringLiteral("0.99"),
                                       QStringLiteral("0.995"), QStringLiteral("0.999")};
    return levels;
}

std::optional<double> zValue(int position)
{
    if (position < 0 || position >= static_cast<int>(std::size(ZValues))) return std::nullopt;
    return ZValues[position];
}

QString zText(std::optional<double> z)
{
    return z ? numtext::plainDouble(*z) : QString();
}

Answer sampleSize(std::optional<double> z, double p, double limitOfError)
{
    const auto single = proportion(p);
    if (!single) return {Refusal::ProbabilityOutOfRange, QString()};
    if (!(limitOfError > 0)) return {Refusal::InformationMissing, QString()};
    // A limit whose square vanishes or goes beyond the double range, or a
    // result beyond that range, is no usable answer: refused as a missing
    // limit.
    const double square = limitOfError * limitOfError;
    if (!(square > 0) || !std::isfinite(square)) return {Refusal::InformationMissing, QString()};
    const double n = spread(z, *single) / square;
    if (!std::isfinite(n)) return {Refusal::InformationMissing, QString()};
    return {Refusal::None, numtext::plainDouble(numtext::ceilish(n))};
}

Answer limitOfError(std::optional<double> z, double p, double observations)
{
    const auto single = proportion(p);
    if (!single) return {Refusal::ProbabilityOutOfRange, QString()};
    if (!(observations > 0)) return {Refusal::InformationMissing, QString()};
    const double l = std::sqrt(spread(z, *single) / observations);
    if (!std::isfinite(l)) return {Refusal::InformationMissing, QString()};
    return {Refusal::None, numtext::plainDouble(numtext::roundTo(l, 3))};
}

ObservationCount observationCount(double typed)
{
    const double count = numtext::wholePart(typed);
    if (!(count >= 1)) return {count, CountRefusal::NotAboveZero};
    if (count > MaxObservations) return {count, CountRefusal::TooMany};
    return {count, CountRefusal::None};
}

}  // namespace sampleSize
