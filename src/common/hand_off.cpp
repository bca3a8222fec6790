// Opening a tool from the main menu and coming back.
#include "common/hand_off.h"

#include "common/form.h"

namespace handOff {

// The three orders differ only in whether the main menu is disabled and whether it goes before or
// after the tool is shown; the tool returned is whatever forms::show gives back.
Form *openTool(const QString &toolName, Order order)
{
    Form *tool = nullptr;
    switch (order) {
    case Order::ShowDisableHide:
        tool = forms::show(toolName);
        forms::setEnabled(MainMenu, false);
        forms::hide(MainMenu);
        break;
    case Order::DisableHideShow:
        forms::setEnabled(MainMenu, false);
        forms::hide(MainMenu);
        tool = forms::show(toolName);
        break;
    case Order::ShowHide:
        tool = forms::show(toolName);
        forms::hide(MainMenu);
        break;
    }
    return tool;
}

void backToOwner(const QString &ownerName, ReturnMode mode)
{
    Form *owner = forms::show(ownerName);
    // Only a found owner with Enable asked is enabled again; ShowOnly leaves its enabled state as
    // it was.
    if (owner && mode == Enable) owner->setEnabled(true);
}

void backToMainMenu(ReturnMode mode)
{
    backToOwner(MainMenu, mode);
}

void backToExperimentHub()
{
    backToOwner(ExperimentHub, ShowOnly);
}

}  // namespace handOff
