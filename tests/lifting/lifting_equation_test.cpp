// The lifting equation of one task: multipliers in both units, clamps,
// limits and indices at both ends, the governing end and the verdict.
#include "lifting/core/lifting_equation.h"

#include "lifting/core/calculator_inputs.h"
#include "lifting/core/frequency_table.h"
#include "lifting/core/multiplier_report.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lifting;

namespace {

// H 10 inches (or 254 mm), V 30 inches (762 mm) at both ends, no twist,
// Good coupling, the lowest frequency in the "< 1 hour" column: every
// multiplier 1.
NioshAnalysis idealAnalysis(int unit)
{
    NioshAnalysis analysis;
    analysis.UnitIndex = unit;
    analysis.DurationCode = DurationUnderOneHour;
    // Converts the inch figures to millimetres for the metric case: 10 inches is 254 mm and 30
    // inches is 762 mm.
    const float f = unit == English ? 1.0f : 25.4f;
    TaskItems &task = analysis.Tasks[0];
    task.setHorizDistOri(10 * f);
    task.setHorizDistDest(10 * f);
    task.setVertDistOri(30 * f);
    task.setVertDistDest(30 * f);
    task.setCoupling(CouplingGood);
    task.setFrequency(0.2f);
    task.setLoads(20);
    // The maximum load equals the load constant, so the frequency-independent index (maximum load
    // over its limit) is exactly 1.00. The load of 20 feeds the single-task index.
    task.setMaxLoads(unit == English ? 51 : 23.18f);
    return analysis;
}

// The ideal task's limit is the bare load constant. The limit text shows one decimal, so 23.18 kg
// prints as "23.2".
TEST(LiftingEquation, IdealTaskGivesTheLoadConstantInEitherUnit)
{
    struct Case {
        int unit;
        float limit;
        const char *limitShown;
    };
    for (const Case c : {Case{English, 51.0f, "51.0"}, Case{Metric, 23.18f, "23.2"}}) {
        NioshAnalysis analysis = idealAnalysis(c.unit);
        CalTaskLimits(analysis);
        const TaskItems &task = analysis.Tasks[0];
        // LastComputed holds the multipliers of the task just computed by CalTaskLimits.
        const MultiplierSet &m = analysis.LastComputed;
        for (float multiplier : {m.HMOri, m.HMDest, m.VMOri, m.VMDest, m.AMOri, m.AMDest, m.CMOri, m.CMDest, m.DM})
            EXPECT_FLOAT_EQ(multiplier, 1.0f);
        EXPECT_FLOAT_EQ(task.RWLOFI(), c.limit);
        EXPECT_FLOAT_EQ(task.RWLDFI(), c.limit);
        EXPECT_EQ(limitText(analysis.FIRWL[0]), c.limitShown);
        EXPECT_EQ(indexText(analysis.FILI[0]), "1.00");
    }
}

// One edge case. change edits task 0 of the ideal analysis before the limits are computed, and
// check inspects the whole analysis afterwards.
struct EdgeCase {
    const char *label;
    int unit;
    std::function<void(TaskItems &)> change;
    std::function<void(const NioshAnalysis &)> check;
};
void PrintTo(const EdgeCase &x, std::ostream *os)
{
    *os << x.label;
}

class TaskEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(TaskEdge, ComputesAsTheEquationSays)
{
    NioshAnalysis analysis = idealAnalysis(GetParam().unit);
    GetParam().change(analysis.Tasks[0]);
    CalTaskLimits(analysis);
    GetParam().check(analysis);
}

// Short accessor, so each check reads the last computed multipliers in one call.
const MultiplierSet &m(const NioshAnalysis &a)
{
    return a.LastComputed;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TaskEdge,
    ::testing::Values(
        EdgeCase{"FairAtExactlyThirtyInches", English, [](TaskItems &t) { t.setCoupling(CouplingFair); },
                 [](const NioshAnalysis &a) {
                     EXPECT_FLOAT_EQ(m(a).CMOri, 1.0f);
                     EXPECT_FLOAT_EQ(m(a).CMDest, 1.0f);
                 }},
        EdgeCase{"FairBelowThirtyInchesAtOneEndOnly", English,
                 [](TaskItems &t) {
                     t.setCoupling(CouplingFair);
                     t.setCheckDest(1);
                     t.setVertDistOri(29);
                 },
                 [](const NioshAnalysis &a) {
                     EXPECT_FLOAT_EQ(m(a).CMOri, 0.95f);
                     EXPECT_FLOAT_EQ(m(a).CMDest, 1.0f);
                 }},
        EdgeCase{"FairMetricAt761mm", Metric,
                 [](TaskItems &t) {
                     t.setCoupling(CouplingFair);
                     t.setVertDistOri(761);
                 },
                 [](const NioshAnalysis &a) { EXPECT_FLOAT_EQ(m(a).CMOri, 0.95f); }},
        EdgeCase{"PoorCoupling", English, [](TaskItems &t) { t.setCoupling(CouplingPoor); },
                 [](const NioshAnalysis &a) { EXPECT_FLOAT_EQ(m(a).CMOri, 0.90f); }},
        EdgeCase{"FarHorizontalIsStoredAtTwentyFive", English, [](TaskItems &t) { t.setHorizDistOri(30); },
                 [](const NioshAnalysis &a) {
                     EXPECT_EQ(a.Tasks[0].HorizDistOri(), 25.0f);
                     EXPECT_FLOAT_EQ(m(a).HMOri, 0.4f);
                 }},
        EdgeCase{"NearHorizontalIsStoredAtTen", English, [](TaskItems &t) { t.setHorizDistOri(5); },
                 [](const NioshAnalysis &a) {
                     EXPECT_EQ(a.Tasks[0].HorizDistOri(), 10.0f);
                     EXPECT_FLOAT_EQ(m(a).HMOri, 1.0f);
                 }},
        EdgeCase{"DestinationClampedWithoutDestination", Metric,
                 [](TaskItems &t) {
                     t.setHorizDistDest(100);
                     t.setVertDistDest(2000);
                 },
                 [](const NioshAnalysis &a) {
                     EXPECT_EQ(a.Tasks[0].HorizDistDest(), 254.0f);
                     EXPECT_EQ(a.Tasks[0].VertDistDest(), 1778.0f);
                 }},
        EdgeCase{"HalfAMetreHorizontal", Metric, [](TaskItems &t) { t.setHorizDistOri(508); },
                 [](const NioshAnalysis &a) { EXPECT_FLOAT_EQ(m(a).HMOri, 0.5f); }},
        EdgeCase{"VerticalFarFromThirty", English, [](TaskItems &t) { t.setVertDistOri(70); },
                 [](const NioshAnalysis &a) { EXPECT_FLOAT_EQ(m(a).VMOri, 0.7f); }},
        EdgeCase{"ShortTravelIsRaisedToTen", English,
                 [](TaskItems &t) {
                     t.setCheckDest(1);
                     t.setVertDistDest(35);
                 },
                 [](const NioshAnalysis &a) {
                     EXPECT_EQ(m(a).TravelDist, 10.0f);
                     EXPECT_FLOAT_EQ(m(a).DM, 1.0f);
                 }},
        EdgeCase{"FullTravel", English,
                 [](TaskItems &t) {
                     t.setCheckDest(1);
                     t.setVertDistOri(0);
                     t.setVertDistDest(70);
                 },
                 [](const NioshAnalysis &a) {
                     EXPECT_EQ(m(a).TravelDist, 70.0f);
                     EXPECT_NEAR(m(a).DM, 0.84571f, 1e-5);
                 }},
        EdgeCase{"NoDestinationTakesDistanceMultiplierOne", English,
                 [](TaskItems &t) {
                     t.setVertDistOri(0);
                     t.setVertDistDest(70);
                 },
                 [](const NioshAnalysis &a) {
                     EXPECT_EQ(m(a).TravelDist, 70.0f);
                     EXPECT_EQ(m(a).DM, 1.0f);
                 }},
        EdgeCase{"WidestTwist", English, [](TaskItems &t) { t.setAngleOri(135); },
                 [](const NioshAnalysis &a) { EXPECT_FLOAT_EQ(m(a).AMOri, 0.568f); }},
        EdgeCase{"NoDestinationIgnoresLeftoverDestinationValues", English,
                 [](TaskItems &t) {
                     t.setAngleDest(90);
                     t.setHorizDistDest(25);
                     t.setVertDistDest(0);
                     t.setAngleOri(45);
                     t.setFrequency(4);
                 },
                 [](const NioshAnalysis &a) {
                     // 51 x AM 0.856 (45 degrees) x FM 0.84 (4 lifts/min) at both ends.
                     const TaskItems &t = a.Tasks[0];
                     EXPECT_NEAR(t.RWLOST(), 36.67104, 1e-4);
                     EXPECT_NEAR(t.RWLDST(), 36.67104, 1e-4);
                     EXPECT_NEAR(t.RWLOFI(), 43.656, 1e-4);
                     EXPECT_NEAR(t.RWLDFI(), 43.656, 1e-4);
                     EXPECT_FLOAT_EQ(m(a).AMOri, 0.856f);
                     EXPECT_FLOAT_EQ(m(a).AMDest, 0.856f);
                 }},
        // Both frequency multipliers 0: the limits tie at 0 and the
        // destination governs, also for the frequency-independent limit.
        EdgeCase{"TieAtZeroTheDestinationGoverns", English,
                 [](TaskItems &t) {
                     t.setCheckDest(1);
                     t.setHorizDistOri(20);
                     t.setVertDistOri(0);
                     t.setVertDistDest(0);
                     t.setFrequency(13);
                 },
                 [](const NioshAnalysis &a) {
                     // Origin 51 x HM 0.5 x VM 0.775, destination 51 x VM 0.775.
                     const TaskItems &t = a.Tasks[0];
                     EXPECT_EQ(t.RWLOST(), 0.0f);
                     EXPECT_EQ(t.RWLDST(), 0.0f);
                     EXPECT_FLOAT_EQ(t.RWLOFI(), 19.7625f);
                     EXPECT_FLOAT_EQ(t.RWLDFI(), 39.525f);
                     EXPECT_FLOAT_EQ(a.FIRWL[0], 39.525f);
                     EXPECT_EQ(limitText(a.STRWL[0]), "0.0");
                     EXPECT_EQ(indexText(a.STLI[0]), "***");
                     EXPECT_FALSE(singleTaskVerdict(a.STLI[0]).acceptable);
                     // 51 / 39.525
                     EXPECT_FLOAT_EQ(a.FILI[0], 1.2903226f);
                 }},
        EdgeCase{"OriginGovernsWhenItsLimitIsSmaller", English,
                 [](TaskItems &t) {
                     t.setCheckDest(1);
                     t.setHorizDistOri(20);
                 },
                 [](const NioshAnalysis &a) {
                     EXPECT_FLOAT_EQ(a.STRWL[0], 25.5f);
                     EXPECT_FLOAT_EQ(a.STLI[0], 0.78431373f);          // 20 / 25.5
                     EXPECT_FLOAT_EQ(a.Tasks[0].LIDST(), 0.39215686f);  // 20 / 51
                 }},
        EdgeCase{"NegativeLimitHasNoIndex", English, [](TaskItems &t) { t.setAngleOri(400); },
                 [](const NioshAnalysis &a) {
                     EXPECT_LT(a.STRWL[0], 0.0f);
                     EXPECT_TRUE(isUndefinedIndex(a.STLI[0]));
                     EXPECT_TRUE(isUndefinedIndex(a.FILI[0]));
                 }}),
    [](const auto &info) { return std::string(info.param.label); });

// Frequency 16 gives a zero origin limit. The origin's single-task index is then left as it was
// (0.5) and not recomputed.
TEST(LiftingEquation, EndIndexOfAZeroLimitKeepsItsEarlierValue)
{
    NioshAnalysis analysis = idealAnalysis(English);
    analysis.Tasks[0].setLIOST(0.5f);
    analysis.Tasks[0].setFrequency(16);
    CalTaskLimits(analysis);
    EXPECT_EQ(analysis.Tasks[0].RWLOST(), 0.0f);
    EXPECT_EQ(analysis.Tasks[0].LIOST(), 0.5f);
}

// The boundary is inclusive: 1.0 is acceptable and 1.01 is not. An undefined index is never
// acceptable. Acceptable verdicts are green (0, 150, 0) and the others red (250, 0, 0).
TEST(Verdict, AboveOneIsRedAndOneIsStillAcceptable)
{
    struct Case {
        float index;
        bool acceptable;
    };
    for (const Case c : {Case{1.0f, true}, Case{0.2f, true}, Case{1.01f, false}, Case{UndefinedIndex, false}}) {
        const Verdict single = singleTaskVerdict(c.index);
        const Verdict job = jobVerdict(c.index);
        EXPECT_EQ(single.acceptable, c.acceptable) << c.index;
        EXPECT_EQ(job.acceptable, c.acceptable) << c.index;
        if (c.acceptable) {
            EXPECT_EQ(single.text, "The analyzed lifting task is acceptable.");
            EXPECT_EQ(job.text, "The analyzed lifting task(s) is acceptable.");
            EXPECT_EQ(std::tuple(job.red, job.green, job.blue), std::tuple(0, 150, 0));
        } else {
            EXPECT_EQ(single.text, "The analyzed lifting task could cause injuries. Engineering or "
                                   "administrative controls are recommended.");
            EXPECT_EQ(job.text, "The analyzed lifting task(s) could cause injuries. Engineering or "
                                "administrative controls are recommended.");
            EXPECT_EQ(std::tuple(single.red, single.green, single.blue), std::tuple(250, 0, 0));
        }
    }
}

// Task setters store any value as given, such as a coupling of 7 or a negative distance; checks
// live in the calculation code.
TEST(TaskRecord, ReturnsWhatWasSetWithoutAnyCheck)
{
    TaskItems task;
    EXPECT_EQ(task, TaskItems());
    EXPECT_EQ(task.Name(), "");
    task.setCoupling(7);
    task.setHorizDistOri(-3.5f);
    task.setName("Lift, box");
    EXPECT_EQ(task.Coupling(), 7);
    EXPECT_EQ(task.HorizDistOri(), -3.5f);
    EXPECT_EQ(task.Name(), "Lift, box");
}

// ResetAnalysis returns to English units with the 2-8 hour duration, no tasks and a zero composite
// index, and marks every slot not entered. It keeps the analyst names, the single-task results and
// the task values (the load of 20 survives). Only the first MaxTasks sorted and cumulative slots
// are cleared, so slot 10 keeps 3.
TEST(Analysis, ResetGivesAnEmptyEnglishAnalysisAndKeepsTheAnalystAndResults)
{
    NioshAnalysis analysis = idealAnalysis(Metric);
    analysis.AnalystNames = "Ann, Bo";
    analysis.TaskCount = 4;
    analysis.CurrentTask = 3;
    analysis.DurationCode = 2;
    analysis.CLI = 1.5f;
    analysis.STLI[2] = 0.7f;
    for (int k = 0; k < TaskSlots; ++k) {
        analysis.Tasks[k].setCheckInput(-1);
        analysis.SortedFreq[k] = 3;
        analysis.CumFM[k] = 0.5;
    }
    analysis.ResetAnalysis();
    EXPECT_EQ(analysis.UnitIndex, English);
    EXPECT_EQ(analysis.DurationCode, 8);
    EXPECT_EQ(durationText(analysis.DurationCode), "2 - 8 hours");
    EXPECT_EQ(analysis.TaskCount, 0);
    EXPECT_EQ(analysis.CurrentTask, 0);
    EXPECT_EQ(analysis.CLI, 0.0f);
    EXPECT_EQ(analysis.AnalystNames, "Ann, Bo");
    EXPECT_EQ(analysis.STLI[2], 0.7f);
    for (int k = 0; k < TaskSlots; ++k) EXPECT_FALSE(analysis.Tasks[k].isEntered()) << k;
    for (int k = 0; k < MaxTasks; ++k) {
        EXPECT_EQ(analysis.SortedFreq[k], 0.0f) << k;
        EXPECT_EQ(analysis.CumFM[k], 0.0) << k;
    }
    EXPECT_EQ(analysis.SortedFreq[10], 3.0f);
    EXPECT_EQ(analysis.Tasks[0].Loads(), 20.0f);
}

TEST(Analysis, ACurrentTaskOutsideTheTaskListIsRefusedAndChangesNothing)
{
    struct Case {
        int slot;
        bool refused;
    };
    // Slots 0 to 9 are accepted. -1, 10 and 11 are refused: currentTask() returns null there, and
    // the calculation steps leave the tasks, LastComputed and every result array untouched.
    for (const Case c : {Case{-1, true}, Case{0, false}, Case{9, false}, Case{10, true}, Case{11, true}}) {
        NioshAnalysis analysis = idealAnalysis(English);
        // Every slot holds the ideal task, so any accepted slot must compute the limit 51.
        for (TaskItems &task : analysis.Tasks) task = analysis.Tasks[0];
        const auto tasksBefore = analysis.Tasks;
        analysis.CurrentTask = c.slot;

        CalTaskLimits(analysis);
        if (!c.refused) {
            EXPECT_EQ(analysis.currentTask(), &analysis.Tasks[c.slot]) << c.slot;
            EXPECT_FLOAT_EQ(analysis.STRWL[c.slot], 51.0f) << c.slot;
            continue;
        }
        EXPECT_EQ(analysis.currentTask(), nullptr) << c.slot;
        freqcalc(analysis);
        initTaskDefaults(analysis);
        raiseToBarFloors(analysis);
        EXPECT_EQ(analysis.Tasks, tasksBefore) << c.slot;
        EXPECT_EQ(analysis.LastComputed, MultiplierSet()) << c.slot;
        for (const TaskArray *results : {&analysis.STRWL, &analysis.FIRWL, &analysis.STLI, &analysis.FILI})
            EXPECT_EQ(*results, TaskArray{}) << c.slot;
        // The report holds its title and no task.
        EXPECT_EQ(singleTaskReport(analysis), "NIOSH LIFTING GUIDELINES Results - unit: English\r\n\r\n")
            << c.slot;
    }
}

TEST(Analysis, DefaultInputsAreTheDataScreensStartInEitherUnit)
{
    struct Case {
        int unit;
        float horizontal;
    };
    for (const Case c : {Case{English, 10}, Case{Metric, 254}}) {
        const TaskItems task = defaultInputs(c.unit);
        EXPECT_EQ(task.Loads(), 20.0f);
        EXPECT_EQ(task.MaxLoads(), 20.0f);
        EXPECT_EQ(task.HorizDistOri(), c.horizontal);
        EXPECT_EQ(task.HorizDistDest(), c.horizontal);
        EXPECT_EQ(task.VertDistOri(), 0.0f);
        EXPECT_EQ(task.VertDistDest(), 0.0f);
        EXPECT_EQ(task.AngleOri(), 0.0f);
        EXPECT_EQ(task.AngleDest(), 0.0f);
        EXPECT_EQ(task.Coupling(), CouplingFair);
        EXPECT_EQ(task.Frequency(), 0.2f);
        EXPECT_EQ(task.CheckDest(), 0);
        EXPECT_FALSE(task.isEntered());
        EXPECT_EQ(task.Name(), "");
    }
}

// Labels begin with a space to follow a number. Preset weights are in tenths: 500 is 50.0 pounds
// and 227 is 22.7 kg. Each of the three duration bar positions maps to a code and back to the same
// position.
TEST(Units, LabelsAndFactors)
{
    EXPECT_EQ(lengthLabel(English), " inches");
    EXPECT_EQ(weightLabel(English), " pounds");
    EXPECT_EQ(lengthLabel(Metric), " mm");
    EXPECT_EQ(weightLabel(Metric), " kgs");
    EXPECT_EQ(lengthFactor(Metric), 25.4);
    EXPECT_EQ(loadConstant(Metric), 23.18f);
    EXPECT_EQ(presetWeightTenths(English), 500);
    EXPECT_EQ(presetWeightTenths(Metric), 227);
    for (int position : {0, 1, 2}) EXPECT_EQ(durationBarPosition(durationCodeOfBar(position)), position);
}

// Weight and frequency bars run in tenths, so 1000 is 100 pounds and 2 to 150 is 0.2 to 15
// lifts/min. Length bars run in whole inches or millimetres.
TEST(Units, EveryBarsEndsAndTheTextsBesideThem)
{
    struct Case {
        const char *bar;
        BarRange range;
        int bottom, top;
        const char *bottomLabel, *topLabel;
    };
    const Case cases[] = {
        {"weight, English", weightBarRange(English), 0, 1000, "0 pounds", "100 pounds"},
        // The top reads 50 kgs though the bar ends at 45.5 kg (100 pounds).
        {"weight, Metric", weightBarRange(Metric), 0, 455, "0 kgs", "50 kgs"},
        {"horizontal, English", horizontalBarRange(English), 10, 25, "10 inches", "25 inches"},
        {"horizontal, Metric", horizontalBarRange(Metric), 254, 635, "254 mm", "635 mm"},
        {"vertical, English", verticalBarRange(English), 0, 70, "0 inches", "70 inches"},
        {"vertical, Metric", verticalBarRange(Metric), 0, 1778, "0 mm", "1778 mm"},
        {"angle", angleBarRange(), 0, 135, "0 degrees (No Twist)", "135 degrees"},
        {"frequency", frequencyBarRange(), 2, 150, "0.2 lifts/minute", "15 lifts/minute"},
        {"duration", durationBarRange(), 0, 2, "1 hour", "8 hours"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.range.bottom, c.bottom) << c.bar;
        EXPECT_EQ(c.range.top, c.top) << c.bar;
        EXPECT_EQ(c.range.bottomLabel, c.bottomLabel) << c.bar;
        EXPECT_EQ(c.range.topLabel, c.topLabel) << c.bar;
    }
}

}  // namespace
