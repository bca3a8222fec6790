// The windows that print their own image, walked once on a dark desktop
// (the build's run with the qt6ct theme's dark scheme, see
// tests/CMakeLists.txt): whatever the desktop's scheme, paper is white,
// every page prints dark ink on white and no name prints as a bar.
#include "longest_data_walk.h"
#include "support/printed_paper.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QRegularExpression>

namespace {

// The time study (whose walk opens and prints its observation grid), the
// Pareto chart, the lifting job screens and the incentive graph: each
// prints its window's image.
const QStringList PrintingTheirImage = {"frmTimeStudy", "frmPareto", "frmNIOSH", "frmIncent"};

std::vector<ProgramWindow> windowsPrintingTheirImage()
{
    std::vector<ProgramWindow> windows;
    for (const ProgramWindow &w : everyWindowOfBothPrograms())
        if (PrintingTheirImage.contains(w.window)) windows.push_back(w);
    return windows;
}

class PrintedOnADarkDesktop : public ::testing::TestWithParam<ProgramWindow> {};

INSTANTIATE_TEST_SUITE_P(EveryWindowPrintingItsImage, PrintedOnADarkDesktop,
                         ::testing::ValuesIn(windowsPrintingTheirImage()),
                         [](const ::testing::TestParamInfo<ProgramWindow> &info) {
                             return (info.param.program + QLatin1Char('_') + info.param.window).toStdString();
                         });

TEST_P(PrintedOnADarkDesktop, PrintsDarkInkOnWhitePaper)
{
    if (qgetenv("QT_QPA_PLATFORMTHEME").isEmpty()) GTEST_SKIP() << "not on a desktop's theme";
    // The theme loaded proves nothing: its settings may give the light scheme.
    ASSERT_LT(lightness(QApplication::palette().color(QPalette::Window).rgb()), 128)
        << "the desktop's scheme is not dark";
    registerProgram(GetParam().program);
    // One round, the one with the Chinese and Japanese names of 40 and 12
    // characters; only what the prints show counts here (the light runs
    // check the rest).
    for (const QString &problem : walkWithLongestData(GetParam().window, 1, 1))
        if (problem.contains(QStringLiteral(", printed by "))) ADD_FAILURE() << problem.toStdString();
}

}  // namespace
