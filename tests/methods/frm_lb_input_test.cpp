// The line-balancing input window: opening and going back, the grid's row
// unlocking and paging, the input checks, the balancing into frmLBRes and
// the .lbd file commands.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTemporaryDir>

#include "lb_windows.h"
#include "methods/frm_lb_input.h"
#include "support/file_size_limit.h"
#include "support/names_in_files.h"
#include "support/painted_text.h"
#include "support/temp_files.h"
#include "support/whole_texts.h"
#include "sample_files.h"

namespace {

using LineBalancingInput = LineBalancingWindows;

// Opening hides and disables the main menu, and only the first time box starts enabled. Go Back
// unloads the input window instead of hiding it, and brings the main menu back shown and enabled.
TEST_F(LineBalancingInput, OpensEmptyAndGoesBackToTheMainMenu)
{
    openTool();
    ASSERT_TRUE(ui::isShown(Input));
    EXPECT_EQ(ui::window(Input)->windowTitle(), "Line Balancing Input");
    EXPECT_FALSE(ui::isShown(Main));
    EXPECT_FALSE(ui::isEnabled(Main));
    EXPECT_EQ(ui::text(Input, "txtNoTask"), "");
    // The window writes its numbers with the sign place, row numbers too.
    for (int row = 1; row <= 10; ++row)
        EXPECT_EQ(ui::text(Input, box("Label10", row)), " " + QString::number(row)) << row;
    EXPECT_TRUE(enabled("txtTaskTime(0)"));
    for (const char *control : {"txtTaskTime(1)", "txtIP3(5)", "txtTaskDes(9)"})
        EXPECT_FALSE(enabled(control));
    EXPECT_FALSE(visible("cmdNext"));
    EXPECT_FALSE(visible("cmdPrev"));

    ui::choose(Input, "mnuHelp");
    EXPECT_TRUE(ui::isShown("frmhlpLB"));

    ui::choose(Input, "mnuGoBack");
    // The Go Back checks run only after ui::settle(), so they see the state once pending events
    // have been processed.
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(Input));
    EXPECT_TRUE(ui::isShown(Main));
    EXPECT_TRUE(ui::isEnabled(Main));
}

// A reopen must start from empty boxes and from a zeroed task table. tasks()[1] is checked because
// typeFourTasks filled that entry before Go Back.
TEST_F(LineBalancingInput, OpensEmptyAgainAfterTasksWereTyped)
{
    openTool();
    typeFourTasks();
    ui::choose(Input, "mnuGoBack");
    ui::settle();
    openTool();
    EXPECT_EQ(ui::text(Input, "txtNoTask"), "");
    EXPECT_EQ(ui::text(Input, "txtTaskTime(0)"), "");
    EXPECT_EQ(forms::find<frmLBInput>(Input)->tasks()[1].TaskTime, 0.0f);
}

TEST_F(LineBalancingInput, APositiveTimeUnlocksTheRowBelow)
{
    openTool();
    type("txtTaskTime(0)", "0");
    EXPECT_FALSE(enabled("txtTaskTime(1)"));
    // A time of 0 is not enough to unlock row 2, but 2.5 is. Emptying row 1 afterwards leaves row
    // 2 unlocked, so unlocking only goes one way.
    type("txtTaskTime(0)", "2.5");
    EXPECT_TRUE(enabled("txtTaskTime(1)"));
    EXPECT_TRUE(enabled("txtTaskDes(1)"));
    type("txtTaskTime(0)", "");
    EXPECT_TRUE(enabled("txtTaskTime(1)"));
    // Filling rows 2 to 10 completes the page, and only then is cmdNext checked to be visible and
    // enabled.
    for (int row = 2; row <= 10; ++row) type(box("txtTaskTime", row), "1");
    EXPECT_TRUE(visible("cmdNext"));
    EXPECT_TRUE(enabled("cmdNext"));
}

TEST_F(LineBalancingInput, PredecessorBoxesAreCheckedWhenTheyLoseTheFocus)
{
    struct Case {
        QString row3;  // the predecessors typed into row 3, slots 1 and 2
        QString slot2;
        QString kept;  // what slot 2 holds afterwards
        bool error;
    };
    // 0, -2 and abc are emptied without a message. 2 names a task above row 3 and is kept. 3 names
    // row 3 itself, 2 repeats slot 1's 2, and 101 lies beyond the ten tasks typed; each of these
    // stays in the box but raises the error.
    const Case cases[] = {
        {"1", "0", "", false}, {"1", "-2", "", false}, {"1", "abc", "", false},   {"1", "2", "2", false},
        {"1", "3", "3", true}, {"2", "2", "2", true},  {"1", "101", "101", true},
    };
    openTool();
    type("txtNoTask", "10");
    typeRow(1, "1");
    typeRow(2, "1");
    for (const Case &c : cases) {
        // Messages are cleared per case, so contains() judges only the message raised by that
        // case.
        fakeMessages().shown.clear();
        typeRow(3, "1", {c.row3, c.slot2});
        // Moving the focus to another row's box is what runs the predecessor check.
        ui::focus(Input, "txtTaskDes(2)");
        EXPECT_EQ(ui::text(Input, "txtIP2(2)"), c.kept) << c.slot2.toStdString();
        EXPECT_EQ(messages().contains("Immediate Predecessor Error"), c.error) << c.slot2.toStdString();
    }
    // Only the last message's title and icon are checked, and the last case is one that raises the
    // error.
    EXPECT_EQ(fakeMessages().shown.last().title, "Error");
    EXPECT_EQ(fakeMessages().shown.last().icon, MsgIcon::Exclamation);
}

TEST_F(LineBalancingInput, TheCountIsCheckedWhenItLosesTheFocus)
{
    openTool();
    // 0 asks for the count first. 150 and 99999 both lie above the 100-task limit given in the
    // box's tool tip and get the same message.
    for (const auto &[count, message] : {std::pair<QString, QString>{"0", "Input Number of Tasks FIRST!!"},
                                         {"150", "Change the Number of tasks !!"},
                                         {"99999", "Change the Number of tasks !!"}}) {
        fakeMessages().shown.clear();
        type("txtNoTask", count);
        ui::focus(Input, "txtCycleTime");
        EXPECT_EQ(messages(), QStringList{message}) << count.toStdString();
        EXPECT_EQ(fakeMessages().shown.last().title, "ERROR");
    }
    type("txtNoTask", "12");
    ui::focus(Input, "txtCycleTime");
    // LBTaskCount holds the count only after the box has lost the focus and the value passed the
    // check.
    EXPECT_EQ(forms::find<frmLBInput>(Input)->LBTaskCount, 12);
}

TEST_F(LineBalancingInput, PagesForwardAndBackKeepingTheTasks)
{
    openTool();
    type("txtNoTask", "10");
    for (int row = 1; row <= 10; ++row) typeRow(row, QString::number(row));
    // With the count at 10, the ten rows already are the whole job, so paging forward is refused.
    ui::click(Input, "cmdNext");
    EXPECT_EQ(messages(), QStringList{"Change the Number of tasks !!"});

    fakeMessages().shown.clear();
    type("txtNoTask", "15");
    // The count now allows a second page, but an emptied time on this page still blocks Next.
    type(box("txtTaskTime", 10), "");
    ui::click(Input, "cmdNext");
    EXPECT_EQ(messages(), QStringList{"Some Cells are EMPTY !!"});

    fakeMessages().shown.clear();
    type(box("txtTaskTime", 10), "10");
    ui::click(Input, "cmdNext");
    EXPECT_TRUE(messages().isEmpty());
    // Page 2 numbers its rows 11 to 20 even though the count is 15, and its rows start locked
    // below the first, just like a fresh first page.
    EXPECT_EQ(ui::text(Input, "Label10(0)"), " 11");
    EXPECT_EQ(ui::text(Input, "Label10(9)"), " 20");
    EXPECT_EQ(ui::text(Input, "txtTaskTime(0)"), "");
    EXPECT_FALSE(enabled("txtTaskTime(1)"));
    EXPECT_TRUE(visible("cmdPrev"));
    EXPECT_FALSE(visible("cmdNext"));
    typeRow(1, "11", {"10"}, "eleventh");

    // Going back shows page 1's stored times in the sign-place format, " 10" rather than "10".
    // Going forward again restores the eleventh task with its predecessor and description, and
    // with row 2 unlocked.
    ui::click(Input, "cmdPrev");
    EXPECT_EQ(ui::text(Input, "Label10(0)"), " 1");
    EXPECT_EQ(ui::text(Input, "txtTaskTime(9)"), " 10");
    EXPECT_FALSE(visible("cmdPrev"));
    EXPECT_TRUE(visible("cmdNext"));
    ui::click(Input, "cmdNext");
    EXPECT_EQ(ui::text(Input, "txtTaskTime(0)"), " 11");
    EXPECT_EQ(ui::text(Input, "txtIP1(0)"), " 10");
    EXPECT_EQ(ui::text(Input, "txtTaskDes(0)"), "eleventh");
    EXPECT_TRUE(enabled("txtTaskTime(1)"));
}

TEST_F(LineBalancingInput, FileNewOnALaterPageShowsAnEmptyFirstPage)
{
    openTool();
    type("txtNoTask", "20");
    for (int row = 1; row <= 10; ++row) typeRow(row, "1");
    ui::click(Input, "cmdNext");
    // File New resets everything, not just the visible page: count, grid, page numbering, the Prev
    // button and the stored task table.
    ui::choose(Input, "mnuNew");
    EXPECT_EQ(ui::text(Input, "Label10(0)"), " 1");
    EXPECT_EQ(ui::text(Input, "txtNoTask"), "");
    EXPECT_EQ(ui::text(Input, "txtTaskTime(0)"), "");
    EXPECT_FALSE(enabled("cmdPrev"));
    EXPECT_EQ(forms::find<frmLBInput>(Input)->tasks()[3].TaskTime, 0.0f);
}

TEST_F(LineBalancingInput, BalancesIntoTheResultWindow)
{
    openTool();
    typeFourTasks();
    // Calculating keeps the input window shown and enabled beside the results, with exactly one
    // success message.
    ui::choose(Input, "mnuCal");
    ASSERT_TRUE(ui::isShown(Res));
    EXPECT_TRUE(ui::isShown(Input));
    EXPECT_TRUE(ui::isEnabled(Input));
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "Line Balancing Problem is successfully DONE !");
    EXPECT_EQ(fakeMessages().shown[0].title, "LINE BALANCING - Calculation");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Information);

    const QString report = resultText();
    // Task 1's positional weight of 18.00 is its own time plus those of every task after it, 5 + 3
    // + 4 + 6, with the four tasks typed as the saved file in SaveWritesTheTypedTasks shows them.
    EXPECT_TRUE(
        report.startsWith("\r\nPositional Weight Matrix\r\n\r\n  1:    1 - 1 - 1 - 1 -  PW: 18.00\r\n"));
    EXPECT_TRUE(report.endsWith("Balanced Delay (%) :                  10\r\n"));
    EXPECT_TRUE(ui::control<QPlainTextEdit>(Res, "txtLBRes")->isEnabled());
    // tasks() is indexed from 1 here, so entry 3 is the third typed task, Bend.
    const LBTask &task3 = forms::find<frmLBInput>(Input)->tasks()[3];
    EXPECT_EQ(task3.WorkStNo, 1);
    EXPECT_EQ(task3.TaskDesc, "Bend");

    // A second run while the window is open adds its report after an empty line.
    ui::choose(Input, "mnuCal");
    // The report starts with "\r\n", so two copies joined as "...10\r\n" + "\r\nPositional..."
    // give the empty line between runs.
    EXPECT_EQ(resultText(), report + report);
    EXPECT_TRUE(resultText().contains("10\r\n\r\nPositional Weight Matrix"));
}

TEST_F(LineBalancingInput, InputChecksWriteNothing)
{
    struct Case {
        QString count;
        QString cycleTime;
        QString message;
        QString title;
    };
    // The titles differ by check: count problems say "ERROR", cycle-time problems say "Error".
    // Each case sets both boxes, so no case depends on the one before it.
    const Case cases[] = {
        {"0", "10", "Please Enter the data First!!", "ERROR"},
        {"4", "", "Please Enter the DESIRED CYCLE TIME !", "Error"},
        {"4", "-1", "Please Enter the DESIRED CYCLE TIME !", "Error"},
        {"500", "10", "Change the Number of tasks !!", "ERROR"},
    };
    openTool();
    typeFourTasks();
    for (const Case &c : cases) {
        fakeMessages().shown.clear();
        type("txtNoTask", c.count);
        type("txtCycleTime", c.cycleTime);
        ui::choose(Input, "mnuCal");
        ASSERT_FALSE(fakeMessages().shown.isEmpty());
        EXPECT_EQ(fakeMessages().shown.last().text, c.message);
        EXPECT_EQ(fakeMessages().shown.last().title, c.title);
        // Every refused input must stop before the result window is loaded.
        EXPECT_FALSE(forms::isLoaded(Res)) << c.message.toStdString();
    }
}

TEST_F(LineBalancingInput, ACountBeyondTheTasksAsksFirst)
{
    openTool();
    typeFourTasks("6");
    // The answer is queued before the command, because the question is asked while mnuCal runs. No
    // stops the run with nothing loaded.
    fakeMessages().answers << MsgAnswer::No;
    ui::choose(Input, "mnuCal");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text,
              "The total No. of Tasks typed are different from the Actual data set. "
              "Do you want to continue anyway?");
    EXPECT_EQ(fakeMessages().shown[0].title, "WARNING!");
    EXPECT_EQ(fakeMessages().shown[0].buttons, MsgButtons::YesNo);
    EXPECT_FALSE(forms::isLoaded(Res));

    fakeMessages().answers << MsgAnswer::Yes;
    // Yes balances the four typed tasks, and the count box keeps the 6 that was typed.
    ui::choose(Input, "mnuCal");
    EXPECT_TRUE(resultText().contains("Total Number of Workstations :        2"));
    EXPECT_EQ(ui::text(Input, "txtNoTask"), "6");
}

// A cycle runs the balancing until no task is free: the report shown stops
// after the solution's headings and the error says why.
TEST_F(LineBalancingInput, ACycleEndsInTheInitialAssignmentError)
{
    openTool();
    typeFourTasks();
    // With task 1 depending on task 4, which itself depends on tasks that follow task 1, no task
    // can start, so balancing stops after the station headings.
    type(box("txtIP1", 1), "4");  // task 1 after task 4, which follows it
    ui::choose(Input, "mnuCal");
    ASSERT_FALSE(fakeMessages().shown.isEmpty());
    const MessageRequest &m = fakeMessages().shown.last();
    EXPECT_EQ(m.text, "Initial Assignement Error. Check Your Data");
    EXPECT_EQ(m.title, "ERROR");
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_TRUE(ui::isShown(Res));
    EXPECT_TRUE(resultText().endsWith("Station No   Assigned  Task Time  Idle Time  % Idle    Workers\r\n"));
    EXPECT_FALSE(resultText().contains("Total Number of Workstations"));
}

// A time emptied on a full page leaves a hole in the task list once the
// next page is committed; neither the balancing nor the file may drop the
// tasks after it.
TEST_F(LineBalancingInput, RefusesAHoleInTheTaskList)
{
    openTool();
    type("txtNoTask", "12");
    type("txtCycleTime", "10");
    for (int row = 1; row <= 10; ++row) typeRow(row, "1");
    // Row 5 of page 1 is emptied, then page 2 is filled, leaving a gap in the middle of the task
    // list.
    type(box("txtTaskTime", 5), "");
    ui::click(Input, "cmdNext");
    typeRow(1, "1");
    typeRow(2, "1");
    // Both Calculate and Save must refuse with the same message, and Save refuses before any file
    // dialog opens.
    for (const char *command : {"mnuCal", "mnuSave"}) {
        fakeMessages().shown.clear();
        ui::choose(Input, command);
        EXPECT_EQ(messages(), QStringList{"Some Cells are EMPTY !!"}) << command;
    }
    EXPECT_FALSE(forms::isLoaded(Res));
    EXPECT_EQ(fakeFiles().dialogsShown, 0);
}

TEST_F(LineBalancingInput, SaveWritesTheTypedTasks)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("four.lbd");
    openTool();
    typeFourTasks("5", "5.5");
    fakeFiles().names << path;
    ui::choose(Input, "mnuSave");
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(fakeFiles().filters, QStringList{"Line Balancing Data Files (*.lbd)|*.lbd"});
    // The file holds a header line, a title line, the cycle time and count, then for each task a
    // line with its time and description and a line with five predecessor slots. It ends with a
    // "0,0," line and a closing line that names the saved path.
    EXPECT_EQ(fileBytes(path), QByteArray("Olvenmark\r\nLine Balancing Data File\r\n 5.5 , 5 \r\n"
                                          " 5 ,Cut\r\n 0 , 0 , 0 , 0 , 0 \r\n"
                                          " 3 ,Drill\r\n 1 , 0 , 0 , 0 , 0 \r\n"
                                          " 4 ,Bend\r\n 1 , 0 , 0 , 0 , 0 \r\n"
                                          " 6 ,Pack\r\n 2 , 3 , 0 , 0 , 0 \r\n"
                                          "0,0,\r\n-------- The End of File ") +
                                   path.toLatin1() + " ------------\r\n");

    // Cancelling the dialog shows the error and keeps the earlier file.
    ui::choose(Input, "mnuSave");
    // No name is queued for this second Save, so the dialog returns none.
    EXPECT_EQ(messages(), QStringList{"Error:52 Bad file name or number"});
    EXPECT_TRUE(fileBytes(path)->startsWith("Olvenmark"));
}

// A task's description comes back as typed in every script.
TEST_F(LineBalancingInput, NamesOfEveryScriptComeBackAsTyped)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("names.lbd");
    openTool();
    for (const NameInFile &name : namesInDataFiles()) {
        SCOPED_TRACE(name.text.toStdString());
        typeFourTasks();
        type("txtTaskDes(0)", name.text);
        type("txtTaskDes(3)", name.text);
        fakeFiles().names << path;
        ui::choose(Input, "mnuSave");
        EXPECT_TRUE(messages().isEmpty());
        expectFileHolds(path, name);

        // Opening a different file first replaces the boxes' contents, so the names seen after the
        // second Open come from the saved file and not from what was typed.
        fakeFiles().names << lineBalancingFixture("older_header.lbd");
        ui::choose(Input, "mnuOpen");
        fakeFiles().names << path;
        ui::choose(Input, "mnuOpen");
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(ui::text(Input, "txtTaskDes(0)"), name.text);
        EXPECT_EQ(ui::text(Input, "txtTaskDes(1)"), "Drill");
        EXPECT_EQ(ui::text(Input, "txtTaskDes(3)"), name.text);
    }
}

TEST_F(LineBalancingInput, SaveOnAFullDiskSaysDiskFullAndKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("four.lbd");
    ASSERT_TRUE(writeFileBytes(path, "earlier\r\n"));
    openTool();
    typeFourTasks("5", "5.5");
    fakeFiles().names << path;
    onFullDisk([] { ui::choose(Input, "mnuSave"); });
    EXPECT_EQ(messages(), QStringList{"Error:61 Disk full"});
    // The file keeps its earlier bytes exactly, so a failed write must not replace or truncate the
    // target.
    EXPECT_EQ(fileBytes(path), "earlier\r\n");
}

TEST_F(LineBalancingInput, SaveWithoutTasksAsksForData)
{
    openTool();
    type("txtNoTask", "3");
    ui::choose(Input, "mnuSave");
    // A count typed without any task time is refused before the file dialog, with a Critical icon.
    EXPECT_EQ(messages(), QStringList{"Please Enter the data First!!"});
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(fakeFiles().dialogsShown, 0);
}

TEST_F(LineBalancingInput, OpenShowsTheFileAndItsCount)
{
    openTool();
    fakeFiles().names << lineBalancingFixture("older_header.lbd");
    ui::choose(Input, "mnuOpen");
    EXPECT_TRUE(messages().isEmpty());
    // The file gives a count of 5 but three tasks. The fourth row is empty but unlocked for the
    // next task, and the fifth stays locked.
    EXPECT_EQ(ui::text(Input, "txtNoTask"), " 5");
    EXPECT_EQ(ui::text(Input, "txtCycleTime"), " 10");
    EXPECT_EQ(ui::text(Input, "txtTaskTime(1)"), " 3");
    EXPECT_EQ(ui::text(Input, "txtIP1(1)"), " 1");
    EXPECT_EQ(ui::text(Input, "txtTaskDes(1)"), "Drill");
    EXPECT_EQ(ui::text(Input, "txtIP4(2)"), " 1");
    EXPECT_EQ(ui::text(Input, "txtTaskTime(3)"), "");
    EXPECT_TRUE(enabled("txtTaskTime(3)"));
    EXPECT_FALSE(enabled("txtTaskTime(4)"));
}

TEST_F(LineBalancingInput, RefusedOpensLeaveTheTypedTasks)
{
    struct Case {
        QString name;  // "" cancels the dialog
        QString message;
    };
    // A cancelled dialog, a file of the wrong kind and a missing file each report with an empty
    // title.
    const Case cases[] = {
        {"", "Error:52 Bad file name or number"},
        {lineBalancingFixture("wrong_case.lbd"), "Error: This is not a Data file for this package!!"},
        {lineBalancingFixture("missing.lbd"), "Error:53 File not found"},
    };
    openTool();
    typeFourTasks();
    for (const Case &c : cases) {
        fakeMessages().shown.clear();
        fakeFiles().names << c.name;
        ui::choose(Input, "mnuOpen");
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(fakeMessages().shown[0].title, "");
        // The typed data survive, still without the sign place that loaded values get.
        EXPECT_EQ(ui::text(Input, "txtNoTask"), "4");
        EXPECT_EQ(ui::text(Input, "txtTaskDes(3)"), "Pack");
    }
}

TEST_F(LineBalancingInput, AFileThatFailsPartWayLeavesAnEmptyGrid)
{
    openTool();
    typeFourTasks();
    fakeFiles().names << lineBalancingFixture("cut_short.lbd");
    ui::choose(Input, "mnuOpen");
    EXPECT_EQ(messages(), QStringList{"Error:62 Input past end of file"});
    // The count read before the failure is shown while the grid is cleared. The table keeps entry
    // 2's time of 3 that was read, and entry 4 stays zero.
    EXPECT_EQ(ui::text(Input, "txtNoTask"), " 3");
    EXPECT_EQ(ui::text(Input, "txtTaskTime(0)"), "");
    EXPECT_EQ(forms::find<frmLBInput>(Input)->tasks()[2].TaskTime, 3.0f);
    EXPECT_EQ(forms::find<frmLBInput>(Input)->tasks()[4].TaskTime, 0.0f);
}

// The count and the cycle time show eight characters whole, as painted,
// after typing and after Home; the count's own tool tip stays.
TEST_F(LineBalancingInput, CountAndCycleTimeOfEightCharactersShowWhole)
{
    openTool();
    for (const auto &[name, typed] :
         {std::pair{"txtCycleTime", "12345678"}, std::pair{"txtCycleTime", "1234.567"},
          std::pair{"txtNoTask", "12345678"}}) {
        SCOPED_TRACE(typed);
        type(name, typed);
        QLineEdit *box = ui::control<QLineEdit>(Input, name);
        ASSERT_EQ(box->text(), typed);
        // A box counts as whole when its painted text is at least letterWidth minus two; the same
        // test is repeated after Home, because the scroll position can change what is painted.
        EXPECT_GE(paintedTextWidth(box), letterWidth(box) - 2) << name << " typed";
        QTest::keyClick(box, Qt::Key_Home);
        EXPECT_GE(paintedTextWidth(box), letterWidth(box) - 2) << name << " after Home";
        EXPECT_EQ(boxesNotWhole(ui::window(Input)), QStringList());
    }
    EXPECT_EQ(ui::control(Input, "txtNoTask")->toolTip(), "Maximum 100 tasks");
    fakeMessages().shown.clear();
}

}  // namespace

// Whole and readable with the four-task example typed, and its results
// window with the report.
TEST_F(LineBalancingInput, IsWholeAndReadableWithTheFourTaskExample)
{
    openTool();
    typeFourTasks();
    // The input window is checked with the four tasks typed, and the result window only after
    // mnuCal has filled it with a report.
    expectWholeAndReadable();
    ui::choose(Input, "mnuCal");
    ASSERT_TRUE(ui::isShown(Res));
    expectFits(ui::window(Res));
    expectLegibleOnLightAndDark(ui::window(Res));
}
