// An experiment's results printed through the real printer: a result line
// wider than the page continues on the next print line, every figure whole
// and inside the page, after the experiments' banner.
#include <gtest/gtest.h>

#include "experiments/results_windows.h"
#include "support/fake_platform.h"
#include "support/pdf_printout.h"
#include "support/ui.h"

namespace {

TEST(ResultsPrint, ALongResultLinePrintsEveryFigureWhole)
{
    installFakePlatform();
    WindowsCleanup cleanup;
    registerResultsWindows();
    ui::registerPlainWindow("frmFittsTest");
    QString longLine = "Subject: Hans-Peter Ingelsteinhausen x x";
    for (int trial = 1; trial <= 12; ++trial) longLine += QString("   %1: 1234.5678").arg(trial);
    showResults(Experiment::Fitts, "Trial times (ms)\r\n" + longLine + "\r\n");

    PdfPrintout printout;
    ui::choose("frmFittsRes", "mnuPrint");
    printout.savePagesForALook("experiment-results");
    const QList<PrintedPage> pages = printout.pages();
    expectEveryWordInsideItsPage(pages);
    const QStringList words = printout.words();
    EXPECT_EQ(words.mid(0, 6), QStringList({"Fitts", "Tapping", "Task", "Results", "----", "KESTROVANIA"}));
    EXPECT_EQ(words.count("1234.5678"), 12);
    for (int trial = 1; trial <= 12; ++trial) EXPECT_TRUE(words.contains(QString("%1:").arg(trial))) << trial;
    EXPECT_TRUE(words.contains("Ingelsteinhausen"));
    EXPECT_EQ(words.mid(words.size() - 5), QStringList({"----", "End", "of", "Result", "------"}));
}

}  // namespace
