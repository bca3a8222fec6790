// Every Save of the main program writes what the window shows when the user
// saves, before any Draw, Next, Calculate or Show Results: the data typed
// and saved, the tool closed and opened again from the main menu, the file
// opened, and each box shows what was typed.
#include "main_program_test.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>

#include "support/fake_platform.h"

namespace {

// A box of a window and the text it shows after the file is opened again.
struct ShownAgain {
    const char *window;
    const char *control;
    const char *text;
};

// One case of the table below. The loop runs its members in this order: openTool, typeData, the
// `save` command on `window`, closeTool; then openTool again, the `openFile` command, showData
// when set, the checks against `shown`, and closeTool.
struct SavedBeforeWorkedOut {
    const char *what;
    std::function<void()> openTool;  // from the main menu
    std::function<void()> typeData;  // typed as a user types, ending where Save is chosen
    const char *window;              // the window whose commands save and open
    // Menu command names run on `window`. The file name each one needs comes from the fake
    // platform's queue, which the loop fills with the test's path just before running them.
    const char *save;
    const char *openFile;
    // May be null. The loop calls it only when set, and the cases with no extra step pass nullptr.
    std::function<void()> showData;  // from the opened file to where the data shows
    // Each text is compared whole. Numbers typed into some boxes come back with a leading space,
    // so a typed "30" is expected as " 30".
    QList<ShownAgain> shown;
    std::function<void()> closeTool;  // back to the main menu
};

class SavedBeforeDrawing : public MainProgram {
protected:
    // Window and box names are read as Latin-1 and the typed text as UTF-8, so a case's text may
    // hold characters beyond Latin-1.
    static void type(const char *window, const char *box, const char *text)
    {
        ui::typeInto(QString::fromLatin1(window), QString::fromLatin1(box), QString::fromUtf8(text));
    }
    static void command(const char *window, const char *name)
    {
        runCommand(QString::fromLatin1(window), QString::fromLatin1(name));
    }
    // The lambda keeps only the pointer `item`. The string must outlive the returned function,
    // which the string literals of the table do.
    static std::function<void()> fromMainMenu(const char *item)
    {
        return [item] { ui::choose(Main, QString::fromLatin1(item)); };
    }
    // Keeps both pointers, as `fromMainMenu` does, so both must outlive the returned function.
    static std::function<void()> byCommand(const char *window, const char *name)
    {
        return [window, name] { command(window, name); };
    }
    // Gathers the text of every message the fake platform has shown since it was last cleared. The
    // test expects none, so any message box during save or open fails the case.
    static QStringList messageTexts()
    {
        QStringList texts;
        for (const MessageRequest &m : fakeMessages().shown) texts << m.text;
        return texts;
    }

    // Holds the saved file and is removed with the fixture, so no case leaves a file behind.
    QTemporaryDir files;
};

TEST_F(SavedBeforeDrawing, EverySaveWritesWhatTheWindowShows)
{
    // Every case writes into this directory, so the test stops at once when it could not be made.
    ASSERT_TRUE(files.isValid());
    const SavedBeforeWorkedOut cases[] = {
        {"Pareto, items on the first page",
         fromMainMenu("mnuETItem(0)"),
         [] {
             type("frmPareto", "Text1", "Line 4 rejects");
             type("frmPareto", "Text2(0)", "30");
             type("frmPareto", "Text3(0)", "Mxller X");
             type("frmPareto", "Text2(1)", "20");
             type("frmPareto", "Text3(1)", "Other");
         },
         "frmPareto", "mnuSave", "mnuOpen", nullptr,
         {{"frmPareto", "Text1", "Line 4 rejects"},
          {"frmPareto", "Text2(0)", " 30"},
          {"frmPareto", "Text3(0)", "Mxller X"},
          {"frmPareto", "Text2(1)", " 20"},
          {"frmPareto", "Text3(1)", "Other"}},
         byCommand("frmPareto", "mnuGoBack")},
        {"Gantt, activities typed",
         fromMainMenu("mnuETItem(1)"),
         [] {
             type("frmGantt", "Text1(3)", "Plant move");
             type("frmGantt", "Text1(0)", "2");
             type("frmGantt", "Text1(1)", "12");
             type("frmGantt", "Text1(2)", "5");
             command("frmGantt", "mnuAct");
             type("frmGantt", "txtActName(0)", "Survey");
             type("frmGantt", "txtStTime(0)", "1");
             type("frmGantt", "txtPeriod(0)", "4");
             type("frmGantt", "txtPerc(0)", "50");
             type("frmGantt", "txtActName(1)", "Move");
             type("frmGantt", "txtStTime(1)", "5");
             type("frmGantt", "txtPeriod(1)", "3");
             type("frmGantt", "txtPerc(1)", "10");
         },
         "frmGantt", "mnuSave", "mnuOpen", byCommand("frmGantt", "mnuAct"),
         {{"frmGantt", "Text1(3)", "Plant move"},
          {"frmGantt", "Text1(0)", " 2"},
          {"frmGantt", "Text1(1)", " 12"},
          {"frmGantt", "Text1(2)", " 5"},
          {"frmGantt", "txtActName(0)", "Survey"},
          {"frmGantt", "txtStTime(0)", "1"},
          {"frmGantt", "txtPeriod(0)", "4"},
          {"frmGantt", "txtPerc(0)", "50"},
          {"frmGantt", "txtActName(1)", "Move"},
          {"frmGantt", "txtStTime(1)", "5"},
          {"frmGantt", "txtPeriod(1)", "3"},
          {"frmGantt", "txtPerc(1)", "10"}},
         byCommand("frmGantt", "mnuBack")},
        {"flow process, rows typed",
         fromMainMenu("mnuFPC"),
         [] {
             // The combo box is set by index directly rather than typed into.
             ui::control<QComboBox>(QStringLiteral("frmFPCInput"), QStringLiteral("lstFPC(0)"))->setCurrentIndex(0);
             type("frmFPCInput", "txtDesc(0)", "Unload truck");
             type("frmFPCInput", "txtDist(0)", "12.5");
             type("frmFPCInput", "txtTime(0)", "3");
             ui::control<QComboBox>(QStringLiteral("frmFPCInput"), QStringLiteral("lstFPC(1)"))->setCurrentIndex(1);
             type("frmFPCInput", "txtDesc(1)", "To store");
             type("frmFPCInput", "txtDist(1)", "40");
             type("frmFPCInput", "txtTime(1)", "1.5");
         },
         "frmFPCInput", "mnuSave", "mnuOpen", nullptr,
         {{"frmFPCInput", "txtDesc(0)", "Unload truck"},
          {"frmFPCInput", "txtDist(0)", " 12.5"},
          {"frmFPCInput", "txtTime(0)", " 3"},
          {"frmFPCInput", "txtDesc(1)", "To store"},
          {"frmFPCInput", "txtDist(1)", " 40"},
          {"frmFPCInput", "txtTime(1)", " 1.5"}},
         byCommand("frmFPCInput", "mnuExit")},
        {"line balancing, tasks typed",
         fromMainMenu("mnuLB"),
         [] {
             type("frmLBInput", "txtNoTask", "2");
             type("frmLBInput", "txtCycleTime", "10");
             type("frmLBInput", "txtTaskTime(0)", "4");
             type("frmLBInput", "txtTaskDes(0)", "Press");
             type("frmLBInput", "txtTaskTime(1)", "5");
             type("frmLBInput", "txtIP1(1)", "1");
             type("frmLBInput", "txtTaskDes(1)", "Drill");
         },
         "frmLBInput", "mnuSave", "mnuOpen", nullptr,
         {{"frmLBInput", "txtNoTask", " 2"},
          {"frmLBInput", "txtCycleTime", " 10"},
          {"frmLBInput", "txtTaskTime(0)", " 4"},
          {"frmLBInput", "txtTaskDes(0)", "Press"},
          {"frmLBInput", "txtTaskTime(1)", " 5"},
          {"frmLBInput", "txtIP1(1)", " 1"},
          {"frmLBInput", "txtTaskDes(1)", "Drill"}},
         byCommand("frmLBInput", "mnuGoBack")},
        {"learning curve, points typed",
         [] {
             // The learning-curve entry window opens in two steps, a main-menu item and then a
             // command on frmLCMain. Both passes open it the same way.
             ui::choose(Main, QStringLiteral("mnuAppItem(3)"));
             command("frmLCMain", "cmdLCRG");
         },
         [] {
             type("frmLCReg", "Text2(0)", "1");
             type("frmLCReg", "Text3(0)", "12.5");
             type("frmLCReg", "Text2(1)", "2");
             type("frmLCReg", "Text3(1)", "10");
         },
         "frmLCReg", "mnuSave", "mnuOpen", nullptr,
         {{"frmLCReg", "Text2(0)", " 1"},
          {"frmLCReg", "Text3(0)", " 12.5"},
          {"frmLCReg", "Text2(1)", " 2"},
          {"frmLCReg", "Text3(1)", " 10"}},
         [] {
             // Leaving takes the entry window's exit command, closes frmLCMain itself, and then
             // settles pending events so the main menu is back before it is checked.
             command("frmLCReg", "mnuExit");
             ui::window(QStringLiteral("frmLCMain"))->close();
             ui::settle();
         }},
        {"time study, the date typed last",
         fromMainMenu("mnuWMItem(0)"),
         [] {
             type("frmTimeStudy", "Text1", "Study 7");
             type("frmTimeStudy", "Text2", "Drill and ream");
             type("frmTimeStudy", "Text4", "Ann");
             type("frmTimeStudy", "Text5", "Bob");
             type("frmTimeStudy", "txtST(0)", "8");
             type("frmTimeStudy", "txtST(1)", "0");
             type("frmTimeStudy", "txtST(2)", "9");
             type("frmTimeStudy", "txtST(3)", "30");
             type("frmTimeStudy", "Text7", "1");
             type("frmTimeStudy", "Text8(0)", "Load");
             type("frmTimeStudy", "Text15", "3");
             // Typed last, as the case name says, so Save is chosen while the date box is the last
             // one edited.
             type("frmTimeStudy", "Text3", "1/15/27");
         },
         "frmTimeStudy", "mnuFileItem(3)", "mnuFileItem(2)", nullptr,
         {{"frmTimeStudy", "Text1", "Study 7"},
          {"frmTimeStudy", "Text2", "Drill and ream"},
          {"frmTimeStudy", "Text4", "Ann"},
          {"frmTimeStudy", "Text5", "Bob"},
          {"frmTimeStudy", "txtST(2)", "9"},
          {"frmTimeStudy", "txtST(3)", "30"},
          {"frmTimeStudy", "Text7", "1"},
          {"frmTimeStudy", "Text8(0)", "Load"},
          {"frmTimeStudy", "Text15", "3"},
          {"frmTimeStudy", "Text3", "1/15/27"}},
         byCommand("frmTimeStudy", "mnuFileItem(7)")},
        {"observation grid, left from its last cell",
         fromMainMenu("mnuWMItem(0)"),
         [] {
             type("frmTimeStudy", "Text1", "Study 8");
             type("frmTimeStudy", "Text7", "1");
             type("frmTimeStudy", "Text15", "2");
             type("frmTimeStudy", "Text8(0)", "Load");
             type("frmTimeStudy", "Text6", "110");
             type("frmTimeStudy", "txtST(0)", "8");
             type("frmTimeStudy", "txtST(1)", "0");
             type("frmTimeStudy", "txtST(2)", "9");
             type("frmTimeStudy", "txtST(3)", "0");
             // The grid is filled in its own window and left by mnuGoBack, so Save runs on
             // frmTimeStudy with the grid's data held behind it.
             command("frmTimeStudy", "mnuObs");
             type("frmTSObsIn", "txtOT(101)", "120");
             type("frmTSObsIn", "txtOT(102)", "80");
             command("frmTSObsIn", "mnuGoBack");
         },
         "frmTimeStudy", "mnuFileItem(3)", "mnuFileItem(2)", byCommand("frmTimeStudy", "mnuObs"),
         {{"frmTSObsIn", "txtOT(101)", "120"},
          {"frmTSObsIn", "txtNT(101)", "1320"},
          {"frmTSObsIn", "txtOT(102)", "80"},
          {"frmTSObsIn", "txtNT(102)", "880"}},
         [] {
             // The grid window is loaded after the second pass, which showed it, but not after the
             // first, which already went back. This guard serves both passes.
             if (forms::isLoaded(QStringLiteral("frmTSObsIn"))) command("frmTSObsIn", "mnuGoBack");
             command("frmTimeStudy", "mnuFileItem(7)");
         }},
    };
    // Every case uses the same file name. Removing it first lets the exists check after Save prove
    // that this case's save wrote it.
    const QString path = files.filePath(QStringLiteral("saved.dat"));
    for (const SavedBeforeWorkedOut &c : cases) {
        // Labels any failure in this pass with the case's name.
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        // Cleared so that only this case's messages are counted.
        fakeMessages().shown.clear();
        c.openTool();
        c.typeData();
        // Queued before the command, so the save gets this path when it asks for a file name.
        fakeFiles().names.enqueue(path);
        command(c.window, c.save);
        EXPECT_TRUE(QFile::exists(path));
        // Joined so a failure lists every message shown. An empty join means none was shown.
        EXPECT_EQ(messageTexts().join(" | ").toStdString(), "");
        // Going back to the main menu and opening the tool again means the boxes can only hold
        // what the file gives back, not what was left typed.
        c.closeTool();
        expectMainMenuBack();

        c.openTool();
        fakeFiles().names.enqueue(path);
        command(c.window, c.openFile);
        if (c.showData) c.showData();
        EXPECT_EQ(messageTexts().join(" | ").toStdString(), "");
        // Streaming the control name makes a failing comparison say which box differed.
        for (const ShownAgain &s : c.shown)
            EXPECT_EQ(ui::text(QString::fromLatin1(s.window), QString::fromLatin1(s.control)).toStdString(),
                      s.text)
                << s.control;
        c.closeTool();
        expectMainMenuBack();
    }
}

}  // namespace
