#pragma once
// The hand-off table: for every tool item of the main menu, the window it
// opens, the order of the opening calls, and how the tool comes back. The
// placeholder windows of tools not built yet are made from the same rows,
// so a placeholder returns exactly as the finished tool will.

#include "common/hand_off.h"
#include "shell/tool_windows.h"

#include <QList>
#include <QString>
#include <optional>

namespace shell {

// A return command of a tool window: a button, or an item of one of its menus.
struct ReturnCommand {
    enum Kind { Button, MenuItem };
    Kind kind;
    QString name;
    QString caption;
    QString menuCaption;  // menu items only: the menu that holds the item
};

// What a tool's return command does.
enum class ToolReturn {
    Unload,                    // unload; the unload hands back
    UnloadThenShowEnableMain,  // unload, then show and enable the main menu
    ShowHubThenUnload,         // show the experiment hub, then unload
    ShowMainThenHide,          // show the main menu, then hide itself (stays loaded)
    HideThenShowMain,          // hide itself (stays loaded), then show the main menu
};

// What unloading the tool window (by any means) does.
enum class ToolUnload {
    ShowMain,                             // show the main menu, enabled state untouched
    ShowEnableMain,                       // show the main menu and enable it
    ShowHub,                              // show the experiment hub
    UnloadPrintLayoutThenShowEnableMain,  // value engineering: its print layout goes first
};

struct ToolEntry {
    int row;
    QString menuItemName;  // the main menu item that opens the tool
    QString windowName;    // from the names the program handed in
    QString caption;  // the tool window's caption
    handOff::Order order;
    bool clearsLineBalancingTasks;
    QList<ReturnCommand> returnCommands;
    ToolReturn onReturn;
    ToolUnload onUnload;
};

// The 25 rows, in menu order, for the tool windows the program handed in.
QList<ToolEntry> toolHandOffTable();
// Takes the program's tool windows (registerShellForms does).
void setToolWindows(const ToolWindows &windows);

// The row of a window or of a main menu item; nothing when there is none.
std::optional<ToolEntry> toolEntryForWindow(const QString &windowName);
std::optional<ToolEntry> toolEntryForMenuItem(const QString &menuItemName);

// What a main menu tool item does: clears LBKeepTasks before line
// balancing, then opens the tool in the row's order.
void openToolOfRow(const ToolEntry &entry);

}  // namespace shell
