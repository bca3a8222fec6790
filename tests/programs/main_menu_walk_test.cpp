// The main program as a user walks it: its windows registered as the
// program registers them, a main menu item opens the tool's own window, and
// the tool's return command or close box brings the main menu back.
#include "main_program_test.h"

namespace {

// One tool per hand-off order, and every tool whose close only shows the
// main menu (noise, illumination, heat stress, visual inspection).
struct MenuWalk {
    QString item;       // the main menu item
    QString window;     // the tool window it shows
    QString caption;    // what the tool window's title bar says
    bool disablesMain;  // the main menu is disabled while the tool is open
    QString goBack;     // the tool's return command, a button or a menu item; none: close box only
    bool goBackHides;   // the return command hides the tool, which keeps its contents
};
void PrintTo(const MenuWalk &x, std::ostream *os)
{
    *os << x.window.toStdString();
}

// clang-format off
const QList<MenuWalk> walks = {
    // disable, hide, show
    {"mnuETItem(0)", "frmPareto", "PARETO Chart", true, "mnuGoBack", false},
    {"mnuETItem(1)", "frmGantt", "GANTT Chart", true, "mnuBack", false},
    // show, disable, hide
    {"mnuCTD", "frmCTD", "CTD Checklist", true, "cmdCancel", false},
    {"mnuWMItem(0)", "frmTimeStudy", "Time Study", true, "mnuFileItem(7)", false},
    {"mnuAppItem(1)", "frmBreakEven", "Break-Even Analysis", true, "cmdGoBack", false},
    {"mnuAppItem(4)", "frmValueEng", "Value Engineering", true, "mnuGB", false},
    // show, hide
    {"mnuFPC", "frmFPCInput", "Flow Process Chart", false, "mnuExit", false},
    {"mnuDrill", "frmDrill", "Standard Data [Drill Press Work]", false, "mnuWItem(4)", true},
    {"mnuNoise", "frmNoise", "Noise Dose Calculation", false, "cmdExit", false},
    {"mnuIllum", "frmIllumination", "Environmental Design - Illumination", false, "", false},
    {"mnuHeatStress", "frmHeatStress", "Environmental Design - Heat Stress", false, "cmdExit", false},
    {"mnuInspection", "frmVisualInsp", "Visual Inspection - Resister Inspection", false, "cmdEXIT", false},
};
// clang-format on

class ToolWalk : public MainProgram, public ::testing::WithParamInterface<MenuWalk> {
protected:
    void openTool()
    {
        ui::choose(Main, GetParam().item);
        ui::settle();
    }
};

TEST_P(ToolWalk, MenuItemShowsTheToolActiveAndHidesTheMainMenu)
{
    openTool();
    ASSERT_TRUE(ui::isShown(GetParam().window));
    EXPECT_EQ(ui::window(GetParam().window)->windowTitle(), GetParam().caption);
    EXPECT_TRUE(isActive(GetParam().window));
    EXPECT_FALSE(ui::isShown(Main));
    EXPECT_EQ(ui::isEnabled(Main), !GetParam().disablesMain);
}

// The tools that have a return command of their own.
using ToolGoBack = ToolWalk;

TEST_P(ToolGoBack, ShowsTheMainMenuEnabledAgain)
{
    openTool();
    runCommand(GetParam().window, GetParam().goBack);
    if (GetParam().goBackHides) {
        EXPECT_TRUE(forms::isLoaded(GetParam().window));
        EXPECT_FALSE(ui::isShown(GetParam().window));
    } else {
        EXPECT_FALSE(forms::isLoaded(GetParam().window));
    }
    expectMainMenuBack();
}

TEST_P(ToolWalk, CloseBoxShowsTheMainMenuEnabledAgain)
{
    openTool();
    ui::window(GetParam().window)->close();
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(GetParam().window));
    expectMainMenuBack();
}

QList<MenuWalk> walksWithGoBack()
{
    QList<MenuWalk> result;
    for (const MenuWalk &w : walks)
        if (!w.goBack.isEmpty()) result << w;
    return result;
}

std::string walkName(const ::testing::TestParamInfo<MenuWalk> &info)
{
    return info.param.window.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolWalk, ::testing::ValuesIn(walks), walkName);
INSTANTIATE_TEST_SUITE_P(Tools, ToolGoBack, ::testing::ValuesIn(walksWithGoBack()), walkName);

// Six experiments hand back to the hub, whose buttons open the experiments
// too; leaving the hub, by its button or its close box, shows the main menu.
class HubWalk : public MainProgram, public ::testing::WithParamInterface<const char *> {};

TEST_P(HubWalk, MainMenuToExperimentToHubToExperimentBackToHubAndMainMenu)
{
    ui::choose(Main, "mnuChoice");
    ui::settle();
    EXPECT_TRUE(isActive("frmCRTExp"));
    EXPECT_FALSE(ui::isShown(Main));
    EXPECT_TRUE(ui::isEnabled(Main));

    runCommand("frmCRTExp", "cmdEndSR");
    EXPECT_FALSE(forms::isLoaded("frmCRTExp"));
    EXPECT_TRUE(ui::isShown(Hub));
    EXPECT_TRUE(isActive(Hub));
    EXPECT_EQ(ui::window(Hub)->windowTitle(), "Cognitive Module ");
    EXPECT_FALSE(ui::isShown(Main));

    runCommand(Hub, "cmdPsychoPhysics");
    EXPECT_FALSE(ui::isShown(Hub));
    EXPECT_TRUE(isActive("frmPsychoExp"));
    EXPECT_EQ(ui::window("frmPsychoExp")->windowTitle(), "Psychophysics - Line Length Judgment");

    runCommand("frmPsychoExp", "cmdEndPP");
    EXPECT_FALSE(forms::isLoaded("frmPsychoExp"));
    EXPECT_TRUE(isActive(Hub));
    EXPECT_FALSE(ui::isShown(Main));

    const QString leave = QString::fromLatin1(GetParam());
    if (leave.isEmpty())
        ui::window(Hub)->close();
    else
        runCommand(Hub, leave);
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(Hub));
    expectMainMenuBack();
}

INSTANTIATE_TEST_SUITE_P(LeavingTheHub, HubWalk, ::testing::Values("cmdBack", ""),
                         [](const auto &info) { return *info.param ? "ByItsButton" : "ByItsCloseBox"; });

}  // namespace
