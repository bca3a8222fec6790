// The line-balancing results window: clearing, saving and printing the
// report, and going back to the input window.
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QTemporaryDir>

#include "lb_windows.h"
#include "support/file_size_limit.h"
#include "support/temp_files.h"

namespace {

// Fixture whose helper brings every test to the same start: a four-task problem balanced and its
// report on show.
class LineBalancingResults : public LineBalancingWindows {
protected:
    void balanceFourTasks()
    {
        openTool();
        typeFourTasks();
        ui::choose(Input, "mnuCal");
        ASSERT_TRUE(ui::isShown(Res));
        // Messages raised while getting here are dropped, so messages() in each test lists only
        // what its own steps showed.
        fakeMessages().shown.clear();
    }
};

TEST_F(LineBalancingResults, IsTheLineBalancingInstanceOfTheDesign)
{
    balanceFourTasks();
    EXPECT_EQ(ui::window(Res)->windowTitle(), "Line Balancing Results");
    EXPECT_EQ(ui::menuItem(Res, "mnuNew")->text(), "&New");
    auto *box = ui::control<QPlainTextEdit>(Res, "txtLBRes");
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_TRUE(QFontInfo(box->font()).fixedPitch());
    // A fixed-pitch font is checked because the report lines its columns up with spaces, as this
    // row of the four-task result shows.
    EXPECT_TRUE(box->toPlainText().contains("\n     1          1        5.00\n"));
}

TEST_F(LineBalancingResults, NewEmptiesTheReportAndTheNextRunStartsAfresh)
{
    balanceFourTasks();
    const QString report = resultText();
    ui::choose(Res, "mnuNew");
    EXPECT_EQ(resultText(), "");
    // Calculating again from the untouched input window must rebuild the very report New cleared,
    // so New empties only the results box.
    ui::choose(Input, "mnuCal");
    EXPECT_EQ(resultText(), report);
}

TEST_F(LineBalancingResults, SaveWritesTitleReportAndTrailer)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("lb1.txt");
    balanceFourTasks();
    const QString report = resultText();
    fakeFiles().names << path;
    ui::choose(Res, "mnuSave");
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(fakeFiles().filters, QStringList{"Line Balancing Result Files (*.txt)|*.txt"});
    // The file is Latin-1 with CRLF endings: the title line, the report exactly as shown, then a
    // trailer naming the saved path.
    EXPECT_EQ(fileBytes(path), "Line Balancing Results\r\n" + report.toLatin1() +
                                   "\r\n-------- The End of File " + path.toLatin1() + " -----\r\n");

    ui::choose(Res, "mnuNew");
    fakeFiles().names << path;
    ui::choose(Res, "mnuSave");
    // After New the report is empty, yet the title and trailer are still written around it.
    EXPECT_EQ(fileBytes(path),
              "Line Balancing Results\r\n\r\n-------- The End of File " + path.toLatin1() + " -----\r\n");
}

TEST_F(LineBalancingResults, ACancelledOrFailedSaveShowsTheErrorAndKeepsTheFile)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("kept.txt");
    ASSERT_TRUE(writeFileBytes(path, "earlier"));
    balanceFourTasks();
    // Three answers for three saves: an empty name gives error 52, the directory itself error 75,
    // and the real path under a full disk error 61.
    fakeFiles().names << "" << dir.path() << path;
    ui::choose(Res, "mnuSave");
    ui::choose(Res, "mnuSave");
    onFullDisk([] { ui::choose(Res, "mnuSave"); });
    EXPECT_EQ(messages(), QStringList({"Error:52 Bad file name or number", "Error:75 Path/File access error",
                                       "Error:61 Disk full"}));
    EXPECT_EQ(fakeMessages().shown[0].title, "");
    // None of the three failures may truncate or overwrite the file written before.
    EXPECT_EQ(fileBytes(path), QByteArray("earlier"));
    EXPECT_TRUE(ui::isShown(Res));
}

TEST_F(LineBalancingResults, PrintFramesTheReportInCourierAndRestoresTheFont)
{
    balanceFourTasks();
    ui::choose(Res, "mnuPrint");
    const QList<PrintedLine> &lines = fakePrinter().lines;
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0].text, "LINE BALANCING RESULT");
    EXPECT_EQ(lines[1].text, "---- KESTROVANIA ----");
    EXPECT_EQ(lines[2].text, "");
    EXPECT_EQ(lines[3].text, "Positional Weight Matrix");
    EXPECT_EQ(lines.last().text, "---- End of Result ------");
    for (const PrintedLine &line : lines) EXPECT_EQ(line.font, "Courier New");
    EXPECT_EQ(fakePrinter().documentsEnded, 1);
    // The printer's font is put back to Arial once the Courier report has ended.
    EXPECT_EQ(fakePrinter().fontName(), "Arial");

    // The next print fails with code 482; the error is shown and the report is kept.
    fakePrinter().failWith = 482;
    ui::choose(Res, "mnuPrint");
    EXPECT_EQ(messages(), QStringList{"Error: 482 Printer error"});
    EXPECT_FALSE(resultText().isEmpty());
}

TEST_F(LineBalancingResults, GoBackShowsTheInputWindowAgain)
{
    balanceFourTasks();
    // Input is hidden first so that seeing it again can only come from Back.
    forms::hide(Input);
    ui::choose(Res, "mnuBack");
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(Res));
    EXPECT_TRUE(ui::isShown(Input));
    EXPECT_EQ(ui::text(Input, "txtNoTask"), "4");

    // The next report goes into a new, empty window.
    ui::choose(Input, "mnuCal");
    // The report starting with a blank line and the matrix heading appearing once shows nothing of
    // the earlier report was kept.
    EXPECT_TRUE(resultText().startsWith("\r\nPositional Weight Matrix"));
    EXPECT_EQ(resultText().count("Positional Weight Matrix"), 1);
}

TEST_F(LineBalancingResults, ClosingItAfterTheInputWindowOpensAnEmptyInputWindow)
{
    balanceFourTasks();
    // Leaving the input window for the main one while the results stay open sets up the close
    // below.
    ui::choose(Input, "mnuGoBack");
    ui::settle();
    EXPECT_TRUE(ui::isShown(Main));
    EXPECT_TRUE(ui::isShown(Res));
    ui::window(Res)->close();
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(Res));
    ASSERT_TRUE(ui::isShown(Input));
    // An empty task count shows the input window reopened afresh rather than the earlier one.
    EXPECT_EQ(ui::text(Input, "txtNoTask"), "");
}

}  // namespace

// The report is locked: keys typed into it change nothing, and the "&File"
// menu carries its name.
TEST_F(LineBalancingResults, TheReportTakesNoTypingAndItsMenuIsNamed)
{
    balanceFourTasks();
    auto *box = ui::control<QPlainTextEdit>(Res, "txtLBRes");
    ASSERT_NE(box, nullptr);
    const QString before = box->toPlainText();
    box->setFocus();
    QTest::keyClicks(box, "typed");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->toPlainText(), before);
    EXPECT_EQ(resultText(), forms::find<frmLBRes>(Res)->text());
    auto *file = ui::window(Res)->findChild<QMenu *>("mnuFile");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), "&File");
}
