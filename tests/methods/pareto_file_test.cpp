// The Pareto chart data file: the bytes Save As writes, and what the reader
// makes of complete, short, long, damaged and foreign files.
#include "methods/core/pareto_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "common/core/file_lines.h"
#include "common/core/run_time_error.h"
#include "support/temp_files.h"
#include "sample_files.h"

namespace {

using namespace pareto;

// The items of defects.pcd, as the window holds them before saving.
ParetoItems defects()
{
    // Covers the cases a save must tell apart: item 3 holds 0 with no description, item 4 is never
    // entered and stays absent, and item 6 lies past the count of 5.
    ParetoItems items;
    items.ParetoTitle = "Line A, B";
    items.ParetoItemCount = 5;
    items.ParetoFreq[1] = 25;
    items.ParetoDesc[1] = "Defects";
    items.ParetoFreq[2] = 2.5;
    items.ParetoDesc[2] = "Scratches";
    items.ParetoFreq[3] = 0;
    items.ParetoFreq[5] = 7;
    items.ParetoFreq[6] = 99;  // past the count: never written
    items.ParetoDesc[6] = "Beyond";
    return items;
}

// The file's bytes with its closing line naming another path.
QByteArray withTrailer(QByteArray bytes, const QString &path)
{
    // Keeps everything before the last trailer mark and rebuilds the closing line from
    // fileTrailerLine(path), because that line names the path the file was saved under; a fresh
    // save and the fixture can then differ only in their items.
    const qsizetype last = bytes.lastIndexOf("-------- The End of File ");
    bytes.truncate(last);
    return bytes + fileLines::fileTrailerLine(path).toLatin1() + "\r\n";
}

// Gives each test its own temporary directory, so saved and read files never collide between tests
// and go away with the fixture.
class ParetoFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }

    // Writes the bytes to read.pcd, replacing the previous case's file, then reads that file back;
    // a failed write is recorded but the read still runs.
    ParetoFileRead readBytes(const QByteArray &bytes)
    {
        const QString file = path("read.pcd");
        EXPECT_TRUE(writeFileBytes(file, bytes));
        return readParetoFile(file);
    }

    QTemporaryDir dir;
};

TEST_F(ParetoFile, SaveWritesEveryCountedItemLineByLine)
{
    const QString file = path("defects.pcd");
    ASSERT_EQ(saveParetoFile(file, defects()), 0);
    const auto expected = fileBytes(paretoFixture("defects.pcd"));
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(fileBytes(file), withTrailer(*expected, file));
}

TEST_F(ParetoFile, SaveLeavesOutNegativeFrequenciesAndKeepsTextsReadable)
{
    ParetoItems items;
    items.ParetoTitle = "Say \"when\"";
    items.ParetoItemCount = 3;
    items.ParetoFreq[1] = 4;
    items.ParetoDesc[1] = "a, b";
    items.ParetoFreq[2] = -3;
    items.ParetoDesc[2] = "Edited by hand";
    items.ParetoFreq[3] = 0.125;
    items.ParetoDesc[3] = "0";
    const QString file = path("odd.pcd");
    ASSERT_EQ(saveParetoFile(file, items), 0);
    // Item 2, at -3, gets no line while the count still says 3; quotes inside texts are doubled,
    // numbers carry a space on each side with no zero before the point (0.125 as .125), and the
    // description 0 stays quoted text.
    EXPECT_EQ(fileBytes(file),
              "GARNOST ver 1.0\r\n"
              "\"Say \"\"when\"\"\"\r\n"
              " 3 \r\n"
              " 4 ,\"a, b\"\r\n"
              " .125 ,\"0\"\r\n"
              "0,0,0,The End of File....\r\n" +
                  fileLines::fileTrailerLine(file).toLatin1() + "\r\n");
}

TEST_F(ParetoFile, FailedSavesLeaveTheEarlierFileWhole)
{
    const QString file = path("kept.pcd");
    ASSERT_TRUE(writeFileBytes(file, "earlier\r\n"));
    ParetoItems tooMany = defects();
    // The count 101 exceeds the table of 100 items, so the save fails with SubscriptOutOfRange and
    // the earlier bytes must still be there.
    tooMany.ParetoItemCount = 101;
    EXPECT_EQ(saveParetoFile(file, tooMany), err::SubscriptOutOfRange);
    EXPECT_EQ(fileBytes(file), "earlier\r\n");

    // A missing name, a folder that does not exist and a name that is itself a folder each map to
    // their own error.
    EXPECT_EQ(saveParetoFile(QString(), defects()), err::BadFileName);
    EXPECT_EQ(saveParetoFile(path("missing/x.pcd"), defects()), err::PathNotFound);
    EXPECT_EQ(saveParetoFile(dir.path(), defects()), err::PathFileAccess);
}

TEST_F(ParetoFile, ReadsWhatSaveWrote)
{
    const ParetoFileRead read = readParetoFile(paretoFixture("defects.pcd"));
    EXPECT_TRUE(read.opened);
    EXPECT_EQ(read.error, 0);
    EXPECT_EQ(read.title, "Line A, B");
    EXPECT_EQ(read.count, 5);
    const ParetoItems saved = defects();
    // Item 4, never entered, must come back absent rather than as 0, and item 3's stored 0 must
    // come back as 0.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(read.items.ParetoFreq[k], saved.ParetoFreq[k]) << k;
        EXPECT_EQ(read.items.ParetoDesc[k], saved.ParetoDesc[k]) << k;
    }
    EXPECT_FALSE(read.items.ParetoFreq[6].has_value());
}

TEST_F(ParetoFile, CountOfTwentyWithOnePageEnteredReadsBackAbsent)
{
    ParetoItems items;
    items.ParetoTitle = "Twenty";
    items.ParetoItemCount = 20;
    for (int k = 1; k <= 10; ++k) {
        items.ParetoFreq[k] = k;
        items.ParetoDesc[k] = QStringLiteral("Item %1").arg(k);
    }
    const QString file = path("twenty.pcd");
    ASSERT_EQ(saveParetoFile(file, items), 0);
    // Items 11 to 20 were never entered, so each is written as an empty frequency with an empty
    // quoted description, and reads back absent.
    EXPECT_TRUE(fileBytes(file)->contains("\r\n 10 ,\"Item 10\"\r\n,\"\"\r\n,\"\"\r\n"));
    const ParetoFileRead read = readParetoFile(file);
    EXPECT_EQ(read.error, 0);
    for (int k = 1; k <= 20; ++k) {
        EXPECT_EQ(read.items.ParetoFreq[k], items.ParetoFreq[k]) << k;
        EXPECT_EQ(read.items.ParetoDesc[k], items.ParetoDesc[k]) << k;
    }
}

TEST_F(ParetoFile, ReadingStopsAtTheCountTheEndMarkOrTheEndOfTheFile)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        QList<std::optional<double>> frequencies;  // items 1, 2, ...
        QStringList descriptions;
    };
    // Any first line serves: the failure cases below use x and h and their titles are still read.
    const QByteArray head = "GARNOST ver 1.0\r\n\"T\"\r\n";
    const QByteArray end = "0,0,0,The End of File....\r\n-------- The End of File x ------------\r\n";
    // An empty {} means the item must be absent. With count 5 over two item lines, the end mark
    // leaves item 3 at 0 with no description and item 4 absent; a lower count, a missing end mark
    // or the end of file each stop reading without an error.
    const Case cases[] = {
        {"count above the item lines",
         head + " 5 \r\n 3 ,\"a\"\r\n 1 ,\"b\"\r\n" + end,
         {3, 1, 0, {}},
         {"a", "b", "", ""}},
        {"count below the item lines", head + " 1 \r\n 3 ,\"a\"\r\n 1 ,\"b\"\r\n" + end, {3, {}}, {"a", ""}},
        {"no end mark", head + " 4 \r\n 3 ,\"a\"\r\n", {3, {}}, {"a", ""}},
        {"a negative item", head + " 2 \r\n-2 ,\"bad\"\r\n" + end, {-2, 0, {}}, {"bad", "", ""}},
        {"a described zero", head + " 3 \r\n 1 ,\"0\"\r\n 2 ,\"b\"\r\n" + end, {1, 2, 0}, {"0", "b", ""}},
        {"unquoted fields", head + " 2 \r\n 4 , plain text \r\n" + end, {4, 0}, {"plain text", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ParetoFileRead read = readBytes(c.bytes);
        EXPECT_EQ(read.error, 0);
        EXPECT_EQ(read.title, "T");
        // Only the listed items are checked; a negative frequency reads back negative though a
        // save would leave it out, and an unquoted description loses its surrounding spaces.
        for (int k = 1; k <= c.frequencies.size(); ++k) {
            EXPECT_EQ(read.items.ParetoFreq[k], c.frequencies[k - 1]) << k;
            EXPECT_EQ(read.items.ParetoDesc[k], c.descriptions[k - 1]) << k;
        }
    }
}

TEST_F(ParetoFile, AFailureKeepsWhatWasReadBeforeIt)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        int error;
        std::optional<QString> title;
        std::optional<qint16> count;
        int itemsRead;  // items 1 .. itemsRead hold frequency k and description "k"
    };
    // A count of 101 followed by 101 item lines: the first 100 fill the table and the 101st is
    // where reading fails.
    QByteArray overTable = "x\r\n\"Big\"\r\n 101 \r\n";
    for (int k = 1; k <= 101; ++k)
        overTable += QByteArray::number(k) + ",\"" + QByteArray::number(k) + "\"\r\n";
    // 40000 is beyond the qint16 range of the count, so the count stays absent; in the other cases
    // everything read before the failing field is kept and the failing item itself is not.
    const Case cases[] = {
        {"empty file", "", err::InputPastEnd, {}, {}, 0},
        {"no count", "h\r\n\"T\"\r\n", err::InputPastEnd, "T", {}, 0},
        {"count too large", "h\r\n\"T\"\r\n 40000 \r\n", err::Overflow, "T", {}, 0},
        {"text frequency", "h\r\n\"T\"\r\n 3 \r\n 1 ,\"1\"\r\n many,\"x\"\r\n", err::TypeMismatch, "T", 3, 1},
        {"item past the table", overTable, err::SubscriptOutOfRange, "Big", 101, 100},
        {"missing description", "h\r\n\"T\"\r\n 3 \r\n 1 ,\"1\"\r\n 2", err::InputPastEnd, "T", 3, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ParetoFileRead read = readBytes(c.bytes);
        EXPECT_TRUE(read.opened);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.title, c.title);
        EXPECT_EQ(read.count, c.count);
        for (int k = 1; k <= c.itemsRead; ++k) {
            EXPECT_EQ(read.items.ParetoFreq[k], k) << k;
            EXPECT_EQ(read.items.ParetoDesc[k], QString::number(k)) << k;
        }
        // The item after the last good one must have no description, so a half-read item leaves
        // nothing behind.
        EXPECT_EQ(read.items.description(c.itemsRead + 1), "");
    }
}

TEST_F(ParetoFile, AFileThatCannotBeOpenedIsNotRead)
{
    // Reading a missing file reports FileNotFound, while saving into a missing folder reported
    // PathNotFound above.
    const std::pair<QString, int> cases[] = {
        {QString(), err::BadFileName},
        {path("absent.pcd"), err::FileNotFound},
        {dir.path(), err::PathFileAccess},
    };
    for (const auto &[name, error] : cases) {
        const ParetoFileRead read = readParetoFile(name);
        EXPECT_FALSE(read.opened) << name.toStdString();
        EXPECT_EQ(read.error, error) << name.toStdString();
        // A file that never opened yields no title at all, not an empty one.
        EXPECT_FALSE(read.title.has_value());
    }
}

}  // namespace
