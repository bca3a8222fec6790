#pragma once
// The standard-data windows registered as the program registers them, with
// a stand-in main menu and help window, opened as the main menu opens them.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QStringList>

#include "common/form.h"
#include "common/hand_off.h"
#include "support/fake_platform.h"
#include "support/tool_window_test.h"
#include "support/ui.h"
#include "worktime/worktime_forms.h"

class StandardDataTest : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        registerWorktimeForms();
        ui::registerPlainWindow("frmhlpStdd");
        ui::activate(forms::show(handOff::MainMenu));
    }

    // The main menu's item: show the tool, hide the main menu.
    static Form *open(const QString &window)
    {
        Form *tool = handOff::openTool(window, handOff::Order::ShowHide);
        ui::activate(tool);
        return tool;
    }

    // Types into a box and leaves it, as Tab would.
    static void enter(const QString &window, const QString &box, const QString &text)
    {
        ui::typeInto(window, box, text);
        leave(window);
    }
    // Gives a box the focus and leaves it without typing.
    static void passThrough(const QString &window, const QString &box)
    {
        ui::focus(window, box);
        leave(window);
    }
    // Moves the focus off the boxes to the window's own area.
    static void leave(const QString &window) { ui::focus(ui::window(window)->centralWidget()); }

    static QString text(const QString &window, const QString &control) { return ui::text(window, control); }

};

// A box typed into and left, and what the computed boxes then show.
struct EntryStep {
    QString box;
    QString typed;
    QStringList results;
};
