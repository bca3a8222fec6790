// The standard-data equations, their product tests, rounding and overflow
// refusals, and what each window changes when one of its boxes is left.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

#include "worktime/core/standard_data.h"

namespace {

using namespace standardData;
using Kind = Calculation::Kind;

// One equation's call and the kind it must give. value is compared only when the kind is Value.
struct EquationCase {
    const char *name;
    std::function<Calculation()> calculate;
    Kind kind;
    double value;
};

// All but ST refuse non-positive factors with NotPositive, and each result is rounded to
// thousandths. For Fm = 3.82 Sf f / d, 3.82 × 90 × 0.007 / 3 = 0.8022 gives 0.802, 3.82 / 8 =
// 0.4775 gives 0.478, and a DBL_MAX diameter rounds to 0. Two negative factors pass like two
// positives, while a single negative factor or a zero one does not. 1e200 × 1e200 overflows in the
// product test.
TEST(StandardDataEquations, GiveRoundedValuesNothingOrAnOverflow)
{
    // T = (L + lead) / Fm tests only L and Fm, so a lead of -3 still gives (2 - 3) / 4 = -0.25. A
    // length of 1e306 fits a double but overflows once taken to thousandths. ST refuses only
    // overflow: 0.524 × 115 / 100 = 0.6026 gives 0.603. Nr = 3.82 × 80 / 3 = 101.8667 gives
    // 101.867.
    const EquationCase cases[] = {
        // Fm = 3.82 Sf f / d
        {"Fm of the drilling example", [] { return feedPerMinute(1, 0.01, 100); }, Kind::Value, 3.82},
        {"Fm rounded", [] { return feedPerMinute(3, 0.007, 90); }, Kind::Value, 0.802},
        {"Fm half a thousandth up", [] { return feedPerMinute(8, 1, 1); }, Kind::Value, 0.478},
        {"Fm of two negative factors", [] { return feedPerMinute(-1, -0.01, 100); }, Kind::Value, 3.82},
        {"Fm without a diameter", [] { return feedPerMinute(0, 0.01, 100); }, Kind::NotPositive, 0},
        {"Fm of one negative factor", [] { return feedPerMinute(1, -0.01, 100); }, Kind::NotPositive, 0},
        {"Fm of a huge diameter", [] { return feedPerMinute(DBL_MAX, 1, 1); }, Kind::Value, 0},
        {"Fm beyond range", [] { return feedPerMinute(1e-300, 1e300, 1e300); }, Kind::Overflow, 0},
        {"Fm test beyond range", [] { return feedPerMinute(1e200, 1e200, 1); }, Kind::Overflow, 0},
        // T = (L + lead) / Fm
        {"T of the drilling example", [] { return cuttingTime(2, 0, 3.82); }, Kind::Value, 0.524},
        {"T with a lead", [] { return cuttingTime(2, 0.5, 3.82); }, Kind::Value, 0.654},
        {"T of two negative factors", [] { return cuttingTime(-2, 0, -4); }, Kind::Value, 0.5},
        {"T with a negative lead", [] { return cuttingTime(2, -3, 4); }, Kind::Value, -0.25},
        {"T without a length", [] { return cuttingTime(0, 0.5, 3.82); }, Kind::NotPositive, 0},
        {"T without a feed", [] { return cuttingTime(2, 0, 0); }, Kind::NotPositive, 0},
        {"T beyond range", [] { return cuttingTime(1e300, 0, 1e-300); }, Kind::Overflow, 0},
        {"T in thousandths beyond range", [] { return cuttingTime(1e306, 0, 1); }, Kind::Overflow, 0},
        // ST = T (100 + A) / 100
        {"ST without allowance", [] { return standardTime(0.524, 0); }, Kind::Value, 0.524},
        {"ST with 15 %", [] { return standardTime(0.524, 15); }, Kind::Value, 0.603},
        {"ST of a negative allowance", [] { return standardTime(0.524, -300); }, Kind::Value, -1.048},
        {"ST of no time", [] { return standardTime(0, 15); }, Kind::Value, 0},
        {"ST beyond range", [] { return standardTime(1, 1e308); }, Kind::Overflow, 0},
        // Nr = 3.82 Sf / d
        {"Nr of the milling example", [] { return cutterRpm(4, 100); }, Kind::Value, 95.5},
        {"Nr rounded", [] { return cutterRpm(3, 80); }, Kind::Value, 101.867},
        {"Nr of two negative factors", [] { return cutterRpm(-4, -100); }, Kind::Value, 95.5},
        {"Nr without a speed", [] { return cutterRpm(4, 0); }, Kind::NotPositive, 0},
        {"Nr beyond range", [] { return cutterRpm(1e-300, 1e300); }, Kind::Overflow, 0},
        // Fm = f Nr n
        {"milling Fm", [] { return millingFeed(0.005, 95.5, 6); }, Kind::Value, 2.865},
        {"milling Fm below a thousandth", [] { return millingFeed(0.001, 1, 0.4); }, Kind::Value, 0},
        {"milling Fm without teeth", [] { return millingFeed(0.005, 95.5, 0); }, Kind::NotPositive, 0},
        {"milling Fm beyond range", [] { return millingFeed(1e200, 1e200, 1); }, Kind::Overflow, 0},
        // n = Int(Fm / (Ft Nr) + 0.999)
        {"teeth rounded up", [] { return cutterTeeth(200, 10.5, 0.01); }, Kind::Value, 6},
        {"teeth exact", [] { return cutterTeeth(100, 10, 0.01); }, Kind::Value, 10},
        {"teeth a fraction below a thousandth", [] { return cutterTeeth(100, 10.0005, 0.01); }, Kind::Value,
         10},
        {"teeth two thousandths over", [] { return cutterTeeth(100, 10.002, 0.01); }, Kind::Value, 11},
        {"teeth without a chip thickness", [] { return cutterTeeth(200, 10.5, 0); }, Kind::NotPositive, 0},
        {"teeth of a vanishing divisor", [] { return cutterTeeth(1e-300, 1e300, 1e-300); }, Kind::Overflow,
         0},
    };
    // For the teeth the arguments run Nr, Fm, Ft: 10.5 / (0.01 × 200) + 0.999 = 6.249 gives 6.
    // 10.0005 + 0.999 stays below 11 and gives 10, while 10.002 gives 11. A divisor of 1e-300 ×
    // 1e-300 vanishes, and dividing by it is an Overflow.
    for (const EquationCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Calculation result = c.calculate();
        EXPECT_EQ(result.kind, c.kind);
        if (c.kind == Kind::Value) {
            EXPECT_DOUBLE_EQ(result.value, c.value);
        }
    }
}

// One box left and what it must bring: the computed boxes with their new texts, the result's new
// text, and the refusal, None unless a case sets it.
struct UpdateCase {
    const char *name;
    std::function<Update()> left;
    QList<BoxText> boxes;
    std::optional<QString> result;
    standardData::Refusal refusal = standardData::Refusal::None;
};

// All three parts of each Update are compared, so an extra or missing box text fails just as a
// wrong one does.
void expectUpdates(const std::vector<UpdateCase> &cases)
{
    for (const UpdateCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Update u = c.left();
        EXPECT_EQ(u.refusal, c.refusal);
        EXPECT_EQ(u.boxes, c.boxes);
        EXPECT_EQ(u.result, c.result);
    }
}

// No result text means the result is left as it was, unlike "", which clears it.
const std::optional<QString> Unchanged;

// Positive values show with a leading space and no leading zero (" .524"), and negative ones put
// their sign in that place. Leaving a box recomputes only its group: d or Sf gives Fm, and L or Fm
// gives T. A T then leads on to the result through the allowance, so 0.524 × 1.15 = 0.6026 shows
// as " .603".
TEST(StandardDataDrilling, LeavingABoxComputesItsGroup)
{
    //                           d     f    Sf    Fm    L    T     A
    const TurningValues entered{1, 0.01, 100, 0, 0, 0, 0};
    const TurningValues withFeed{1, 0.01, 100, 3.82, 2, 0, 0};
    const TurningValues withAllowance{1, 0.01, 100, 3.82, 2, 0.524, 15};
    const TurningValues empty{};
    // The lead joins the length, so (2 + 0.5) / 3.82 = 0.6545 gives " .654" and (2 - 3) / 3.82
    // gives "-.262". An empty diameter clears Fm, while an empty length writes "0" into T and
    // clears the result.
    expectUpdates({
        {"diameter",
         [&] { return drillBoxLeft(entered, 0, Diameter); },
         {{FeedPerMinute, " 3.82"}},
         Unchanged},
        {"speed",
         [&] { return drillBoxLeft(entered, 0, SurfaceSpeed); },
         {{FeedPerMinute, " 3.82"}},
         Unchanged},
        {"empty diameter",
         [&] { return drillBoxLeft(empty, 0, Diameter); },
         {{FeedPerMinute, ""}},
         Unchanged},
        {"length", [&] { return drillBoxLeft(withFeed, 0, Length); }, {{CuttingTime, " .524"}}, " .524"},
        {"feed", [&] { return drillBoxLeft(withFeed, 0, FeedPerMinute); }, {{CuttingTime, " .524"}}, " .524"},
        {"length with a lead",
         [&] { return drillBoxLeft(withFeed, 0.5, Length); },
         {{CuttingTime, " .654"}},
         " .654"},
        {"length with a lead past the length",
         [&] { return drillBoxLeft(withFeed, -3, Length); },
         {{CuttingTime, "-.262"}},
         "-.262"},
        {"length with allowance",
         [&] { return drillBoxLeft(withAllowance, 0, Length); },
         {{CuttingTime, " .524"}},
         " .603"},
        {"empty length", [&] { return drillBoxLeft(empty, 0, Length); }, {{CuttingTime, "0"}}, ""},
        {"allowance", [&] { return drillBoxLeft(withAllowance, 0, Allowance); }, {}, " .603"},
        {"time", [&] { return drillBoxLeft(withAllowance, 0, CuttingTime); }, {}, " .603"},
        {"empty time", [&] { return drillBoxLeft(empty, 0, CuttingTime); }, {}, ""},
    });
}

TEST(StandardDataDrilling, AnOverflowRefusesTheWholeStep)
{
    using standardData::Refusal;
    // With an allowance of 1e308, T would compute but ST overflows, so leaving the length writes
    // no box at all, not even T. In hugeSpeed, 3.82 × 1e300 × 1e300 / 1e-300 leaves the range.
    const TurningValues hugeAllowance{1, 0.01, 100, 3.82, 2, 1, 1e308};
    const TurningValues hugeSpeed{1e-300, 1e300, 1e300, 0, 0, 0, 0};
    expectUpdates({
        {"length", [&] { return drillBoxLeft(hugeAllowance, 0, Length); }, {}, Unchanged, Refusal::Overflow},
        {"allowance",
         [&] { return drillBoxLeft(hugeAllowance, 0, Allowance); },
         {},
         Unchanged,
         Refusal::Overflow},
        {"speed", [&] { return drillBoxLeft(hugeSpeed, 0, SurfaceSpeed); }, {}, Unchanged, Refusal::Overflow},
    });
}

// The lathe takes no lead. With its allowance of 15, leaving the length fills T and gives the
// result " .603" in one step.
TEST(StandardDataLathe, LeavingABoxComputesItsGroup)
{
    const TurningValues withFeed{1, 0.01, 100, 3.82, 2, 0, 15};
    const TurningValues withTime{1, 0.01, 100, 3.82, 2, 0.524, 15};
    const TurningValues empty{};
    expectUpdates({
        {"diameter", [&] { return latheBoxLeft(withFeed, Diameter); }, {{FeedPerMinute, " 3.82"}}, Unchanged},
        {"empty diameter", [&] { return latheBoxLeft(empty, Diameter); }, {{FeedPerMinute, ""}}, Unchanged},
        {"length", [&] { return latheBoxLeft(withFeed, Length); }, {{CuttingTime, " .524"}}, " .603"},
        {"empty length", [&] { return latheBoxLeft(empty, Length); }, {{CuttingTime, "0"}}, ""},
        {"allowance", [&] { return latheBoxLeft(withTime, Allowance); }, {}, " .603"},
        {"time", [&] { return latheBoxLeft(withTime, CuttingTime); }, {}, " .603"},
        {"empty allowance", [&] { return latheBoxLeft(empty, Allowance); }, {}, ""},
    });
}

// Milling chains three groups. d or Sf gives Nr = 382 / 4 = 95.5. Nr, f or n gives Fm = 0.005 ×
// 95.5 × 6 = 2.865. L or Fm gives T = 3 / 2.865 = 1.0471, shown as " 1.047", and with 10 % the
// result " 1.152". An empty length writes nothing, unlike drilling's "0", and an empty feed per
// tooth writes "0" into Fm.
TEST(StandardDataMilling, LeavingABoxComputesItsGroup)
{
    //                                 d    Sf    Nr     f     n  L    Fm    T      A
    const MillingValues entered{4, 100, 95.5, 0.005, 6, 3, 2.865, 0, 10};
    const MillingValues withTime{4, 100, 95.5, 0.005, 6, 3, 2.865, 1.047, 10};
    const MillingValues empty{};
    expectUpdates({
        {"diameter", [&] { return millBoxLeft(entered, CutterDiameter); }, {{CutterRpm, " 95.5"}}, Unchanged},
        {"empty speed", [&] { return millBoxLeft(empty, CutterSpeed); }, {{CutterRpm, ""}}, Unchanged},
        {"rpm", [&] { return millBoxLeft(entered, CutterRpm); }, {{WorkFeed, " 2.865"}}, Unchanged},
        {"feed per tooth",
         [&] { return millBoxLeft(entered, FeedPerTooth); },
         {{WorkFeed, " 2.865"}},
         Unchanged},
        {"teeth", [&] { return millBoxLeft(entered, CutterTeeth); }, {{WorkFeed, " 2.865"}}, Unchanged},
        {"empty feed per tooth",
         [&] { return millBoxLeft(empty, FeedPerTooth); },
         {{WorkFeed, "0"}},
         Unchanged},
        {"length", [&] { return millBoxLeft(entered, CutLength); }, {{MillingTime, " 1.047"}}, " 1.152"},
        {"work feed", [&] { return millBoxLeft(entered, WorkFeed); }, {{MillingTime, " 1.047"}}, " 1.152"},
        {"empty length", [&] { return millBoxLeft(empty, CutLength); }, {}, ""},
        {"time", [&] { return millBoxLeft(withTime, MillingTime); }, {}, " 1.152"},
        {"allowance", [&] { return millBoxLeft(withTime, MillingAllowance); }, {}, " 1.152"},
        {"empty allowance", [&] { return millBoxLeft(empty, MillingAllowance); }, {}, ""},
    });
}

TEST(StandardDataMilling, ChipThicknessGivesTheTeethOrARefusal)
{
    using standardData::Refusal;
    // known holds Nr 200 and Fm 10.5, so a chip thickness of 0.01 gives " 6". A zero or negative
    // thickness, or a zero feed, gives TeethUnknown with nothing written.
    const MillingValues known{4, 100, 200, 0, 0, 0, 10.5, 0, 0};
    const MillingValues noFeed{4, 100, 200, 0, 0, 0, 0, 0, 0};
    const MillingValues tiny{0, 0, 1e-300, 0, 0, 0, 1e300, 0, 0};
    expectUpdates({
        {"teeth", [&] { return millChipLeft(known, 0.01); }, {{CutterTeeth, " 6"}}, Unchanged},
        {"no chip thickness", [&] { return millChipLeft(known, 0); }, {}, Unchanged, Refusal::TeethUnknown},
        {"no feed", [&] { return millChipLeft(noFeed, 0.01); }, {}, Unchanged, Refusal::TeethUnknown},
        {"negative chip thickness",
         [&] { return millChipLeft(known, -0.01); },
         {},
         Unchanged,
         Refusal::TeethUnknown},
        {"vanishing divisor", [&] { return millChipLeft(tiny, 1e-300); }, {}, Unchanged, Refusal::Overflow},
    });
}

}  // namespace
