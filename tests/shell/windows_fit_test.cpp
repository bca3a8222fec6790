// Every window of the shell whole and readable: the start-up window, the
// main menu, the about box and the eight help windows.
#include "shell_fixture.h"
#include "support/fit_check.h"
#include "support/legibility.h"

namespace {

using ShellWindowsFit = ShellTest;

TEST_F(ShellWindowsFit, StartUpMainMenuAndAboutBox)
{
    // Each window is shown directly by name, without going through the menu.
    for (const QString &name : {QStringLiteral("frmSplash"), QStringLiteral("frmGNMain"), QStringLiteral("frmAbout")}) {
        SCOPED_TRACE(name.toStdString());
        Form *window = forms::show(name);
        ASSERT_NE(window, nullptr);
        // Lets pending layout and paint events run first, so the checks measure the window as it
        // is drawn.
        ui::settle();
        expectFits(window);
        expectLegibleOnLightAndDark(window);
    }
}

TEST_F(ShellWindowsFit, HelpWindows)
{
    // The two lists run in parallel: choosing items[i] must open windows[i].
    const QStringList items = {"mnuhlpBreakEven", "mnuHlpFPC", "mnuHlpLC",      "mnuhlpLB",
                               "mnuHlpSd",        "mnuhlpTSDE", "mnuhlpValeEng", "mnuHlpWs"};
    const QStringList windows = {"frmhlpBreakEven", "frmhlpFPC1",  "frmhlpLC",       "frmhlpLB",
                                 "frmhlpStdd",      "frmhlpTSDE",  "frmhlpValueEng", "frmhlpWS"};
    showMainMenu();
    for (int i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(windows[i].toStdString());
        ui::choose("frmGNMain", items[i]);
        ASSERT_TRUE(ui::isShown(windows[i]));
        expectFits(ui::window(windows[i]));
        expectLegibleOnLightAndDark(ui::window(windows[i]));
        // Unloads each help window before choosing the next one, so every window is checked on its
        // own.
        forms::unload(windows[i]);
    }
}

}  // namespace
