// The task grid's page commit and its typed values, without the window.
#include <gtest/gtest.h>

#include "methods/core/lb_task_page.h"

namespace {

// Builds the typed text of one page: entry r becomes row r's time, and its description is padded
// with a blank on each side, so a commit that trimmed it would show.
TaskPageText page(std::initializer_list<QString> times)
{
    TaskPageText rows;
    int r = 0;
    for (const QString &time : times) {
        rows[r].time = time;
        rows[r].description = QStringLiteral("  row %1 ").arg(r + 1);
        ++r;
    }
    return rows;
}

// Every earlier record gets time 99, so any task the commit does not write still reads 99
// afterwards.
TaskList earlierTasks()
{
    TaskList tasks{};
    for (int k = 1; k <= 20; ++k) tasks[k].TaskTime = 99;
    return tasks;
}

TEST(LineBalancingPage, CommitWritesRowsDownToTheFirstWithoutATime)
{
    TaskList tasks = earlierTasks();
    TaskPageText rows = page({"1", "2", "3", "", "5"});
    // These are row 1's five predecessor boxes, and on page 2 row 1 is task 12. The fourth and
    // fifth boxes land in IP[4] and IP[5], so the first box is IP[1], and a negative number is
    // kept as typed.
    rows[1].predecessors = {"", "", "", "1", "-4"};
    // Row 3's empty time ends the commit. Rows 0 to 2 become tasks 11 to 13, and row 4's "5" is
    // never written, so tasks 14 and 15 keep 99.
    const PageCommit commit = commitTaskPage(tasks, 2, 20, rows);
    EXPECT_EQ(commit.outcome, PageCommit::Committed);
    EXPECT_EQ(commit.rowsWritten, 3);
    EXPECT_EQ(tasks[11].TaskTime, 1.0f);
    EXPECT_EQ(tasks[12].IP[4], 1);
    EXPECT_EQ(tasks[12].IP[5], -4);
    EXPECT_EQ(tasks[13].TaskDesc, "  row 3 ");  // blanks and all, as typed
    EXPECT_EQ(tasks[14].TaskTime, 99.0f);
    EXPECT_EQ(tasks[15].TaskTime, 99.0f);
}

TEST(LineBalancingPage, CommitStopsAtTheCountAndRefusesValuesBeyondTheirFields)
{
    struct Case {
        const char *name;
        TaskPageText rows;
        int count;
        PageCommit::Outcome outcome;
        int written;
    };
    TaskPageText bigPredecessor = page({"1", "2"});
    bigPredecessor[1].predecessors[0] = "101";
    TaskPageText hugePredecessor = page({"1", "2"});
    hugePredecessor[1].predecessors[2] = "40000";
    // Each refusal writes no row at all, not even the valid "1" in row 0, which is why task 1
    // keeps 99 whenever written is 0. "1e39" is beyond a float's range. 101 is refused though it
    // fits 16 bits, while 40000 does not fit a 16-bit value at all.
    const Case cases[] = {
        {"count 2", page({"1", "2", "3"}), 2, PageCommit::BeyondTaskCount, 2},
        {"count 0", page({"1"}), 0, PageCommit::BeyondTaskCount, 0},
        {"time beyond single", page({"1", "1e39"}), 10, PageCommit::TimeOutOfRange, 0},
        {"predecessor 101", bigPredecessor, 10, PageCommit::PredecessorOutOfRange, 0},
        {"predecessor 40000", hugePredecessor, 10, PageCommit::PredecessorOutOfRange, 0},
    };
    for (const Case &c : cases) {
        TaskList tasks = earlierTasks();
        const PageCommit commit = commitTaskPage(tasks, 1, c.count, c.rows);
        EXPECT_EQ(commit.outcome, c.outcome) << c.name;
        EXPECT_EQ(commit.rowsWritten, c.written) << c.name;
        EXPECT_EQ(tasks[1].TaskTime, c.written > 0 ? 1.0f : 99.0f) << c.name;
    }
}

TEST(LineBalancingPage, TypedCountsAndPaging)
{
    // " 12.5" gives 12 and "-3" passes through as -3, while "101" and "1e9" give no count.
    EXPECT_EQ(lbpage::typedTaskCount(" 12.5"), 12);
    EXPECT_EQ(lbpage::typedTaskCount("-3"), -3);
    EXPECT_EQ(lbpage::typedTaskCount("101"), std::nullopt);
    EXPECT_EQ(lbpage::typedTaskCount("1e9"), std::nullopt);
    // Pages hold ten rows, so page 3, row 1 is task 21. With 100 tasks page 9 offers a next page
    // and page 10 does not, with 20 tasks page 2 is the last, and page 1 has no previous.
    EXPECT_EQ(lbpage::taskOfRow(3, 1), 21);
    EXPECT_TRUE(lbpage::offersNext(9, 100));
    EXPECT_FALSE(lbpage::offersNext(10, 100));
    EXPECT_FALSE(lbpage::offersNext(2, 20));
    EXPECT_FALSE(lbpage::offersPrevious(1));
}

// A time typed with more digits than a single shows is kept as its file
// keeps it, so the line saved and opened again balances the same.
TEST(LineBalancingPage, TypedTimesAreKeptAsTheirFileKeepsThem)
{
    // Each typed text is read to the nearest float, so "1234.51234" becomes the float 1234.512f
    // and "99999.994" becomes 99999.99f. The exact comparison holds only if no wider value is
    // kept.
    const std::pair<const char *, float> cases[] = {
        {"1234.51234", 1234.512f}, {"12345.67", 12345.67f}, {"0.01234", 0.01234f},
        {"1.1428571", 1.142857f},  {"-7.25", -7.25f},       {"99999.994", 99999.99f},
    };
    for (const auto &[typed, kept] : cases) EXPECT_EQ(lbpage::typedCycleTime(typed), kept) << typed;
    EXPECT_EQ(lbpage::typedCycleTime("1e39"), std::nullopt);
}

}  // namespace
