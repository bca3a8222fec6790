#pragma once
// The standard-data equations of drill press, lathe and milling work: feeds,
// cutter speed, cutting time, standard time and the number of cutter teeth,
// and what each window shows when one of its boxes loses the focus. Every
// result is rounded to three decimals; a step that would overflow refuses
// the whole computation so the window changes nothing.

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace standardData {

// Boxes of the drilling and lathe windows, by index.
enum TurningBox { Diameter, FeedPerRev, SurfaceSpeed, FeedPerMinute, Length, CuttingTime, Allowance };
constexpr int TurningBoxCount = 7;

// Boxes of the milling window, by index.
enum MillingBox {
    CutterDiameter,
    CutterSpeed,
    CutterRpm,
    FeedPerTooth,
    CutterTeeth,
    CutLength,
    WorkFeed,
    MillingTime,
    MillingAllowance
};
constexpr int MillingBoxCount = 9;

using TurningValues = std::array<double, TurningBoxCount>;
using MillingValues = std::array<double, MillingBoxCount>;

// One equation's outcome: a value, nothing because its product test found a
// factor not above 0, or an overflow the whole command must refuse.
struct Calculation {
    enum Kind { Value, NotPositive, Overflow };
    Kind kind;
    double value = 0.0;
};

// Fm = 3.82 Sf f / d when d f Sf > 0.
Calculation feedPerMinute(double diameter, double feedPerRev, double surfaceSpeed);
// T = (L + lead) / Fm when Fm L > 0.
Calculation cuttingTime(double length, double lead, double feedPerMinute);
// ST = T (100 + A) / 100; no test of its own.
Calculation standardTime(double cuttingTime, double allowancePercent);
// Nr = 3.82 Sf / d when d Sf > 0.
Calculation cutterRpm(double diameter, double surfaceSpeed);
// Fm = f Nr n when f Nr n > 0.
Calculation millingFeed(double feedPerTooth, double rpm, double teeth);
// n = Fm / (Ft Nr) rounded up unless its fraction is below a thousandth,
// when Nr Fm Ft > 0. Not rounded to three decimals: it is a count.
Calculation cutterTeeth(double rpm, double workFeed, double chipThickness);

enum class Refusal { None, Overflow, TeethUnknown };

struct BoxText {
    int box;
    QString text;
    bool operator==(const BoxText &) const = default;
};

// What a window does after a box lost the focus: the texts to write into its
// boxes, in order, and the result label's new text when it changes. A
// refusal comes with no changes at all.
struct Update {
    Refusal refusal = Refusal::None;
    QList<BoxText> boxes;
    std::optional<QString> result;
};

// The drilling window (lead: DrillLead) and the lathe window, box k left.
Update drillBoxLeft(const TurningValues &values, double lead, int k);
Update latheBoxLeft(const TurningValues &values, int k);
// The milling window, box k left, and the chip-thickness box left.
Update millBoxLeft(const MillingValues &values, int k);
Update millChipLeft(const MillingValues &values, double chipThickness);

}  // namespace standardData
