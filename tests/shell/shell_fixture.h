#pragma once
// The main program as the tests start it: its windows registered, version
// 3.0.0, its folder a scratch folder, and its exit request recorded instead
// of ending the test program. The main menu is loaded and shown.

#include "common/form.h"
#include "common/core/program_info.h"
#include "shell/frm_gn_main.h"
#include "shell/shell_forms.h"
#include "shell/tool_placeholders.h"
#include "support/fake_platform.h"
#include "support/program_folder_test.h"
#include "support/ui.h"

// The tool windows the main menu opens in this test program (each test
// program defines it once).
shell::ToolWindows toolWindowsUnderTest();

class ShellTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
        shell::registerShellForms(toolWindowsUnderTest());
        shell::registerToolPlaceholders();
        ProgramFolderTest::SetUp();
    }

    frmGNMain *showMainMenu()
    {
        auto *menu = forms::find<frmGNMain>();
        if (!menu) menu = qobject_cast<frmGNMain *>(forms::show(frmGNMain::name()));
        ui::activate(menu);
        return menu;
    }
};
