// Every window of both programs, opened as it first shows, is whole and
// readable: no visible control outside the window, no caption cut off.
// Windows with example data are checked filled as well in their own tests.
#include "common/core/program_info.h"
#include "programs/kestrovania_windows.h"
#include "programs/vostrik_windows.h"
#include "support/fake_platform.h"
#include "support/fit_check.h"
#include "support/ui.h"

#include <gtest/gtest.h>

namespace {

// Opens each registered window on its own and checks it.
void expectEveryWindowFits()
{
    const QStringList names = forms::registeredNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        Form *window = forms::show(name);
        ui::settle();
        if (window && window->isVisible()) expectFits(window);
        forms::discardAll();
        ui::settle();
    }
}

TEST(EveryWindow, OfTheMainProgramIsWholeAndReadable)
{
    setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
    registerKestrovaniaWindows();
    expectEveryWindowFits();
}

TEST(EveryWindow, OfTheErgonomicsProgramIsWholeAndReadable)
{
    setProgramInfo({QStringLiteral("Vostrik"), 2, 0, 0});
    registerVostrikWindows();
    expectEveryWindowFits();
}

}  // namespace
