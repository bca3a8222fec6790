// The printed CTD checklist: what "PRINT" (and Esc) puts on the page and
// sends to the printer, a failing printer, and the page that is never shown.
#include <gtest/gtest.h>

#include <QTest>

#include "common/controls.h"
#include "common/core/run_time_error.h"
#include "frm_ctd_fixture.h"
#include "workplace/core/ctd_print_texts.h"

namespace {

// Reads the page's four factor labels in F, P, G, M order, so one list comparison checks all four.
QStringList factorLabels()
{
    QStringList texts;
    for (const char *name : {"lblFreqF", "lblPostF", "lblForceF", "lblMiscF"})
        texts << ui::text(QStringLiteral("frmCTDP"), name);
    return texts;
}

// After the worked example, printing sends exactly one image, the size of the page's grabbed
// client area. The page itself is never shown.
TEST_F(CtdWindow, PrintFillsThePageAndPrintsItsImage)
{
    fakeClock().date = QDate(2001, 3, 5);
    openTool();
    enterTheWorkedExample();
    calculate();
    ui::click(Tool, "cmdPrint");

    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    ASSERT_EQ(fakePrinter().images.size(), 1);
    EXPECT_EQ(fakePrinter().images[0].size(), ui::window(Page)->centralWidget()->grab().toImage().size());
    EXPECT_EQ(ui::window(Page)->centralWidget()->size(), twipsRect(0, 0, 10410, 11145).size());
    EXPECT_FALSE(ui::isShown(Page));
    // These are the worked example's factors: 13500 / 10000, 5 / 10, 20 / 10 and 2 / 3.
    EXPECT_EQ(factorLabels(), (QStringList{" 1.35", " .5", " 2", " .666"}));
    EXPECT_EQ(ui::text(Page, "Label7"), "Mar 5 2001");
    // The version line holds the program name set by the fixture, in capitals, with its version.
    EXPECT_EQ(ui::text(Page, "Label4"), "(KESTROVANIA  ver. 3.0.0)");
    EXPECT_EQ(ui::text(Page, "Label6"), "CTD RISK INDEX");
    const QStringList boxes = {"20", "8", "30", "", "10"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ui::text(Page, QStringLiteral("txtFreq(%1)").arg(i)), boxes[i]);
    EXPECT_EQ(ui::text(Page, "LblTT(1)"), " =  1.221");
    // All six sections show on the page.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(control(QStringLiteral("fraCTD(%1)").arg(i), Page)->isVisibleTo(ui::window(Page))) << i;
}

// F and G follow the entries as typed. P and M count only once the index is calculated, so they
// print as 0 and the formula lines stay blank.
TEST_F(CtdWindow, PrintBeforeAnyCalculationShowsTheFiguresOfTheMoment)
{
    openTool();
    enterFrequency({"20", "8", "30", "", "10"});
    enterForces("15", "50");
    ui::click(Tool, "cmdCTD(2)");
    ui::click(Tool, "LblSA(3)");  // P counts only once the index is calculated
    ui::click(Tool, "cmdPrint");
    ASSERT_EQ(fakePrinter().images.size(), 1);
    EXPECT_EQ(factorLabels(), (QStringList{" 1.35", " 0", " 2", " 0"}));
    EXPECT_EQ(ui::text(Page, "LblTT(0)"), "");
    EXPECT_EQ(ui::text(Page, "LblTT(1)"), "");
}

TEST_F(CtdWindow, EscapePressesPrint)
{
    openTool();
    ui::click(Tool, "cmdCTD(0)");
    ui::typeInto(Tool, "txtGen(0)", "Press line");
    // Escape in any box presses PRINT. Posture is printed as 0, since nothing was calculated.
    QTest::keyClick(control("txtGen(0)"), Qt::Key_Escape);
    EXPECT_EQ(fakePrinter().images.size(), 1);
    EXPECT_EQ(ui::text(Page, "lblPostF"), " 0");
}

TEST_F(CtdWindow, FailingPrinterShowsTheErrorAndKeepsTheCopiedFields)
{
    // The fake printer fails with the printer error code until that code is reset to 0.
    fakePrinter().failWith = err::PrinterError;
    openTool();
    enterFrequency({"20", "8", "30", "", "10"});
    ui::click(Tool, "cmdPrint");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    const MessageRequest &box = fakeMessages().shown[0];
    EXPECT_EQ(box.text, "Error:482 Printer error");
    EXPECT_EQ(box.text, "Error:482 Printer error");
    EXPECT_EQ(box.title, "");
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    // The fields copied before the printer failed remain on the page.
    EXPECT_EQ(ui::text(Page, "txtFreq(0)"), "20");
    EXPECT_EQ(ui::text(Page, "lblFreqF"), " 1.35");

    // The window stays usable: the next print goes through.
    fakePrinter().failWith = 0;
    ui::click(Tool, "cmdPrint");
    // The count stays at 1, so the second print adds no message.
    EXPECT_EQ(fakeMessages().shown.size(), 1);
}

TEST_F(CtdWindow, MotionsClearedByTheBoxesCountAsZeroOnThePage)
{
    openTool();
    enterFrequency({"20", "8", "30", "", "10"});
    setText("txtFreq(0)", "");
    // Clearing the cycle time gives 0 cycles and blank motions, and the page's F becomes 0.
    EXPECT_EQ(ui::text(Tool, "LblFreAns(0)"), "0");
    EXPECT_EQ(ui::text(Tool, "LblFreAns(1)"), "");
    ui::click(Tool, "cmdPrint");
    EXPECT_EQ(ui::text(Page, "lblFreqF"), " 0");
}

TEST_F(CtdWindow, PageLoadsHiddenWithItsVersionLine)
{
    // Loading the page alone fills only its fixed texts. The date and the four factor labels stay
    // blank until a print, and every answer stays white.
    forms::load(Page);
    EXPECT_FALSE(ui::isShown(Page));
    EXPECT_EQ(ui::window(Page)->windowTitle(), "CTD Checklist");
    EXPECT_EQ(ui::text(Page, "Label4"), "(KESTROVANIA  ver. 3.0.0)");
    EXPECT_EQ(ui::text(Page, "Label7"), "");
    for (const QString &name : factorLabels()) EXPECT_EQ(name, "");
    EXPECT_EQ(ui::text(Page, "LblPost(17)"), "Balance");
    EXPECT_EQ(ui::text(Page, "LblTA(1)"), "Intermittent");
    EXPECT_EQ(background("LblTA(1)", Page), QColor(255, 255, 255));
}

}  // namespace
