// The hand-off table as data, and the one way a main menu item opens a tool.
#include "shell/hand_off_table.h"

#include "common/core/program_state.h"

namespace shell {

namespace {

using Order = handOff::Order;

ReturnCommand button(const QString &name, const QString &caption)
{
    return {ReturnCommand::Button, name, caption, QString()};
}

ReturnCommand menuItem(const QString &menu, const QString &name, const QString &caption)
{
    return {ReturnCommand::MenuItem, name, caption, menu};
}

QList<ToolEntry> buildTable()
{
    const QString file = QStringLiteral("&File");
    const QString tools = QStringLiteral("&Tools");
    const QString window = QStringLiteral("&Window");
    const QString goBackToMain = QStringLiteral("Go &Back to Main");
    const auto mainBack = ToolUnload::ShowEnableMain;
    const auto mainOnly = ToolUnload::ShowMain;
    const auto hub = ToolUnload::ShowHub;
    const auto unload = ToolReturn::Unload;

    // clang-format off
    return {
        {1, "mnuCTD", "frmCTD", "CTD Checklist", Order::ShowDisableHide, false,
         {button("cmdCancel", "Go Back To Main")}, ToolReturn::UnloadThenShowEnableMain, mainBack},
        {2, "mnuNoise", "frmNoise", "Noise Dose Calculation", Order::ShowHide, false,
         {button("cmdExit", "Go Back to Main")}, unload, mainOnly},
        {3, "mnuIllum", "frmIllumination", "Environmental Design - Illumination", Order::ShowHide, false,
         {}, unload, mainOnly},
        {4, "mnuHeatStress", "frmHeatStress", "Environmental Design - Heat Stress", Order::ShowHide, false,
         {button("cmdExit", "Exit")}, unload, mainOnly},
        {5, "mnuETItem(0)", "frmPareto", "PARETO Chart", Order::DisableHideShow, false,
         {menuItem(file, "mnuGoBack", "&Go Back to Main")}, unload, mainBack},
        {6, "mnuETItem(1)", "frmGantt", "GANTT Chart", Order::DisableHideShow, false,
         {menuItem(file, "mnuBack", "Go &back")}, unload, mainBack},
        {7, "mnuFPC", "frmFPCInput", "Flow Process Chart", Order::ShowHide, false,
         {menuItem(file, "mnuExit", "&Go Back to Main")}, unload, mainBack},
        {8, "mnuManMC", "frmManMC", "Worker-Machine Relationship", Order::ShowDisableHide, false,
         {button("cmdCancel", "Go Back")}, unload, mainBack},
        {9, "mnuLB", "frmLBInput", "Line Balancing Input", Order::ShowDisableHide, true,
         {menuItem(file, "mnuGoBack", "Go &Back")}, unload, mainBack},
        {10, "mnuWMItem(0)", "frmTimeStudy", "Time Study", Order::ShowDisableHide, false,
         {menuItem(file, "mnuFileItem(7)", "&Go Back to Main")}, ToolReturn::UnloadThenShowEnableMain, mainBack},
        {11, "mnuDrill", "frmDrill", "Standard Data [Drill Press Work]", Order::ShowHide, false,
         {menuItem(window, "mnuWItem(4)", "Go &Back To Main")}, ToolReturn::ShowMainThenHide, mainBack},
        {12, "mnuLathe", "frmLathe", "Standard Data [Lathe Work]", Order::ShowHide, false,
         {menuItem(window, "mnuWItem(4)", "Go &Back To Main")}, ToolReturn::HideThenShowMain, mainBack},
        {13, "mnuMill", "frmMill", "Standard Data [Milling Work]", Order::ShowHide, false,
         {menuItem(window, "mnuWItem(4)", "Go &Back To Main")}, ToolReturn::HideThenShowMain, mainBack},
        {14, "mnuWMItem(2)", "frmWSMain", "Work Sampling", Order::ShowDisableHide, false,
         {menuItem(file, "mnuGoBack", "Go &Back")}, unload, mainBack},
        {15, "mnuSimple", "frmSRTExp", "Simple Reaction Time Experiment", Order::ShowHide, false,
         {button("cmdEndSR", "Exit")}, ToolReturn::ShowHubThenUnload, hub},
        {16, "mnuChoice", "frmCRTExp", "Choice Reaction Time Experiment", Order::ShowHide, false,
         {button("cmdEndSR", "Exit")}, unload, hub},
        {17, "mnuPsycho", "frmPsychoExp", "Psychophysics - Line Length Judgment", Order::ShowHide, false,
         {button("cmdEndPP", "Exit")}, ToolReturn::ShowHubThenUnload, hub},
        {18, "mnuFitts", "frmFittsTest", "Fitts Tapping Task", Order::ShowHide, false,
         {button("cmdEndPP", "Exit")}, unload, hub},
        {19, "mnuMemorySpan", "frmMemorySpan", "Short Term Memory Span", Order::ShowHide, false,
         {button("cmdEndSR", "Exit")}, unload, hub},
        {20, "mnuStroop", "frmStroop", "Stroop Test", Order::ShowHide, false,
         {button("cmdEndST", "Exit")}, unload, hub},
        {21, "mnuInspection", "frmVisualInsp", "Visual Inspection - Resister Inspection", Order::ShowHide, false,
         {button("cmdEXIT", "EXIT")}, unload, mainOnly},
        {22, "mnuAppItem(1)", "frmBreakEven", "Break-Even Analysis", Order::ShowDisableHide, false,
         {button("cmdGoBack", "Go Back to Main"), menuItem(tools, "mnuGB", goBackToMain)}, unload, mainBack},
        {23, "mnuAppItem(2)", "frmIncent", " Incentives", Order::ShowDisableHide, false,
         {button("Command1", "GO Back to Main"), menuItem(tools, "mnuGB", goBackToMain)}, unload, mainBack},
        {24, "mnuAppItem(3)", "frmLCMain", "Learning Curve", Order::ShowDisableHide, false,
         {button("cmdGoBack", "Go Back to Main Screen"),
          menuItem(QStringLiteral("&Methods"), "mnuGoBack", "&Go Back to Main")},
         unload, mainBack},
        {25, "mnuAppItem(4)", "frmValueEng", "Value Engineering", Order::ShowDisableHide, false,
         {button("cmdGoBack", "Go Back to Main"), menuItem(tools, "mnuGB", goBackToMain)}, unload,
         ToolUnload::UnloadPrintLayoutThenShowEnableMain},
    };
    // clang-format on
}

}  // namespace

const QList<ToolEntry> &toolHandOffTable()
{
    static const QList<ToolEntry> table = buildTable();
    return table;
}

const ToolEntry *toolEntryForWindow(const QString &windowName)
{
    for (const ToolEntry &e : toolHandOffTable())
        if (e.windowName == windowName) return &e;
    return nullptr;
}

const ToolEntry *toolEntryForMenuItem(const QString &menuItemName)
{
    for (const ToolEntry &e : toolHandOffTable())
        if (e.menuItemName == menuItemName) return &e;
    return nullptr;
}

void openToolOfRow(const ToolEntry &entry)
{
    // Line balancing reads this flag at its load and starts with an empty
    // task list when it finds 0.
    if (entry.clearsLineBalancingTasks) programState().LBKeepTasks = 0;
    handOff::openTool(entry.windowName, entry.order);
}

}  // namespace shell
