// Every window of both programs, opened as it first shows, is whole and
// readable: no visible control outside the window, no caption cut off,
// whatever general font the desktop gives. Windows with example data are
// checked filled as well in their own tests.
#include "common/core/program_info.h"
#include "every_window.h"
#include "programs/kestrovania_windows.h"
#include "programs/vostrik_windows.h"
#include "support/desktop_look.h"
#include "support/fake_platform.h"
#include "support/fit_check.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The desktop's general font size in points; 0 leaves the one the programs
// meet when no desktop names one.
class EveryWindow : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (GetParam() > 0) m_font = std::make_unique<DesktopFont>(GetParam());
    }

private:
    std::unique_ptr<DesktopFont> m_font;
};

INSTANTIATE_TEST_SUITE_P(WithTheDesktopFont, EveryWindow, ::testing::Values(0, 10, 11),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return info.param ? std::to_string(info.param) + "Points" : std::string("Default");
                         });

TEST_P(EveryWindow, OfTheMainProgramIsWholeAndReadable)
{
    setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
    registerKestrovaniaWindows();
    forEveryWindow(expectFits);
}

TEST_P(EveryWindow, OfTheErgonomicsProgramIsWholeAndReadable)
{
    setProgramInfo({QStringLiteral("Vostrik"), 2, 0, 0});
    registerVostrikWindows();
    forEveryWindow(expectFits);
}

}  // namespace
