// The flow process chart file (.fpz): bytes written, rows read back, the
// header test, and the failures of a reading.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "common/core/run_time_error.h"
#include "methods/core/flow_process_file.h"
#include "support/temp_files.h"
#include "sample_files.h"

using namespace flowProcess;

namespace {

class FlowProcessFile : public ::testing::Test {
protected:
    QString path(const char *name) const { return QDir(m_dir.path()).filePath(QString::fromLatin1(name)); }
    QString withBytes(const QByteArray &bytes)
    {
        const QString p = path("chart.fpz");
        EXPECT_TRUE(writeFileBytes(p, bytes));
        return p;
    }
    static Chart twoRows()
    {
        Chart chart;
        // Code 0 in row 1 reads back as Operation and code 1 goes to row 2; distances and times
        // are given as text.
        chart.choose(0, 0);
        chart.setDistance(0, "12.5");
        chart.setTime(0, "2");
        chart.setDescription(0, "Pick up part");
        chart.choose(1, 1);
        chart.setDistance(1, "6");
        chart.setTime(1, "0.5");
        chart.setDescription(1, "Move to drill");
        return chart;
    }
    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(FlowProcessFile, SavesTheRowsThatHaveASymbol)
{
    ASSERT_EQ(saveChart(path("a.fpz"), twoRows(), English), 0);
    EXPECT_EQ(fileBytes(path("a.fpz")), fileBytes(flowProcessFixture("two_rows.fpz")));
}

TEST_F(FlowProcessFile, RowsWithoutASymbolAreLeftOutButCounted)
{
    Chart chart;
    chart.choose(0, 0);
    chart.choose(2, 4);
    chart.setDescription(2, "Say \"ok\", then go");
    chart.setDistance(1, "7");  // row 2: typed, no symbol
    ASSERT_EQ(saveChart(path("a.fpz"), chart, Metric), 0);
    // After the header come the unit line, 1 for Metric, and the row count 3; each row with a
    // symbol is written as distance, time, symbol code plus one and quoted description, so code 0
    // writes 1 and code 4 writes 5, an unset distance leaves its field empty and inner quotes are
    // doubled. Row 2 has no symbol and is left out, though the count still covers it.
    EXPECT_EQ(
        fileBytes(path("a.fpz")),
        QByteArray("Kestrovania ver 3.0\r\n 1 \r\n 3 \r\n, 0 , 1 ,\"\"\r\n, 0 , 5 ,\"Say \"\"ok\"\", then go\"\r\n"
                   "0,0,0,\"The End of File....\"\r\n"));

    Chart back;
    ASSERT_EQ(openChart(path("a.fpz"), back).outcome, ChartFileResult::Read);
    EXPECT_EQ(back.rowCount, 3);
    // Rows are filled in file order, so the former row 3, code 4, comes back as row 2 while
    // rowCount keeps the written 3.
    EXPECT_EQ(back.row(2).symbol, Inspection) << "the former row 3";
    EXPECT_EQ(back.row(2).description, "Say \"ok\", then go");
    EXPECT_EQ(back.row(1).distance, 0) << "an empty distance field reads as 0";
    EXPECT_FALSE(back.row(3).hasSymbol());
}

TEST_F(FlowProcessFile, ANameThatCannotBeWrittenFails)
{
    // An empty name gives err::BadFileName, the test folder itself err::PathFileAccess and a path
    // under a missing folder err::PathNotFound.
    EXPECT_EQ(saveChart(QString(), twoRows(), English), err::BadFileName);
    EXPECT_EQ(saveChart(m_dir.path(), twoRows(), English), err::PathFileAccess);
    EXPECT_EQ(saveChart(path("no/such/folder.fpz"), twoRows(), English), err::PathNotFound);
}

TEST_F(FlowProcessFile, OpensTheRowsTheFileHolds)
{
    Chart chart;
    const ChartFileResult result = openChart(flowProcessFixture("two_rows.fpz"), chart);
    ASSERT_EQ(result.outcome, ChartFileResult::Read);
    EXPECT_TRUE(result.rowsReplaced);
    EXPECT_EQ(result.unit, English);
    EXPECT_EQ(chart.rowCount, 2);
    EXPECT_EQ(chart.row(1).symbol, Operation);
    EXPECT_EQ(chart.row(1).distance, 12.5);
    EXPECT_FLOAT_EQ(chart.row(2).time, 0.5f);
    EXPECT_EQ(chart.row(2).description, "Move to drill");
    EXPECT_FALSE(chart.row(3).hasSymbol());
}

TEST_F(FlowProcessFile, HeaderTest)
{
    struct Case {
        const char *first;
        Header kind;
    };
    // Leading blanks are skipped but case and the whole version text must match; a first line
    // beginning with GARN in upper case is Older whatever follows, and an empty first line is
    // Foreign.
    const Case cases[] = {{"Kestrovania ver 3.0", Header::Current},
                          {"   Kestrovania ver 3.0", Header::Current},
                          {"Kestrovania ver 3.0.0", Header::Foreign},
                          {"kestrovania ver 3.0", Header::Foreign},
                          {"GARNOST ver 1.0", Header::Older},
                          {"GARNxyz", Header::Older},
                          {"Garnost ver 3.0 (TIME STUDY DATA)", Header::Foreign},
                          {"", Header::Foreign}};
    for (const Case &c : cases) EXPECT_EQ(headerKind(QString::fromLatin1(c.first)), c.kind) << c.first;
}

TEST_F(FlowProcessFile, AnOlderFileHasNoUnitLine)
{
    Chart chart;
    // unit() is shared by every test, so it is set back to English right after the call, before an
    // ASSERT can end the test early.
    unit() = Metric;
    const ChartFileResult result = openChart(flowProcessFixture("older.fpz"), chart);
    unit() = English;
    ASSERT_EQ(result.outcome, ChartFileResult::Read);
    EXPECT_EQ(result.unit, Metric) << "the unit in force stays";
    EXPECT_EQ(chart.rowCount, 2);
    EXPECT_EQ(chart.row(1).description, "Wait, then go");
    EXPECT_EQ(chart.row(2).symbol, Inspection);
}

TEST_F(FlowProcessFile, ForeignAndUnusableFilesChangeNothing)
{
    struct Case {
        QByteArray bytes;
        ChartFileResult::Outcome outcome;
        int error;
        bool unitRead = false;  // a failure after the unit line leaves the file's unit in force
    };
    // A foreign header ends the read with no error; an empty file, or one ending before its row
    // count, fails with err::InputPastEnd; a row count of 91 or -1 fails with
    // err::SubscriptOutOfRange, and 1E+9 in the unit or count line with err::Overflow. unitRead is
    // true where the unit line was read before the failure.
    const Case cases[] = {
        {"Kestrovania ver 3.0.0\r\n 0 \r\n", ChartFileResult::Foreign, 0},
        {"", ChartFileResult::Failed, err::InputPastEnd},
        {"Kestrovania ver 3.0\r\n 1 \r\n 91 \r\n", ChartFileResult::Failed, err::SubscriptOutOfRange},
        {"Kestrovania ver 3.0\r\n 0 \r\n-1 \r\n", ChartFileResult::Failed, err::SubscriptOutOfRange},
        {"Kestrovania ver 3.0\r\n 1 \r\n 1E+9 \r\n", ChartFileResult::Failed, err::Overflow, true},
        {"Kestrovania ver 3.0\r\n 1E+9 \r\n 1 \r\n", ChartFileResult::Failed, err::Overflow},
        {"Kestrovania ver 3.0\r\n 1 \r\n", ChartFileResult::Failed, err::InputPastEnd, true},
        {"GARNOST ver 1.0\r\n", ChartFileResult::Failed, err::InputPastEnd},
    };
    for (const Case &c : cases) {
        Chart chart;
        // Row 1 starts with code 2, Storage, so a chart left untouched keeps that symbol after
        // each failed open.
        chart.choose(0, 2);
        const ChartFileResult result = openChart(withBytes(c.bytes), chart);
        EXPECT_EQ(result.outcome, c.outcome) << c.bytes.constData();
        EXPECT_EQ(result.error, c.error) << c.bytes.constData();
        EXPECT_EQ(result.unitRead, c.unitRead) << c.bytes.constData();
        if (c.unitRead) {
            EXPECT_EQ(result.unit, Metric);
        }
        EXPECT_FALSE(result.rowsReplaced);
        EXPECT_EQ(chart.row(1).symbol, Storage);
    }
    Chart chart;
    EXPECT_EQ(openChart(path("missing.fpz"), chart).error, err::FileNotFound);
}

TEST_F(FlowProcessFile, AFailureAfterTheCountKeepsTheRowsReadSoFar)
{
    struct Case {
        QByteArray rows;
        int error;
        int rowsKept;
    };
    const Case cases[] = {
        {" 1 , 1 , 1 ,\"a\"\r\n 2 , 2", err::InputPastEnd, 1},
        {" 1 , 1 , 1 ,\"a\"\r\n 2 , 2 , 6 ,\"b\"\r\n", err::SubscriptOutOfRange, 1},
        {" 1 , 1E+39 , 1 ,\"a\"\r\n", err::Overflow, 0},
    };
    for (const Case &c : cases) {
        Chart chart;
        const ChartFileResult result =
            openChart(withBytes("Kestrovania ver 3.0\r\n 1 \r\n 4 \r\n" + c.rows), chart);
        EXPECT_EQ(result.outcome, ChartFileResult::Failed);
        EXPECT_EQ(result.error, c.error);
        EXPECT_TRUE(result.rowsReplaced);
        EXPECT_TRUE(result.unitRead);
        EXPECT_EQ(result.unit, Metric);
        EXPECT_EQ(chart.rowCount, 4);
        for (int r = 1; r <= 2; ++r) EXPECT_EQ(chart.row(r).hasSymbol(), r <= c.rowsKept) << r;
    }
}

TEST_F(FlowProcessFile, RowsAfterTheNinetiethAreRefusedAndTheFirstNinetyKept)
{
    QByteArray bytes = "Kestrovania ver 3.0\r\n 0 \r\n 90 \r\n";
    // 91 rows under a count of 90: the 91st fails with err::SubscriptOutOfRange while rows 1 to 90
    // are stored, row 90 holding distance 90.
    for (int r = 1; r <= 91; ++r) bytes += " " + QByteArray::number(r) + " , 1 , 1 ,\"row\"\r\n";
    Chart chart;
    const ChartFileResult result = openChart(withBytes(bytes), chart);
    EXPECT_EQ(result.error, err::SubscriptOutOfRange);
    EXPECT_EQ(chart.row(90).distance, 90);
}

TEST_F(FlowProcessFile, ReadsUpToTheEndLineOrTheEndOfTheFile)
{
    struct Case {
        QByteArray rows;
        int lastRow;
    };
    // Reading stops at the end line or the file's end. An end line with other text is read as a
    // row with distance 0 and symbol 0, which is no symbol, so it takes row 2 and pushes b to row
    // 3; rows past the count are stored too, while rowCount stays the written 1.
    const Case cases[] = {
        {" 1 , 1 , 1 ,\"a\"\r\n", 1},  // no end line
        {" 1 , 1 , 1 ,\"a\"\r\n0,0,0,\"The End of File....\"\r\n 2 , 2 , 2 ,\"b\"\r\n", 1},
        {" 1 , 1 , 1 ,\"a\"\r\n0,0,0,\"Other\"\r\n 2 , 2 , 2 ,\"b\"\r\n", 3},    // a row without symbol
        {" 1 , 1 , 1 ,\"a\"\r\n 2 , 1 , 2 ,\"b\"\r\n 3 , 1 , 3 ,\"c\"\r\n", 3},  // more rows than counted
    };
    for (const Case &c : cases) {
        Chart chart;
        const ChartFileResult result =
            openChart(withBytes("Kestrovania ver 3.0\r\n 0 \r\n 1 \r\n" + c.rows), chart);
        EXPECT_EQ(result.outcome, ChartFileResult::Read) << c.rows.constData();
        EXPECT_EQ(chart.rowCount, 1);
        EXPECT_TRUE(chart.row(c.lastRow).distance.has_value()) << c.rows.constData();
        EXPECT_FALSE(chart.row(c.lastRow + 1).distance.has_value()) << c.rows.constData();
    }
}
