// The work-sampling list window: the drawn schedule on the screen and in
// the count grid, PRINT, SAVE and GO BACK.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>

#include "support/file_size_limit.h"
#include "support/temp_files.h"
#include "ws_window.h"

namespace {

// Adds helpers to the shared work-sampling fixture that look up controls of the form named
// frmWSRes. Each test can then read the list box and check which labels and buttons show.
class ListWindow : public WorkSamplingWindows {
protected:
    static QString listText()
    {
        auto *box = ui::control<QPlainTextEdit>("frmWSRes", "txtWSRes");
        // An empty string stands for a list box that cannot be found, so a test on a window that
        // never opened fails on the compared text rather than on a null pointer.
        return box ? box->toPlainText() : QString();
    }
    static bool isVisible(const QString &control)
    {
        auto *w = ui::control<QWidget>("frmWSRes", control);
        // A control that cannot be found counts as hidden, the same as one that exists but is not
        // shown.
        return w && w->isVisible();
    }
    // Monday and Wednesday, 08:00 to 08:05, three observations from a fixed
    // sequence: Monday 08:00 and 08:05, Wednesday 08:03.
    static void drawFixedSchedule(const QStringList &breakTimes = {"", "00", "", "00"})
    {
        // The fixed sequence makes the draws repeatable, so the times, their order and the per-day
        // counts are known beforehand. The list text, printed lines and saved bytes checked below
        // depend on exactly this sequence.
        programRandom::setFixedSequence(
            {0.9f, 0.6f, 0.5f, 0.6f, 0.1f, 0.5f, 0.0f, 0.99f, 0.99f, 0.2f, 0.3f, 0.0f});
        // Days 0 and 2 are selected, which the list names Monday and Wednesday. The default break
        // leaves both hour boxes empty with "00" minutes, as the schedule window opens them.
        generate({0, 2}, {"08", "00", "08", "05"}, breakTimes);
    }
};

TEST_F(ListWindow, ListsTheDrawnScheduleInAFixedPitchFont)
{
    // The argument is the number of observations asked for; "3" gives the list's "3 Observations
    // were generated".
    openSchedule("3");
    drawFixedSchedule();
    // ASSERT stops the test here, so the checks below never run against a window that did not
    // appear.
    ASSERT_TRUE(ui::isShown(Res));
    EXPECT_EQ(ui::window(Res)->windowTitle(), "  Work Sampling (Random Observation List)");
    // The on-screen list pads numbers and days into columns with plain newlines. This spacing
    // differs from the saved file checked in the SAVE test.
    EXPECT_EQ(listText(),
              "KESTROVANIA ver 3.0.0- Work Sampling\n"
              "\n"
              "3 Observations were generated\n"
              "2 days were Selected\n"
              "\n"
              "Obs. No.    DAY           TIME\n"
              "  1        Monday       08:00\n"
              "  2        Monday       08:05\n"
              "  3        Wednesday    08:03\n");
    auto *box = ui::control<QPlainTextEdit>(Res, "txtWSRes");
    EXPECT_TRUE(QFontInfo(box->font()).fixedPitch());
    // The box stays editable, and the PRINT and SAVE tests show that such edits reach neither the
    // printer nor the file.
    EXPECT_FALSE(box->isReadOnly());
    // The busy cursor is switched on once and off once during generation, in that order.
    EXPECT_EQ(fakeDesktop().hourglassCalls, QList<bool>({true, false}));
    for (const char *button : {"cmdPrint", "cmdSave", "cmdGoBack"}) EXPECT_TRUE(isVisible(button)) << button;
}

TEST_F(ListWindow, GridCountsEachSelectedDayByBlock)
{
    openSchedule("3");
    drawFixedSchedule();
    // With no break, only the first time column shows, and it is labelled with the whole period.
    EXPECT_EQ(ui::text(Res, "LblSTime(0)"), "08:00 - 08:05");
    EXPECT_FALSE(isVisible("LblSTime(1)"));
    // Monday (index 0) holds two of the three observations, 08:00 and 08:05, and Wednesday (index
    // 2) holds the third. Together that is 3.
    EXPECT_EQ(ui::text(Res, "LblBlT1(0)"), "2");
    EXPECT_EQ(ui::text(Res, "LblBlT1(2)"), "1");
    for (int i : {0, 2}) EXPECT_TRUE(isVisible(QStringLiteral("LblBlT1(%1)").arg(i)));
    // Count labels show only for the selected days.
    for (int i : {1, 3, 4, 5, 6}) EXPECT_FALSE(isVisible(QStringLiteral("LblBlT1(%1)").arg(i)));
    for (int i = 0; i < 7; ++i) {
        // The second block column stays hidden on every day because there is no break, while all
        // seven day names show.
        EXPECT_FALSE(isVisible(QStringLiteral("LblBlT2(%1)").arg(i)));
        EXPECT_TRUE(isVisible(QStringLiteral("LblDay(%1)").arg(i)));
    }
    EXPECT_EQ(ui::text(Res, "LblDay(2)"), "Wednesday");
}

TEST_F(ListWindow, ABreakShowsTheSecondColumn)
{
    openSchedule("10");
    // Friday (index 4), 08:00 to 17:00, with a break from 12:00 to 13:00. The break splits the day
    // into two blocks shown as two time columns.
    generate({4}, {"08", "00", "17", "00"}, {"12", "00", "13", "00"});
    ASSERT_TRUE(ui::isShown(Res));
    EXPECT_EQ(ui::text(Res, "LblSTime(0)"), "08:00 - 12:00");
    EXPECT_EQ(ui::text(Res, "LblSTime(1)"), "13:00 - 17:00");
    EXPECT_TRUE(isVisible("LblSTime(1)"));
    EXPECT_TRUE(isVisible("LblBlT2(4)"));
    // No fixed sequence is set here, so only the sum of the two blocks is checked: it must equal
    // the ten observations asked for.
    const int counted = ui::text(Res, "LblBlT1(4)").toInt() + ui::text(Res, "LblBlT2(4)").toInt();
    EXPECT_EQ(counted, 10);
}

TEST_F(ListWindow, PrintPrintsTheScheduleNotTheEditedText)
{
    openSchedule("3");
    drawFixedSchedule();
    // Replacing the box's text shows that PRINT uses the drawn schedule and not what the box
    // holds.
    ui::control<QPlainTextEdit>(Res, "txtWSRes")->setPlainText("edited");
    ui::click(Res, "cmdPrint");
    ASSERT_EQ(fakePrinter().lines.size(), 9);
    EXPECT_EQ(fakePrinter().lines[2].text, " 2 days were Selected: Monday\tWednesday\t");
    EXPECT_EQ(fakePrinter().lines[7].text, " 3 \tWednesday\t08:03");
    EXPECT_EQ(fakePrinter().documentsEnded, 1);

    // The fake printer now fails with error 482. The window reports it as "Error:<number> <text>"
    // and stays open.
    fakePrinter().failWith = 482;
    ui::click(Res, "cmdPrint");
    EXPECT_EQ(messages(), QStringList{"Error:482 Printer error"});
    EXPECT_TRUE(ui::isShown(Res));
}

TEST_F(ListWindow, SaveWritesTheOutFileAndACancelledDialogNothing)
{
    QTemporaryDir dir;
    openSchedule("3");
    drawFixedSchedule();
    ui::control<QPlainTextEdit>(Res, "txtWSRes")->setPlainText("edited");

    // No file name is queued, so the dialog gives nothing back: no message shows and the folder
    // stays empty.
    ui::click(Res, "cmdSave");  // cancelled
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // Queues the answers for the next two dialogs: first the folder itself, then a file inside it.
    fakeFiles().names << dir.path() << QDir(dir.path()).filePath("list.out");
    ui::click(Res, "cmdSave");  // a folder: refused
    // Choosing a folder gives error 75 and writes nothing.
    EXPECT_EQ(messages(), QStringList{"Error:75 Path/File access error"});
    ui::click(Res, "cmdSave");
    // The filter is checked once for each of the three dialogs opened, the cancelled one included.
    EXPECT_EQ(fakeFiles().filters, QStringList(3, "OUT Files(*.out)|*.out"));
    // The saved file has CRLF line endings and its own spacing, with an extra blank line before
    // the header and a closing "---- End of List ------" line. The edited box text is not in it.
    EXPECT_EQ(fileBytes(QDir(dir.path()).filePath("list.out")),
              QByteArray("KESTROVANIA ver 3.0.0- Work Sampling\r\n"
                         " 3  Observations were generated\r\n"
                         " 2 days were Selected\r\n"
                         "\r\n"
                         "\r\n"
                         "Obs. No.      DAY             TIME\r\n"
                         " 1            Monday        08:00\r\n"
                         " 2            Monday        08:05\r\n"
                         " 3            Wednesday     08:03\r\n"
                         "---- End of List ------\r\n"));
}

TEST_F(ListWindow, SaveOnAFullDiskSaysDiskFullAndKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("list.out");
    // A file with known content is written first, so the test can show that the failed save leaves
    // it unchanged.
    ASSERT_TRUE(writeFileBytes(path, "earlier\r\n"));
    openSchedule("3");
    drawFixedSchedule();
    fakeFiles().names << path;
    // The click runs while writes fail for lack of space, and the window reports error 61.
    onFullDisk([] { ui::click(Res, "cmdSave"); });
    EXPECT_EQ(messages(), QStringList{"Error:61 Disk full"});
    EXPECT_EQ(fileBytes(path), "earlier\r\n");
}

TEST_F(ListWindow, GoBackAndTheCloseBoxClearTheDaysAndKeepTheTimes)
{
    // Each pass leaves by one of the two ways, the GO BACK button or the window's close box, and
    // both must leave the same state.
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox);
        openSchedule("3");
        drawFixedSchedule();
        // The QPointer turns null once the window is deleted, so the check after settling shows it
        // was destroyed, not just hidden.
        QPointer<Form> list = ui::window(Res);
        if (byCloseBox)
            list->close();
        else
            ui::click(Res, "cmdGoBack");
        // Lets deferred work such as the window's deletion run before the checks.
        ui::settle();
        EXPECT_TRUE(list.isNull());
        EXPECT_TRUE(ui::isShown(Rnd));
        EXPECT_TRUE(ui::isEnabled(Rnd));
        EXPECT_EQ(workSampling().WSDayCount, 0);
        // WSDays is read at indexes 1 to 7, while the day controls are numbered 0 to 6.
        for (int w = 1; w <= 7; ++w) EXPECT_EQ(workSampling().WSDays[w], 0);
        for (int i = 0; i < 7; ++i) {
            EXPECT_TRUE(ui::control<QWidget>(Rnd, QStringLiteral("cmdDaySel(%1)").arg(i))->isVisible());
            EXPECT_FALSE(ui::control<QWidget>(Rnd, QStringLiteral("LblDay(%1)").arg(i))->isVisible());
        }
        // The period's end time survives going back: hour 08 and minutes 05 are still in their
        // boxes.
        EXPECT_EQ(ui::text(Rnd, "txtSHr(1)"), "08");
        EXPECT_EQ(ui::text(Rnd, "txtSMi(1)"), "05");

        // A new generation needs a day again.
        ui::click(Rnd, "Command2");
        // With every day cleared, a new generation is refused with the period message.
        EXPECT_EQ(messages(), QStringList{"Please Input TIME PERIOD Correctly!!!"});
        fakeMessages().shown.clear();
        // Command1 leaves the schedule window and mnuGoBack the sample-size window, so the next
        // pass starts again from openSchedule.
        ui::click(Rnd, "Command1");
        ui::choose(WSMain, "mnuGoBack");
        ui::settle();
    }
}

TEST_F(ListWindow, EachGenerationDrawsANewScheduleFromTheContinuingSequence)
{
    openSchedule("20");
    // No fixed sequence is set, so the second generation draws on from where the first stopped and
    // gives a different list.
    generate({0}, {"08", "00", "09", "00"});
    const QString first = listText();
    ui::click(Res, "cmdGoBack");
    ui::settle();
    generate({0}, {"08", "00", "09", "00"});
    EXPECT_NE(listText(), first);
    ASSERT_TRUE(ui::isShown(Res));
}

}  // namespace
