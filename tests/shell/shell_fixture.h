#pragma once
// The main program as the tests start it: its windows registered, version
// 3.0.0, its folder a scratch folder, and its exit request recorded instead
// of ending the test program. The main menu is loaded and shown.

#include "common/form.h"
#include "common/program_info.h"
#include "shell/frm_gn_main.h"
#include "shell/shell_forms.h"
#include "common/program_life.h"
#include "shell/tool_placeholders.h"
#include "support/fake_platform.h"
#include "support/ui.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
        shell::registerShellForms();
        shell::registerToolPlaceholders();
        ASSERT_TRUE(folder.isValid());
        programLife::setProgramFolder(folder.path());
        programLife::setExitRequest([this](int code) { exitCodes << code; });
    }

    void TearDown() override
    {
        programLife::setProgramFolder(QString());
        programLife::setExitRequest(nullptr);
        QDir::setCurrent(startFolder);
    }

    frmGNMain *showMainMenu()
    {
        auto *menu = forms::find<frmGNMain>(QStringLiteral("frmGNMain"));
        if (!menu) menu = qobject_cast<frmGNMain *>(forms::show(QStringLiteral("frmGNMain")));
        ui::activate(menu);
        return menu;
    }

    QString startFolder = QDir::currentPath();
    QTemporaryDir folder;
    QList<int> exitCodes;
    WindowsCleanup cleanup;
};
