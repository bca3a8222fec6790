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

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>

#include <memory>

namespace {

// A scheme without a palette is the one the desktop gives the program.
struct Scheme {
    const char *name;
    QPalette (*palette)();
};

class ReadableTexts : public ::testing::TestWithParam<Scheme> {
protected:
    void SetUp() override
    {
        if (GetParam().palette) m_desktop = std::make_unique<DesktopPalette>(GetParam().palette());
    }

private:
    std::unique_ptr<DesktopPalette> m_desktop;
};

INSTANTIATE_TEST_SUITE_P(OnEachScheme, ReadableTexts,
                         ::testing::Values(Scheme{"Light", lightDesktopPalette},
                                           Scheme{"Dark", darkDesktopPalette},
                                           Scheme{"AsTheDesktopGives", nullptr}),
                         [](const ::testing::TestParamInfo<Scheme> &info) {
                             return std::string(info.param.name);
                         });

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

// Run on a desktop set up with the qt6ct platform theme, its dark scheme and
// an 11-point general font (as the build's dark-desktop tests do, under the
// Fusion and the Windows style), the walks above meet the desktop's own
// settings, handed over as to any Qt program. The run names the theme's
// style and the style its settings put behind it: the walks prove nothing
// about that desktop unless both are in force.
TEST(DarkDesktop, HandsItsSchemeFontAndStyleToTheProgram)
{
    if (qgetenv("QT_QPA_PLATFORMTHEME") != "qt6ct") GTEST_SKIP() << "not on the dark desktop";
    const QString themeStyle = qEnvironmentVariable("KV_DESKTOP_STYLE");
    const QString baseStyle = qEnvironmentVariable("KV_DESKTOP_BASE_STYLE");
    ASSERT_FALSE(themeStyle.isEmpty() || baseStyle.isEmpty()) << "the run names no style for the desktop";
    ASSERT_EQ(QApplication::style()->name().toStdString(), themeStyle.toStdString())
        << "the theme's style did not load";
    const auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style());
    ASSERT_TRUE(proxy && proxy->baseStyle());
    EXPECT_EQ(proxy->baseStyle()->name().toStdString(), baseStyle.toStdString());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).name().toStdString(), "#222020");
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText).name().toStdString(), "#ffffff");
    EXPECT_EQ(QApplication::font().pointSize(), 11);
}

}  // namespace
