// The hand-off table against the tools' own windows, registered as the
// program registers them: every tool opens from the main menu and hands
// back exactly as its stand-in did.
#include "programs/kestrovania_windows.h"
#include "shell/hand_off_cases.h"

shell::ToolWindows toolWindowsUnderTest()
{
    return kestrovaniaToolWindows();
}

void registerToolWindows()
{
    registerKestrovaniaTools();
}

namespace {

INSTANTIATE_TEST_SUITE_P(AllRows, HandOff, ::testing::ValuesIn(rows),
                         [](const auto &info) { return "Row" + std::to_string(info.param.row); });

}  // namespace
