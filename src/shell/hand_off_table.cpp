// The hand-off table as data, and the one way a main menu item opens a tool.
#include "shell/hand_off_table.h"

#include "common/core/program_state.h"

namespace shell {

namespace {

using Order = handOff::Order;

// Makes a button return command; the menu caption stays empty because only menu items sit in a
// menu.
ReturnCommand button(const QString &name, const QString &caption)
{
    return {ReturnCommand::Button, name, caption, QString()};
}

// The menu comes first in the arguments but goes last in the struct, after the item's name and
// caption, so the argument order differs from the field order.
ReturnCommand menuItem(const QString &menu, const QString &name, const QString &caption)
{
    return {ReturnCommand::MenuItem, name, caption, menu};
}

// A function-local static holds the window names given to setToolWindows. It is made on first use,
// so until setToolWindows runs, every read sees a default-constructed ToolWindows.
ToolWindows &handedIn()
{
    static ToolWindows windows;
    return windows;
}

// The rows are built afresh at each call from the current window names, so a later setToolWindows
// shows in the next table. Each row gives its number, the main menu item, the window, its caption,
// the opening order, the line-balancing flag, the return commands, the return action and the
// unload action. Rows 11 to 13 stay loaded when they return; rows 15 to 20 go back to the
// experiment hub instead of the main menu.
QList<ToolEntry> buildTable(const ToolWindows &w)
{
    const QString file = QStringLiteral("&File");
    const QString tools = QStringLiteral("&Tools");
    const QString window = QStringLiteral("&Window");
    const QString goBackToMain = QStringLiteral("Go &Back to Main");
    // Shorthands for the unload and return actions most rows share; a row that differs names the
    // enum value in full.
    const auto mainBack = ToolUnload::ShowEnableMain;
    const auto mainOnly = ToolUnload::ShowMain;
    const auto hub = ToolUnload::ShowHub;
    const auto unload = ToolReturn::Unload;

    // clang-format off
    return {
        {1, "mnuCTD", w.ctdChecklist, "CTD Checklist", Order::ShowDisableHide, false,
         {button("cmdCancel", "Go Back To Main")}, ToolReturn::UnloadThenShowEnableMain, mainBack},
        {2, "mnuNoise", w.noise, "Noise Dose Calculation", Order::ShowHide, false,
         {button("cmdExit", "Go Back to Main")}, unload, mainOnly},
        {3, "mnuIllum", w.illumination, "Environmental Design - Illumination", Order::ShowHide, false,
         {}, unload, mainOnly},
        {4, "mnuHeatStress", w.heatStress, "Environmental Design - Heat Stress", Order::ShowHide, false,
         {button("cmdExit", "Exit")}, unload, mainOnly},
        {5, "mnuETItem(0)", w.pareto, "PARETO Chart", Order::DisableHideShow, false,
         {menuItem(file, "mnuGoBack", "&Go Back to Main")}, unload, mainBack},
        {6, "mnuETItem(1)", w.gantt, "GANTT Chart", Order::DisableHideShow, false,
         {menuItem(file, "mnuBack", "Go &back")}, unload, mainBack},
        {7, "mnuFPC", w.flowProcessChart, "Flow Process Chart", Order::ShowHide, false,
         {menuItem(file, "mnuExit", "&Go Back to Main")}, unload, mainBack},
        {8, "mnuManMC", w.workerMachine, "Worker-Machine Relationship", Order::ShowDisableHide, false,
         {button("cmdCancel", "Go Back")}, unload, mainBack},
        {9, "mnuLB", w.lineBalancing, "Line Balancing Input", Order::ShowDisableHide, true,
         {menuItem(file, "mnuGoBack", "Go &Back")}, unload, mainBack},
        {10, "mnuWMItem(0)", w.timeStudy, "Time Study", Order::ShowDisableHide, false,
         {menuItem(file, "mnuFileItem(7)", "&Go Back to Main")}, ToolReturn::UnloadThenShowEnableMain, mainBack},
        {11, "mnuDrill", w.drill, "Standard Data [Drill Press Work]", Order::ShowHide, false,
         {menuItem(window, "mnuWItem(4)", "Go &Back To Main")}, ToolReturn::ShowMainThenHide, mainBack},
        {12, "mnuLathe", w.lathe, "Standard Data [Lathe Work]", Order::ShowHide, false,
         {menuItem(window, "mnuWItem(4)", "Go &Back To Main")}, ToolReturn::HideThenShowMain, mainBack},
        {13, "mnuMill", w.mill, "Standard Data [Milling Work]", Order::ShowHide, false,
         {menuItem(window, "mnuWItem(4)", "Go &Back To Main")}, ToolReturn::HideThenShowMain, mainBack},
        {14, "mnuWMItem(2)", w.workSampling, "Work Sampling", Order::ShowDisableHide, false,
         {menuItem(file, "mnuGoBack", "Go &Back")}, unload, mainBack},
        {15, "mnuSimple", w.simpleReactionTime, "Simple Reaction Time Experiment", Order::ShowHide, false,
         {button("cmdEndSR", "Exit")}, ToolReturn::ShowHubThenUnload, hub},
        {16, "mnuChoice", w.choiceReactionTime, "Choice Reaction Time Experiment", Order::ShowHide, false,
         {button("cmdEndSR", "Exit")}, unload, hub},
        {17, "mnuPsycho", w.psychophysics, "Psychophysics - Line Length Judgment", Order::ShowHide, false,
         {button("cmdEndPP", "Exit")}, ToolReturn::ShowHubThenUnload, hub},
        {18, "mnuFitts", w.fittsTapping, "Fitts Tapping Task", Order::ShowHide, false,
         {button("cmdEndPP", "Exit")}, unload, hub},
        {19, "mnuMemorySpan", w.memorySpan, "Short Term Memory Span", Order::ShowHide, false,
         {button("cmdEndSR", "Exit")}, unload, hub},
        {20, "mnuStroop", w.stroopTest, "Stroop Test", Order::ShowHide, false,
         {button("cmdEndST", "Exit")}, unload, hub},
        {21, "mnuInspection", w.visualInspection, "Visual Inspection - Resister Inspection", Order::ShowHide, false,
         {button("cmdEXIT", "EXIT")}, unload, mainOnly},
        {22, "mnuAppItem(1)", w.breakEven, "Break-Even Analysis", Order::ShowDisableHide, false,
         {button("cmdGoBack", "Go Back to Main"), menuItem(tools, "mnuGB", goBackToMain)}, unload, mainBack},
        {23, "mnuAppItem(2)", w.incentives, " Incentives", Order::ShowDisableHide, false,
         {button("Command1", "GO Back to Main"), menuItem(tools, "mnuGB", goBackToMain)}, unload, mainBack},
        {24, "mnuAppItem(3)", w.learningCurve, "Learning Curve", Order::ShowDisableHide, false,
         {button("cmdGoBack", "Go Back to Main Screen"),
          menuItem(QStringLiteral("&Methods"), "mnuGoBack", "&Go Back to Main")},
         unload, mainBack},
        {25, "mnuAppItem(4)", w.valueEngineering, "Value Engineering", Order::ShowDisableHide, false,
         {button("cmdGoBack", "Go Back to Main"), menuItem(tools, "mnuGB", goBackToMain)}, unload,
         ToolUnload::UnloadPrintLayoutThenShowEnableMain},
    };
    // clang-format on
}

}  // namespace

// Read-only view of the stored window names; the help topics and the table both read through it.
const ToolWindows &toolWindows()
{
    return handedIn();
}

// Replaces the whole stored set. Lists and entries returned earlier are values and keep the old
// names.
void setToolWindows(const ToolWindows &windows)
{
    handedIn() = windows;
}

// The table is rebuilt on each call, so every lookup below pays for building all 25 rows.
QList<ToolEntry> toolHandOffTable()
{
    return buildTable(toolWindows());
}

// Linear search in menu order; if two rows named the same window, the lower row would be returned.
std::optional<ToolEntry> toolEntryForWindow(const QString &windowName)
{
    for (const ToolEntry &e : toolHandOffTable())
        if (e.windowName == windowName) return e;
    return std::nullopt;
}

// Items of the menu arrays are named with their index in parentheses, as in "mnuETItem(0)", so a
// caller must pass that form to find rows 5, 6, 10, 14 or 22 to 25.
std::optional<ToolEntry> toolEntryForMenuItem(const QString &menuItemName)
{
    for (const ToolEntry &e : toolHandOffTable())
        if (e.menuItemName == menuItemName) return e;
    return std::nullopt;
}

void openToolOfRow(const ToolEntry &entry)
{
    // Line balancing reads this flag at its load and starts with an empty
    // task list when it finds 0.
    if (entry.clearsLineBalancingTasks) programState().LBKeepTasks = 0;
    // The flag is cleared before this call, so it is already 0 when the opening loads the line
    // balancing window. Only row 9 sets clearsLineBalancingTasks.
    handOff::openTool(entry.windowName, entry.order);
}

}  // namespace shell
