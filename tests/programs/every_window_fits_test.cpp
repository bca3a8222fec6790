// Every window of both programs, opened as it first shows, is whole and
// readable: no visible control outside the window, no caption cut off.
// Windows with example data are checked filled as well in their own tests.
#include "common/core/program_info.h"
#include "every_window.h"
#include "programs/kestrovania_windows.h"
#include "programs/vostrik_windows.h"
#include "support/fake_platform.h"
#include "support/fit_check.h"

#include <gtest/gtest.h>

namespace {

TEST(EveryWindow, OfTheMainProgramIsWholeAndReadable)
{
    setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
    registerKestrovaniaWindows();
    forEveryWindow(expectFits);
}

TEST(EveryWindow, OfTheErgonomicsProgramIsWholeAndReadable)
{
    setProgramInfo({QStringLiteral("Vostrik"), 2, 0, 0});
    registerVostrikWindows();
    forEveryWindow(expectFits);
}

}  // namespace
