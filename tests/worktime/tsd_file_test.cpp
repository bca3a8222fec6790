// The study data file: its bytes, the header check, the range checks and
// what a refused or failed read leaves in the record.
#include "worktime/core/tsd_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "common/core/run_time_error.h"
#include "study_files.h"

namespace {

using Outcome = StudyFileResult::Outcome;

// What the reader hands the window for three_by_four.tsd, in order.
const QList<StudyField> AllShown = {
    StudyField::StudyNo,       StudyField::StudyDate,   StudyField::StartTime,     StudyField::FinishTime,
    StudyField::BeforeTime,    StudyField::AfterTime,   StudyField::OperationName, StudyField::OperatorName,
    StudyField::ObserverName,  StudyField::NumElements, StudyField::RatingMethod,  StudyField::TimingMethod,
    StudyField::OverallRating, StudyField::ElementDesc, StudyField::ElementDesc,   StudyField::ElementDesc,
    StudyField::NumCycles,     StudyField::Allowance,   StudyField::Allowance,     StudyField::Allowance,
    StudyField::Allowance,     StudyField::Allowance,
};

// The fields shown up to the last place last appears, so a repeated field such as ElementDesc
// takes in all its copies; a field not in the list gives an empty prefix.
QList<StudyField> shownThrough(StudyField last)
{
    return AllShown.mid(0, AllShown.lastIndexOf(last) + 1);
}

// Each test gets a fresh temporary folder and the sample study, and open() records every field the
// reader reports along with its number.
class StudyFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        resetToSampleStudy(rec, QDate(2026, 3, 7));
    }

    StudyFileResult open(const QString &path)
    {
        // Cleared first so each open's report starts empty, even when a test opens several files.
        shown.clear();
        items.clear();
        // The callback is called once per field as it is read, so shown also measures how far a
        // refused or failed read got.
        return OpenStudyFile(path, rec, [this](StudyField f, int item) {
            shown << f;
            items << item;
        });
    }

    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;
    TimeStudyRecord rec;
    QList<StudyField> shown;
    QList<int> items;  // the number handed with each field
};

// A study typed in by hand: 3 elements, 4 cycles, 2 foreign elements.
void fillStudy(TimeStudyRecord &rec, qint16 ratingMethod)
{
    resetToSampleStudy(rec, QDate(2026, 3, 7));
    rec.StudyNo = QStringLiteral("Bay \"4\"");
    rec.StartTime = 480.5f;
    rec.FinishTime = 539;
    rec.BeforeTime = 0.25f;
    rec.AfterTime = 1;
    rec.OperationName = QStringLiteral("Deburr, inspect");
    rec.NumElements = 3;
    rec.NumCycles = 4;
    rec.RatingMethod = ratingMethod;
    rec.WestinghouseIndex = {4, -1, -1, -1};
    for (int e = 1; e <= 3; ++e) {
        rec.ElementDesc[e] = QStringLiteral(" step %1 ").arg(e);
        for (int c = 1; c <= 4; ++c) {
            rec.CellOT[e][c] = static_cast<qint16>(10 * e + c);
            rec.CellNT[e][c] = 0.1f * float(e * c);
        }
    }
    rec.CellOutlier[3][2] = true;
    rec.NumForeign = 2;
    rec.ForeignDesc[1] = QStringLiteral("Phone");
    rec.ForeignDesc[2] = QStringLiteral("Chat, long");
}

TEST_F(StudyFile, ReadsEveryFieldOfTheFixture)
{
    // Set above the file's 3 elements, 4 cycles and 2 foreign slots, to show that reading clears
    // them.
    rec.CellOT[4][1] = 99;  // cells and slots beyond the file's counts are cleared
    rec.CellOT[1][5] = 99;
    rec.ForeignOT[3] = 99;

    EXPECT_EQ(open(studyFiles::fixture("three_by_four.tsd")).outcome, Outcome::Read);
    EXPECT_EQ(shown, AllShown);
    // Descriptions and allowances come with their numbers, the rest with 0.
    EXPECT_EQ(items, QList<int>({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(rec.StudyNo, "Study 7");
    EXPECT_EQ(rec.StudyDate, "1/15/99");
    EXPECT_EQ(rec.StartTime, 480.0f);
    EXPECT_EQ(rec.FinishTime, 540.5f);
    // StudyTime equals finish minus start, 540.5 - 480.
    EXPECT_EQ(rec.StudyTime, 60.5f);
    EXPECT_EQ(rec.ElapsedTime, 5.5f);
    EXPECT_EQ(rec.OperationName, "Drill, ream");
    EXPECT_EQ(rec.ObserverName, "Bob Observer");
    EXPECT_EQ(rec.NumElements, 3);
    EXPECT_EQ(rec.RatingMethod, 1);
    EXPECT_EQ(rec.TimingMethod, 1);
    EXPECT_EQ(rec.OverallRating, 95);
    EXPECT_EQ(rec.ElementDesc[2], "Drill, 6 mm");
    EXPECT_EQ(rec.ElementDesc[4], "");
    EXPECT_EQ(rec.NumCycles, 4);
    EXPECT_EQ(rec.CellRating[1][1], 95);
    EXPECT_EQ(rec.CellReading[2][1], -3);
    EXPECT_TRUE(rec.CellOutlier[2][3]);
    EXPECT_EQ(rec.CellForeign[3][4], 2);
    EXPECT_EQ(rec.CellNT[1][1], 37.5f);
    EXPECT_EQ(rec.CellNT[1][2], 0.25f);
    // Normal times keep fractions and large values: 0.25 and 1e7 read exactly.
    EXPECT_EQ(rec.CellNT[3][4], 1e7f);
    EXPECT_EQ(rec.CellOT[4][1], 0);
    EXPECT_EQ(rec.CellOT[1][5], 0);
    // Allowance[0] is unused; [5] is the total 10 = 5 + 4 + 1 + 0.
    EXPECT_EQ(rec.Allowance, (std::array<qint16, 6>{0, 5, 4, 1, 0, 10}));
    EXPECT_EQ(rec.Remarks, "Night shift");
    EXPECT_EQ(rec.NumForeign, 2);
    EXPECT_EQ(rec.ForeignDesc[2], "Tool, broken");
    EXPECT_EQ(rec.ForeignCycle[2], 4);
    EXPECT_EQ(rec.ForeignOT[3], 0);
    EXPECT_TRUE(rec.DataLoaded);
    EXPECT_FALSE(rec.WestinghouseDone);
}

TEST_F(StudyFile, WestinghouseStudyCarriesItsFourListPositions)
{
    // westinghouse.tsd uses rating method 2, the only fixture here with WestinghouseDone set.
    EXPECT_EQ(open(studyFiles::fixture("westinghouse.tsd")).outcome, Outcome::Read);
    EXPECT_EQ(rec.RatingMethod, 2);
    EXPECT_TRUE(rec.WestinghouseDone);
    EXPECT_EQ(rec.WestinghouseIndex, (std::array<qint16, 4>{0, 2, 3, 5}));
    EXPECT_EQ(rec.OverallRating, 118);
}

TEST_F(StudyFile, SavingWhatWasReadGivesTheFixtureBytes)
{
    // The Westinghouse file has four lines more than the other.
    for (const auto &[name, lines] :
         {std::pair{"three_by_four.tsd", 109}, std::pair{"westinghouse.tsd", 113}}) {
        SCOPED_TRACE(name);
        const QByteArray fixtureBytes = studyFiles::bytesOf(studyFiles::fixture(name));
        ASSERT_EQ(open(studyFiles::fixture(name)).outcome, Outcome::Read);
        ASSERT_EQ(SaveStudyFile(rec, path("again.tsd")), 0);
        const QByteArray saved = studyFiles::bytesOf(path("again.tsd"));
        EXPECT_EQ(studyFiles::linesOf(saved).size(), lines);
        // Equal bytes show that the reader loses nothing the writer puts out, line ends included.
        EXPECT_EQ(saved, fixtureBytes);
    }
}

TEST_F(StudyFile, TypedStudySurvivesSaveAndOpenByteForByte)
{
    // Rating method 0 writes 109 lines and method 2 writes 113, as the fixtures do.
    for (const auto &[ratingMethod, lines] :
         {std::pair<qint16, int>{0, 109}, std::pair<qint16, int>{2, 113}}) {
        SCOPED_TRACE(ratingMethod);
        fillStudy(rec, ratingMethod);
        ASSERT_EQ(SaveStudyFile(rec, path("first.tsd")), 0);
        const QByteArray first = studyFiles::bytesOf(path("first.tsd"));
        EXPECT_EQ(studyFiles::linesOf(first).size(), lines);

        // Reset between save and open, so what is checked below can only come from the file.
        resetToSampleStudy(rec, QDate(2026, 3, 7));
        ASSERT_EQ(open(path("first.tsd")).outcome, Outcome::Read);
        EXPECT_EQ(rec.StudyNo, "Bay \"4\"");
        EXPECT_EQ(rec.OperationName, "Deburr, inspect");
        EXPECT_EQ(rec.ElementDesc[2], " step 2 ");
        EXPECT_EQ(rec.ForeignDesc[2], "Chat, long");
        EXPECT_TRUE(rec.CellOutlier[3][2]);
        ASSERT_EQ(SaveStudyFile(rec, path("second.tsd")), 0);
        EXPECT_EQ(studyFiles::bytesOf(path("second.tsd")), first);
    }
}

// Every typed text of a study, foreign-element descriptions included, comes
// back with its double quotes and its blanks.
TEST_F(StudyFile, EveryTypedTextKeepsItsQuotesAndBlanks)
{
    // A lone quote and a text of blanks only are the edge cases for quoting and trimming.
    const QString names[] = {"6\" pipe, \"Main\"", "  press ", "   ", "\"", "Ann & Bob, 6\" pipe"};
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        fillStudy(rec, 0);
        rec.StudyNo = rec.StudyDate = rec.OperationName = rec.OperatorName = rec.ObserverName = name;
        rec.ElementDesc[2] = rec.ForeignDesc[1] = rec.ForeignDesc[2] = name;
        ASSERT_EQ(SaveStudyFile(rec, path("typed.tsd")), 0);

        resetToSampleStudy(rec, QDate(2026, 3, 7));
        ASSERT_EQ(open(path("typed.tsd")).outcome, Outcome::Read);
        for (const QString &back : {rec.StudyNo, rec.StudyDate, rec.OperationName, rec.OperatorName,
                                    rec.ObserverName, rec.ElementDesc[2], rec.ForeignDesc[1], rec.ForeignDesc[2]})
            EXPECT_EQ(back, name);
        // Element 3 keeps its own leading and trailing blanks, so the quoted neighbours did not
        // spill into it.
        EXPECT_EQ(rec.ElementDesc[3], " step 3 ");
        EXPECT_EQ(rec.NumForeign, 2);
    }
}

TEST_F(StudyFile, HeaderCheckComparesTheFirstSevenCharactersWithCase)
{
    // Only the file's first line changes. With or without quotes "Garnost" passes, with any text
    // after it too; upper or lower case and a four-letter start are refused.
    const std::pair<QByteArray, Outcome> cases[] = {
        {"\"Garnost ver 3.0 (TIME STUDY DATA)\"", Outcome::Read},
        {"Garnostic and any other text", Outcome::Read},
        {"\"GARNOST ver 1.0\"", Outcome::NotAStudyFile},
        {"garnost ver 3.0", Outcome::NotAStudyFile},
        {"Garn", Outcome::NotAStudyFile},
    };
    for (const auto &[header, outcome] : cases) {
        SCOPED_TRACE(header.toStdString());
        resetToSampleStudy(rec, QDate(2026, 3, 7));
        EXPECT_EQ(open(studyFiles::withLines(dir.path(), "three_by_four.tsd", {{1, header}})).outcome,
                  outcome);
        // A refused header reports no fields and leaves the sample's study number.
        if (outcome == Outcome::NotAStudyFile) {
            EXPECT_TRUE(shown.isEmpty());
            EXPECT_EQ(rec.StudyNo, "Study 1");
        }
    }
}

TEST_F(StudyFile, RangeChecksRefuseAndKeepWhatWasReadBefore)
{
    struct Case {
        const char *what;
        std::map<int, QByteArray> lines;
        StudyField lastShown;
        std::function<int(const TimeStudyRecord &)> refusedField;  // not stored: stays at the sample's 0
    };
    const Case cases[] = {
        {"elapsed equals study time", {{6, " 30 "}, {7, " 30.5 "}}, StudyField::AfterTime, nullptr},
        {"elapsed above study time", {{6, " 60 "}, {7, " 3 "}}, StudyField::AfterTime, nullptr},
        {"no elements", {{11, " 0 "}}, StudyField::ObserverName, [](auto &r) { return int(r.NumElements); }},
        {"seven elements",
         {{11, " 7 "}},
         StudyField::ObserverName,
         [](auto &r) { return int(r.NumElements); }},
        {"rating method 3",
         {{12, " 3 "}},
         StudyField::NumElements,
         [](auto &r) { return int(r.RatingMethod); }},
        {"rating method -1",
         {{12, "-1 "}},
         StudyField::NumElements,
         [](auto &r) { return int(r.RatingMethod); }},
        {"timing method 2",
         {{13, " 2 "}},
         StudyField::RatingMethod,
         [](auto &r) { return int(r.TimingMethod); }},
        {"no cycles", {{18, " 0 "}}, StudyField::ElementDesc, [](auto &r) { return int(r.NumCycles); }},
        {"nineteen cycles",
         {{18, " 19 "}},
         StudyField::ElementDesc,
         [](auto &r) { return int(r.NumCycles); }},
        {"eight foreign elements",
         {{97, " 8 "}},
         StudyField::Allowance,
         [](auto &r) { return int(r.NumForeign); }},
        {"foreign count -1", {{97, "-1 "}}, StudyField::Allowance, [](auto &r) { return int(r.NumForeign); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        resetToSampleStudy(rec, QDate(2026, 3, 7));
        EXPECT_EQ(open(studyFiles::withLines(dir.path(), "three_by_four.tsd", c.lines)).outcome,
                  Outcome::Corrupted);
        // The fields shown stop at the one before the refused value, which is never reported.
        EXPECT_EQ(shown, shownThrough(c.lastShown));
        // What was read before the refusal stays in the record, but DataLoaded stays false.
        EXPECT_EQ(rec.StudyNo, "Study 7");
        EXPECT_FALSE(rec.DataLoaded);
        if (c.refusedField) {
            EXPECT_EQ(c.refusedField(rec), 0);
        }
    }
}

TEST_F(StudyFile, FileEndingEarlyFailsWithInputPastEndKeepingWhatWasRead)
{
    // Lines left in the file -> fields handed to the window before the end.
    const std::pair<int, int> cases[] = {
        {1, 0},    {3, 2},  // study no. and date
        {15, 14},           // the first description only
        {20, 17},           // inside the first cell
        {93, 20},           // three allowances
        {100, 22},          // inside the first foreign element
    };
    for (const auto &[lines, fields] : cases) {
        SCOPED_TRACE(lines);
        resetToSampleStudy(rec, QDate(2026, 3, 7));
        const StudyFileResult result = open(studyFiles::cutAfter(dir.path(), "three_by_four.tsd", lines));
        EXPECT_EQ(result.outcome, Outcome::Failed);
        EXPECT_EQ(result.error, err::InputPastEnd);
        EXPECT_EQ(shown, AllShown.mid(0, fields));
        EXPECT_FALSE(rec.DataLoaded);
    }
    // Each case resets the record, so these checks see the last read, cut after 100 lines:
    // allowances, remarks and the first foreign element's values read before the end are kept.
    EXPECT_EQ(rec.Allowance[5], 10);
    EXPECT_EQ(rec.Remarks, "Night shift");
    EXPECT_EQ(rec.ForeignW1[1], 12);
    EXPECT_EQ(rec.CellRating[1][1], 95);
}

TEST_F(StudyFile, ValueTooLargeForItsFieldFailsWithOverflow)
{
    const StudyFileResult result =
        open(studyFiles::withLines(dir.path(), "three_by_four.tsd", {{14, " 40000 "}}));
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.error, err::Overflow);
    EXPECT_EQ(shown, shownThrough(StudyField::TimingMethod));
}

TEST_F(StudyFile, NormalTimeNoTypedStudyCanReachFailsWithOverflow)
{
    // Line 24 is the normal time of cell (1, 1): at most 32768 x 32768 / 100
    // comes from typing.
    const struct {
        QByteArray line;
        StudyFileResult::Outcome outcome;
        int error;
    } cases[] = {
        {" 3.4E+38 ", Outcome::Failed, err::Overflow},
        {"-1E+38 ", Outcome::Failed, err::Overflow},
        {" 10737419 ", Outcome::Failed, err::Overflow},
        {"-10737419 ", Outcome::Failed, err::Overflow},
        {" 10737418 ", Outcome::Read, 0},
        {"-10737418 ", Outcome::Read, 0},
    };
    // 32768 x 32768 / 100 = 10737418.24, so 10737418 is the last whole value read and 10737419 the
    // first refused, on either sign.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        resetToSampleStudy(rec, QDate(2026, 3, 7));
        const StudyFileResult result = open(studyFiles::withLines(dir.path(), "three_by_four.tsd", {{24, c.line}}));
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.error, c.error);
        // DataLoaded is set only when the read succeeds.
        EXPECT_EQ(rec.DataLoaded, c.outcome == Outcome::Read);
        if (c.outcome == Outcome::Failed) {
            // A refused normal time has shown everything up to the cycle count, since the cell
            // data follows it.
            EXPECT_EQ(shown, shownThrough(StudyField::NumCycles));
        }
    }
}

TEST_F(StudyFile, OpenFailuresCarryTheirNumbers)
{
    // An empty name and a missing file fail before the header, so no field is shown.
    EXPECT_EQ(open(QString()).error, err::BadFileName);
    EXPECT_EQ(open(path("missing.tsd")).error, err::FileNotFound);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(StudyFile, FailedSaveWritesNothingAndLeavesTheOldFileWhole)
{
    fillStudy(rec, 0);
    ASSERT_EQ(SaveStudyFile(rec, path("kept.tsd")), 0);
    // The earlier good save gives a file to compare with after each failed one.
    const QByteArray kept = studyFiles::bytesOf(path("kept.tsd"));

    // An empty name, a folder's own path and a path through a missing folder each give their own
    // error.
    EXPECT_EQ(SaveStudyFile(rec, QString()), err::BadFileName);
    EXPECT_EQ(SaveStudyFile(rec, dir.path()), err::PathFileAccess);
    EXPECT_EQ(SaveStudyFile(rec, path("no/such/folder.tsd")), err::PathNotFound);

    rec.NumElements = 7;  // beyond the tables: refused before a byte is written
    EXPECT_EQ(SaveStudyFile(rec, path("kept.tsd")), err::SubscriptOutOfRange);
    EXPECT_EQ(studyFiles::bytesOf(path("kept.tsd")), kept);
    // No temporary or partial file is left beside the kept one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.tsd"});
}

}  // namespace
