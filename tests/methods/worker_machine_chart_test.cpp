// Activity-chart geometry: the gate, the time scale and ticks, and where
// every bar and label of the two layouts goes.
#include <gtest/gtest.h>

#include <QStringList>
#include <tuple>

#include "common/core/number_text.h"
#include "methods/core/worker_machine_chart.h"

namespace {

using namespace workerMachine;

// Stores each time as ten times the minutes given, so minutes(1, 4, 1) stores 10, 40 and 10; every
// chart gets the same costs.
Inputs minutes(double L, double M, double W)
{
    Inputs in;
    in.TimeData = {L * 10, M * 10, W * 10};
    in.CostData = {0, 10, 20};
    return in;
}

// Sets only the counts and the cycle time; the chart is built from these and the inputs, not from
// an analysis.
Solution solution(int workers, int machines, float cycleTime)
{
    Solution s;
    s.workers = static_cast<qint16>(workers);
    s.machines = static_cast<qint16>(machines);
    s.cycleTime = cycleTime;
    return s;
}

// "R12 20,250 860": colour, element, left, top, width.
QStringList barTexts(const workerMachine::Chart &chart)
{
    QStringList texts;
    for (const Bar &b : chart.bars) {
        const char colour = b.colour == BarColour::Red ? 'R' : b.colour == BarColour::Blue ? 'B' : 'G';
        texts
            << QStringLiteral("%1%2 %3,%4 %5").arg(colour).arg(b.element).arg(b.left).arg(b.top).arg(b.width);
    }
    // Sorted so the test does not depend on the order in which the chart lists its bars.
    texts.sort();
    return texts;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QList<int> tickXs(const workerMachine::Chart &chart)
{
    QList<int> xs;
    for (const Tick &t : chart.ticks) xs << t.x;
    return xs;
}

QStringList tickCaptions(const workerMachine::Chart &chart)
{
    QStringList captions;
    for (const TickLabel &t : chart.tickLabels) captions << t.caption;
    return captions;
}

TEST(WorkerMachineChart, OneWorkerTwoMachines)
{
    // Unit 840 twips per minute of cycle: a bar of t minutes is t * 840 + 20 wide, so a 1-minute
    // loading is 860 and the 4-minute run 3380, and rows sit 180 twips apart from top 70.
    const workerMachine::Chart chart = activityChart(minutes(1, 4, 1), solution(1, 2, 5), 0);
    ASSERT_EQ(chart.gate, ChartGate::Drawn);
    EXPECT_EQ(chart.timeScale, 1.0f);
    EXPECT_EQ(chart.unit, 840);
    EXPECT_EQ(chart.tickStep, 1);
    // Machine 2's run starts at 2540 and would end at 2540 + 3360 = 5900, past the cycle's end at
    // 20 + 5 * 840 = 4220; the 1680 twips beyond reappear from the left edge as G12, 1680 + 20 =
    // 1700 wide.
    EXPECT_EQ(barTexts(chart), sorted({
                                   // worker: loads, works, loads again next cycle (no room to work)
                                   "R1 20,70 860",
                                   "R2 1700,70 860",
                                   "B1 860,70 860",
                                   "B2 2540,70 860",
                                   "R3 4220,70 860",
                                   // machine 1: loaded, runs, loaded next cycle (no room to run)
                                   "R12 20,250 860",
                                   "G1 860,250 3380",
                                   "R14 4220,250 860",
                                   // machine 2: loaded, runs past the frame, run carried over
                                   "R13 1700,430 860",
                                   "G2 2540,430 3380",
                                   "G12 20,430 1700",
                               }));
    // One idle bar per row, each 6 * 840 + 20 = 5060 wide from the left edge.
    ASSERT_EQ(chart.idleBars.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(chart.idleBars[r].element, r + 1);
        EXPECT_EQ(chart.idleBars[r].left, 20);
        EXPECT_EQ(chart.idleBars[r].top, 70 + 180 * r);
        EXPECT_EQ(chart.idleBars[r].width, 5060);
    }
    // Six ticks at 20 + 840 * k for k = 1 to 6, one more than the five captions; every tick spans
    // tops 0 to 720.
    EXPECT_EQ(tickXs(chart), (QList<int>{860, 1700, 2540, 3380, 4220, 5060}));
    for (const Tick &t : chart.ticks) {
        EXPECT_EQ(t.top, 0);
        EXPECT_EQ(t.bottom, 720);
    }
    EXPECT_EQ(tickCaptions(chart), (QStringList{" 1", " 2", " 3", " 4", " 5"}));
    EXPECT_EQ(chart.tickLabels[0].left, 4040);
    EXPECT_EQ(chart.tickLabels[0].top, 1850);
    ASSERT_EQ(chart.rowLabels.size(), 3u);
    const QStringList rows = {"W 1", "M/C 1", "M/C 2"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(chart.rowLabels[k].element, k);
        EXPECT_EQ(chart.rowLabels[k].top, 2080 + 180 * k);
        EXPECT_EQ(chart.rowLabels[k].caption, rows[k]);
    }
}

TEST(WorkerMachineChart, SecondChartUsesTheSecondBlockOfEachPool)
{
    // Chart index 1 shifts every element: ticks and row labels start at 11, idle bars at 12, bars
    // stay within 24 to 44, and labels sit 2400 twips lower than in the first chart (tick label
    // 4250 against 1850, row label 4480 against 2080).
    const workerMachine::Chart chart = activityChart(minutes(1, 4, 1), solution(1, 3, 6), 1);
    ASSERT_EQ(chart.gate, ChartGate::Drawn);
    EXPECT_EQ(chart.unit, 700);
    const QStringList bars = barTexts(chart);
    // Machines 2 and 3 carry their runs over from the previous cycle.
    EXPECT_TRUE(bars.contains("G35 20,430 720"));
    EXPECT_TRUE(bars.contains("G36 20,610 2120"));
    EXPECT_EQ(chart.ticks.size(), 7u);
    EXPECT_EQ(chart.ticks.front().element, 11);
    EXPECT_EQ(tickCaptions(chart), (QStringList{" 1", " 2", " 3", " 4", " 5", " 6"}));
    EXPECT_EQ(chart.tickLabels.front().top, 4250);
    EXPECT_EQ(chart.idleBars.front().element, 12);
    EXPECT_EQ(chart.rowLabels.front().element, 11);
    EXPECT_EQ(chart.rowLabels.front().top, 4480);
    for (const Bar &b : chart.bars) {
        EXPECT_GE(b.element, 24);
        EXPECT_LE(b.element, 44);
    }
}

TEST(WorkerMachineChart, SeveralWorkersAtOneMachine)
{
    // Cycle 4 gives unit 1050 and a cycle end at 20 + 4 * 1050 = 4220; each 1-minute loading is
    // 1070 wide and the two workers load the one machine back to back at 20 and 2120.
    const workerMachine::Chart chart = activityChart(minutes(1, 1, 2), solution(2, 1, 4), 1);
    ASSERT_EQ(chart.gate, ChartGate::Drawn);
    EXPECT_EQ(chart.unit, 1050);
    EXPECT_EQ(barTexts(chart), sorted({
                                   // the machine, loaded by each worker in turn, then next cycle
                                   "R35 20,430 1070",
                                   "G24 1070,430 1070",
                                   "R36 2120,430 1070",
                                   "G25 3170,430 1070",
                                   "R26 4220,430 1070",
                                   // worker 1, working without the extra twenty twips
                                   "R24 20,70 1070",
                                   "B24 1070,70 2100",
                                   "R37 4220,70 1070",
                                   // worker 2 and the work carried over from the previous cycle
                                   "R25 2120,250 1070",
                                   "B25 3170,250 2100",
                                   "B35 20,250 1070",
                               }));
    QStringList rows;
    for (const RowLabel &r : chart.rowLabels) rows << r.caption;
    // Worker rows read W with two spaces before the number, and the single machine row reads M/C
    // without a number.
    EXPECT_EQ(rows, (QStringList{"W  1", "W  2", "M/C"}));
    EXPECT_EQ(tickCaptions(chart), (QStringList{" 1", " 2", " 3", " 4"}));
}

TEST(WorkerMachineChart, RoomDecidesTheNextCycleBars)
{
    // A short loading leaves room after the next cycle's loading bars.
    const workerMachine::Chart chart = activityChart(minutes(0.05, 1.05, 1.05), solution(1, 1, 1.1f), 0);
    ASSERT_EQ(chart.gate, ChartGate::Drawn);
    // Cycle 1.1 is drawn at time scale 10, so 11 scaled units of 380 end the cycle at 20 + 11 *
    // 380 = 4200; the 0.05-minute loading is 190 + 20 = 210 wide and the next work bar starts at
    // 4390 with width 3990 + 20 = 4010.
    EXPECT_EQ(chart.unit, 380);
    const QStringList bars = barTexts(chart);
    for (const char *bar : {"R2 4200,70 210", "B11 4390,70 4010", "R13 4200,250 210", "G10 4390,250 4010"})
        EXPECT_TRUE(bars.contains(bar)) << bar;
}

TEST(WorkerMachineChart, GateAndTimeScale)
{
    struct Case {
        int workers, machines;
        float cycleTime;
        ChartGate gate;
        float scale;
    };
    // Ten machines beside one worker are refused while nine beside one worker, or nine workers at
    // one machine, are drawn; cycles below 0.1 are too short and above 400 too long; the time
    // scale is 10 up to 2, 1 up to 40 and 0.1 up to 400.
    const Case cases[] = {
        {1, 10, 5, ChartGate::TooManyRows, 0},   {1, 9, 5, ChartGate::Drawn, 1},
        {9, 1, 5, ChartGate::Drawn, 1},          {1, 1, 0.09f, ChartGate::CycleTooShort, 0},
        {1, 1, -3, ChartGate::CycleTooShort, 0}, {1, 1, 0.1f, ChartGate::Drawn, 10},
        {1, 1, 2, ChartGate::Drawn, 10},         {1, 1, 2.001f, ChartGate::Drawn, 1},
        {1, 1, 40, ChartGate::Drawn, 1},         {1, 1, 40.01f, ChartGate::Drawn, 0.1f},
        {1, 1, 400, ChartGate::Drawn, 0.1f},     {1, 1, 400.01f, ChartGate::CycleTooLong, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 %3").arg(c.workers).arg(c.machines).arg(c.cycleTime).toStdString());
        const workerMachine::Chart chart =
            activityChart(minutes(0.1, 0.1, 0.1), solution(c.workers, c.machines, c.cycleTime), 0);
        EXPECT_EQ(chart.gate, c.gate);
        if (c.gate == ChartGate::Drawn) {
            EXPECT_EQ(chart.timeScale, c.scale);
            // A drawn chart has one idle bar and one row label per worker and per machine; a
            // refused one has no bars and no ticks.
            EXPECT_EQ(static_cast<int>(chart.idleBars.size()), c.workers + c.machines);
            EXPECT_EQ(chart.rowLabels.size(), chart.idleBars.size());
        } else {
            EXPECT_TRUE(chart.bars.empty());
            EXPECT_TRUE(chart.ticks.empty());
        }
    }
}

TEST(WorkerMachineChart, TicksAndUnit)
{
    // cycle time, unit, tick step, tick count, first captions
    const std::tuple<float, int, int, int, QStringList> cases[] = {
        {0.1f, 2000, 1, 2, {" .1", " .2"}},
        {0.3f, 1390, 1, 4, {" .1", " .2", " .3"}},
        {1.1f, 380, 1, 11, {" .1", " .2", " .3", " .4", " .5", " .6", " .7", " .8", " .9", " 1", " 1.1"}},
        {11.5f, 360, 2, 6, {" 2", " 4", " 6", " 8", " 10", " 12"}},
        {22, 190, 2, 11, {" 2", " 4", " 6", " 8", " 10", " 12", " 14", " 16", " 18", " 20", " 22"}},
        {100, 410, 1, 11, {" 10", " 20", " 30", " 40", " 50", " 60", " 70", " 80", " 90", " 100"}},
        {400,
         100,
         4,
         11,
         {" 40", " 80", " 120", " 160", " 200", " 240", " 280", " 320", " 360", " 400", " 440"}},
    };
    for (const auto &[ct, unit, step, count, captions] : cases) {
        SCOPED_TRACE(ct);
        const workerMachine::Chart chart = activityChart(minutes(0.01, 0.01, 0.01), solution(1, 1, ct), 0);
        ASSERT_EQ(chart.gate, ChartGate::Drawn);
        EXPECT_EQ(chart.unit, unit);
        EXPECT_EQ(chart.tickStep, step);
        EXPECT_EQ(static_cast<int>(chart.ticks.size()), count);
        for (int i = 0; i < static_cast<int>(chart.ticks.size()); ++i) {
            // Tick i sits at 20 + unit * step * (i + 1): for cycle 11.5, unit 360 and step 2 put
            // the first tick at 740.
            EXPECT_EQ(chart.ticks[i].x, 20 + unit * step * (i + 1));
            EXPECT_EQ(chart.ticks[i].element, i);
        }
        // A label appears only while it stays left of 7800 twips.
        for (const TickLabel &t : chart.tickLabels) EXPECT_LT(t.left + 100, 7800);
        // Captions start with a space and drop the zero before the point; cycle 100 has 11 ticks
        // but only 10 captions, while cycle 400 captions all 11, up to 440.
        EXPECT_EQ(tickCaptions(chart), captions);
    }
}

TEST(WorkerMachineChart, AbsurdTimesStayWithinTheWindow)
{
    // Times that pass the checks but make negative or huge bars.
    const Inputs inputs[] = {minutes(-100, 101, 101), minutes(-1e300, 1e300, 1e300), minutes(1, -5, 3)};
    // Negative, huge and mixed-sign times reach the layout; each bar must still have a width from
    // 0 to 40000, a left within 20000 of the edge and an element inside the colour-bar pool.
    for (const Inputs &in : inputs) {
        const workerMachine::Chart chart = activityChart(in, solution(1, 9, 1), 0);
        ASSERT_EQ(chart.gate, ChartGate::Drawn);
        for (const Bar &b : chart.bars) {
            EXPECT_GE(b.width, 0);
            EXPECT_LE(std::abs(b.left), 20000);
            EXPECT_LE(b.width, 40000);
            EXPECT_LT(b.element, ColourBarPool);
        }
    }
}

}  // namespace
