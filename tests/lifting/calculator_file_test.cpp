// The calculator's File Save and Open of .nio analysis files, as the user
// sees them: what is saved comes back on the screens, foreign and broken
// files are refused with their messages and never crash.
#include "lifting/calculator_fixture.h"

#include "support/file_size_limit.h"
#include "support/fit_check.h"
#include "support/names_in_files.h"
#include "support/temp_files.h"
#include "support/whole_texts.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// Reads the checked-in metric job, giving an empty array when it cannot be read; tests that use it
// first assert that it is not empty.
QByteArray fixture()
{
    return fileBytes(QStringLiteral(KV_TEST_DATA "/lifting/metric_job.nio")).value_or(QByteArray());
}

// Helpers that drive File Open and Save through the fake dialogs in the fixture's temporary
// folder.
class CalculatorFile : public CalculatorTest {
protected:
    // Writes bytes under name in the test folder and returns the path. A failed write fails the
    // test but still returns the path.
    QString writeJob(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(writeFileBytes(path, bytes));
        return path;
    }
    void open(const QString &path)
    {
        // The path is queued before the menu is chosen, because the fake file dialog answers from
        // this queue. With nothing queued, as in CancelledDialogsEndQuietly, the dialog is
        // cancelled.
        fakeFiles().names << path;
        choose("mnuOpen");
    }
    void save(const QString &path)
    {
        fakeFiles().names << path;
        choose("mnuSave");
    }
    // Builds one string per analysed task from its five result labels joined by '|', e.g.
    // "Shelf|13.8|2.18|14.5|1.38". The row count follows analysis().TaskCount, so results are
    // compared whole.
    QStringList jobRows() const
    {
        QStringList rows;
        for (int i = 0; i < analysis().TaskCount; ++i)
            rows << QStringList{text(QString("lblTask(%1)").arg(i)), text(QString("lblRWL(%1)").arg(i)),
                                text(QString("lblLI(%1)").arg(i)), text(QString("lblFIRWL(%1)").arg(i)),
                                text(QString("lbFILI(%1)").arg(i))}
                        .join('|');
        return rows;
    }
};

// Opening a metric file checks the metric option and disables both unit options, since the tasks
// read fix the units. The duration code read puts the bar at 0, and cmdCalJob is enabled while
// cmdEditTask is not.
TEST_F(CalculatorFile, OpeningAFileShowsItsNamesTasksUnitAndDuration)
{
    ASSERT_FALSE(fixture().isEmpty());
    open(writeJob("metric_job.nio", fixture()));

    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_EQ(fakeFiles().filters.last(), "NIOSH Data Files(*.nio)|*.nio");
    EXPECT_EQ(calc->txtNames->text(), "Kim, Lee");
    EXPECT_EQ(listNames(), (QStringList{"Shelf", "Floor"}));
    EXPECT_EQ(analysis().TaskCount, 2);
    EXPECT_TRUE(calc->optUnit[1]->isChecked());
    EXPECT_FALSE(calc->optUnit[0]->isEnabled());
    EXPECT_FALSE(calc->optUnit[1]->isEnabled());
    EXPECT_EQ(text("lblhmax"), "635 mm");
    EXPECT_EQ(calc->vsbdura->value(), 0);
    EXPECT_EQ(text("lbldura"), "< 1 hour");
    EXPECT_TRUE(calc->cmdCalJob->isEnabled());
    EXPECT_FALSE(calc->cmdEditTask->isEnabled());

    // The first task shows its weights in kgs, and its checked destination enables the destination
    // vertical bar, read at 1200. The second task shows coupling 2 and 0.5 lifts/min.
    editTask(0);
    EXPECT_EQ(text("lblload"), "22.7 kgs");
    EXPECT_EQ(text("lblmaxload"), "30.0 kgs");
    EXPECT_TRUE(calc->chkDest->isChecked());
    EXPECT_EQ(calc->vsbvert[1]->value(), 1200);
    EXPECT_TRUE(calc->vsbvert[1]->isEnabled());
    EXPECT_EQ(text("lblfreq"), "2.5 lifts/min");
    EXPECT_FLOAT_EQ(task(0).Loads(), 22.7f);
    click(calc->cmdNext);
    EXPECT_EQ(text("lbltaskname"), "Floor");
    EXPECT_TRUE(calc->optCoup[2]->isChecked());
    EXPECT_EQ(text("lblfreq"), "0.5 lifts/min");
}

// Builds a metric three-task job and records its results. It then saves, starts anew and reopens
// the file, and requires the same results row for row.
TEST_F(CalculatorFile, ASavedAnalysisComesBackWithTheSameResults)
{
    click(calc->optUnit[1]);
    moveBar(calc->vsbdura, 1);
    ui::typeInto(calc->txtNames, "Kim, Lee");
    addTasks({"Shelf", "0", "Floor"});
    editTask(0);
    click(calc->chkDest);
    moveBar(calc->vsbvert[1], 1500);
    moveBar(calc->vsbload, 300);
    click(calc->cmdNext);
    moveBar(calc->vsbassy[0], 60);
    moveBar(calc->vsbfreq, 45);
    click(calc->cmdNext);
    click(calc->optCoup[2]);
    click(calc->cmdTop);
    click(calc->cmdCalJob);
    const QStringList rows = jobRows();
    const QString cli = text("lblCLI");
    // Metric, "1 - 2 hours": Shelf travels 1500 mm with Fair coupling, "0"
    // twists 60 degrees at 4.5 lifts/min, Floor has Poor coupling and the
    // first task's weights.
    EXPECT_EQ(rows, (QStringList{"Shelf|13.8|2.18|14.5|1.38", "0|9.1|2.20|13.8|1.45",
                                 "Floor|15.4|1.95|16.2|1.24"}));
    EXPECT_EQ(cli, "2.35");

    const QString path = folder.filePath("job.nio");
    save(path);
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    const QByteArray saved = fileBytes(path).value_or(QByteArray());
    // The header line and the quoted names are followed by the task count, the unit index and the
    // duration code: 3, 1 and 2, the code that duration position 1 gives.
    EXPECT_TRUE(saved.startsWith("KESTROVANIA ver 3.0\r\n\"Kim, Lee\"\r\n 3 \r\n 1 \r\n 2 \r\n\"Shelf\"\r\n"));
    // The file ends in a trailer line that carries the saved path.
    EXPECT_TRUE(saved.endsWith(("-------- The End of File " + path + " ------------\r\n").toLatin1()));

    // New clears the analysis first, so the reopened file alone supplies what is compared.
    choose("mnuNew");
    open(path);
    EXPECT_EQ(listNames(), (QStringList{"Shelf", "0", "Floor"}));
    EXPECT_TRUE(calc->optUnit[1]->isChecked());
    EXPECT_FALSE(calc->optUnit[1]->isEnabled());
    EXPECT_EQ(text("lbldura"), "1 - 2 hours");
    click(calc->cmdCalJob);
    EXPECT_EQ(jobRows(), rows);
    EXPECT_EQ(text("lblCLI"), cli);
}

// The disk holds the opened file but has no room for a longer one.
TEST_F(CalculatorFile, SavingOverAFileOnAFullDiskSaysDiskFullAndKeepsTheFile)
{
    ASSERT_FALSE(fixture().isEmpty());
    const QString path = writeJob("job.nio", fixture());
    open(path);
    ui::typeInto(calc->txtNames, "Kim, Lee and Dana Whitfield");
    {
        // The limit holds only inside this block and equals the size of the file already there, so
        // the save with longer names cannot fit.
        const FileSizeLimit room(fixture().size());
        save(path);
    }
    // The old bytes are intact, no other file, hidden or not, is left beside it, and the typed
    // names stay in the box.
    EXPECT_EQ(fileBytes(path), fixture());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"job.nio"});
    EXPECT_EQ(calc->txtNames->text(), "Kim, Lee and Dana Whitfield");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(lastMessage(), "Error:61 Disk full");
    EXPECT_TRUE(fakeMessages().shown[0].title.isEmpty());
    EXPECT_EQ(fakeMessages().shown[0].buttons, MsgButtons::Ok);
}

// A task named but never shown is saved with the defaults its Edit Task
// would show, so the file's count matches its records and opens whole.
TEST_F(CalculatorFile, ATaskNamedButNeverShownIsSavedWithItsDefaultsAndOpensAgain)
{
    addTasks({"Alpha", "Beta"});
    editTask(1);
    moveBar(calc->vsbload, 300);
    click(calc->cmdTop);
    const QString path = folder.filePath("partial.nio");
    save(path);
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    // Alpha, never shown, is written with the same defaults as the edited Beta except for its
    // first field, the load, where Beta has 30 from bar value 300. The header gives an empty names
    // string, 2 tasks, unit 0 and duration code 8.
    const QByteArray expected = "KESTROVANIA ver 3.0\r\n\"\"\r\n 2 \r\n 0 \r\n 8 \r\n"
                                "\"Alpha\"\r\n 20 \r\n 20 \r\n 10 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n .2 \r\n"
                                "\"Beta\"\r\n 30 \r\n 20 \r\n 10 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n .2 \r\n"
                                "0,0,0,The End of File....\r\n-------- The End of File " +
                                path.toLatin1() + " ------------\r\n";
    EXPECT_EQ(fileBytes(path), expected);

    choose("mnuNew");
    open(path);
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_EQ(listNames(), (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(analysis().TaskCount, 2);
    click(calc->cmdCalJob);
    // Both tasks compute, so the records read back are complete.
    EXPECT_EQ(jobRows(), (QStringList{"Alpha|31.9|0.63|37.5|0.53", "Beta|31.9|0.94|37.5|0.53"}));
}

// A file may name a task more widely than the name box types it: the list
// ends the name in "…" and holds it whole in the item's tool tip.
TEST_F(CalculatorFile, ATaskNameLongerThanTheListShowsElidedWithItsToolTip)
{
    // The saved file is edited to carry a name longer than the twelve-letter task box allows, then
    // reopened.
    addTask("Seen");
    editTask(0);
    click(calc->cmdTop);
    const QString path = folder.filePath("long.nio");
    save(path);
    const QString longName = "PICK UP CASTING AND PLACE IT IN FIXTURE 1";
    QByteArray bytes = fileBytes(path).value_or(QByteArray());
    ASSERT_TRUE(bytes.contains("\"Seen\""));
    bytes.replace("\"Seen\"", "\"" + longName.toLatin1() + "\"");
    // Overwrites path itself, since both name long.nio in the same folder.
    writeJob("long.nio", bytes);
    choose("mnuNew");
    open(path);
    ASSERT_EQ(calc->lsttasks->count(), 1);
    QListWidgetItem *item = calc->lsttasks->item(0);
    // The item ends in U+2026, its text before that is a prefix of the name, and the list shows no
    // horizontal scroll bar.
    EXPECT_TRUE(item->text().endsWith(QChar(0x2026))) << item->text().toStdString();
    EXPECT_TRUE(longName.startsWith(item->text().chopped(1))) << item->text().toStdString();
    EXPECT_EQ(item->toolTip(), longName);
    EXPECT_FALSE(calc->lsttasks->horizontalScrollBar()->isVisible());
    EXPECT_EQ(analysis().Tasks[0].Name(), longName);
}

// The analysts' names and a task's name come back as typed in every script.
TEST_F(CalculatorFile, NamesOfEveryScriptComeBackAsTyped)
{
    // For each name, both boxes are filled, a second task is added, and both tasks are visited so
    // that the file holds them. expectFileHolds checks the saved bytes before the round trip.
    for (const NameInFile &name : namesInDataFiles()) {
        SCOPED_TRACE(name.text.toStdString());
        choose("mnuNew");
        ui::typeInto(calc->txtNames, name.text);
        ui::typeInto(calc->txttasks, name.text);
        const QString task = calc->txttasks->text();  // the box takes twelve letters
        EXPECT_EQ(task, name.text.left(12));
        click(calc->cmdAddTasks);
        addTask("Floor");
        editTask(0);
        click(calc->cmdNext);
        click(calc->cmdTop);
        const QString path = folder.filePath("names.nio");
        save(path);
        EXPECT_TRUE(fakeMessages().shown.isEmpty());
        expectFileHolds(path, name);

        choose("mnuNew");
        open(path);
        EXPECT_TRUE(fakeMessages().shown.isEmpty());
        EXPECT_EQ(calc->txtNames->text(), name.text);
        EXPECT_EQ(listNames(), (QStringList{task, "Floor"}));
        EXPECT_EQ(analysis().Tasks[0].Name(), task);
    }
}

// A name read from a file follows the rule of a typed one on every screen
// that shows it: whole, or ended in "…" with the whole name as tool tip.
TEST_F(CalculatorFile, ALongTaskNameFromAFileShowsWholeOrElidedOnEveryScreen)
{
    // The file is opened directly from the data folder, with no copy.
    const QString longName = "Pallet to upper shelf, rack 12";
    open(QStringLiteral(KV_TEST_DATA "/lifting/long_task_name.nio"));
    ASSERT_TRUE(fakeMessages().shown.isEmpty());
    ASSERT_EQ(analysis().Tasks[0].Name(), longName);
    EXPECT_EQ(calc->lsttasks->item(0)->toolTip(), longName);

    editTask(0);
    // The edit screen, the single-task results and the job results each show the name whole or
    // elided with a tool tip, and the windows must fit.
    expectWholeOrElided(control<QLabel>("lbltaskname"), longName);
    click(calc->cmdCalTask);
    expectWholeOrElided(control<QLabel>("lblSTaskN"), longName);
    expectFits(calc->window());
    click(calc->cmdSTOK);
    click(calc->cmdTop);
    click(calc->cmdCalJob);

    // The job results' task column takes twelve letters: the name ends in
    // "…" there, clear of the figures beside it.
    const QLabel *first = control<QLabel>("lblTask(0)");
    EXPECT_TRUE(first->text().endsWith(QChar(0x2026))) << first->text().toStdString();
    expectWholeOrElided(first, longName);
    expectWholeOrElided(control<QLabel>("lblTask(1)"), "Floor");
    EXPECT_EQ(text("lblRWL(0)"), "11.0");
    expectFits(calc->window());
    // Editing the task took its name whole, not as the list shows it.
    EXPECT_EQ(analysis().Tasks[0].Name(), longName);
}

// Ten tasks read leave the task name box disabled, while after New it is enabled.
TEST_F(CalculatorFile, TenTasksReadCloseTheTaskNameBox)
{
    for (int i = 0; i < 10; ++i) addTask(QString("T%1").arg(i));
    editTask(0);
    for (int i = 1; i < 10; ++i) click(calc->cmdNext);
    click(calc->cmdTop);
    const QString path = folder.filePath("ten.nio");
    save(path);
    choose("mnuNew");
    EXPECT_TRUE(calc->txttasks->isEnabled());
    open(path);
    EXPECT_EQ(calc->lsttasks->count(), 10);
    EXPECT_FALSE(calc->txttasks->isEnabled());
}

// With no tasks, Save shows only the No Data message and opens no file dialog.
TEST_F(CalculatorFile, SavingWithoutTasksSaysThereIsNoData)
{
    choose("mnuSave");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(lastMessage(), "There is No Task Data to SAVE. Please Check the Data.");
    EXPECT_EQ(fakeMessages().shown[0].title, "No Data");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::None);
    EXPECT_EQ(fakeFiles().dialogsShown, 0);
}

// Neither dialog gets a queued name, so both are cancelled. Save keeps the task, Open has already
// started a new English analysis, and no message appears.
TEST_F(CalculatorFile, CancelledDialogsEndQuietly)
{
    addTask("Kept");
    editTask(0);
    click(calc->cmdTop);
    choose("mnuSave");
    EXPECT_EQ(listNames(), QStringList{"Kept"});
    choose("mnuOpen");
    // Open starts a new analysis before it asks for the file.
    EXPECT_TRUE(listNames().isEmpty());
    EXPECT_TRUE(calc->optUnit[0]->isChecked());
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_EQ(fakeFiles().dialogsShown, 2);
}

// Only the header's letter case differs, so the check is case-sensitive. The refused file leaves a
// new analysis with English units still selectable.
TEST_F(CalculatorFile, AForeignHeaderIsRefused)
{
    QByteArray bytes = fixture();
    bytes.replace("KESTROVANIA ver 3.0", "Kestrovania ver 3.0");
    open(writeJob("foreign.nio", bytes));
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(lastMessage(), "Error: This is not a Data file for this package!!");
    EXPECT_TRUE(fakeMessages().shown[0].title.isEmpty());
    EXPECT_TRUE(listNames().isEmpty());
    EXPECT_TRUE(calc->optUnit[0]->isChecked());
    EXPECT_TRUE(calc->optUnit[0]->isEnabled());
}

TEST_F(CalculatorFile, BrokenFilesEndWithTheErrorAndKeepOnlyWholeTasks)
{
    // In each case, from is replaced by to; when to is empty, the file is cut just after from
    // instead. tasks lists the tasks read before the failure.
    struct Case {
        const char *label;
        QByteArray from, to;
        const char *message;
        QStringList tasks;
        const char *unitCaption;
    };
    // The first three rows edit the task count, the unit index and the second task's coupling. The
    // last row cuts the file inside the second task.
    const Case cases[] = {
        {"count 15", "\r\n 2 \r\n 1 \r\n 1 \r\n", "\r\n 15 \r\n 1 \r\n 1 \r\n",
         "Error:9 Subscript out of range", {}, "English"},
        {"unit 5", "\r\n 2 \r\n 1 \r\n 1 \r\n", "\r\n 2 \r\n 5 \r\n 1 \r\n", "Error:9 Subscript out of range",
         {}, "English"},
        {"coupling 7", " 0 \r\n 2 \r\n .5 \r\n", " 0 \r\n 7 \r\n .5 \r\n", "Error:9 Subscript out of range",
         {"Shelf"}, "Metric"},
        // The file ends inside the second task.
        {"truncated", " 254 \r\n 0 \r\n", QByteArray(), "Error:62 Input past end of file", {"Shelf"},
         "Metric"},
    };
    for (const Case &c : cases) {
        QByteArray bytes = fixture();
        ASSERT_TRUE(bytes.contains(c.from)) << c.label;
        if (c.to.isEmpty())
            bytes.truncate(bytes.indexOf(c.from) + c.from.size());
        else
            bytes.replace(c.from, c.to);
        // Cleared each round so that lastMessage reports this case's error. Opening starts a new
        // analysis, so nothing else carries over.
        fakeMessages().shown.clear();
        open(writeJob("broken.nio", bytes));

        EXPECT_EQ(lastMessage(), c.message) << c.label;
        EXPECT_EQ(listNames(), c.tasks) << c.label;
        EXPECT_EQ(analysis().TaskCount, c.tasks.size()) << c.label;
        EXPECT_TRUE(calc->optUnit[QString(c.unitCaption) == "Metric" ? 1 : 0]->isChecked()) << c.label;
        // The names come before every one of the edited places, so they survive each case.
        EXPECT_EQ(calc->txtNames->text(), "Kim, Lee") << c.label;
        // Tasks read fix the units; without any the analysis may still change them.
        EXPECT_EQ(calc->optUnit[0]->isEnabled(), c.tasks.isEmpty()) << c.label;
        if (!c.tasks.isEmpty()) {
            // The kept task must still compute.
            click(calc->cmdCalJob);
            EXPECT_EQ(text("lblTask(0)"), "Shelf") << c.label;
        }
    }
}

// Code 5 matches no bar position. The analysis keeps 5 without a message, while the bar rests at
// its top, labelled as for code 8.
TEST_F(CalculatorFile, AnUnknownDurationCodeIsKeptWhileTheBarStays)
{
    QByteArray bytes = fixture();
    bytes.replace("\r\n 2 \r\n 1 \r\n 1 \r\n", "\r\n 2 \r\n 1 \r\n 5 \r\n");
    open(writeJob("five.nio", bytes));
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_EQ(analysis().DurationCode, 5);
    EXPECT_EQ(calc->vsbdura->value(), 2);
    EXPECT_EQ(text("lbldura"), "2 - 8 hours");
}

}  // namespace
