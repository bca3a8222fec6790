// The hand-off table against the tools' own windows: every tool built so
// far opens from the main menu and hands back exactly as its stand-in did.
#include "economics/economics_forms.h"
#include "experiments/experiment_forms.h"
#include "methods/methods_forms.h"
#include "programs/kestrovania_windows.h"
#include "workplace/workplace_forms.h"
#include "shell/hand_off_cases.h"
#include "worktime/worktime_forms.h"

shell::ToolWindows toolWindowsUnderTest()
{
    return kestrovaniaToolWindows();
}

void registerToolWindows()
{
    registerWorktimeForms();
    registerMethodsForms();
    registerEconomicsForms();
    registerWorkplaceForms();
    registerExperimentForms();
}

namespace {

INSTANTIATE_TEST_SUITE_P(AllRows, HandOff, ::testing::ValuesIn(rows),
                         [](const auto &info) { return "Row" + std::to_string(info.param.row); });

}  // namespace
