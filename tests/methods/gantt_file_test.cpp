// The .gcd file: bytes as written, fields as read back, and what a failure
// keeps.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "common/core/program_info.h"
#include "common/core/run_time_error.h"
#include "methods/core/gantt_file.h"
#include "support/temp_files.h"
#include "sample_files.h"

namespace {

// A three-activity project whose save must match the fixture three_activities.gcd byte for byte,
// apart from the path. Each activity's texts are, in order, name, percent, period and start. The
// third has an empty percent, to show how an empty field is written and read.
GanttFile siteSurvey()
{
    GanttFile f;
    f.title = "Site survey";
    f.unit = 0;
    f.period = 12;
    f.check = 5;
    f.count = 3;
    f.activities = {{"Survey", "50", "4", "3"}, {"Design", "0", "3", "5"}, {"Build", "", "2.5", "8"}};
    return f;
}

// One call of the field callback: which field was shown and the row it was given.
struct Shown {
    GanttField field;
    int row;
};

class GanttFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program info feeds the first line of every saved file, which reads "Kestrovania ver
        // 3.0.0" as checked below, so the expected bytes depend on it.
        setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
        ASSERT_TRUE(dir.isValid());
    }
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }

    // Reads path, noting whether it was opened and every field shown.
    int open(const QString &path)
    {
        // The first callback fires once the file is open, and the second once per field read. The
        // return is 0 on success or an err:: code. Because read and shown are members, fields read
        // before a failure stay visible to the test.
        return openGanttFile(
            path, read, [this] { ++opened; },
            [this](GanttField f, int row) {
                shown.push_back({f, row});
            });
    }
    QList<GanttField> fieldsShown() const
    {
        QList<GanttField> out;
        for (const Shown &s : shown) out << s.field;
        return out;
    }

    // A fresh temporary folder for each test, so files written by one test never reach another.
    QTemporaryDir dir;
    GanttFile read;
    int opened = 0;
    std::vector<Shown> shown;
};

TEST_F(GanttFileTest, WritesTheProjectLineByLine)
{
    const QString name = path("site.gcd");
    ASSERT_EQ(saveGanttFile(siteSurvey(), name), 0);
    QByteArray expected = *fileBytes(ganttFixture("three_activities.gcd"));
    // The saved file carries its own path where the fixture holds a sample one, so that path is
    // swapped for name, in Latin-1, before the bytes are compared.
    expected.replace("C:\\projects\\site.gcd", name.toLatin1());
    EXPECT_EQ(*fileBytes(name), expected);
}

TEST_F(GanttFileTest, TextsThatWouldNotReadBackAreQuoted)
{
    GanttFile f;
    f.title = "Plan, build and test";
    f.unit = 2;
    f.period = 10.5;
    f.check = 1;
    f.count = 2;
    // The third activity lies beyond the count of 2 and must not be written; rows 6 and 7 hold the
    // two that are, and row 8 is the end marker.
    f.activities = {{"Dig, pour", "100", " 1.5 ", "1"}, {" Paint", "", "1", "3"}, {"unused", "", "", ""}};
    const QString name = path("quoted.gcd");
    ASSERT_EQ(saveGanttFile(f, name), 0);
    const QList<QByteArray> lines = fileBytes(name)->split('\n');
    ASSERT_EQ(lines.size(), 11);  // ten lines and nothing after the last CR LF
    EXPECT_EQ(lines[0], "Kestrovania ver 3.0.0\r");
    // Text holding a comma is quoted, while numbers are written with a space on each side, as in "
    // 2 " and " 10.5 ".
    EXPECT_EQ(lines[1], "\"Plan, build and test\"\r");
    EXPECT_EQ(lines[2], " 2 \r");
    EXPECT_EQ(lines[3], " 10.5 \r");
    // The name with a comma and the period with outer spaces are quoted. The plain "100" and "1"
    // are not, and the empty percent on the next line leaves nothing between its commas.
    EXPECT_EQ(lines[6], "\"Dig, pour\",100,\" 1.5 \",1\r");
    EXPECT_EQ(lines[7], "\" Paint\",,1,3\r");
    EXPECT_EQ(lines[8], "0,0,0,The End of File....\r");

    // And they read back as typed.
    ASSERT_EQ(open(name), 0);
    EXPECT_EQ(read.title, f.title);
    // Only count rows are read, so the unused activity does not come back.
    ASSERT_EQ(read.activities.size(), 2);
    EXPECT_EQ(read.activities[0].name, "Dig, pour");
    EXPECT_EQ(read.activities[0].period, " 1.5 ");
    EXPECT_EQ(read.activities[1].name, " Paint");
    EXPECT_EQ(read.activities[1].percent, "");
}

TEST_F(GanttFileTest, DoubleQuoteInANameIsKept)
{
    GanttFile f = siteSurvey();
    // Quotes inside a name must neither be lost nor shift the fields after it, which the percent
    // still reading "50" confirms.
    f.activities[0].name = "The \"big\" one";
    ASSERT_EQ(saveGanttFile(f, path("q.gcd")), 0);
    ASSERT_EQ(open(path("q.gcd")), 0);
    EXPECT_EQ(read.activities[0].name, "The \"big\" one");
    EXPECT_EQ(read.activities[0].percent, "50");
}

TEST_F(GanttFileTest, ReadsEveryFieldInFileOrder)
{
    ASSERT_EQ(open(ganttFixture("three_activities.gcd")), 0);
    EXPECT_EQ(opened, 1);
    // Five header fields, then one Activity per row; the row given is zero-based, so the third row
    // is 2.
    EXPECT_EQ(fieldsShown(), (QList<GanttField>{GanttField::Title, GanttField::Unit, GanttField::Period,
                                                GanttField::Check, GanttField::Count, GanttField::Activity,
                                                GanttField::Activity, GanttField::Activity}));
    EXPECT_EQ(shown.back().row, 2);
    EXPECT_EQ(read.title, "Site survey");
    EXPECT_EQ(read.unit, 0);
    EXPECT_EQ(read.period, 12);
    EXPECT_EQ(read.check, 5);
    EXPECT_EQ(read.count, 3);
    ASSERT_EQ(read.activities.size(), 3);
    EXPECT_EQ(read.activities[2].name, "Build");
    EXPECT_EQ(read.activities[2].percent, "");
    EXPECT_EQ(read.activities[2].period, "2.5");
    EXPECT_EQ(read.activities[2].start, "8");
}

TEST_F(GanttFileTest, HeaderIsNotChecked)
{
    ASSERT_EQ(open(ganttFixture("quoted_texts.gcd")), 0);
    EXPECT_EQ(read.title, "Plan, build and test");
    EXPECT_EQ(read.period, 10.5);
    // The period reads as written in this fixture, "1.5" with no outer spaces.
    EXPECT_EQ(read.activities[0].period, "1.5");
}

// A file made of the fixture's first `keep` lines and then `rest`.
QByteArray fixtureStart(int keep, const QByteArray &rest)
{
    // Splitting on '\n' leaves each '\r' on its line, so adding '\n' back rebuilds the CR LF
    // lines. keep must not exceed the fixture's line count.
    const QList<QByteArray> lines = fileBytes(ganttFixture("three_activities.gcd"))->split('\n');
    QByteArray out;
    for (int i = 0; i < keep; ++i) out += lines[i] + '\n';
    return out + rest;
}

TEST_F(GanttFileTest, FailuresKeepWhatWasShownBefore)
{
    // The fixture's first five lines, then a count of 13 and fourteen activity rows.
    QByteArray thirteen = fixtureStart(5, " 13 \r\n");
    for (int i = 0; i < 14; ++i) thirteen += "Task,0,1,1\r\n";
    // A unit of 3 or -1 falls outside the three units and stops the read after the title. A unit
    // of 99999 overflows before any range check. A file cut short in the second row has shown only
    // the first row, and an empty file shows nothing.
    const struct {
        const char *name;
        QByteArray bytes;
        int error;
        QList<GanttField> shown;
    } cases[] = {
        {"unit 3", fixtureStart(2, " 3 \r\n 12 \r\n"), err::SubscriptOutOfRange, {GanttField::Title}},
        {"unit -1", fixtureStart(2, "-1 \r\n"), err::SubscriptOutOfRange, {GanttField::Title}},
        {"unit too big", fixtureStart(2, " 99999 \r\n"), err::Overflow, {GanttField::Title}},
        {"ends in the rows",
         fixtureStart(7, "Design,0\r\n"),
         err::InputPastEnd,
         {GanttField::Title, GanttField::Unit, GanttField::Period, GanttField::Check, GanttField::Count,
          GanttField::Activity}},
        {"empty", "", err::InputPastEnd, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        opened = 0;
        ASSERT_TRUE(writeFileBytes(path("bad.gcd"), c.bytes));
        EXPECT_EQ(open(path("bad.gcd")), c.error);
        // The open callback runs even when reading then fails, because the file itself did open.
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(fieldsShown(), c.shown);
    }

    // Thirteen activities: the twelve rows are filled, the thirteenth has none.
    shown.clear();
    ASSERT_TRUE(writeFileBytes(path("bad.gcd"), thirteen));
    // The read fails on the thirteenth row, yet the twelve rows already read stay in read and were
    // shown, the last as row 11.
    EXPECT_EQ(open(path("bad.gcd")), err::SubscriptOutOfRange);
    EXPECT_EQ(read.activities.size(), 12);
    EXPECT_EQ(shown.back().row, 11);
}

TEST_F(GanttFileTest, NegativeCountReadsNoRows)
{
    // A count of -4 goes straight to the end marker; no row is read, and the count is kept as
    // written.
    ASSERT_TRUE(writeFileBytes(path("neg.gcd"), fixtureStart(5, "-4 \r\n0,0,0,The End of File....\r\n")));
    EXPECT_EQ(open(path("neg.gcd")), 0);
    EXPECT_EQ(read.count, -4);
    EXPECT_TRUE(read.activities.isEmpty());
}

TEST_F(GanttFileTest, FileThatCannotBeOpenedShowsNothing)
{
    EXPECT_EQ(open(""), err::BadFileName);  // a cancelled dialog
    EXPECT_EQ(open(path("missing.gcd")), err::FileNotFound);
    // When the file cannot be opened, neither callback runs.
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(GanttFileTest, FailedSaveLeavesTheEarlierFileWhole)
{
    const QString name = path("keep.gcd");
    ASSERT_TRUE(writeFileBytes(name, "earlier\r\n"));
    GanttFile f = siteSurvey();
    f.count = 13;  // more activities than rows
    // A count past the twelve rows fails the save, and the earlier content remains exactly as it
    // was.
    EXPECT_EQ(saveGanttFile(f, name), err::SubscriptOutOfRange);
    EXPECT_EQ(*fileBytes(name), "earlier\r\n");
    EXPECT_EQ(saveGanttFile(siteSurvey(), ""), err::BadFileName);
    // A folder that does not exist gives PathNotFound, not BadFileName.
    EXPECT_EQ(saveGanttFile(siteSurvey(), path("no/such/folder.gcd")), err::PathNotFound);
}

TEST_F(GanttFileTest, ProjectOfPeriodOneSavesNormally)
{
    GanttFile f = siteSurvey();
    f.period = 1;
    f.check = 1;
    f.count = 1;
    ASSERT_EQ(saveGanttFile(f, path("one.gcd")), 0);
    const QList<QByteArray> lines = fileBytes(path("one.gcd"))->split('\n');
    // Header, title, unit, period, check, count, one row, end marker and trailer make nine lines,
    // plus the empty piece after the last CR LF.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[3], " 1 \r");
    EXPECT_EQ(lines[6], "Survey,50,4,3\r");
}

}  // namespace
