// Every text of every window of both programs can be read on the desktop's
// light scheme and on a dark one: each window is opened as it first shows,
// grabbed whole, and each visible text measured against what surrounds it.
#include "common/core/program_info.h"
#include "every_window.h"
#include "programs/kestrovania_windows.h"
#include "programs/vostrik_windows.h"
#include "support/desktop_look.h"
#include "support/fake_platform.h"
#include "support/legibility.h"

#include <gtest/gtest.h>

namespace {

struct Scheme {
    const char *name;
    QPalette (*palette)();
};

class ReadableTexts : public ::testing::TestWithParam<Scheme> {
protected:
    DesktopPalette desktop{GetParam().palette()};
};

INSTANTIATE_TEST_SUITE_P(OnEachScheme, ReadableTexts,
                         ::testing::Values(Scheme{"Light", lightDesktopPalette}, Scheme{"Dark", darkDesktopPalette}),
                         [](const ::testing::TestParamInfo<Scheme> &info) { return std::string(info.param.name); });

TEST_P(ReadableTexts, InEveryWindowOfTheMainProgram)
{
    setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
    registerKestrovaniaWindows();
    forEveryWindow(expectLegible);
}

TEST_P(ReadableTexts, InEveryWindowOfTheErgonomicsProgram)
{
    setProgramInfo({QStringLiteral("Vostrik"), 2, 0, 0});
    registerVostrikWindows();
    forEveryWindow(expectLegible);
}

}  // namespace
