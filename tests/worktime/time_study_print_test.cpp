// The time-study window printed: the operator's long name prints from its
// first letter, though the box had the focus and part of it selected, and
// the window's image lies whole on its page.
#include "support/pdf_printout.h"
#include "support/printed_boxes.h"
#include "time_study_window.h"

namespace {

class TimeStudyPrint : public TimeStudyWindow {};

TEST_F(TimeStudyPrint, TheOperatorsNamePrintsFromItsStart)
{
    open();
    type("Text4", "Hans-Peter Ingelsteinhausen x x x x");
    auto *box = ui::control<QLineEdit>("frmTimeStudy", "Text4");
    focusAndSelectPartOf(box);
    choose("mnuFileItem(5)");
    ASSERT_EQ(fakePrinter().images.size(), 1);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), "einhausen x x x x");
    expectBoxPrintedFromItsStart(fakePrinter().images[0], study()->centralWidget(), box);
}

TEST_F(TimeStudyPrint, TheWindowPrintsWholeOnItsPage)
{
    open();
    type("Text4", "Hans-Peter Ingelsteinhausen x x x x");
    const QSize size = study()->centralWidget()->size();
    PdfPrintout printout;
    choose("mnuFileItem(5)");
    EXPECT_EQ(messages(), QStringList());
    printout.savePagesForALook("time-study");
    ASSERT_GT(size.width(), size.height());
    expectImageWholeOnItsPage(printout, true);
    // The name the box cuts prints whole: in a note below the window.
    EXPECT_TRUE(printout.words().join(' ').contains("[1] Hans-Peter Ingelsteinhausen x x x x"))
        << printout.words().join(' ').toStdString();
}

}  // namespace
