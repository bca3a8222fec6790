// The Gantt chart window's "&Open" and "&Save": boxes filled from a file,
// the file written from the boxes, refusals, failures and cancelled dialogs.
#include <QDir>
#include <QTemporaryDir>

#include "common/core/run_time_error.h"
#include "frm_gantt_test.h"
#include "support/file_size_limit.h"
#include "support/names_in_files.h"
#include "support/temp_files.h"
#include "sample_files.h"

namespace {

// Adds a temporary directory for the files a test writes. Its helpers queue a file name before
// choosing "&Open" or "&Save", so the file dialog has a name to return.
class GanttFiles : public GanttWindow {
protected:
    void SetUp() override
    {
        GanttWindow::SetUp();
        // If the directory could not be made, every path() below would name nothing, so the test
        // stops here instead of failing later on file errors.
        ASSERT_TRUE(dir.isValid());
    }
    // The name must be queued before the item is chosen. CancelledDialogsChangeNothing shows that
    // with an empty queue the menu ends in "Error:52 Bad file name or number".
    void openFile(const QString &path)
    {
        fakeFiles().names.enqueue(path);
        choose("mnuOpen");
    }
    void saveFile(const QString &path)
    {
        fakeFiles().names.enqueue(path);
        choose("mnuSave");
    }
    // Gives a full name inside the temporary directory, so path("site.gcd") is the directory's
    // path followed by "/site.gcd".
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }

    // The three-activity site survey typed in, in days.
    void typeSiteSurvey()
    {
        // optTime(0) is the day option, so the project is saved with unit 0, as
        // three_activities.gcd holds it.
        ui::click(Gantt, "optTime(0)");
        enterProject("3", "12", "5", "Site survey");
        choose("mnuAct");
        enterActivity(0, {"Survey", "3", "4", "50"});
        enterActivity(1, {"Design", "5", "3", "0"});
        // The third activity's percent is left empty on purpose: the saved bytes must match a
        // fixture that opens with txtPerc(2) empty.
        enterActivity(2, {"Build", "8", "2.5", ""});
    }

    QTemporaryDir dir;
};

using Box = std::pair<QString, QString>;

TEST_F(GanttFiles, OpenFillsTheBoxesAndTheProject)
{
    // Values typed before the open, including row 5 beyond the file's three activities, show that
    // opening replaces everything: txtActName(5) is expected empty afterwards.
    enterProject("1", "20", "2", "Before");
    choose("mnuAct");
    enterActivity(5, {"Gone", "1", "1", "1"});
    openFile(ganttFixture("three_activities.gcd"));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(fakeFiles().filters, QStringList{"Gantt Chart Data Files (*.gcd)|*.gcd"});
    // The project numbers read back carry a leading space (" 12", " 5", " 3"), while activity
    // numbers and all texts do not. The table pins both forms.
    const Box boxes[] = {
        {"Text1(3)", "Site survey"}, {"Text1(1)", " 12"},    {"Text1(2)", " 5"},      {"Text1(0)", " 3"},
        {"txtActName(0)", "Survey"}, {"txtPerc(0)", "50"},   {"txtPeriod(0)", "4"},   {"txtStTime(0)", "3"},
        {"txtActName(2)", "Build"},  {"txtPerc(2)", ""},     {"txtPeriod(2)", "2.5"}, {"txtStTime(2)", "8"},
        {"txtActName(5)", ""},       {"LblUnit(0)", "days"}, {"LblUnit(2)", "DAY"},
    };
    for (const auto &[name, shown] : boxes) EXPECT_EQ(text(name), shown) << name.toStdString();
    EXPECT_TRUE(checked("optTime(0)"));
    EXPECT_EQ(face(), "fraDatIn");
    EXPECT_TRUE(itemEnabled("mnuPrint"));
    EXPECT_EQ(project().GanttActCount, 3);
    EXPECT_EQ(project().GanttTitle, "Site survey");
    // The file's second activity starts at 5, but GanttStart[1] is 4. The stored start is the
    // typed start less one, as BoxesFeedTheProjectAndTheMenus also shows with 3 stored as 2.
    EXPECT_EQ(project().GanttStart[1], 4);
    EXPECT_EQ(project().GanttDuration[2], 2.5f);
    EXPECT_EQ(project().GanttPercent[0], 50);
    EXPECT_EQ(project().GanttUnit, 0);

    // Straight on to the chart.
    choose("mnuRes");
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(face(), "Frame2");
}

TEST_F(GanttFiles, TypedProjectIsSavedLineByLine)
{
    typeSiteSurvey();
    const QString name = path("site.gcd");
    saveFile(name);
    EXPECT_TRUE(messages().isEmpty());
    // The fixture holds a full file name where the saved file holds the name it was saved under,
    // so that string is swapped before the bytes are compared.
    QByteArray expected = *fileBytes(ganttFixture("three_activities.gcd"));
    expected.replace("C:\\projects\\site.gcd", name.toLatin1());
    EXPECT_EQ(*fileBytes(name), expected);
}

TEST_F(GanttFiles, OpenedAndSavedAgainReadsTheSame)
{
    // The title and first activity name hold commas, and the second name starts with a space. Both
    // must survive a save and a fresh open.
    openFile(ganttFixture("quoted_texts.gcd"));
    EXPECT_EQ(text("Text1(3)"), "Plan, build and test");
    EXPECT_EQ(text("Text1(1)"), " 10.5");
    EXPECT_EQ(text("txtActName(1)"), " Paint");
    saveFile(path("again.gcd"));
    // "&New" clears every box between the save and the reopen, so whatever is checked next can
    // only have come from again.gcd.
    choose("mnuNew");
    openFile(path("again.gcd"));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(text("Text1(3)"), "Plan, build and test");
    EXPECT_EQ(text("txtActName(0)"), "Dig, pour");
    EXPECT_EQ(text("txtActName(1)"), " Paint");
    EXPECT_TRUE(checked("optTime(2)"));
    const QList<QByteArray> lines = fileBytes(path("again.gcd"))->split('\n');
    EXPECT_EQ(lines[3], " 10.5 \r");
}

// The project's title and an activity's name come back as typed in every
// script.
TEST_F(GanttFiles, NamesOfEveryScriptComeBackAsTyped)
{
    // Each name is typed as both the title and the first activity's name. It is saved, checked in
    // the file's bytes, then read back after "&New" has emptied the boxes.
    for (const NameInFile &name : namesInDataFiles()) {
        SCOPED_TRACE(name.text.toStdString());
        choose("mnuNew");
        ui::click(Gantt, "optTime(0)");
        enterProject("2", "12", "5", name.text);
        choose("mnuAct");
        enterActivity(0, {name.text, "3", "4", "50"});
        enterActivity(1, {"Design", "5", "3", "0"});
        saveFile(path("names.gcd"));
        EXPECT_TRUE(messages().isEmpty());
        expectFileHolds(path("names.gcd"), name);

        choose("mnuNew");
        openFile(path("names.gcd"));
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(text("Text1(3)"), name.text);
        EXPECT_EQ(text("txtActName(0)"), name.text);
        EXPECT_EQ(text("txtActName(1)"), "Design");
        EXPECT_EQ(project().GanttTitle, name.text);
    }
}

TEST_F(GanttFiles, UnitNeverClickedIsSavedAsWeek)
{
    enterProject("1", "1", "1");
    saveFile(path("week.gcd"));
    const QList<QByteArray> lines = fileBytes(path("week.gcd"))->split('\n');
    // An ASSERT, because the indexing below would run past the end of a shorter file.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[1], "\r");
    EXPECT_EQ(lines[2], " 1 \r");
    EXPECT_EQ(lines[6], ",,,\r");  // empty boxes give empty fields
}

// A refused save keeps everything typed and returns to the project frame,
// so the user can complete the project and save again.
TEST_F(GanttFiles, IncompleteProjectIsNotSavedAndKeepsWhatWasTyped)
{
    const struct {
        const char *count, *period, *check;
    } cases[] = {{"", "", ""}, {"0", "12", "5"}, {"2", "0", "5"}, {"2", "12", "0.5"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        ui::click(Gantt, "optTime(2)");
        enterProject("2", "12", "5", "Mine");
        choose("mnuAct");
        enterActivity(0, {"Survey", "3", "4", "50"});
        // Only the project boxes get the bad values. The activity row typed above must also come
        // through the refusal untouched.
        enterProject(c.count, c.period, c.check);
        fakeMessages().shown.clear();
        choose("mnuSave");
        ASSERT_EQ(messages(), QStringList{"Activity Information is INCOMPLETE"});
        EXPECT_EQ(fakeMessages().shown[0].title, "Error");
        EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Question);
        // The check comes before the file dialog, so a refused save never asks for a name.
        EXPECT_EQ(fakeFiles().dialogsShown, 0);
        EXPECT_EQ(face(), "fraDatIn");
        EXPECT_EQ(text("Text1(0)"), c.count);
        EXPECT_EQ(text("Text1(1)"), c.period);
        EXPECT_EQ(text("Text1(2)"), c.check);
        EXPECT_EQ(text("Text1(3)"), "Mine");
        EXPECT_EQ(text("txtActName(0)"), "Survey");
        EXPECT_EQ(text("txtStTime(0)"), "3");
        EXPECT_EQ(text("txtPeriod(0)"), "4");
        EXPECT_EQ(text("txtPerc(0)"), "50");
        // The label reads "months" because optTime(2) is clicked at the start of every pass.
        EXPECT_EQ(text("LblUnit(0)"), "months");
    }
}

TEST_F(GanttFiles, CancelledDialogsChangeNothing)
{
    typeSiteSurvey();
    choose("mnuOpen");
    choose("mnuSave");
    // Both dialogs return no name, so each shows error 52 with an empty title. The project stays
    // typed and the face stays on Frame1.
    EXPECT_EQ(messages(),
              (QStringList{"Error:52 Bad file name or number", "Error:52 Bad file name or number"}));
    EXPECT_EQ(fakeMessages().shown[0].title, "");
    EXPECT_EQ(text("txtActName(2)"), "Build");
    EXPECT_EQ(text("Text1(3)"), "Site survey");
    EXPECT_EQ(face(), "Frame1");
}

TEST_F(GanttFiles, MissingFileClearsNothing)
{
    typeSiteSurvey();
    openFile(path("missing.gcd"));
    EXPECT_EQ(messages(), QStringList{"Error:53 File not found"});
    EXPECT_EQ(text("txtActName(0)"), "Survey");
}

TEST_F(GanttFiles, FailedReadKeepsWhatWasFilledBeforeIt)
{
    typeSiteSurvey();
    // The file declares 14 activities, two more than the 12 rows. Reading fails on the thirteenth
    // row with error 9, after the count box and rows up to "T12" have been filled.
    QByteArray bytes = "Kestrovania ver 3.0.0\r\nBig\r\n 2 \r\n 30 \r\n 4 \r\n 14 \r\n";
    for (int i = 1; i <= 14; ++i) bytes += QStringLiteral("T%1,10,1,%1\r\n").arg(i).toLatin1();
    ASSERT_TRUE(writeFileBytes(path("big.gcd"), bytes));
    openFile(path("big.gcd"));
    EXPECT_EQ(messages(), QStringList{"Error:9 Subscript out of range"});
    EXPECT_EQ(text("Text1(0)"), " 14");
    EXPECT_EQ(text("txtActName(11)"), "T12");
    EXPECT_TRUE(checked("optTime(2)"));
    EXPECT_EQ(face(), "fraDatIn");

    // A unit without an option: only the title was read, the rest is cleared.
    fakeMessages().shown.clear();
    // Unit 7 matches no option, so reading stops after the title and the period and row boxes come
    // back empty.
    ASSERT_TRUE(writeFileBytes(path("unit.gcd"), "Kestrovania ver 3.0.0\r\nOdd\r\n 7 \r\n 12 \r\n"));
    openFile(path("unit.gcd"));
    EXPECT_EQ(messages(), QStringList{"Error:9 Subscript out of range"});
    EXPECT_EQ(text("Text1(3)"), "Odd");
    EXPECT_EQ(text("Text1(1)"), "");
    EXPECT_EQ(text("txtActName(0)"), "");
}

TEST_F(GanttFiles, PeriodTooLargeForItsBoxIsRefusedWhileReading)
{
    // The period 1e39 is beyond a float's range. That row's period is left empty and the
    // out-of-bound message is shown, while reading goes on to fill row B.
    ASSERT_TRUE(writeFileBytes(path("huge.gcd"),
                               "Kestrovania ver 3.0.0\r\nHuge\r\n 1 \r\n 12 \r\n 1 \r\n 2 \r\nA,0,1e39,1\r\n"
                               "B,0,2,1\r\n0,0,0,The End of File....\r\n"));
    openFile(path("huge.gcd"));
    EXPECT_EQ(messages(), QStringList{"Activity Time is out of BOUND!!"});
    EXPECT_EQ(text("txtPeriod(0)"), "");
    EXPECT_EQ(text("txtPeriod(1)"), "2");
    EXPECT_EQ(project().GanttDuration[1], 2.0f);
}

TEST_F(GanttFiles, FailedSaveLeavesTheEarlierFileWhole)
{
    const QString name = path("keep.gcd");
    ASSERT_TRUE(writeFileBytes(name, "earlier\r\n"));
    // Thirteen activities is one more than there are rows, so the save fails with error 9. The
    // earlier bytes must still be whole afterwards.
    enterProject("13", "12", "5");
    saveFile(name);
    EXPECT_EQ(messages(), QStringList{"Error:9 Subscript out of range"});
    EXPECT_EQ(*fileBytes(name), "earlier\r\n");
    EXPECT_EQ(text("Text1(0)"), "13");
}

TEST_F(GanttFiles, SaveOnAFullDiskSaysDiskFullAndKeepsTheEarlierFile)
{
    const QString name = path("keep.gcd");
    ASSERT_TRUE(writeFileBytes(name, "earlier\r\n"));
    typeSiteSurvey();
    // The save runs under a simulated full disk. It must report error 61 and leave the earlier
    // file as it was.
    onFullDisk([&] { saveFile(name); });
    EXPECT_EQ(messages(), QStringList{"Error:61 Disk full"});
    EXPECT_EQ(*fileBytes(name), "earlier\r\n");
}

}  // namespace
