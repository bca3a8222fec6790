// The value-engineering window driven as a user would: opening from the main
// menu, weighted ratings as the lists are chosen, the analysis, New, the
// print through the layout window, help and the way back.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "common/controls.h"
#include "common/form.h"
#include "common/hand_off.h"
#include "common/core/run_time_error.h"
#include "common/platform/platform.h"
#include "economics/economics_forms.h"
#include "support/fake_platform.h"
#include "support/fit_check.h"
#include "support/legibility.h"
#include "support/only_page.h"
#include "support/pdf_printout.h"
#include "support/printed_pages.h"
#include "support/shown_text.h"
#include "support/tool_window_test.h"
#include "support/ui.h"

namespace {

// The window names the tests drive. NoWeight is the refusal text when no row has both a weight and
// a rating.
const QString MainMenu = QStringLiteral("frmGNMain");
const QString ValueEng = QStringLiteral("frmValueEng");
const QString Layout = QStringLiteral("frmValueEngPr");
const QString ValueEngHelp = QStringLiteral("frmhlpValueEng");
const QString NoWeight = QStringLiteral("No Factor Weight was selected !!");
// Alternative index k (0 to 4) becomes the letter suffix of its controls, for example 1 for cmbRtB
// and lblWtRtB.
const QString Letters = QStringLiteral("ABCDE");

class ValueEngWindow : public ToolWindowTest {
protected:
    // Every test starts with the sheet opened the way the main menu opens it, hiding and disabling
    // the menu.
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        registerValueEngineeringForms();
        ui::registerPlainWindow(ValueEngHelp);
        handOff::openTool(ValueEng, handOff::Order::ShowDisableHide);
    }

    static QComboBox *list(const QString &name)
    {
        auto *l = ui::control<QComboBox>(ValueEng, name);
        // EXPECT_NE rather than ASSERT_NE, because gtest's ASSERT macros can only be used in
        // functions returning void.
        EXPECT_NE(l, nullptr) << name.toStdString();
        return l;
    }
    // Chooses an item of a list as a click in its drop-down would.
    static void chooseWeight(int row, int weight)
    {
        // The weight list holds 1 to 10 at indexes 0 to 9, so weight w sits at index w - 1.
        list(arrayName("Combo1", row))->setCurrentIndex(weight - 1);
    }
    static void chooseRating(int alternative, int row, int rating)
    {
        // The rating list holds 0 to 4, so the index is the rating itself.
        list(arrayName(QStringLiteral("cmbRt") + Letters[alternative], row))->setCurrentIndex(rating);
    }
    static QString cell(int alternative, int row)
    {
        return ui::text(ValueEng, arrayName(QStringLiteral("lblWtRt") + Letters[alternative], row));
    }
    static QString layoutText(const QString &name) { return ui::text(Layout, name); }
    // The alternatives' names are typed into boxes of several lines.
    static QTextEdit *nameBox(int alternative)
    {
        return ui::control<QTextEdit>(ValueEng, arrayName(QStringLiteral("txtAlter"), alternative));
    }
    static void typeName(int alternative, const QString &name)
    {
        // Focus, select-all and key clicks replace the box's whole text the way a user's typing
        // would.
        QTextEdit *box = nameBox(alternative);
        ui::focus(box);
        box->selectAll();
        QTest::keyClicks(box, name);
    }

    // Weights 5 and 10; A 4, B 2, C 3 in row 0 and A 1, B 4, C 3 in row 1.
    static void fillExample()
    {
        ui::typeInto(ValueEng, "txtPlant", "Plant 7");
        typeName(0, "Jig");
        typeName(1, "Robot");
        typeName(2, "Fixture");
        ui::typeInto(ValueEng, "txtFactor(0)", "Cost");
        ui::typeInto(ValueEng, "txtComm(1)", "see notes");
        chooseWeight(0, 5);
        chooseWeight(1, 10);
        const int ratings[2][3] = {{4, 2, 3}, {1, 4, 3}};
        for (int row = 0; row < 2; ++row)
            for (int k = 0; k < 3; ++k) chooseRating(k, row, ratings[row][k]);
    }
};

// The example's totals are weight times rating summed over rows 0 and 1: A = 5·4 + 10·1 = 30, B =
// 5·2 + 10·4 = 50, C = 5·3 + 10·3 = 45. So B wins.
const QString ExampleResult = QStringLiteral(
    "Total Scores:     A= 30    B= 50    C= 45\r\nAlternative B, Robot, has the highest score.");

TEST_F(ValueEngWindow, OpensAsANewSheetWithItsLayoutLoadedButHidden)
{
    ASSERT_TRUE(ui::isShown(ValueEng));
    EXPECT_FALSE(ui::isShown(MainMenu));
    EXPECT_FALSE(ui::isEnabled(MainMenu));
    EXPECT_EQ(ui::window(ValueEng)->windowTitle(), "Value Engineering");
    EXPECT_EQ(ui::text(ValueEng, "lblMsgPanel"), "Data Entry Mode");
    // The print layout is loaded together with the sheet but stays hidden. The sheet fills it from
    // the analysis and the print.
    EXPECT_TRUE(forms::isLoaded(Layout));
    EXPECT_FALSE(ui::isShown(Layout));
    for (int row = 0; row < 10; ++row) {
        // Every row opens with no choice made, showing the placeholders Wt and Rt, and with ten
        // weights and five ratings to choose from.
        EXPECT_EQ(list(arrayName("Combo1", row))->currentIndex(), -1);
        EXPECT_EQ(list(arrayName("Combo1", row))->currentText(), "Wt");
        EXPECT_EQ(list(arrayName("cmbRtE", row))->currentText(), "Rt");
        EXPECT_EQ(list(arrayName("cmbRtA", row))->count(), 5);
        EXPECT_EQ(list(arrayName("Combo1", row))->itemText(9), "10");
    }
    const std::pair<const char *, const char *> captions[] = {{"cmdAnalyze", "Analyze Data"},
                                                              {"cmdPrint", "Print "},
                                                              {"cmdGoBack", "Go Back to Main"},
                                                              {"lblTable(0)", "Plant"},
                                                              {"lblTable(3)", "Analyst"}};
    for (const auto &[name, caption] : captions) EXPECT_EQ(ui::text(ValueEng, name), caption);
    EXPECT_EQ(ui::menuItem(ValueEng, "mnuEval")->text(), "&Evaluate");
    EXPECT_EQ(ui::menuItem(ValueEng, "mnuGB")->text(), "Go &Back to Main");
}

TEST_F(ValueEngWindow, WeightedRatingsFollowTheChoices)
{
    // A rating chosen before its row's weight leaves the cell empty.
    chooseRating(0, 2, 3);
    // Alternative 3 is D. Its cell and A's both fill once the row gets a weight.
    chooseRating(3, 2, 2);
    EXPECT_EQ(cell(0, 2), "");
    // After a choice the panel shows the mode text with two leading blanks, unlike the text shown
    // on opening.
    EXPECT_EQ(ui::text(ValueEng, "lblMsgPanel"), "  Data Entry Mode");
    // The weight then fills every rated cell of the row.
    chooseWeight(2, 4);
    // The weight of 4 times A's rating of 3 gives 12, and times D's rating of 2 gives 8. B has no
    // rating in this row, so its cell stays empty.
    EXPECT_EQ(cell(0, 2), " 12");
    EXPECT_EQ(cell(3, 2), " 8");
    EXPECT_EQ(cell(1, 2), "");
    // Changing either part recomputes the cell.
    chooseRating(0, 2, 0);
    EXPECT_EQ(cell(0, 2), " 0");
    chooseWeight(2, 10);
    EXPECT_EQ(cell(3, 2), " 20");
    // Row 4 was never touched, so it stays empty.
    EXPECT_EQ(cell(0, 4), "");
}

TEST_F(ValueEngWindow, TheListsTakeNoTyping)
{
    // A weight typed where none is chosen does not show, so it cannot seem
    // to count; the row stays out of the analysis until one is chosen.
    QComboBox *weight = list("Combo1(3)");
    // The lists have edit fields, so the typing is sent through the line edit directly.
    ui::typeInto(weight->lineEdit(), "7");
    EXPECT_EQ(weight->currentText(), "Wt");
    EXPECT_EQ(weight->currentIndex(), -1);
    chooseRating(0, 3, 2);
    EXPECT_EQ(cell(0, 3), "");

    // Typing over a chosen weight or rating leaves the choice and its cell.
    chooseWeight(3, 5);
    EXPECT_EQ(cell(0, 3), " 10");
    ui::typeInto(weight->lineEdit(), "7");
    QComboBox *rating = list("cmbRtA(3)");
    ui::typeInto(rating->lineEdit(), "4");
    EXPECT_EQ(weight->currentText(), "5");
    EXPECT_EQ(weight->currentIndex(), 4);
    EXPECT_EQ(rating->currentText(), "2");
    EXPECT_EQ(cell(0, 3), " 10");

    // A row is added so the analysis can run. Row 0 gives A 1·1 = 1 and row 3 gives 5·2 = 10, so a
    // total of 11 proves the typed 7 and 4 were ignored.
    chooseRating(0, 0, 1);
    chooseWeight(0, 1);
    ui::click(ValueEng, "cmdAnalyze");
    EXPECT_TRUE(ui::text(ValueEng, "lblMsgPanel").startsWith("Total Scores:     A= 11"))
        << ui::text(ValueEng, "lblMsgPanel").toStdString();
}

TEST_F(ValueEngWindow, AnalysisShowsTheTotalsAndWritesThemIntoTheLayout)
{
    fillExample();
    // The button and the menu item must give the same totals. Running both on one sheet also shows
    // that a second analysis does not add to the first.
    for (const char *command : {"cmdAnalyze", "mnuEval"}) {
        SCOPED_TRACE(command);
        if (QString(command) == "mnuEval")
            ui::choose(ValueEng, command);
        else
            ui::click(ValueEng, command);
        EXPECT_TRUE(fakeMessages().shown.isEmpty());
        EXPECT_EQ(ui::text(ValueEng, "lblMsgPanel"), ExampleResult);
        EXPECT_EQ(layoutText("txtTotals(0)"), " 30");
        EXPECT_EQ(layoutText("txtTotals(1)"), " 50");
        EXPECT_EQ(layoutText("txtTotals(2)"), " 45");
        // D was never rated, so its total stays empty.
        EXPECT_EQ(layoutText("txtTotals(3)"), "");
        // The analysis alone copies nothing else.
        EXPECT_EQ(layoutText("txtPlant"), "");
    }
}

TEST_F(ValueEngWindow, AnalysisWithoutWeightsOrRatingsIsRefused)
{
    // An empty sheet and a row with a rating but no weight are both refused, one message each.
    ui::click(ValueEng, "cmdAnalyze");
    chooseRating(0, 0, 3);  // a rating but no weight
    ui::click(ValueEng, "cmdAnalyze");
    ASSERT_EQ(fakeMessages().shown.size(), 2);
    for (const MessageRequest &m : fakeMessages().shown) {
        EXPECT_EQ(m.text, NoWeight);
        EXPECT_EQ(m.title, "Error");
        EXPECT_EQ(m.icon, MsgIcon::Question);
    }
    // A refused analysis writes neither the panel's result nor any total into the layout.
    EXPECT_EQ(ui::text(ValueEng, "lblMsgPanel"), "  Data Entry Mode");
    EXPECT_EQ(layoutText("txtTotals(0)"), "");
}

TEST_F(ValueEngWindow, NewEmptiesTheSheetAndTheLayout)
{
    fillExample();
    ui::click(ValueEng, "cmdAnalyze");
    // Answering OK to the landscape question lets the print fill the layout, so the checks below
    // show that New empties a filled layout too.
    fakeMessages().answers.enqueue(MsgAnswer::Ok);
    ui::click(ValueEng, "cmdPrint");
    ui::choose(ValueEng, "mnuNew");
    EXPECT_EQ(ui::text(ValueEng, "lblMsgPanel"), "Data Entry Mode");
    for (const char *box : {"txtPlant", "txtFactor(0)", "txtComm(1)"})
        EXPECT_EQ(ui::text(ValueEng, box), "") << box;
    EXPECT_EQ(nameBox(1)->toPlainText(), "");
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(list("Combo1(1)")->currentIndex(), -1);
    EXPECT_EQ(list("Combo1(1)")->currentText(), "Wt");
    EXPECT_EQ(list("cmbRtB(1)")->currentText(), "Rt");
    for (const char *layoutCell : {"txtPlant", "txtAlter(1)", "txtFactor(0)", "lblWt(1)", "lblRTB(1)",
                                   "lblWtRtB(1)", "txtComm(1)", "txtTotals(1)", "lblMsgPanel"})
        EXPECT_EQ(layoutText(layoutCell), "") << layoutCell;
    // The Totals caption is not user data and survives New.
    EXPECT_EQ(layoutText("txtTotal"), "Totals");
    ui::click(ValueEng, "cmdAnalyze");
    // After New the weights are gone, so an analysis is refused again.
    EXPECT_EQ(fakeMessages().lastText(), NoWeight);
}

TEST_F(ValueEngWindow, PrintSaysItPrintsLandscapeThenPrintsTheFilledLayout)
{
    fillExample();
    ui::click(ValueEng, "cmdAnalyze");

    // Cancelling the landscape question prints nothing and leaves the layout unfilled. So the copy
    // into the layout happens only after OK.
    fakeMessages().answers.enqueue(MsgAnswer::Cancel);
    ui::click(ValueEng, "cmdPrint");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    const MessageRequest &ask = fakeMessages().shown[0];
    EXPECT_EQ(ask.text,
              "Landscape Orientation: This document is printed in the Landscape Orientation. Click "
              "OK to continue printing, CANCEL to abort printing");
    EXPECT_EQ(ask.title, "Information");
    EXPECT_EQ(ask.icon, MsgIcon::None);
    EXPECT_EQ(ask.buttons, MsgButtons::OkCancel);
    EXPECT_TRUE(fakePrinter().images.isEmpty());
    EXPECT_EQ(layoutText("txtPlant"), "");

    // The menu item prints the same way as the button. The one image is the layout's size, printed
    // landscape.
    fakeMessages().answers.enqueue(MsgAnswer::Ok);
    ui::choose(ValueEng, "mnuPrint");
    ASSERT_EQ(fakePrinter().images.size(), 1);
    EXPECT_EQ(fakePrinter().images[0].size(), twipsRect(0, 0, 15360, 9840).size());
    EXPECT_EQ(fakePrinter().orientations, QList<PageOrientation>{PageOrientation::Landscape});
    // Only chosen cells are copied. Row 2 has no weight and D has no ratings, so those cells stay
    // empty. B's row-1 cell is 10·4 = 40.
    const std::pair<const char *, QString> copied[] = {
        {"txtPlant", "Plant 7"}, {"txtAlter(1)", "Robot"},    {"txtFactor(0)", "Cost"},
        {"lblWt(0)", " 5"},      {"lblWt(1)", " 10"},         {"lblWt(2)", ""},
        {"lblRTA(0)", " 4"},     {"lblRTC(1)", " 3"},         {"lblRTD(0)", ""},
        {"lblWtRtB(1)", " 40"},  {"txtComm(1)", "see notes"}, {"lblMsgPanel", ExampleResult},
        {"txtTotals(2)", " 45"},
    };
    for (const auto &[name, text] : copied) EXPECT_EQ(layoutText(name), text) << name;

    fakeMessages().shown.clear();
    // A failing printer shows its error as a second message, after the landscape question, with
    // only an OK button.
    fakePrinter().failWith = err::PrinterError;
    ui::click(ValueEng, "cmdPrint");
    ASSERT_EQ(fakeMessages().shown.size(), 2);
    EXPECT_EQ(fakeMessages().shown[1].text, "Error:482 Printer error");
    EXPECT_EQ(fakeMessages().shown[1].buttons, MsgButtons::Ok);
}

// The fullest sheet with the texts users type: forty capitals in the header
// and the names, every factor row named, weighted and rated, comments with
// money in them and one far longer than its cell.
TEST_F(ValueEngWindow, FullSheetOfLongTextsPrintsWholeOnALandscapePage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    // The printer is replaced with one that writes a PDF into the temporary directory, so the
    // printed page can be read back below.
    platform().printer = makePdfPrinter(pdf);

    const QString factor = QStringLiteral("COST OF EQUIPMENT AND INSTALLATION WORKS");
    const QString comment = QStringLiteral("Quoted 1234567.89 by the supplier in May");
    const QString longComment = QStringLiteral(
        "Quoted 1234567.89 by the supplier in May, 98765.43 more for the second press line and its guards");
    ui::typeInto(ValueEng, "txtPlant", "DENMARK PLANT 2 ASSEMBLY HALL NORTH SIDE");
    ui::typeInto(ValueEng, "txtAnalyst", "HANS-PETER INGELSTEINHAUSEN-MORTENSEN");
    ui::typeInto(ValueEng, "txtDate", "12345678");
    const char *names[] = {"INSPECT BORE DIAMETER WITH PLUG GAUGE XY",
                           "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN", "Robot cell with two welding heads",
                           "C", "MANUAL"};
    for (int k = 0; k < 5; ++k) typeName(k, names[k]);
    for (int row = 0; row < 10; ++row) {
        ui::typeInto(ValueEng, arrayName("txtFactor", row), factor);
        ui::typeInto(ValueEng, arrayName("txtComm", row), row == 9 ? longComment : comment);
        chooseWeight(row, 10);
        // Ten rows, each weighted 10 and rated 4 for all five alternatives, give every total
        // 10·10·4 = 400.
        for (int k = 0; k < 5; ++k) chooseRating(k, row, 4);
    }
    ui::click(ValueEng, "cmdAnalyze");
    fakeMessages().answers.enqueue(MsgAnswer::Ok);
    ui::click(ValueEng, "cmdPrint");
    // The only message is the landscape question, so the analysis of the full sheet raised
    // nothing.
    ASSERT_EQ(fakeMessages().shown.size(), 1);

    // Each text wraps where its cell has room for its lines, a word broken
    // only where it is wider than the cell; a text beyond that ends in "…"
    // with the whole text as the cell's tool tip.
    const struct {
        const char *cell, *shown, *toolTip;
    } cells[] = {
        {"txtPlant", "DENMARK PLANT 2 ASSEMBLY HALL\nNORTH SIDE", ""},
        {"txtAnalyst", "HANS-PETER INGELSTEINHAUSEN-\nMORTENSEN", ""},
        {"txtDate", "12345678", ""},
        {"txtAlter(0)", "INSPECT\nBORE\nDIAMETER\nWITH PLUG\nGAUGE XY", ""},
        {"txtAlter(1)", "ABCDEFGHIJ\nKLMNOPQRS\nTUVWXYZAB\nCDEFGHIJKL\nMN", ""},
        {"txtAlter(2)", "Robot cell\nwith two\nwelding heads", ""},
        {"txtFactor(0)", "COST OF EQUIPMENT AND INSTALLATION\nWORKS", ""},
        {"txtFactor(9)", "COST OF EQUIPMENT AND INSTALLATION\nWORKS", ""},
        {"txtComm(0)", "Quoted 1234567.89 by the supplier\nin May", ""},
        {"txtComm(9)", "Quoted 1234567.89 by the supplier\nin May, 98765.43 more for the sec…",
         "Quoted 1234567.89 by the supplier in May, 98765.43 more for the second press line and its guards"},
        {"lblWt(9)", " 10", ""},
        {"lblRTE(9)", " 4", ""},
        {"lblWtRtE(9)", " 40", ""},
        {"txtTotals(0)", " 400", ""},
        {"txtTotals(4)", " 400", ""},
    };
    for (const auto &c : cells) {
        SCOPED_TRACE(c.cell);
        const auto *cell = ui::control<QLabel>(Layout, c.cell);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text().toStdString(), c.shown);
        EXPECT_EQ(cell->toolTip().toStdString(), c.toolTip);
    }
    // Every cell's lines lie inside it, and every cell inside the page.
    Form *page = ui::window(Layout);
    ASSERT_NE(page, nullptr);
    // The layout is shown only so its geometry and painting can be measured. Printing does not
    // need it on screen.
    page->show();
    expectFits(page);
    expectLegibleOnLightAndDark(page);

    // The page printed is the sheet, landscape and at its own size, with
    // the comment that ends in "…" on screen whole in a note below it.
    const QRect ink = inkOfTheOnlyPage(pdf, true);
    ASSERT_FALSE(ink.isEmpty());
    // The layout's pixels print at 96 to the inch; the page is drawn at 72.
    const QRect layoutInk = inkBox(page->centralWidget()->grab().toImage());
    // Screen pixels at 96 to the inch become points at 72, so the layout's width scales by 3/4.
    // The printed ink must be at least that wide, less 3 points of slack. It must be more than 3
    // points taller, because the note is added below the sheet.
    EXPECT_GE(ink.width(), layoutInk.width() * 72 / 96 - 3);
    EXPECT_GT(ink.height(), layoutInk.height() * 72 / 96 + 3);
    const QStringList lines = printedLineTexts(readPrintedPages(pdf));
    // The note starts with "[1] " and may wrap over several printed lines, so everything from it
    // onward is joined with blanks before the compare.
    const qsizetype note = lines.indexOf(QRegularExpression("^\\[1\\] .*"));
    ASSERT_GE(note, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(note).join(' '), "[1] " + longComment);
}

TEST_F(ValueEngWindow, HelpOpensBesideTheSheet)
{
    ui::typeInto(ValueEng, "txtPlant", "Plant 7");
    ui::choose(ValueEng, "mnuHelp");
    EXPECT_TRUE(ui::isShown(ValueEngHelp));
    // Opening help leaves the typed sheet as it was.
    EXPECT_EQ(ui::text(ValueEng, "txtPlant"), "Plant 7");
}

TEST_F(ValueEngWindow, GoingBackUnloadsTheSheetAndItsLayout)
{
    // Both ways back must unload the sheet and its layout. Re-opening after each one must give an
    // empty sheet, not the values filled before.
    for (const char *command : {"cmdGoBack", "mnuGB"}) {
        SCOPED_TRACE(command);
        fillExample();
        if (QString(command) == "mnuGB")
            ui::choose(ValueEng, command);
        else
            ui::click(ValueEng, command);
        ui::settle();
        EXPECT_FALSE(forms::isLoaded(ValueEng));
        EXPECT_FALSE(forms::isLoaded(Layout));
        EXPECT_TRUE(ui::isShown(MainMenu));
        EXPECT_TRUE(ui::isEnabled(MainMenu));

        handOff::openTool(ValueEng, handOff::Order::ShowDisableHide);
        EXPECT_EQ(nameBox(1)->toPlainText(), "");
        EXPECT_EQ(cell(0, 0), "");
    }
}

// Names, factors and comments that look like markup print on the sheet as
// typed; a comment shortened in its cell is whole, as typed, in its tool tip
// and in the note below the sheet.
TEST_F(ValueEngWindow, TextsThatLookLikeMarkupPrintAsTyped)
{
    // The texts mix tags, angle brackets and ampersands, which a label could read as rich text or
    // as a shortcut mark.
    const QString typed[] = {"<b>bold</b> part", "a < b > c", "R&D <b>x</b>", "R&D & test"};
    const QString longComment =
        QStringLiteral("<b>Quoted</b> by the supplier in May, <i>more</i> for the second press line & its guards");
    for (int k = 0; k < 4; ++k) {
        typeName(k, typed[k]);
        ui::typeInto(ValueEng, arrayName("txtFactor", k), typed[k]);
        ui::typeInto(ValueEng, arrayName("txtComm", k), typed[k]);
        chooseWeight(k, 5);
        for (int alternative = 0; alternative < 5; ++alternative) chooseRating(alternative, k, 3);
    }
    ui::typeInto(ValueEng, arrayName("txtComm", 4), longComment);
    ui::click(ValueEng, "cmdAnalyze");
    fakeMessages().answers.enqueue(MsgAnswer::Ok);
    ui::click(ValueEng, "cmdPrint");
    ASSERT_EQ(fakePrinter().images.size(), 1);
    Form *page = ui::window(Layout);
    ASSERT_NE(page, nullptr);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(typed[k].toStdString());
        for (const char *base : {"txtAlter", "txtFactor", "txtComm"}) {
            auto *cell = ui::control<QLabel>(Layout, arrayName(base, k));
            SCOPED_TRACE(cell->objectName().toStdString());
            // The cell breaks a text into lines at its blanks, a word where
            // it is wider than the cell: every other character is kept.
            const auto letters = [](QString text) { return text.remove(QRegularExpression("\\s")); };
            EXPECT_EQ(letters(cell->text()), letters(typed[k]));
            EXPECT_EQ(shownText(cell), cell->text());
            expectPaintsPlain(cell);
            expectPrintedPlain(fakePrinter().images[0], page->centralWidget(), cell);
        }
    }
    auto *comment = ui::control<QLabel>(Layout, "txtComm(4)");
    // U+2026 is the ellipsis that ends a shortened comment. The tool tip keeps the comment whole,
    // including its markup.
    EXPECT_TRUE(comment->text().endsWith(QChar(0x2026))) << comment->text().toStdString();
    EXPECT_EQ(shownToolTip(comment), longComment);

    // The second print goes through PdfPrintout, whose pages are read for the note text under the
    // sheet.
    PdfPrintout printout;
    fakeMessages().answers.enqueue(MsgAnswer::Ok);
    ui::click(ValueEng, "cmdPrint");
    const QStringList lines = printedLineTexts(printout.pages());
    const qsizetype note = lines.indexOf(QRegularExpression("^\\[1\\] .*"));
    ASSERT_GE(note, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(note).join(' '), "[1] " + longComment);
}

}  // namespace
