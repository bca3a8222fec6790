// The flow-process summary printed: the long location typed in its header
// prints from its first letter, though its box had the focus and part of it
// selected, and the window's image lies whole on its page.
#include <QLineEdit>

#include "frm_fpc_windows.h"
#include "support/pdf_printout.h"
#include "support/printed_boxes.h"

namespace {

class FpcSummaryPrint : public FlowProcessWindows {
protected:
    QLineEdit *openSummaryWithALongLocation()
    {
        openTool();
        ui::click(Input, "cmdSumm");
        EXPECT_TRUE(ui::isShown(Sum));
        ui::typeInto(Sum, "txtSum1(0)", "Denmark plant 2 assembly hall north 1234");
        return ui::control<QLineEdit>(Sum, "txtSum1(0)");
    }
};

TEST_F(FpcSummaryPrint, TheHeadersLocationPrintsFromItsStart)
{
    QLineEdit *box = openSummaryWithALongLocation();
    focusAndSelectPartOf(box);
    ui::click(Sum, "Command3");
    ASSERT_EQ(fakePrinter().images.size(), 1);
    EXPECT_EQ(ui::text(Sum, "txtSum1(0)"), "Denmark plant 2 assembly hall north 1234");
    expectBoxPrintedFromItsStart(fakePrinter().images[0], ui::window(Sum), box);
}

TEST_F(FpcSummaryPrint, TheWindowPrintsWholeOnItsPage)
{
    openSummaryWithALongLocation();
    const QSize size = ui::window(Sum)->size();
    PdfPrintout printout;
    ui::click(Sum, "Command3");
    EXPECT_EQ(messages(), QStringList());
    printout.savePagesForALook("fpc-summary");
    ASSERT_GT(size.width(), size.height());
    expectImageWholeOnItsPage(printout, true);
}

}  // namespace
