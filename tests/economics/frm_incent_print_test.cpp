// The incentives graph on paper: white on a dark desktop, its plot and the
// rest of the window alike, with dark ink.
#include "frm_incent_test.h"
#include "support/pdf_printout.h"
#include "support/printed_paper.h"

namespace {

using IncentPrint = IncentWindowTest;

// Paper is white: on a dark desktop the graph's window prints as on a light
// one, its plot and its command button alike; on screen it keeps its dark
// look.
TEST_F(IncentPrint, OnADarkDesktopThePageIsWhiteWithDarkInk)
{
    DarkDesktopScheme dark;
    openTool();
    enterPlan("10", 1);
    ui::choose(Tool, "mnuGrp");
    QWidget *printed = window()->centralWidget();
    const QPalette shown = printed->palette();
    PdfPrintout printout;
    ui::choose(Tool, "mnuPrint");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    printout.savePagesForALook("incentive-graph-dark-desktop");

    expectDarkInkOnLightPaper(PrintedWindowPage(printout, printed),
                              {control("Label5"), control("Label6"), control("Command1")});
    EXPECT_EQ(printed->palette(), shown);
    EXPECT_LT(lightness(control("Command1")->grab().toImage().pixel(4, 4)), 100);
}

}  // namespace
