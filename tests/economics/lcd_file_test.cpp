// The .lcd file: the bytes written, what a read gives back, and what bad
// names and bad files leave.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "common/core/file_lines.h"
#include "curve_points.h"
#include "economics/core/lcd_file.h"
#include "support/temp_files.h"

namespace {

using namespace lc;

// KV_TEST_DATA is a string-literal macro joined at compile time to the fixture folder.
QString fixture(const QString &name)
{
    return QStringLiteral(KV_TEST_DATA "/economics/learningcurve/") + name;
}

// Each test gets its own temporary directory, which is removed with the fixture, so written files
// never carry over between tests.
class LcdFile : public ::testing::Test {
protected:
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

// Only the first 4 of the 5 points are written, as the count asks. Rows read " cycle , time " with
// blanks around each number, the list closes with 0,0, and the trailer line from fileLines ends
// the file; every line ends CRLF.
TEST_F(LcdFile, WritesHeaderCountPointsEndRowAndTrailer)
{
    const QString file = path("four.lcd");
    const LearningCurve curve = withPoints({{1, 20}, {2, 17}, {4, 13}, {8, 11}, {9, 10}});
    ASSERT_EQ(saveLcdFile(file, curve, 4), 0);
    const QByteArray expected =
        "GARNOST ver 1.0\r\n 4 \r\n 1 , 20 \r\n 2 , 17 \r\n 4 , 13 \r\n 8 , 11 \r\n0,0,\r\n" +
        fileLines::fileTrailerLine(file).toLatin1() + "\r\n";
    EXPECT_EQ(fileBytes(file), expected);
}

TEST_F(LcdFile, WritesFractionsWithoutTheLeadingZero)
{
    const QString file = path("fractions.lcd");
    // Numbers below 1 lose their leading zero: .5 and .25.
    ASSERT_EQ(saveLcdFile(file, withPoints({{0.5, 3}, {12.5, 0.25}}), 2), 0);
    const QByteArray bytes = *fileBytes(file);
    EXPECT_TRUE(bytes.startsWith("GARNOST ver 1.0\r\n 2 \r\n .5 , 3 \r\n 12.5 , .25 \r\n0,0,\r\n"))
        << bytes.data();
}

TEST_F(LcdFile, AFailedSaveShowsItsErrorAndKeepsTheEarlierFile)
{
    const QString file = path("kept.lcd");
    ASSERT_TRUE(writeFileBytes(file, "earlier\r\n"));
    const LearningCurve curve = withPoints({{1, 20}});
    // Each failing save returns a nonzero code and leaves the earlier file as it was. 101 points
    // is one more than the 100 that a save accepts.
    EXPECT_EQ(saveLcdFile(QString(), curve, 1), 52);
    EXPECT_EQ(saveLcdFile(file, curve, 101), 9);
    EXPECT_EQ(saveLcdFile(dir.path(), curve, 1), 75);
    EXPECT_EQ(fileBytes(file), "earlier\r\n");
}

TEST_F(LcdFile, WrittenPointsReadBackUpToTheEndRow)
{
    const QString file = path("round.lcd");
    const LearningCurve curve = withPoints({{1, 20.25}, {3, 0.125}, {1e6, 7}});
    ASSERT_EQ(saveLcdFile(file, curve, 3), 0);
    // rows includes the 0,0 end row, so 3 points read back as 4 rows. The curve's arrays start at
    // index 1, hence i + 1, and values such as 0.125 and 1e6 come back exactly.
    const LcdFileRead read = readLcdFile(file);
    EXPECT_TRUE(read.opened);
    EXPECT_EQ(read.error, 0);
    EXPECT_EQ(read.rowCount, 3);
    ASSERT_EQ(read.rows.size(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read.rows[i].cycle, curve.LCCycles[i + 1]);
        EXPECT_EQ(read.rows[i].time, curve.LCTimes[i + 1]);
    }
    EXPECT_EQ(read.rows[3].cycle, 0);
    EXPECT_EQ(read.rows[3].time, 0);
}

TEST_F(LcdFile, ReadsFixturesAsTheyStand)
{
    struct Case {
        const char *file;
        int error;
        double rowCount;
        QList<std::pair<double, double>> rows;
    };
    const Case cases[] = {
        {"four_points.lcd", 0, 4, {{1, 20}, {2, 17}, {4, 13}, {8, 11}, {0, 0}}},
        // Any first line is a header, and the count limits nothing.
        {"foreign_no_end_row.lcd", 0, 9, {{3, 1.5}, {6, 0.5}}},
    };
    for (const Case &c : cases) {
        const LcdFileRead read = readLcdFile(fixture(c.file));
        EXPECT_TRUE(read.opened) << c.file;
        EXPECT_EQ(read.error, c.error) << c.file;
        EXPECT_EQ(read.rowCount, c.rowCount) << c.file;
        ASSERT_EQ(read.rows.size(), c.rows.size()) << c.file;
        for (int i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(read.rows[i].cycle, c.rows[i].first) << c.file << " " << i;
            EXPECT_EQ(read.rows[i].time, c.rows[i].second) << c.file << " " << i;
        }
    }
}

// The window's most points saved read back whole, the end row after them.
TEST_F(LcdFile, AHundredPointsSavedReadBackWithoutAFailure)
{
    const QString file = path("hundred.lcd");
    LearningCurve curve;
    for (int i = 1; i <= 100; ++i) {
        curve.LCCycles[i] = i;
        curve.LCTimes[i] = 1000.5 - i;
    }
    ASSERT_EQ(saveLcdFile(file, curve, 100), 0);
    const LcdFileRead read = readLcdFile(file);
    EXPECT_EQ(read.error, 0);
    // 100 rows, not 101: after a full hundred points the end row is not kept, and unlike a 101st
    // point it raises no error.
    ASSERT_EQ(read.rows.size(), 100);
    EXPECT_EQ(read.rows[99].cycle, 100);
    EXPECT_EQ(read.rows[99].time, 900.5);
}

TEST_F(LcdFile, MoreThanAHundredPointsFailOnRow101)
{
    const LcdFileRead read = readLcdFile(fixture("hundred_and_one.lcd"));
    // The read stops with 9 on the 101st row and keeps the first 100.
    EXPECT_EQ(read.error, 9);
    ASSERT_EQ(read.rows.size(), 100);
    EXPECT_EQ(read.rows[99].cycle, 100);
    EXPECT_EQ(read.rows[99].time, 100);
}

TEST_F(LcdFile, BadFilesAndNames)
{
    // Without a name nothing is opened (52), and a missing file gives 53. A file cut off mid-row
    // keeps the rows read before the cut and reports 62, as does an empty file.
    EXPECT_FALSE(readLcdFile(QString()).opened);
    EXPECT_EQ(readLcdFile(QString()).error, 52);
    EXPECT_EQ(readLcdFile(path("missing.lcd")).error, 53);

    const QString cut = path("cut.lcd");
    ASSERT_TRUE(writeFileBytes(cut, "GARNOST ver 1.0\r\n 2 \r\n 1 , 20 \r\n 2 "));
    const LcdFileRead read = readLcdFile(cut);
    EXPECT_TRUE(read.opened);
    EXPECT_EQ(read.error, 62);
    ASSERT_EQ(read.rows.size(), 1);
    EXPECT_EQ(read.rows[0].time, 20);

    const QString empty = path("empty.lcd");
    ASSERT_TRUE(writeFileBytes(empty, ""));
    EXPECT_EQ(readLcdFile(empty).error, 62);
}

}  // namespace
