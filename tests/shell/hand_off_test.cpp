// The stand-in windows behave as the hand-off table says; the tools' own
// windows are checked by the whole-program tests.
#include "hand_off_cases.h"

void registerToolWindows() {}

// Lists the 25 tool windows of the table, the value-engineering print layout and the eight help
// windows, 34 names in all.
shell::ToolWindows toolWindowsUnderTest()
{
    return {"frmCTD",    "frmNoise",     "frmIllumination", "frmHeatStress", "frmPareto",     "frmGantt",
            "frmFPCInput", "frmManMC",   "frmLBInput",      "frmTimeStudy",  "frmDrill",      "frmLathe",
            "frmMill",   "frmWSMain",    "frmSRTExp",       "frmCRTExp",     "frmPsychoExp",  "frmFittsTest",
            "frmMemorySpan", "frmStroop", "frmVisualInsp",  "frmBreakEven",  "frmIncent",     "frmLCMain",
            "frmValueEng", "frmValueEngPr", "frmhlpTSDE", "frmhlpStdd", "frmhlpWS",
            "frmhlpFPC1", "frmhlpLB",  "frmhlpBreakEven", "frmhlpLC",     "frmhlpValueEng"};
}

namespace {

// Names each test after its row number, for example Row22.
INSTANTIATE_TEST_SUITE_P(AllRows, HandOff, ::testing::ValuesIn(rows),
                         [](const auto &info) { return "Row" + std::to_string(info.param.row); });

using ExperimentHub = ShellTest;

// The hub is shown directly, with the main menu hidden by hand as a tool would leave it. Each of
// the seven buttons must hide the hub and show its experiment.
TEST_F(ExperimentHub, EachButtonHidesTheHubAndShowsItsExperiment)
{
    const QList<std::pair<QString, QString>> buttons = {{"cmdSR", "frmSRTExp"},
                                                        {"cmdCR", "frmCRTExp"},
                                                        {"cmdPsychoPhysics", "frmPsychoExp"},
                                                        {"cmdFittsTask", "frmFittsTest"},
                                                        {"cmdMemorySpan", "frmMemorySpan"},
                                                        {"cmdStroopTest", "frmStroop"},
                                                        {"cmdInspection", "frmVisualInsp"}};
    showMainMenu();
    forms::hide(Main);
    for (const auto &[button, experiment] : buttons) {
        SCOPED_TRACE(button.toStdString());
        ui::activate(forms::show(Hub));
        EXPECT_EQ(ui::window(Hub)->windowTitle(), "Cognitive Module ");
        ui::click(Hub, button);
        EXPECT_FALSE(ui::isShown(Hub));
        EXPECT_TRUE(ui::isShown(experiment));
        // Unloading the experiment before the next button keeps each round independent of the
        // last.
        forms::unload(experiment);
        ui::settle();
    }
}

// Reaches visual inspection through the hub. Its EXIT returns to the main menu, while the hub
// stays loaded but hidden.
TEST_F(ExperimentHub, VisualInspectionReturnsToTheMainMenuAndLeavesTheHubHidden)
{
    showMainMenu();
    ui::choose(Main, "mnuSimple");
    ui::click("frmSRTExp", "cmdEndSR");
    ui::click(Hub, "cmdInspection");
    ui::click("frmVisualInsp", "cmdEXIT");
    ui::settle();
    EXPECT_TRUE(ui::isShown(Main));
    EXPECT_TRUE(forms::isLoaded(Hub));
    EXPECT_FALSE(ui::isShown(Hub));
}

const QString PrintLayout = "frmValueEngPr";

// The value-engineering print layout, noting whether the main menu was
// still hidden when it went.
class PrintLayoutProbe : public Form {
public:
    // Static fields outlast the window, so the test can read them after the layout has unloaded.
    PrintLayoutProbe() : Form(PrintLayout) {}
    static inline int unloads = 0;
    static inline bool mainShownAtUnload = true;

protected:
    void formUnload() override
    {
        ++unloads;
        mainShownAtUnload = ui::isShown(Main);
    }
};

TEST_F(ShellTest, ValueEngineeringUnloadsItsPrintLayoutBeforeShowingTheMainMenu)
{
    forms::registerForm(PrintLayout, [] { return new PrintLayoutProbe; });
    // Reset because the static counter outlasts each test.
    PrintLayoutProbe::unloads = 0;
    showMainMenu();
    ui::choose(Main, "mnuAppItem(4)");
    // Loading the layout by hand gives the go-back command a loaded layout to unload.
    forms::load(PrintLayout);
    ui::choose("frmValueEng", "mnuGB");
    ui::settle();
    EXPECT_EQ(PrintLayoutProbe::unloads, 1);
    // The layout saw the main menu still hidden, so it was unloaded before the main menu was
    // shown.
    EXPECT_FALSE(PrintLayoutProbe::mainShownAtUnload);
    EXPECT_FALSE(forms::isLoaded(PrintLayout));
    EXPECT_TRUE(ui::isShown(Main));
    EXPECT_TRUE(ui::isEnabled(Main));
}

}  // namespace
