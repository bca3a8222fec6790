// The real desktop services where this machine can show them: no printer
// installed means error 482, the registry never answers, a missing program
// file cannot be started, the clock never runs backwards.
#include "common/core/file_filter.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"

#include <QImage>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RealPlatform : public ::testing::Test {
protected:
    // Every test in this fixture runs against the real desktop services.
    void SetUp() override { installRealPlatform(); }
};

TEST_F(RealPlatform, PrintingWithoutAnInstalledPrinterFailsWithPrinterError)
{
    // The expected PrinterError holds only with no default printer, so such a machine skips the
    // test instead of failing it.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed here";
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_EQ(platform().printer->printImage(image), err::PrinterError);
    // Printing a line fails with the same error as printing an image.
    EXPECT_EQ(platform().printer->printLine("LINE BALANCING RESULT"), err::PrinterError);
}

TEST_F(RealPlatform, PrinterKeepsTheFontNameItWasGiven)
{
    platform().printer->setFontName("Courier New");
    EXPECT_EQ(platform().printer->fontName(), "Courier New");
}

TEST_F(RealPlatform, EveryRegistryReadFails)
{
    // Both reads are expected to come back empty, whatever the key.
    EXPECT_FALSE(services().registry->read("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"));
    EXPECT_FALSE(services().registry->read("SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO"));
}

TEST_F(RealPlatform, StartingAMissingProgramFileFailsWithFileNotFound)
{
    QTemporaryDir dir;
    // A fresh temporary directory holds no such file, so the start has to fail with FileNotFound.
    EXPECT_EQ(services().processes->startDetached(dir.filePath("Vostrik")), err::FileNotFound);
}

TEST_F(RealPlatform, ClockNeverRunsBackwards)
{
    const float first = services().clock->secondsSinceMidnight();
    // Two reads in a row: the second may be equal to the first but never smaller.
    const float second = services().clock->secondsSinceMidnight();
    EXPECT_GE(first, 0.0f);
    EXPECT_GE(second, first);
    EXPECT_TRUE(services().clock->today().isValid());
}

TEST(FileFilter, DialogFilterBecomesQtFilter)
{
    // The part after "|" is dropped when the description already shows the pattern in parentheses.
    EXPECT_EQ(qtFileFilter("Time Study Data Files (*.tsd)|*.tsd"), "Time Study Data Files (*.tsd)");
    // Description and pattern pairs are joined by ";;".
    EXPECT_EQ(qtFileFilter("Text (*.txt)|*.txt|All Files (*.*)|*.*"), "Text (*.txt);;All Files (*.*)");
    // A description without its pattern gets the pattern appended in parentheses.
    EXPECT_EQ(qtFileFilter("Report Files|*.txt"), "Report Files (*.txt)");
}

}  // namespace
