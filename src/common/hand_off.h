#pragma once
// The hand-off between the main menu window and the tools. The main menu
// opens a tool in one of three orders; a tool's unload hands back in one
// line: handOff::backToMainMenu(handOff::Enable) (or to the experiment hub).

#include <QString>

class Form;

namespace handOff {

inline const QString MainMenu = QStringLiteral("frmGNMain");
inline const QString ExperimentHub = QStringLiteral("frmCogExp");

enum class Order {
    ShowDisableHide,  // the tool's load runs while the main menu is still up
    DisableHideShow,  // the main menu goes before the tool is shown
    ShowHide,         // hide-only tools: the main menu stays enabled
};

// Opens the tool window modeless and hides (and disables) the main menu.
Form *openTool(const QString &toolName, Order order);

enum ReturnMode { ShowOnly, Enable };

// For a tool's unload: shows the main menu again, enabled where asked.
void backToMainMenu(ReturnMode mode);
// For the experiments: shows the hub instead of the main menu.
void backToExperimentHub();

// The same one level down: a window that opened a secondary window gets
// shown (and enabled) again when that window unloads.
void backToOwner(const QString &ownerName, ReturnMode mode);

}  // namespace handOff
