// The lifting job screen on paper: white on a dark desktop, with dark ink.
#include "calculator_fixture.h"
#include "support/pdf_printout.h"
#include "support/printed_paper.h"

namespace {

class CalculatorPrint : public CalculatorTest {};

// Paper is white: on a dark desktop the job screen prints as on a light
// one, its results and buttons in dark ink; on screen it keeps its dark look.
TEST_F(CalculatorPrint, OnADarkDesktopThePageIsWhiteWithDarkInk)
{
    DarkDesktopScheme dark;
    addTask("Box");
    click(calc->cmdCalJob);
    const QPalette shown = calc->palette();
    PdfPrintout printout;
    click(calc->cmdPrint);
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    printout.savePagesForALook("lifting-job-dark-desktop");

    expectDarkInkOnLightPaper(PrintedWindowPage(printout, calc),
                              {control("lblTask(0)"), control("lblCLIHead"), control("cmdPrint")});
    EXPECT_EQ(calc->palette(), shown);
    EXPECT_LT(lightness(calc->cmdPrint->grab().toImage().pixel(4, 4)), 100);
}

}  // namespace
