// The calculator's start, File New, the task list and the moves between
// its screens.
#include "lifting/calculator_fixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>

#include "support/fit_check.h"
#include "support/whole_texts.h"

#include <gtest/gtest.h>

namespace {

class CalculatorTaskList : public CalculatorTest {
protected:
    // The state that both a fresh start and File New must reach: the default English range labels,
    // an empty task list with every slot unentered, only the task, unit and duration frames shown,
    // no navigation or print buttons, and the narrow width.
    void expectFreshEnglishAnalysis()
    {
        for (const auto &[label, expected] :
             {std::pair{"lbllmax", "100 pounds"}, {"lbllmin", "0 pounds"}, {"lblmlmax", "100 pounds"},
              {"lblmlmin", "0 pounds"}, {"lblhmax", "25 inches"}, {"lblhmin", "10 inches"},
              {"lblvmax", "70 inches"}, {"lblvmin", "0 inches"}, {"lbldura", "2 - 8 hours"}})
            EXPECT_EQ(text(label), expected) << label;
        EXPECT_TRUE(calc->optUnit[0]->isChecked());
        EXPECT_TRUE(calc->optUnit[0]->isEnabled());
        EXPECT_TRUE(calc->optUnit[1]->isEnabled());
        // The bar and the stored code are checked apart because they hold different numbers for
        // the one default duration: the bar stands at 2 while DurationCode is 8, and the label
        // reads "2 - 8 hours".
        EXPECT_EQ(calc->vsbdura->value(), 2);
        EXPECT_EQ(analysis().DurationCode, 8);
        EXPECT_EQ(analysis().UnitIndex, 0);
        EXPECT_EQ(analysis().TaskCount, 0);
        EXPECT_EQ(analysis().CurrentTask, 0);
        EXPECT_EQ(analysis().CLI, 0.0f);
        EXPECT_EQ(calc->lsttasks->count(), 0);
        // Every slot in Tasks is checked, not only the first TaskCount, so that no slot keeps data
        // a later task could pick up.
        for (const lifting::TaskItems &t : analysis().Tasks) EXPECT_FALSE(t.isEntered());
        for (QGroupBox *shown : {calc->frametasks, calc->frameunits, calc->frameduration})
            EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
        for (QGroupBox *hidden : {calc->framedata, calc->frameSRes, calc->FrameResults})
            EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
        for (QPushButton *hidden : {calc->cmdTop, calc->cmdPrev, calc->cmdNext, calc->cmdCalTask, calc->cmdRec,
                                    calc->cmdPrint})
            EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
        // 8400 is the narrow width; ShowFigureWidensTheCalculatorAndItsFrame shows the figure
        // raising it to 11790 and hiding it bringing it back.
        EXPECT_EQ(calc->width(), twips(8400));
    }
};

// A new calculator matches the File New state, and Calculate Job and the calculator's own menu
// item start disabled.
TEST_F(CalculatorTaskList, StartsWithAnEmptyEnglishAnalysis)
{
    EXPECT_EQ(calc->windowTitle(), "NIOSH Lifting Calculator");
    expectFreshEnglishAnalysis();
    EXPECT_FALSE(calc->cmdCalJob->isEnabled());
    EXPECT_FALSE(calc->menuBar()->findChild<QAction *>("mnuniosh")->isEnabled());
}

// Every kind of state is set first (analyst names, metric units, the duration bar at 0, two tasks,
// the data screen with the figure), so File New is tested from the deepest screen; only the
// analyst names survive it.
TEST_F(CalculatorTaskList, FileNewEmptiesTheAnalysisFromAnyScreenButKeepsTheAnalystNames)
{
    ui::typeInto(calc->txtNames, "Kim, Lee");
    click(calc->optUnit[1]);
    moveBar(calc->vsbdura, 0);
    addTasks({"Lift", "Carry"});
    editTask(0);
    click(calc->cmdfigure);
    // Asserted so that the later check that pictniosh is hidden really shows File New hid it.
    ASSERT_TRUE(calc->pictniosh->isVisible());

    choose("mnuNew");

    expectFreshEnglishAnalysis();
    EXPECT_FALSE(calc->pictniosh->isVisible());
    EXPECT_EQ(calc->cmdfigure->text(), "Show &Figure");
    EXPECT_EQ(calc->txtNames->text(), "Kim, Lee");
    EXPECT_EQ(analysis().AnalystNames, "Kim, Lee");
}

// Nine adds show no message; the tenth shows one information box and disables both the name box
// and Add; deleting any one row brings TaskCount from 10 to 9 and opens the name box again.
TEST_F(CalculatorTaskList, TheTenthTaskIsTheLastAndDeletingOneMakesRoomAgain)
{
    for (int i = 1; i <= 9; ++i) addTask(QString("Task %1").arg(i));
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    addTask("Task 10");

    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "You now entered 10th task. No more ENTRIES.");
    EXPECT_EQ(fakeMessages().shown[0].title, "Warning !");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(analysis().TaskCount, 10);
    EXPECT_FALSE(calc->txttasks->isEnabled());
    EXPECT_FALSE(calc->cmdAddTasks->isEnabled());

    selectOnly({4});
    click(calc->cmdDel);
    EXPECT_EQ(analysis().TaskCount, 9);
    EXPECT_TRUE(calc->txttasks->isEnabled());
    // Add is checked only after typing, since Add follows the text typed into the name box.
    ui::typeInto(calc->txttasks, "Again");
    EXPECT_TRUE(calc->cmdAddTasks->isEnabled());
}

TEST_F(CalculatorTaskList, EmptyAndRepeatedNamesAreTasksLikeAnyOther)
{
    // Typing and then erasing leaves the box empty, yet Add stays enabled, so an empty name is
    // added like any other.
    ui::typeInto(calc->txttasks, "x");
    ui::typeInto(calc->txttasks, "");
    EXPECT_TRUE(calc->cmdAddTasks->isEnabled());
    click(calc->cmdAddTasks);
    // The two identical names are kept as two separate tasks, giving three tasks in all.
    addTasks({"Same", "Same"});
    EXPECT_EQ(listNames(), (QStringList{"", "Same", "Same"}));
    EXPECT_EQ(analysis().TaskCount, 3);
    EXPECT_EQ(task(2).Name(), "Same");
    // Any task in the list, even one with an empty name, enables Calculate Job.
    EXPECT_TRUE(calc->cmdCalJob->isEnabled());
}

// Names as long as the name box takes them, in its widest letters, show
// whole in the box as they are typed, and each item of the list shows its
// whole name within the list's line, with no horizontal scroll bar.
TEST_F(CalculatorTaskList, NamesOfTwelveWideLettersShowWholeWithoutAScrollBar)
{
    // Twelve characters is the box's full length; these names use wide letters, and "Lift" is the
    // short case.
    const QStringList names = {"WWWWWWWWWWWW", "MMMMMMMMMMMM", "@@@@@@@@@@@@", "%%%%%%%%%%%%",
                               "mmmmmmmmmmmm", "LIFT CARTONS", "Lift"};
    for (const QString &name : names) {
        ui::typeInto(calc->txttasks, name);
        // An empty join means the fit check listed no box whose text shows cut off while the name
        // is typed.
        EXPECT_EQ(boxesNotWhole(calc).join('\n').toStdString(), "") << name.toStdString();
        click(calc->cmdAddTasks);
    }
    // Lets the list lay out its items before their geometry is read.
    ui::settle();
    EXPECT_EQ(listNames().join('|').toStdString(), names.join('|').toStdString());
    QListWidget *list = calc->lsttasks;
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
        const QRect item = list->visualItemRect(list->item(i));
        // Each name's pixel width plus 6 must fit within the viewport, and each item must end
        // inside the viewport; with nothing cut off, no item needs a tooltip.
        EXPECT_LE(metrics.horizontalAdvance(names[i]) + 6, list->viewport()->width())
            << names[i].toStdString();
        EXPECT_LE(item.right(), list->viewport()->rect().right()) << names[i].toStdString();
        EXPECT_EQ(list->item(i)->toolTip().toStdString(), "") << names[i].toStdString();
    }
}

// A name pasted with its line breaks shows on one line in the list and on
// the data screen, each break a blank; the task keeps the name as pasted.
TEST_F(CalculatorTaskList, APastedLineBreakShowsAsABlankInTheListAndOnTheDataScreen)
{
    // Carriage return and line feed each become one blank on screen, so "Lift\r\nboxes" shows as
    // "Lift  boxes", with two blanks.
    ui::pasteInto(calc->txttasks, "Lift\r\nboxes");
    click(calc->cmdAddTasks);
    EXPECT_EQ(listNames(), QStringList{"Lift  boxes"});
    EXPECT_EQ(calc->lsttasks->item(0)->toolTip(), "");
    EXPECT_EQ(analysis().Tasks[0].Name(), "Lift\r\nboxes");
    editTask(0);
    // The data screen's label may show the name whole or shortened, but always as the one-line
    // form.
    expectWholeOrElided(control<QLabel>("lbltaskname"), "Lift  boxes");
    expectFits(calc->window());
}

// The name box takes twelve places, as Qt counts them: a character of two
// halves that would pass the twelfth is left out whole, not cut to a lone
// half (which a file would keep as "?").
TEST_F(CalculatorTaskList, TheNameBoxKeepsOnlyWholeCharactersAtItsLength)
{
    // The pair is one character made of two UTF-16 units: "a" plus six pairs is 1 + 12 = 13 units,
    // one past the twelve, so the sixth pair is dropped whole and 1 + 10 = 11 units stay.
    const QString pair = QString::fromUcs4(U"\U00020000");
    const QString typed = "a" + pair.repeated(6);
    const QString kept = "a" + pair.repeated(5);
    ui::typeInto(calc->txttasks, typed);
    EXPECT_EQ(calc->txttasks->text(), kept);
    // Pasting must meet the same limit as typing.
    ui::pasteInto(calc->txttasks, typed);
    EXPECT_EQ(calc->txttasks->text(), kept);
    click(calc->cmdAddTasks);
    EXPECT_EQ(listNames(), QStringList{kept});
    EXPECT_EQ(analysis().Tasks[0].Name(), kept);
}

// Three cases: no row selected leaves both buttons off, one row enables Edit and Delete, two rows
// enable only Delete.
TEST_F(CalculatorTaskList, ListClicksEnableEditForOneNameAndDeleteForAny)
{
    addTasks({"A", "B", "C"});
    struct Case {
        QList<int> rows;
        bool edit, del;
    };
    for (const Case &c : {Case{{}, false, false}, Case{{1}, true, true}, Case{{0, 2}, false, true}}) {
        selectOnly(c.rows);
        // The empty case still clicks the list, since the buttons follow list clicks; two clicks
        // on row 0 are expected to leave no row selected.
        if (c.rows.isEmpty()) clickListRow(0), clickListRow(0);
        EXPECT_EQ(calc->cmdEditTask->isEnabled(), c.edit) << c.rows.size();
        EXPECT_EQ(calc->cmdDel->isEnabled(), c.del) << c.rows.size();
    }
}

TEST_F(CalculatorTaskList, EditTaskGuardsAgainstNoneOrSeveralSelected)
{
    addTasks({"A", "B"});
    struct Case {
        QList<int> rows;
        const char *message;
    };
    for (const Case &c : {Case{{}, "Select a Task First"}, Case{{0, 1}, "Select ONLY ONE Task!!!"}}) {
        selectOnly(c.rows);
        // The list keeps the button disabled; the message stands behind it.
        calc->cmdEditTask->setEnabled(true);
        click(calc->cmdEditTask);
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(fakeMessages().shown.last().title, "Error");
        // After either error the task screen stays shown.
        EXPECT_TRUE(calc->frametasks->isVisible());
    }
}

// Deleting the only task brings TaskCount to 0 while Calculate Job stays enabled, which is how the
// user reaches the no-tasks message.
TEST_F(CalculatorTaskList, CalculateJobWithoutTasksSaysSoAndStaysOnTaskEntry)
{
    addTask("Only");
    selectOnly({0});
    click(calc->cmdDel);
    ASSERT_EQ(analysis().TaskCount, 0);
    ASSERT_TRUE(calc->cmdCalJob->isEnabled());

    click(calc->cmdCalJob);
    EXPECT_EQ(lastMessage(), "No Tasks Entered. Input Tasks First");
    EXPECT_EQ(fakeMessages().shown.last().title, "Error");
    EXPECT_TRUE(calc->frametasks->isVisible());
    EXPECT_FALSE(calc->FrameResults->isVisible());
    EXPECT_TRUE(calc->cmdCalJob->isEnabled());
}

// A load bar at 110 stores 11.0, so each task carries a distinct weight; deleting rows 1 and 3 of
// A B C D moves C into slot 1 with its 33.0, and slots 2 and 3 become unentered.
TEST_F(CalculatorTaskList, DeletingSeveralTasksMovesTheLaterRecordsDown)
{
    addTasks({"A", "B", "C", "D"});
    const int weights[] = {110, 220, 330, 440};
    for (int row = 0; row < 4; ++row) {
        editTask(row);
        moveBar(calc->vsbload, weights[row]);
        click(calc->cmdTop);
    }
    selectOnly({1, 3});
    click(calc->cmdDel);

    EXPECT_EQ(listNames(), (QStringList{"A", "C"}));
    EXPECT_EQ(analysis().TaskCount, 2);
    EXPECT_EQ(task(0).Name(), "A");
    EXPECT_FLOAT_EQ(task(0).Loads(), 11.0f);
    EXPECT_EQ(task(1).Name(), "C");
    EXPECT_FLOAT_EQ(task(1).Loads(), 33.0f);
    EXPECT_TRUE(task(1).isEntered());
    EXPECT_FALSE(task(2).isEntered());
    EXPECT_FALSE(task(3).isEntered());
    EXPECT_FALSE(calc->cmdDel->isEnabled());
    EXPECT_FALSE(calc->cmdEditTask->isEnabled());

    // The results screen lists the tasks in their new order, and the third label is empty.
    click(calc->cmdCalJob);
    EXPECT_EQ(text("lblTask(0)"), "A");
    EXPECT_EQ(text("lblTask(1)"), "C");
    EXPECT_EQ(text("lblTask(2)"), "");
}

// Runs twice, freeing the slot once by Delete and once by File New; each round ends with File New
// so the next starts empty. The new task stores 0 until its first edit, which writes the default
// 20 it shows.
TEST_F(CalculatorTaskList, ASlotFreedByDeleteOrNewStartsAfreshForTheNextTask)
{
    for (const char *freeing : {"delete", "new"}) {
        addTask("Old");
        editTask(0);
        moveBar(calc->vsbload, 400);
        moveBar(calc->vsbassy[0], 90);
        click(calc->cmdTop);
        if (QString(freeing) == "delete") {
            selectOnly({0});
            click(calc->cmdDel);
        } else {
            choose("mnuNew");
        }
        addTask("New");
        EXPECT_FLOAT_EQ(task(0).Loads(), 0.0f) << freeing;
        EXPECT_FLOAT_EQ(task(0).AngleOri(), 0.0f) << freeing;
        editTask(0);
        EXPECT_FLOAT_EQ(task(0).Loads(), 20.0f) << freeing;
        EXPECT_FLOAT_EQ(task(0).AngleOri(), 0.0f) << freeing;
        EXPECT_EQ(text("lblload"), "20.0 pounds") << freeing;
        choose("mnuNew");
    }
}

// Both units give the same defaults; only the horizontal distance differs, 10 inches or 254 mm,
// which is the same length. Once a task is open, both unit buttons are locked.
TEST_F(CalculatorTaskList, FirstEditOfAFreshTaskHoldsTheDefaultsItShows)
{
    struct Case {
        int unit;
        float horizontal;
        const char *horizontalLabel;
    };
    for (const Case &c : {Case{0, 10.0f, "10 inches"}, Case{1, 254.0f, "254 mm"}}) {
        choose("mnuNew");
        click(calc->optUnit[c.unit]);
        addTask("First");
        editTask(0);
        const lifting::TaskItems &t = task(0);
        EXPECT_FLOAT_EQ(t.Loads(), 20.0f);
        EXPECT_FLOAT_EQ(t.MaxLoads(), 20.0f);
        EXPECT_FLOAT_EQ(t.HorizDistOri(), c.horizontal);
        EXPECT_FLOAT_EQ(t.VertDistOri(), 0.0f);
        EXPECT_FLOAT_EQ(t.AngleOri(), 0.0f);
        EXPECT_EQ(t.Coupling(), 1);
        EXPECT_FLOAT_EQ(t.Frequency(), 0.2f);
        EXPECT_EQ(t.CheckDest(), 0);
        EXPECT_TRUE(t.isEntered());
        EXPECT_EQ(text("lbltaskname"), "First");
        EXPECT_EQ(text("lblhoriz(0)"), c.horizontalLabel);
        EXPECT_EQ(text("lblfreq"), "0.2 lifts/min");
        EXPECT_TRUE(calc->optCoup[1]->isChecked());
        EXPECT_FALSE(calc->chkDest->isChecked());
        EXPECT_FALSE(calc->optUnit[0]->isEnabled());
        EXPECT_FALSE(calc->optUnit[1]->isEnabled());
        EXPECT_TRUE(calc->framedata->isVisible());
        EXPECT_FALSE(calc->frametasks->isVisible());
    }
}

// With a single task, Next is shown but neither Next nor Previous is enabled; the middle one of
// three enables both, and on the last task Next is disabled. Values set on task 2 must survive
// moving away and back, and a later edit from the list.
TEST_F(CalculatorTaskList, NextAndPreviousShowEachTaskWithItsOwnValues)
{
    addTask("Solo");
    editTask(0);
    EXPECT_TRUE(calc->cmdNext->isVisible());
    EXPECT_FALSE(calc->cmdNext->isEnabled());
    EXPECT_FALSE(calc->cmdPrev->isEnabled());
    click(calc->cmdTop);

    addTasks({"Two", "Three"});
    editTask(1);
    EXPECT_TRUE(calc->cmdNext->isEnabled());
    EXPECT_TRUE(calc->cmdPrev->isEnabled());
    click(calc->cmdNext);
    EXPECT_EQ(analysis().CurrentTask, 2);
    EXPECT_FALSE(calc->cmdNext->isEnabled());
    moveBar(calc->vsbvert[0], 44);
    click(calc->optCoup[2]);

    click(calc->cmdPrev);
    EXPECT_EQ(text("lbltaskname"), "Two");
    EXPECT_EQ(calc->vsbvert[0]->value(), 0);
    click(calc->cmdNext);
    EXPECT_EQ(text("lbltaskname"), "Three");
    EXPECT_EQ(calc->vsbvert[0]->value(), 44);
    EXPECT_TRUE(calc->optCoup[2]->isChecked());

    click(calc->cmdTop);
    editTask(2);
    EXPECT_EQ(text("lblvert(0)"), "44 inches");
    EXPECT_EQ(task(2).Coupling(), 2);
}

// Bar values 350 and 420 set on task 0 store 35.0 and 42.0; the second task still gets the default
// 20, but the third takes those values on its bars, and Calculate Task keeps them.
TEST_F(CalculatorTaskList, TheThirdNewTaskTakesTheFirstTasksWeightsOnItsBarsToo)
{
    addTasks({"One", "Two", "Three"});
    editTask(0);
    moveBar(calc->vsbload, 350);
    moveBar(calc->vsbmaxload, 420);
    click(calc->cmdNext);
    EXPECT_FLOAT_EQ(task(1).Loads(), 20.0f);
    click(calc->cmdNext);
    EXPECT_FLOAT_EQ(task(2).Loads(), 35.0f);
    EXPECT_FLOAT_EQ(task(2).MaxLoads(), 42.0f);
    EXPECT_EQ(text("lblload"), "35.0 pounds");
    EXPECT_EQ(calc->vsbload->value(), 350);
    EXPECT_EQ(calc->vsbmaxload->value(), 420);

    // Calculate Task computes what the screen shows.
    click(calc->cmdCalTask);
    EXPECT_FLOAT_EQ(task(2).Loads(), 35.0f);
    EXPECT_FLOAT_EQ(task(2).MaxLoads(), 42.0f);
}

// The loop shows the figure and then hides it again: the calculator is 11790 or 8400 wide, the
// frame is 180 wider, and the side buttons stand at 10300 or 6840.
TEST_F(CalculatorTaskList, ShowFigureWidensTheCalculatorAndItsFrame)
{
    QWidget *frame = calc->window();
    ASSERT_NE(frame, calc);
    addTask("Lift");
    editTask(0);
    struct Case {
        const char *caption;
        int width, buttonLeft;
        bool figure;
    };
    for (const Case &c : {Case{"Hide &Figure", 11790, 10300, true}, Case{"Show &Figure", 8400, 6840, false}}) {
        click(calc->cmdfigure);
        EXPECT_EQ(calc->cmdfigure->text(), c.caption);
        EXPECT_EQ(calc->width(), twips(c.width));
        EXPECT_EQ(frame->width(), twips(c.width + 180));
        EXPECT_EQ(calc->pictniosh->isVisible(), c.figure);
        EXPECT_EQ(calc->figureShown(), c.figure ? 1 : 0);
        for (QPushButton *side : {calc->cmdTop, calc->cmdPrev, calc->cmdNext, calc->cmdCalTask})
            EXPECT_EQ(side->x(), twips(c.buttonLeft)) << side->objectName().toStdString();
    }

    // Shown once more and then left through Top, the figure does not come back when a task is
    // opened again: the width is 8400 and the buttons stand at 6840.
    click(calc->cmdfigure);
    click(calc->cmdTop);
    EXPECT_EQ(calc->width(), twips(8400));
    editTask(0);
    EXPECT_EQ(calc->cmdCalTask->x(), twips(6840));
    EXPECT_FALSE(calc->pictniosh->isVisible());
}

// The figure and its wide layout stay through the single-task results and on the return to the
// data screen.
TEST_F(CalculatorTaskList, TheFigureStaysThroughTheSingleTaskResults)
{
    addTask("Lift");
    editTask(0);
    click(calc->cmdfigure);
    click(calc->cmdCalTask);
    EXPECT_TRUE(calc->frameSRes->isVisible());
    EXPECT_TRUE(calc->pictniosh->isVisible());
    click(calc->cmdSTOK);
    EXPECT_TRUE(calc->framedata->isVisible());
    EXPECT_TRUE(calc->pictniosh->isVisible());
    EXPECT_EQ(calc->cmdCalTask->x(), twips(10300));
    EXPECT_TRUE(calc->cmdTop->isEnabled());
}

}  // namespace
