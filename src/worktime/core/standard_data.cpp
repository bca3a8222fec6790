// The standard-data equations and the chain each window runs when a box
// loses the focus. Every step is watched for overflow, also inside a product
// test, and an overflow becomes a refusal the window reports.
#include "worktime/core/standard_data.h"

#include <cmath>

#include "common/core/number_text.h"

namespace standardData {

namespace {

// Watches each step of an equation for a result that is not finite.
class Steps {
public:
    double operator()(double x)
    {
        if (!std::isfinite(x)) m_overflow = true;
        return x;
    }
    bool overflowed() const { return m_overflow; }

private:
    bool m_overflow = false;
};

const Calculation Overflowed{Calculation::Overflow};
const Calculation NoValue{Calculation::NotPositive};

// Int(1000 x + 0.5) / 1000, on the decimal form of x.
Calculation roundedToThousandths(Steps &step, double raw)
{
    step(raw * 1000.0 + 0.5);
    if (step.overflowed()) return Overflowed;
    return {Calculation::Value, numtext::roundTo(raw, 3)};
}

// The product test of an equation: its factors multiplied in order.
std::optional<Calculation> failedTest(Steps &step, double product)
{
    step(product);
    if (step.overflowed()) return Overflowed;
    if (!(product > 0)) return NoValue;
    return std::nullopt;
}

QString shown(double v)
{
    return numtext::strDouble(v);
}

Update refused(Refusal why)
{
    Update u;
    u.refusal = why;
    return u;
}

// Leaving the time or allowance box: the standard time of the time shown.
Update standardTimeOfShownTime(double time, double allowance)
{
    if (!(time > 0)) return {Refusal::None, {}, QString()};
    const Calculation st = standardTime(time, allowance);
    if (st.kind == Calculation::Overflow) return refused(Refusal::Overflow);
    return {Refusal::None, {}, shown(st.value)};
}

// Leaving the feed or length box: the cutting time goes into its box and
// its standard time into the result label. Without a time, `noTime` says
// what the window shows instead.
Update timeAndStandardTime(double length, double lead, double feed, double allowance, int timeBox,
                           const Update &noTime)
{
    const Calculation t = cuttingTime(length, lead, feed);
    if (t.kind == Calculation::Overflow) return refused(Refusal::Overflow);
    if (t.kind == Calculation::NotPositive) return noTime;
    const Calculation st = standardTime(t.value, allowance);
    if (st.kind == Calculation::Overflow) return refused(Refusal::Overflow);
    return {Refusal::None, {{timeBox, shown(t.value)}}, shown(st.value)};
}

// A computed box: its value, or `noValueText` when the product test fails.
Update computedBox(const Calculation &c, int box, const QString &noValueText)
{
    if (c.kind == Calculation::Overflow) return refused(Refusal::Overflow);
    return {
        Refusal::None, {{box, c.kind == Calculation::Value ? shown(c.value) : noValueText}}, std::nullopt};
}

}  // namespace

Calculation feedPerMinute(double d, double f, double sf)
{
    Steps step;
    if (auto failed = failedTest(step, step(d * f) * sf)) return *failed;
    return roundedToThousandths(step, step(step(step(3.82 * sf) * f) / d));
}

Calculation cuttingTime(double length, double lead, double fm)
{
    Steps step;
    if (auto failed = failedTest(step, fm * length)) return *failed;
    return roundedToThousandths(step, step(step(length + lead) / fm));
}

Calculation standardTime(double t, double allowance)
{
    Steps step;
    return roundedToThousandths(step, step(step(t * step(100.0 + allowance)) / 100.0));
}

Calculation cutterRpm(double d, double sf)
{
    Steps step;
    if (auto failed = failedTest(step, d * sf)) return *failed;
    return roundedToThousandths(step, step(step(3.82 * sf) / d));
}

Calculation millingFeed(double f, double nr, double n)
{
    Steps step;
    if (auto failed = failedTest(step, step(f * nr) * n)) return *failed;
    return roundedToThousandths(step, step(step(f * nr) * n));
}

Calculation cutterTeeth(double nr, double fm, double ft)
{
    Steps step;
    if (auto failed = failedTest(step, step(nr * fm) * ft)) return *failed;
    // Ft Nr may underflow to 0 although the test passed: that quotient
    // overflows as well.
    const double quotient = step(fm / (ft * nr));
    if (step.overflowed()) return Overflowed;
    return {Calculation::Value, numtext::ceilish(quotient)};
}

Update drillBoxLeft(const TurningValues &v, double lead, int k)
{
    switch (k) {
    case Diameter:
    case FeedPerRev:
    case SurfaceSpeed:
        return computedBox(feedPerMinute(v[Diameter], v[FeedPerRev], v[SurfaceSpeed]), FeedPerMinute,
                           QString());
    case FeedPerMinute:
    case Length:
        // Without a time, the time reads 0 and no standard time is shown,
        // rather than leaving the results of other values standing.
        return timeAndStandardTime(v[Length], lead, v[FeedPerMinute], v[Allowance], CuttingTime,
                                   {Refusal::None, {{CuttingTime, QStringLiteral("0")}}, QString()});
    case CuttingTime:
    case Allowance:
        return standardTimeOfShownTime(v[CuttingTime], v[Allowance]);
    }
    return {};
}

Update latheBoxLeft(const TurningValues &v, int k)
{
    return drillBoxLeft(v, 0.0, k);
}

Update millBoxLeft(const MillingValues &v, int k)
{
    switch (k) {
    case CutterDiameter:
    case CutterSpeed:
        return computedBox(cutterRpm(v[CutterDiameter], v[CutterSpeed]), CutterRpm, QString());
    case CutterRpm:
    case FeedPerTooth:
    case CutterTeeth:
        return computedBox(millingFeed(v[FeedPerTooth], v[CutterRpm], v[CutterTeeth]), WorkFeed,
                           QStringLiteral("0"));
    case CutLength:
    case WorkFeed:
        return timeAndStandardTime(v[CutLength], 0.0, v[WorkFeed], v[MillingAllowance], MillingTime,
                                   {Refusal::None, {}, QString()});
    case MillingTime:
    case MillingAllowance:
        return standardTimeOfShownTime(v[MillingTime], v[MillingAllowance]);
    }
    return {};
}

Update millChipLeft(const MillingValues &v, double chipThickness)
{
    const Calculation n = cutterTeeth(v[CutterRpm], v[WorkFeed], chipThickness);
    if (n.kind == Calculation::NotPositive) return refused(Refusal::TeethUnknown);
    return computedBox(n, CutterTeeth, QString());
}

}  // namespace standardData
