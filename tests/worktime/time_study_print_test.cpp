// The time-study window printed: the operator's long name prints from its
// first letter, though the box had the focus and part of it selected, and
// the window's image lies whole on its page.
#include "study_files.h"
#include "support/pdf_printout.h"
#include "support/printed_boxes.h"
#include "support/printed_paper.h"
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

// An operator's name that starts right to left prints in its note after
// the note's mark, which stands first on the line, at the left.
TEST_F(TimeStudyPrint, ARightToLeftNamesNoteStartsWithItsMark)
{
    open();
    type("Text4", QString::fromUtf8("خط التجميع Hans-Peter Ingelsteinhausen"));
    PdfPrintout printout;
    choose("mnuFileItem(5)");
    EXPECT_EQ(messages(), QStringList());
    printout.savePagesForALook("time-study-right-to-left");
    const QList<PrintedPage> pages = printout.pages();
    ASSERT_EQ(pages.size(), 1);
    QList<PageWord> note;
    for (const PageLine &line : pages[0].lines)
        if (line.text().contains("Ingelsteinhausen") && line.words.size() > 2) note = line.words;
    ASSERT_FALSE(note.isEmpty()) << printedLineTexts(pages).join('\n').toStdString();
    EXPECT_EQ(note.first().text, "[1]");
    EXPECT_EQ(note[1].text, "Hans-Peter");
}

// Paper is white: on a dark desktop the window prints as on a light one,
// its captions in dark ink and the unused element boxes D, E and F in the
// disabled grey that reads on their light face; the window on screen keeps
// its dark look.
TEST_F(TimeStudyPrint, OnADarkDesktopThePageIsWhiteWithDarkInk)
{
    DarkDesktopScheme dark;
    open();
    fakeFiles().names.enqueue(studyFiles::fixture("three_by_four.tsd"));
    choose("mnuFileItem(2)");
    ASSERT_FALSE(isBoxEnabled("Text8(3)"));
    QWidget *printed = study()->centralWidget();
    const QPalette shown = printed->palette();
    const QPalette unusedShown = control("Text8(3)")->palette();
    PdfPrintout printout;
    choose("mnuFileItem(5)");
    EXPECT_EQ(messages(), QStringList());
    printout.savePagesForALook("time-study-dark-desktop");

    expectDarkInkOnLightPaper(PrintedWindowPage(printout, printed),
                              {control("Text2"), control("Text8(0)"), control("Text8(3)"),
                               control("Text8(4)"), control("Text8(5)")});
    // On screen the window is as it was: the desktop's dark scheme.
    EXPECT_EQ(printed->palette(), shown);
    EXPECT_EQ(control("Text8(3)")->palette(), unusedShown);
    QWidget *unused = control("Text8(3)");
    EXPECT_LT(lightness(unused->grab().toImage().pixel(unused->width() - 6, unused->height() / 2)), 100);
}

}  // namespace
