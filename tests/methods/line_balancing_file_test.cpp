// The line-balancing data file: the bytes Save writes, the files Open
// accepts, and what a failed read keeps.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "common/core/run_time_error.h"
#include "methods/core/lbd_file.h"
#include "support/temp_files.h"
#include "sample_files.h"

namespace {

// TaskList is indexed from 1, and index 0 is left zeroed. Task k takes 0.5k as its time and k - 1
// as its first predecessor, so task 1 has none (0).
TaskList twelveTasks()
{
    TaskList tasks{};
    for (int k = 1; k <= 12; ++k) {
        tasks[k].TaskTime = 0.5f * k;
        tasks[k].TaskDesc = QStringLiteral("Task %1").arg(k);
        tasks[k].IP[1] = static_cast<qint16>(k - 1);
    }
    return tasks;
}

TEST(LineBalancingFile, SaveWritesTheHeaderTasksEndRowAndTrailer)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("line.lbd");
    TaskList tasks{};
    // IP slot 0 is never written: {0, 1, 0, 0, 4, 0} comes out as " 1 , 0 , 0 , 4 , 0 ".
    tasks[1] = LBTask{"Cut", 5, {0, 0, 0, 0, 0, 0}};
    tasks[2] = LBTask{"Drill", 3.25f, {0, 1, 0, 0, 4, 0}};
    // Only the first two tasks are written. The 12 goes onto the header line beside the cycle time
    // exactly as given, without being checked against the two rows.
    ASSERT_EQ(saveLineBalancingFile(path, 5.5f, 12, tasks, 2), 0);
    EXPECT_EQ(fileBytes(path), QByteArray("Olvenmark\r\n"
                                          "Line Balancing Data File\r\n"
                                          " 5.5 , 12 \r\n"
                                          " 5 ,Cut\r\n"
                                          " 0 , 0 , 0 , 0 , 0 \r\n"
                                          " 3.25 ,Drill\r\n"
                                          " 1 , 0 , 0 , 4 , 0 \r\n"
                                          "0,0,\r\n"
                                          "-------- The End of File ") +
                                   path.toLatin1() + " ------------\r\n");
}

TEST(LineBalancingFile, TwelveTasksGiveTwentyNineLines)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("twelve.lbd");
    ASSERT_EQ(saveLineBalancingFile(path, 5.5f, 15, twelveTasks(), 12), 0);
    const QByteArray bytes = *fileBytes(path);
    // Two title lines, the header, two lines for each of the 12 tasks, the "0,0," end row and the
    // trailer make 2 + 1 + 24 + 1 + 1 = 29.
    EXPECT_EQ(bytes.count("\r\n"), 29);
    EXPECT_TRUE(bytes.contains("\r\n 5.5 , 15 \r\n"));
}

TEST(LineBalancingFile, WhatSaveWritesOpensUnchanged)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("round.lbd");
    TaskList tasks = twelveTasks();
    tasks[3].TaskDesc = "Drill, then deburr";
    tasks[4].TaskDesc = "  indented";
    tasks[5].TaskDesc = "say \"ok\"";
    tasks[6].IP[5] = 2;
    ASSERT_EQ(saveLineBalancingFile(path, 0.75f, 12, tasks, 12), 0);

    // Tasks come back in a zero-based list, while TaskList counts from 1, hence the k - 1 below.
    const LineBalancingFileRead read = readLineBalancingFile(path);
    ASSERT_EQ(read.outcome, LineBalancingFileRead::Read);
    EXPECT_EQ(read.cycleTime, 0.75f);
    EXPECT_EQ(read.taskCount, 12);
    ASSERT_EQ(read.tasks.size(), 12);
    for (int k = 1; k <= 12; ++k) {
        const LBTask &t = read.tasks[k - 1];
        // Exact comparison holds because multiples of 0.5 survive the text round trip unchanged.
        EXPECT_EQ(t.TaskTime, tasks[k].TaskTime) << k;
        for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(t.predecessor(slot), tasks[k].predecessor(slot)) << k;
    }
    // A comma, leading spaces and inner quotes in a description all survive the round trip.
    EXPECT_EQ(read.tasks[2].TaskDesc, "Drill, then deburr");
    EXPECT_EQ(read.tasks[3].TaskDesc, "  indented");
    EXPECT_EQ(read.tasks[4].TaskDesc, "say \"ok\"");
}

TEST(LineBalancingFile, TheOlderHeaderOpensAndTheCountStandsAsWritten)
{
    const LineBalancingFileRead read = readLineBalancingFile(lineBalancingFixture("older_header.lbd"));
    ASSERT_EQ(read.outcome, LineBalancingFileRead::Read);
    // The header's count of 5 is kept even though only three tasks follow it.
    EXPECT_EQ(read.taskCount, 5);
    ASSERT_EQ(read.tasks.size(), 3);
    EXPECT_EQ(read.tasks[1].TaskDesc, "Drill");
    EXPECT_EQ(read.tasks[1].IP[1], 1);
    EXPECT_EQ(read.tasks[2].TaskDesc, "");
    EXPECT_EQ(read.tasks[2].IP[4], 1);
}

TEST(LineBalancingFile, RefusedAndFailedReads)
{
    struct Case {
        QString path;
        LineBalancingFileRead::Outcome outcome;
        int error;
        bool headerAccepted;
        qsizetype tasksKept;
    };
    const Case cases[] = {
        {lineBalancingFixture("wrong_case.lbd"), LineBalancingFileRead::NotADataFile, 0, false, 0},
        {lineBalancingFixture("missing.lbd"), LineBalancingFileRead::Failed, err::FileNotFound, false, 0},
        {QString(), LineBalancingFileRead::Failed, err::BadFileName, false, 0},
        {lineBalancingFixture("cut_short.lbd"), LineBalancingFileRead::Failed, err::InputPastEnd, true, 2},
        {lineBalancingFixture("predecessor_beyond.lbd"), LineBalancingFileRead::Failed,
         err::SubscriptOutOfRange, true, 2},
        {lineBalancingFixture("count_beyond.lbd"), LineBalancingFileRead::Failed, err::SubscriptOutOfRange,
         true, 0},
    };
    // Refusals before the header is accepted keep no tasks. Failures after it keep the tasks read
    // up to that point, and a NotADataFile refusal carries error 0.
    for (const Case &c : cases) {
        const LineBalancingFileRead read = readLineBalancingFile(c.path);
        EXPECT_EQ(read.outcome, c.outcome) << c.path.toStdString();
        EXPECT_EQ(read.error, c.error) << c.path.toStdString();
        EXPECT_EQ(read.headerAccepted, c.headerAccepted) << c.path.toStdString();
        EXPECT_EQ(read.tasks.size(), c.tasksKept) << c.path.toStdString();
    }
}

TEST(LineBalancingFile, AHundredAndFirstTaskIsRefused)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("big.lbd");
    // The header declares 100 tasks but 101 rows follow. The read fails on the 101st with
    // SubscriptOutOfRange, keeping the first 100.
    QByteArray bytes = "Olvenmark\r\nLine Balancing Data File\r\n 1 , 100 \r\n";
    for (int k = 1; k <= 101; ++k) bytes += " 1 ,T\r\n 0 , 0 , 0 , 0 , 0 \r\n";
    bytes += "0,0,\r\n";
    ASSERT_TRUE(writeFileBytes(path, bytes));
    const LineBalancingFileRead read = readLineBalancingFile(path);
    EXPECT_EQ(read.error, err::SubscriptOutOfRange);
    EXPECT_EQ(read.tasks.size(), 100);
}

TEST(LineBalancingFile, AFailedSaveLeavesTheEarlierFileWhole)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("kept.lbd");
    ASSERT_TRUE(writeFileBytes(path, "earlier"));
    // An empty path gives BadFileName, and a path that names a folder gives PathFileAccess.
    // Neither failed save touches the other file in that folder.
    EXPECT_EQ(saveLineBalancingFile(QString(), 1, 1, twelveTasks(), 1), err::BadFileName);
    EXPECT_EQ(saveLineBalancingFile(dir.path(), 1, 1, twelveTasks(), 1), err::PathFileAccess);
    EXPECT_EQ(fileBytes(path), QByteArray("earlier"));
}

}  // namespace
