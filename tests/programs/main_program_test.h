#pragma once
// The main program as a user starts it: its windows registered as the
// program registers them and its own main menu shown and active, in a
// scratch program folder.

#include "common/core/program_info.h"
#include "programs/kestrovania_windows.h"
#include "support/program_folder_test.h"
#include "support/ui.h"

#include <QApplication>
#include <QPushButton>

class MainProgram : public ProgramFolderTest {
protected:
    static inline const QString Main = QStringLiteral("frmGNMain");
    static inline const QString Hub = QStringLiteral("frmCogExp");

    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
        registerKestrovaniaWindows();
        ui::activate(forms::show(Main));
    }

    // Clicks the button or chooses the menu item of that name.
    static void runCommand(const QString &window, const QString &command)
    {
        if (ui::window(window)->findChild<QPushButton *>(command))
            ui::click(window, command);
        else
            ui::choose(window, command);
        ui::settle();
    }

    static bool isActive(const QString &window)
    {
        Form *w = forms::find(window);
        return w && QApplication::activeWindow() == w;
    }

    static void expectMainMenuBack()
    {
        EXPECT_TRUE(ui::isShown(Main));
        EXPECT_TRUE(ui::isEnabled(Main));
        EXPECT_TRUE(isActive(Main));
    }
};
