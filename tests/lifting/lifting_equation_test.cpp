// The lifting equation of one task: multipliers in both units, clamps,
// limits and indices at both ends, the governing end and the verdict.
#include "lifting/core/lifting_equation.h"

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
    const float f = unit == English ? 1.0f : 25.4f;
    TaskItems &task = analysis.Tasks[0];
    task.setHorizDistOri(10 * f);
    task.setHorizDistDest(10 * f);
    task.setVertDistOri(30 * f);
    task.setVertDistDest(30 * f);
    task.setCoupling(CouplingGood);
    task.setFrequency(0.2f);
    task.setLoads(20);
    task.setMaxLoads(unit == English ? 51 : 23.18f);
    return analysis;
}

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
        const MultiplierSet &m = analysis.LastComputed;
        for (float multiplier : {m.HMOri, m.HMDest, m.VMOri, m.VMDest, m.AMOri, m.AMDest, m.CMOri, m.CMDest, m.DM})
            EXPECT_FLOAT_EQ(multiplier, 1.0f);
        EXPECT_FLOAT_EQ(task.RWLOFI(), c.limit);
        EXPECT_FLOAT_EQ(task.RWLDFI(), c.limit);
        EXPECT_EQ(limitText(analysis.FIRWL[0]), c.limitShown);
        EXPECT_EQ(indexText(analysis.FILI[0]), "1.00");
    }
}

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
                     const TaskItems &t = a.Tasks[0];
                     EXPECT_EQ(t.RWLDST(), t.RWLOST());
                     EXPECT_EQ(t.RWLDFI(), t.RWLOFI());
                     EXPECT_NEAR(t.RWLOST(), 51.0 * 0.856 * 0.84, 1e-4);
                     EXPECT_EQ(m(a).AMDest, m(a).AMOri);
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
                     const TaskItems &t = a.Tasks[0];
                     EXPECT_EQ(t.RWLOST(), 0.0f);
                     EXPECT_EQ(t.RWLDST(), 0.0f);
                     EXPECT_LT(t.RWLOFI(), t.RWLDFI());
                     EXPECT_EQ(a.FIRWL[0], t.RWLDFI());
                     EXPECT_EQ(limitText(a.STRWL[0]), "0.0");
                     EXPECT_EQ(indexText(a.STLI[0]), "***");
                     EXPECT_FALSE(singleTaskVerdict(a.STLI[0]).acceptable);
                     EXPECT_FLOAT_EQ(a.FILI[0], 51.0f / t.RWLDFI());
                 }},
        EdgeCase{"OriginGovernsWhenItsLimitIsSmaller", English,
                 [](TaskItems &t) {
                     t.setCheckDest(1);
                     t.setHorizDistOri(20);
                 },
                 [](const NioshAnalysis &a) {
                     EXPECT_FLOAT_EQ(a.STRWL[0], 25.5f);
                     EXPECT_FLOAT_EQ(a.STLI[0], 20.0f / 25.5f);
                     EXPECT_FLOAT_EQ(a.Tasks[0].LIDST(), 20.0f / 51.0f);
                 }},
        EdgeCase{"NegativeLimitHasNoIndex", English, [](TaskItems &t) { t.setAngleOri(400); },
                 [](const NioshAnalysis &a) {
                     EXPECT_LT(a.STRWL[0], 0.0f);
                     EXPECT_TRUE(isUndefinedIndex(a.STLI[0]));
                     EXPECT_TRUE(isUndefinedIndex(a.FILI[0]));
                 }}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(LiftingEquation, EndIndexOfAZeroLimitKeepsItsEarlierValue)
{
    NioshAnalysis analysis = idealAnalysis(English);
    analysis.Tasks[0].setLIOST(0.5f);
    analysis.Tasks[0].setFrequency(16);
    CalTaskLimits(analysis);
    EXPECT_EQ(analysis.Tasks[0].RWLOST(), 0.0f);
    EXPECT_EQ(analysis.Tasks[0].LIOST(), 0.5f);
}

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

TEST(Units, LabelsFactorsAndBarEnds)
{
    EXPECT_EQ(lengthLabel(English), " inches");
    EXPECT_EQ(weightLabel(English), " pounds");
    EXPECT_EQ(lengthLabel(Metric), " mm");
    EXPECT_EQ(weightLabel(Metric), " kgs");
    EXPECT_EQ(lengthFactor(Metric), 25.4);
    EXPECT_EQ(loadConstant(Metric), 23.18f);
    EXPECT_EQ(weightBarRange(Metric).top, 455);
    EXPECT_EQ(horizontalBarRange(Metric).bottom, 254);
    EXPECT_EQ(verticalBarRange(Metric).top, 1778);
    EXPECT_EQ(presetWeightTenths(Metric), 227);
    for (int position : {0, 1, 2}) EXPECT_EQ(durationBarPosition(durationCodeOfBar(position)), position);
}

}  // namespace
