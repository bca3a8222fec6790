// Ending the main program: "e&Xit" and the main menu's close box discard
// every window at once, without any tool's unload handling.
#include "shell_fixture.h"

namespace {

// A tool window that counts its unload handling.
class CountingTool : public Form {
public:
    CountingTool() : Form(QStringLiteral("frmCountingTool")) {}
    static inline int unloads = 0;

protected:
    void formUnload() override { ++unloads; }
};

struct EndCase {
    const char *label;
    std::function<void()> end;
};
void PrintTo(const EndCase &x, std::ostream *os)
{
    *os << x.label;
}

class ProgramEnd : public ShellTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ProgramEnd, DiscardsEveryWindowWithoutUnloadHandlingAndExitsWithZero)
{
    forms::registerForm("frmCountingTool", [] { return new CountingTool; });
    CountingTool::unloads = 0;
    showMainMenu();
    // A standard-data window hidden with its values, a hidden hand-made tool,
    // and an open about box.
    ui::choose("frmGNMain", "mnuDrill");
    ui::choose("frmDrill", "mnuWItem(4)");
    forms::show("frmCountingTool");
    forms::hide("frmCountingTool");
    ui::choose("frmGNMain", "mnuAbout");
    ui::activate(ui::window("frmGNMain"));

    GetParam().end();
    ui::settle();

    EXPECT_EQ(exitCodes, QList<int>{0});
    EXPECT_EQ(CountingTool::unloads, 0);
    EXPECT_TRUE(forms::loadedNames().isEmpty());
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, ProgramEnd,
                         ::testing::Values(EndCase{"ExitItem", [] { ui::choose("frmGNMain", "mnuQuit"); }},
                                           EndCase{"CloseBox", [] { ui::window("frmGNMain")->close(); }}),
                         [](const auto &info) { return std::string(info.param.label); });

TEST_F(ShellTest, ClosingAToolNeverEndsTheProgram)
{
    showMainMenu();
    ui::choose("frmGNMain", "mnuNoise");
    ui::window("frmNoise")->close();
    ui::settle();
    EXPECT_TRUE(exitCodes.isEmpty());
    EXPECT_TRUE(ui::isShown("frmGNMain"));
}

}  // namespace
