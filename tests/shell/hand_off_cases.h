/*
 * Parameterised cases for every tool item of the main menu, shared by two test programs that each
 * supply registerToolWindows(). Each Row names the menu item, the tool window and its caption, and
 * three modes: how opening treats the main menu, where the return commands lead, and what the
 * close box does. The HandOff fixture opens a tool through the main menu and runs its return
 * commands as a button click or a menu action. Its tests check the opening, each return command,
 * the close box, and the main menu's state at the moment the tool loads.
 */
#pragma once
// Every tool item of the main menu: how it opens its tool, and how the
// tool's return commands and close box hand back to the main menu or to the
// experiment hub. The same cases run against the stand-in windows (shell
// tests) and against the tools' own windows (whole-program tests): each test
// program defines registerToolWindows() for its set.
#include "common/hand_off.h"
#include "common/core/program_state.h"
#include "shell/hand_off_table.h"
#include "shell_fixture.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>

// Registers the tool windows the cases run against, over the stand-ins.
void registerToolWindows();

namespace {

// HideOnly hides the main menu but leaves it enabled, and DisableHide also disables it.
// DisableHideBeforeShow does both before the tool loads, while the other two modes load the tool
// while the main menu is still shown and enabled.
enum class Opening { HideOnly, DisableHide, DisableHideBeforeShow };
// Where a return command leads. ToMain unloads the tool and brings back the enabled main menu.
// ToHub unloads it and shows the experiment hub. HidesItself only hides the tool, so the next
// opening reuses the same window object.
enum class Back { ToMain, ToHub, HidesItself };
// What the close box does to a main menu that was disabled beforehand. ShowsMain shows it but
// leaves it disabled, ShowsAndEnablesMain shows and enables it, and ShowsHub shows the hub
// instead.
enum class Unload { ShowsMain, ShowsAndEnablesMain, ShowsHub };

// A return command, named by object name so it may be a button or a menu item, with the caption
// the control must carry.
struct Command {
    QString name;
    QString caption;
};

// The row number only names the test. An empty command list, as for illumination, makes
// EachReturnCommandHandsBack check nothing, so only the close box hands back.
struct Row {
    int row;
    QString item;
    QString window;
    QString caption;
    Opening opening;
    Back back;
    Unload unload;
    QList<Command> commands;
};
// Lets gtest print a row by number and window name in failure output.
void PrintTo(const Row &x, std::ostream *os)
{
    *os << "row " << x.row << " " << x.window.toStdString();
}

// clang-format off
const QList<Row> rows = {
    {1, "mnuCTD", "frmCTD", "CTD Checklist", Opening::DisableHide, Back::ToMain, Unload::ShowsAndEnablesMain,
     {{"cmdCancel", "Go Back To Main"}}},
    {2, "mnuNoise", "frmNoise", "Noise Dose Calculation", Opening::HideOnly, Back::ToMain, Unload::ShowsMain,
     {{"cmdExit", "Go Back to Main"}}},
    {3, "mnuIllum", "frmIllumination", "Environmental Design - Illumination", Opening::HideOnly, Back::ToMain,
     Unload::ShowsMain, {}},
    {4, "mnuHeatStress", "frmHeatStress", "Environmental Design - Heat Stress", Opening::HideOnly, Back::ToMain,
     Unload::ShowsMain, {{"cmdExit", "Exit"}}},
    {5, "mnuETItem(0)", "frmPareto", "PARETO Chart", Opening::DisableHideBeforeShow, Back::ToMain,
     Unload::ShowsAndEnablesMain, {{"mnuGoBack", "&Go Back to Main"}}},
    {6, "mnuETItem(1)", "frmGantt", "GANTT Chart", Opening::DisableHideBeforeShow, Back::ToMain,
     Unload::ShowsAndEnablesMain, {{"mnuBack", "Go &back"}}},
    {7, "mnuFPC", "frmFPCInput", "Flow Process Chart", Opening::HideOnly, Back::ToMain, Unload::ShowsAndEnablesMain,
     {{"mnuExit", "&Go Back to Main"}}},
    {8, "mnuManMC", "frmManMC", "Worker-Machine Relationship", Opening::DisableHide, Back::ToMain,
     Unload::ShowsAndEnablesMain, {{"cmdCancel", "Go Back"}}},
    {9, "mnuLB", "frmLBInput", "Line Balancing Input", Opening::DisableHide, Back::ToMain,
     Unload::ShowsAndEnablesMain, {{"mnuGoBack", "Go &Back"}}},
    {10, "mnuWMItem(0)", "frmTimeStudy", "Time Study", Opening::DisableHide, Back::ToMain,
     Unload::ShowsAndEnablesMain, {{"mnuFileItem(7)", "&Go Back to Main"}}},
    {11, "mnuDrill", "frmDrill", "Standard Data [Drill Press Work]", Opening::HideOnly, Back::HidesItself,
     Unload::ShowsAndEnablesMain, {{"mnuWItem(4)", "Go &Back To Main"}}},
    {12, "mnuLathe", "frmLathe", "Standard Data [Lathe Work]", Opening::HideOnly, Back::HidesItself,
     Unload::ShowsAndEnablesMain, {{"mnuWItem(4)", "Go &Back To Main"}}},
    {13, "mnuMill", "frmMill", "Standard Data [Milling Work]", Opening::HideOnly, Back::HidesItself,
     Unload::ShowsAndEnablesMain, {{"mnuWItem(4)", "Go &Back To Main"}}},
    {14, "mnuWMItem(2)", "frmWSMain", "Work Sampling", Opening::DisableHide, Back::ToMain,
     Unload::ShowsAndEnablesMain, {{"mnuGoBack", "Go &Back"}}},
    {15, "mnuSimple", "frmSRTExp", "Simple Reaction Time Experiment", Opening::HideOnly, Back::ToHub,
     Unload::ShowsHub, {{"cmdEndSR", "Exit"}}},
    {16, "mnuChoice", "frmCRTExp", "Choice Reaction Time Experiment", Opening::HideOnly, Back::ToHub,
     Unload::ShowsHub, {{"cmdEndSR", "Exit"}}},
    {17, "mnuPsycho", "frmPsychoExp", "Psychophysics - Line Length Judgment", Opening::HideOnly, Back::ToHub,
     Unload::ShowsHub, {{"cmdEndPP", "Exit"}}},
    {18, "mnuFitts", "frmFittsTest", "Fitts Tapping Task", Opening::HideOnly, Back::ToHub, Unload::ShowsHub,
     {{"cmdEndPP", "Exit"}}},
    {19, "mnuMemorySpan", "frmMemorySpan", "Short Term Memory Span", Opening::HideOnly, Back::ToHub,
     Unload::ShowsHub, {{"cmdEndSR", "Exit"}}},
    {20, "mnuStroop", "frmStroop", "Stroop Test", Opening::HideOnly, Back::ToHub, Unload::ShowsHub,
     {{"cmdEndST", "Exit"}}},
    {21, "mnuInspection", "frmVisualInsp", "Visual Inspection - Resister Inspection", Opening::HideOnly,
     Back::ToMain, Unload::ShowsMain, {{"cmdEXIT", "EXIT"}}},
    {22, "mnuAppItem(1)", "frmBreakEven", "Break-Even Analysis", Opening::DisableHide, Back::ToMain,
     Unload::ShowsAndEnablesMain, {{"cmdGoBack", "Go Back to Main"}, {"mnuGB", "Go &Back to Main"}}},
    {23, "mnuAppItem(2)", "frmIncent", " Incentives", Opening::DisableHide, Back::ToMain,
     Unload::ShowsAndEnablesMain, {{"Command1", "GO Back to Main"}, {"mnuGB", "Go &Back to Main"}}},
    {24, "mnuAppItem(3)", "frmLCMain", "Learning Curve", Opening::DisableHide, Back::ToMain,
     Unload::ShowsAndEnablesMain, {{"cmdGoBack", "Go Back to Main Screen"}, {"mnuGoBack", "&Go Back to Main"}}},
    {25, "mnuAppItem(4)", "frmValueEng", "Value Engineering", Opening::DisableHide, Back::ToMain,
     Unload::ShowsAndEnablesMain, {{"cmdGoBack", "Go Back to Main"}, {"mnuGB", "Go &Back to Main"}}},
};
// clang-format on

const QString Main = QStringLiteral("frmGNMain");
// The experiment hub that the six ToHub rows return to.
const QString Hub = QStringLiteral("frmCogExp");

class HandOff : public ShellTest, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override
    {
        registerToolWindows();
        ShellTest::SetUp();
    }

    void openTool()
    {
        showMainMenu();
        ui::choose(Main, GetParam().item);
    }

    // Runs a return command as the user would: a click or a menu choice.
    void runCommand(const Command &command)
    {
        Form *tool = ui::window(GetParam().window);
        ASSERT_NE(tool, nullptr);
        // A button with the command's name wins. Otherwise the name is looked up as a menu item
        // and must exist. In both cases the caption must match the row before the command runs.
        if (auto *button = tool->findChild<QPushButton *>(command.name)) {
            EXPECT_EQ(button->text(), command.caption);
            ui::click(button);
        } else {
            QAction *item = ui::menuItem(GetParam().window, command.name);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->text(), command.caption);
            item->trigger();
        }
        // Lets deferred unloads and shows finish before the caller checks the windows.
        ui::settle();
    }

    void expectBackAtMainMenu()
    {
        EXPECT_TRUE(ui::isShown(Main));
        EXPECT_TRUE(ui::isEnabled(Main));
    }

    // Six experiments hand back to the hub; its close brings the main menu.
    void expectAtHubThenBackToMain(bool byCloseBox)
    {
        // The hub must be up while the main menu stays hidden. Whether the hub is left through its
        // close box or its cmdBack button, it unloads and the main menu comes back shown and
        // enabled.
        EXPECT_TRUE(ui::isShown(Hub));
        EXPECT_FALSE(ui::isShown(Main));
        if (byCloseBox)
            ui::window(Hub)->close();
        else
            ui::click(Hub, "cmdBack");
        ui::settle();
        EXPECT_FALSE(forms::isLoaded(Hub));
        expectBackAtMainMenu();
    }
};

TEST_P(HandOff, ItemShowsTheToolAndHidesTheMainMenu)
{
    openTool();
    EXPECT_TRUE(ui::isShown(GetParam().window));
    EXPECT_EQ(ui::window(GetParam().window)->windowTitle(), GetParam().caption);
    EXPECT_FALSE(ui::isShown(Main));
    // Only HideOnly tools leave the hidden main menu enabled.
    EXPECT_EQ(ui::isEnabled(Main), GetParam().opening == Opening::HideOnly);
}

TEST_P(HandOff, EachReturnCommandHandsBack)
{
    // Each command starts from a fresh opening, because the previous command has already handed
    // the tool back.
    for (const Command &command : GetParam().commands) {
        SCOPED_TRACE(command.name.toStdString());
        openTool();
        // The QPointer turns null once the tool is deleted, which is how the checks tell an
        // unloaded tool from a hidden one.
        QPointer<Form> tool = ui::window(GetParam().window);
        runCommand(command);
        switch (GetParam().back) {
        case Back::ToMain:
            EXPECT_TRUE(tool.isNull());
            expectBackAtMainMenu();
            break;
        case Back::HidesItself:
            // The window keeps its contents for the next opening.
            ASSERT_FALSE(tool.isNull());
            EXPECT_FALSE(tool->isVisible());
            expectBackAtMainMenu();
            // Choosing the item again must show the very same window object. It is then unloaded
            // so the next command starts from a fresh load.
            ui::choose(Main, GetParam().item);
            EXPECT_EQ(forms::find(GetParam().window), tool.data());
            EXPECT_TRUE(tool->isVisible());
            forms::unload(tool.data());
            ui::settle();
            break;
        case Back::ToHub:
            EXPECT_TRUE(tool.isNull());
            expectAtHubThenBackToMain(false);
            break;
        }
    }
}

TEST_P(HandOff, CloseBoxUnloadsTheToolAndHandsBack)
{
    openTool();
    QPointer<Form> tool = ui::window(GetParam().window);
    // Disabled by hand, the main menu shows whether the unload enables it.
    forms::setEnabled(Main, false);
    tool->close();
    ui::settle();
    EXPECT_TRUE(tool.isNull());
    switch (GetParam().unload) {
    case Unload::ShowsMain:
        EXPECT_TRUE(ui::isShown(Main));
        EXPECT_FALSE(ui::isEnabled(Main));
        break;
    case Unload::ShowsAndEnablesMain:
        expectBackAtMainMenu();
        break;
    case Unload::ShowsHub:
        // The hand-made disabling is undone first, because the hub's close is then checked against
        // a main menu that must end up shown and enabled.
        forms::setEnabled(Main, true);
        expectAtHubThenBackToMain(true);
        break;
    }
}

// A window that notes the main menu's state when it loads.
class ToolProbe : public Form {
public:
    explicit ToolProbe(const QString &name) : Form(name) {}
    static inline bool mainShownAtLoad = false;
    static inline bool mainEnabledAtLoad = false;
    static inline qint16 keepTasksAtLoad = -1;

protected:
    void formLoad() override
    {
        mainShownAtLoad = ui::isShown(Main);
        mainEnabledAtLoad = ui::isEnabled(Main);
        keepTasksAtLoad = programState().LBKeepTasks;
    }
};

TEST_P(HandOff, ToolLoadsBeforeOrAfterTheMainMenuGoesAsItsOrderSays)
{
    const QString window = GetParam().window;
    // The row's window is swapped for a probe, so opening the tool runs the probe's formLoad.
    forms::unregisterForm(window);
    forms::registerForm(window, [window] { return new ToolProbe(window); });
    // Set to 1 first, so a tool whose opening clears the flag before its load reads 0.
    programState().LBKeepTasks = 1;
    openTool();
    const bool mainGoneFirst = GetParam().opening == Opening::DisableHideBeforeShow;
    EXPECT_EQ(ToolProbe::mainShownAtLoad, !mainGoneFirst);
    EXPECT_EQ(ToolProbe::mainEnabledAtLoad, !mainGoneFirst);
    // Only line balancing finds its keep-tasks flag cleared.
    EXPECT_EQ(ToolProbe::keepTasksAtLoad, window == "frmLBInput" ? 0 : 1);
}

}  // namespace
