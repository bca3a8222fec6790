// Ranked positional weight balancing: weights, ranking, stations, extra
// workers, the balance delay, the report text and the refused task lists.
#include <gtest/gtest.h>

#include <QStringList>

#include "methods/core/line_balancing.h"

namespace {

struct TaskLine {
    float time;
    std::initializer_list<qint16> predecessors;
};

// Tasks are numbered from 1 in the order given, and each task's predecessors fill slots 1, 2 and
// on through setPredecessor.
TaskList taskList(std::initializer_list<TaskLine> lines)
{
    TaskList tasks{};
    int k = 0;
    for (const TaskLine &line : lines) {
        LBTask &task = tasks[++k];
        task.TaskTime = line.time;
        int slot = 0;
        for (qint16 p : line.predecessors) task.setPredecessor(++slot, p);
    }
    return tasks;
}

// Every line, the last included, ends in CR LF, as the reports do.
QString crlfLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) text += line + "\r\n";
    return text;
}

// Reports compared as plain strings, so a failure shows the lines.
std::string str(const QString &text)
{
    return text.toStdString();
}

QString sp(int n)
{
    return QString(n, ' ');
}

const QString Rule = QString(62, '-');

// Tasks 1 (5), 2 (3, after 1), 3 (4, after 1), 4 (6, after 2 and 3), CT 10.
TaskList fourTasks()
{
    return taskList({{5, {}}, {3, {1}}, {4, {1}}, {6, {2, 3}}});
}

struct Balanced {
    TaskList tasks;
    StationList stations{};
    BalancingRun run;
};

// balanceLine works on the Balanced's own copies, so a test can read the weights, station numbers
// and marks it left in the tasks and stations.
Balanced balance(TaskList tasks, int n, float ct)
{
    Balanced b{tasks, {}, {}};
    b.run = balanceLine(b.tasks, b.stations, n, ct);
    return b;
}

// The task numbers of the ranked lines, read back from the report.
QList<int> rankedTasks(const QString &body)
{
    QList<int> ranked;
    const QStringList lines = body.split("\r\n");
    for (int i = 0; i < lines.size() && lines[i] != "Initial Task Pool"; ++i)
        if (lines[i].size() >= 15 && lines[i].startsWith("  "))
            ranked << lines[i].mid(5, 10).trimmed().toInt();
    return ranked;
}

TEST(LineBalancing, FourTaskExampleWritesTheWholeReport)
{
    // A task's weight is its own time plus that of every task after it: task 1 is 5 + 3 + 4 + 6 =
    // 18, task 3 is 10, task 2 is 9 and task 4 is 6, ranking 1, 3, 2, 4. Station 1 takes tasks 1
    // and 3 (9 of 10). Task 2 would reach 12, so it opens station 2 with task 4. Each station
    // idles 1, or 10 %, and the delay is 2 idle of 20, also 10 %.
    const Balanced b = balance(fourTasks(), 4, 10);
    ASSERT_EQ(b.run.outcome, BalancingRun::Done);

    // Task 1 follows none and precedes all, so its row holds 1 in every column.
    const QString cells1 = " 1 - 1 - 1 - 1 -";
    EXPECT_EQ(str(b.run.headText),
              str(crlfLines({"", "Positional Weight Matrix", "", "  1:   " + cells1 + "  PW: 18.00",
                             "  2:    0 - 1 - 0 - 1 -  PW: 9.00", "  3:    0 - 0 - 1 - 1 -  PW: 10.00",
                             "  4:    0 - 0 - 0 - 1 -  PW: 6.00", "", "Sorted Work Elements on PW", "",
                             "PW Rank   Task No.     PW", ""})));
    EXPECT_EQ(str(b.run.bodyText),
              str(crlfLines({"    1         1       18.00",
                             "    2         3       10.00",
                             "    3         2       9.00",
                             "    4         4       6.00",
                             "",
                             "Initial Task Pool",
                             "",
                             "Task No: 1",
                             "",
                             "Final Solution for Line Balancing",
                             "",
                             "  Work        Tasks  " + sp(33) + "Number of",
                             "Station No   Assigned  Task Time  Idle Time  % Idle    Workers",
                             Rule,
                             "",
                             "     1          1        5.00",
                             sp(16) + "3        4.00",
                             sp(12) + QString(20, '-'),
                             sp(12) + "Total Time:  9.00        1.00     10.00        1",
                             Rule,
                             "",
                             "     2          2        3.00",
                             sp(16) + "4        6.00",
                             sp(12) + QString(20, '-'),
                             sp(12) + "Total Time:  9.00        1.00     10.00        1"})));
    // Whole values print without decimals, as the delay "10" shows.
    EXPECT_EQ(str(b.run.totalsText), str(crlfLines({"", Rule, "Total Number of Workstations :" + sp(8) + "2",
                                                    "Total Number of Operators :   " + sp(8) + "2",
                                                    "Balanced Delay (%) :          " + sp(8) + "10"})));
}

TEST(LineBalancing, FourTaskExampleMarksTasksAndStations)
{
    const Balanced b = balance(fourTasks(), 4, 10);
    const float weights[] = {18, 9, 10, 6};
    const int stationOf[] = {1, 2, 1, 2};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(b.tasks[i].PW, weights[i - 1]) << i;
        EXPECT_EQ(b.tasks[i].WorkStNo, stationOf[i - 1]) << i;
        // Every task ends with Assign at -1. WSTime holds a station's idle time, 10 - 9 = 1, not
        // its task time.
        EXPECT_EQ(b.tasks[i].Assign, -1) << i;
    }
    EXPECT_EQ(b.stations[1].NoTasks, 2);
    EXPECT_FLOAT_EQ(b.stations[1].WSTime, 1.0f);
    EXPECT_EQ(b.stations[2].NoWorkers, 1);
    EXPECT_EQ(b.run.stations, 2);
}

TEST(LineBalancing, LongTasksGetExtraWorkers)
{
    // Tasks 1 (7), 2 (5, after 1), 3 (15, after 1), 4 (20, after 2), CT 10.
    const Balanced b = balance(taskList({{7, {}}, {5, {1}}, {15, {1}}, {20, {2}}}), 4, 10);
    ASSERT_EQ(b.run.outcome, BalancingRun::Done);
    EXPECT_EQ(rankedTasks(b.run.bodyText), QList<int>({1, 2, 4, 3}));
    EXPECT_TRUE(b.run.bodyText.contains(
        crlfLines({"     1          1        7.00", sp(16) + "3       15.00", sp(12) + QString(20, '-'),
                   sp(12) + "Total Time: 22.00        8.00    26.67        3"})));
    EXPECT_TRUE(b.run.bodyText.contains(
        crlfLines({"     2          2        5.00", sp(16) + "4       20.00", sp(12) + QString(20, '-'),
                   sp(12) + "Total Time: 25.00        5.00    16.67        3"})));
    EXPECT_EQ(b.stations[1].NoWorkers, 3);
    EXPECT_EQ(b.stations[2].NoWorkers, 3);
    EXPECT_TRUE(b.run.totalsText.endsWith("Total Number of Operators :   " + sp(8) + "6\r\n" +
                                          "Balanced Delay (%) :          " + sp(8) + "21.67\r\n"));
}

TEST(LineBalancing, WorkersForATaskLongerThanTheCycleTime)
{
    struct Case {
        float time;
        int workers;
        float idle;
    };
    // Workers are the cycle times needed to cover the task, rounded up. 12 needs 2 and idles 20 -
    // 12 = 8, 25 needs 3 and idles 5, exactly 20 needs only 2 and idles 0, and 10.5 needs 2 and
    // idles 9.5.
    for (const Case &c : {Case{12, 2, 8}, Case{25, 3, 5}, Case{20, 2, 0}, Case{10.5f, 2, 9.5f}}) {
        const Balanced b = balance(taskList({{c.time, {}}}), 1, 10);
        ASSERT_EQ(b.run.outcome, BalancingRun::Done) << c.time;
        EXPECT_EQ(b.stations[1].NoWorkers, c.workers) << c.time;
        EXPECT_FLOAT_EQ(b.stations[1].WSTime, c.idle) << c.time;
    }
}

TEST(LineBalancing, OneShortTask)
{
    const Balanced b = balance(taskList({{4, {}}}), 1, 10);
    ASSERT_EQ(b.run.outcome, BalancingRun::Done);
    // A lone task's row has the single cell 1, and 6 of 10 idle gives 60 % both for the station
    // and as the delay.
    EXPECT_TRUE(b.run.headText.contains("  1:    1 -  PW: 4.00\r\n"));
    EXPECT_TRUE(b.run.bodyText.endsWith(sp(12) + "Total Time:  4.00        6.00    60.00        1\r\n"));
    EXPECT_TRUE(b.run.totalsText.endsWith("Balanced Delay (%) :          " + sp(8) + "60\r\n"));
}

TEST(LineBalancing, ATaskThatFillsTheStationClosesIt)
{
    // 6 then 4 fill station 1 exactly; task 3 opens station 2 though 0 is left.
    const Balanced b = balance(taskList({{6, {}}, {4, {}}, {1, {}}}), 3, 10);
    EXPECT_EQ(b.tasks[1].WorkStNo, 1);
    EXPECT_EQ(b.tasks[2].WorkStNo, 1);
    EXPECT_EQ(b.tasks[3].WorkStNo, 2);
    EXPECT_EQ(b.stations[1].WSTime, 0.0f);
}

TEST(LineBalancing, EqualWeightsRankByTheExchangeOrder)
{
    // All three tasks are free, so each weight is its own time: task 3 at 7 ranks first. Of the
    // two equal tasks, 2 ranks ahead of 1, the order the sort's exchanges leave.
    const Balanced b = balance(taskList({{5, {}}, {5, {}}, {7, {}}}), 3, 10);
    EXPECT_EQ(rankedTasks(b.run.bodyText), QList<int>({3, 2, 1}));
}

TEST(LineBalancing, NumberingNeedNotFollowThePrecedence)
{
    // The four-task line numbered backwards: task 4 first, task 1 last.
    const Balanced b = balance(taskList({{6, {2, 3}}, {4, {4}}, {3, {4}}, {5, {}}}), 4, 10);
    ASSERT_EQ(b.run.outcome, BalancingRun::Done);
    EXPECT_EQ(b.tasks[4].PW, 18.0f);
    EXPECT_EQ(b.tasks[3].PW, 9.0f);
    EXPECT_EQ(b.tasks[2].PW, 10.0f);
    EXPECT_EQ(b.tasks[1].PW, 6.0f);
    EXPECT_EQ(b.run.stations, 2);
}

TEST(LineBalancing, AChainOfAHundredTasksBalancesAtOnce)
{
    TaskList tasks{};
    for (int i = 1; i <= 100; ++i) {
        tasks[i].TaskTime = 1;
        tasks[i].IP[1] = static_cast<qint16>(i - 1);
    }
    // Task 1's weight is all 100 unit times, and a cycle time of 50 fills two stations, with task
    // 100 in station 2.
    const Balanced b = balance(tasks, 100, 50);
    ASSERT_EQ(b.run.outcome, BalancingRun::Done);
    EXPECT_EQ(b.run.stations, 2);
    EXPECT_EQ(b.tasks[1].PW, 100.0f);
    EXPECT_EQ(b.tasks[100].WorkStNo, 2);
    // A three-digit task number keeps one leading blank, where "  1:" has two.
    EXPECT_TRUE(b.run.headText.contains("\r\n 100:   "));
}

TEST(LineBalancing, RefusesPredecessorsBeyondTheCountAndOversizedLinesWithoutTouchingTheRecords)
{
    TaskList manyLong{};
    // Two tasks of 9 cannot share a cycle time of 10, so 51 of them need 51 stations.
    for (int i = 1; i <= 51; ++i) manyLong[i].TaskTime = 9;
    struct Case {
        const char *name;
        TaskList tasks;
        int n;
        float ct;
        BalancingRun::Outcome outcome;
    };
    // Each case is refused: a predecessor 3 in a two-task list, 51 stations, and 3e9 over 0.001,
    // about 3e12 workers.
    const Case cases[] = {
        {"beyond the count", taskList({{1, {}}, {1, {3}}}), 2, 10, BalancingRun::PredecessorError},
        {"51 stations", manyLong, 51, 10, BalancingRun::TooManyStations},
        {"workers beyond a whole number", taskList({{3e9f, {}}}), 1, 1e-3f, BalancingRun::TooLarge},
    };
    for (const Case &c : cases) {
        TaskList tasks = c.tasks;
        // PW 77 and 9 workers are markers; a refusal must leave them, and both texts, as they
        // were.
        tasks[1].PW = 77;
        StationList stations{};
        stations[1].NoWorkers = 9;
        const BalancingRun run = balanceLine(tasks, stations, c.n, c.ct);
        EXPECT_EQ(run.outcome, c.outcome) << c.name;
        EXPECT_TRUE(run.refused()) << c.name;
        EXPECT_TRUE(run.headText.isEmpty() && run.bodyText.isEmpty()) << c.name;
        EXPECT_EQ(tasks[1].PW, 77.0f) << c.name;
        EXPECT_EQ(stations[1].NoWorkers, 9) << c.name;
    }
}

TEST(LineBalancing, PredecessorInAnySlotCountsTheSame)
{
    const Balanced first = balance(taskList({{2, {}}, {3, {1}}}), 2, 10);
    const Balanced fourth = balance(taskList({{2, {}}, {3, {0, 0, 0, 1}}}), 2, 10);
    // A predecessor in slot 4 with zeros before it gives the same report as in slot 1.
    EXPECT_EQ(first.run.headText + first.run.bodyText, fourth.run.headText + fourth.run.bodyText);
}

TEST(LineBalancing, TotalsSeeGapsAndLeadingTasks)
{
    TaskList tasks = taskList({{1, {}}, {2, {}}, {0, {}}, {4, {}}});
    // Task 3's zero time adds to neither totalTime nor withTime. It makes a gap because task 4
    // after it has a time; with only 3 tasks counted, no timed task follows it.
    const TaskTotals totals = taskTotals(tasks, 4);
    EXPECT_EQ(totals.totalTime, 7.0f);
    EXPECT_EQ(totals.withTime, 3);
    EXPECT_TRUE(totals.hasGap);
    EXPECT_FALSE(taskTotals(tasks, 3).hasGap);
    // leadingTaskCount counts timed tasks up to the first zero, bounded by the count passed: 2 of
    // 4, 1 of 1, 0 of 0.
    EXPECT_EQ(leadingTaskCount(tasks, 4), 2);
    EXPECT_EQ(leadingTaskCount(tasks, 1), 1);
    EXPECT_EQ(leadingTaskCount(tasks, 0), 0);
}

}  // namespace

// A cycle of predecessors runs the balancing to its own messages: with no
// free task the report stops after the solution's headings; when the pool
// runs dry it stops after the last station, without totals.
TEST(LineBalancing, ACycleEndsTheStationsWithTheirOwnErrors)
{
    // These are the report headings after which stations are listed; a run that finds no free task
    // ends right here.
    const QString Heading = crlfLines({"", "Final Solution for Line Balancing", "",
                                       "  Work    " + sp(2) + "  Tasks  " + sp(33) + "Number of",
                                       "Station No   Assigned  Task Time  Idle Time  % Idle    Workers"});
    struct Case {
        const char *name;
        TaskList tasks;
        int n;
        BalancingRun::Outcome outcome;
        QString reportEnd;
        int stations;
    };
    // In the first case each task follows another, so none is free and no station opens. In the
    // second, task 1 fills station 1 (4 of 10, 6 idle, 60 %), then tasks 2 and 3 wait on each
    // other and the pool runs dry. In the third, a task that follows only itself still balances.
    const Case cases[] = {
        {"every task in the cycle", taskList({{1, {3}}, {1, {1}}, {1, {2}}}), 3,
         BalancingRun::InitialAssignmentError, Heading, 0},
        {"a free task before the cycle", taskList({{4, {}}, {1, {1, 3}}, {1, {2}}}), 3,
         BalancingRun::IncompleteTaskData,
         crlfLines({sp(12) + QString(20, '-'),
                    sp(12) + "Total Time:  4.00" + sp(8) + "6.00" + sp(4) + "60.00" + sp(8) + "1"}),
         1},
        {"a task after itself", taskList({{4, {1}}}), 1, BalancingRun::Done, QString(), 1},
    };
    for (const Case &c : cases) {
        const Balanced b = balance(c.tasks, c.n, 10);
        EXPECT_EQ(b.run.outcome, c.outcome) << c.name;
        // None of these is a refusal: the run goes ahead and reports up to where it stops.
        EXPECT_FALSE(b.run.refused()) << c.name;
        EXPECT_EQ(b.run.stations, c.stations) << c.name;
        if (c.outcome != BalancingRun::Done) {
            EXPECT_TRUE(b.run.bodyText.endsWith(c.reportEnd)) << c.name << "\n" << str(b.run.bodyText);
            // No totals follow a report that stopped early.
            EXPECT_TRUE(b.run.totalsText.isEmpty()) << c.name;
        }
    }
}
