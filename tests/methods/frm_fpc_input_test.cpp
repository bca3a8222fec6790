// The flow process chart entry window: the empty chart, the symbol lists,
// paging, units, help and the return to the main menu.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "common/controls.h"
#include "frm_fpc_windows.h"
#include "methods/frm_fpc_input.h"
#include "support/whole_texts.h"

namespace {

// Adds a chart accessor and a check on the Previous button, which counts as shown only when it is
// both visible and enabled.
class FpcEntryWindow : public FlowProcessWindows {
protected:
    static const flowProcess::Chart &chart() { return forms::find<frmFPCInput>(Input)->chart(); }
    static bool previousShown()
    {
        auto *b = ui::control<QPushButton>(Input, "cmdPrevi");
        return b->isVisible() && b->isEnabled();
    }
};

}  // namespace

TEST_F(FpcEntryWindow, OpensAsAnEmptyChartWhileTheMainMenuIsHidden)
{
    openTool();
    ASSERT_TRUE(ui::isShown(Input));
    // The main menu is hidden but stays enabled while the chart window is open.
    EXPECT_FALSE(ui::isShown(Main));
    EXPECT_TRUE(forms::find(Main)->isEnabled());
    EXPECT_EQ(ui::window(Input)->windowTitle(), "Flow Process Chart");
    EXPECT_EQ(ui::text(Input, "LblPage"), "Page 1/1");
    EXPECT_EQ(ui::text(Input, "Label2"), "Dist. in Feet");
    EXPECT_FALSE(previousShown());
    // Each of the 15 row lists offers the five symbols, then CANCEL and Insert, with nothing
    // chosen.
    const QStringList items = {"Operation",  "Transportation", "Storage", "Delay",
                               "Inspection", "CANCEL",         "Insert"};
    for (int i = 0; i < 15; ++i) {
        QStringList listed;
        for (int k = 0; k < list(i)->count(); ++k) listed << list(i)->itemText(k);
        EXPECT_EQ(listed, items) << i;
        EXPECT_EQ(list(i)->currentIndex(), -1);
        for (const char *box : {"txtDesc", "txtDist", "txtTime"}) EXPECT_EQ(shown(box, i), "") << box;
        EXPECT_EQ(picture(i), 0);
    }
    // The tooltip is checked on a single description box, index 3.
    EXPECT_EQ(ui::control<QLineEdit>(Input, "txtDesc(3)")->toolTip(),
              "Please DO NOT use quotation mark (\")");
}

TEST_F(FpcEntryWindow, OpensWithTheHeadingOfTheUnitInForce)
{
    // The unit is set before the window opens, and the heading follows it.
    flowProcess::unit() = flowProcess::Metric;
    openTool();
    EXPECT_EQ(ui::text(Input, "Label2"), "Dist. in Meter");
}

TEST_F(FpcEntryWindow, ChoosingASymbolShowsItsDrawing)
{
    openTool();
    const char *const drawings[] = {"imgOper", "imgTrans", "imgStor", "imgDelay", "imgInsp"};
    for (int k = 0; k < 5; ++k) {
        // List position k stores symbol k + 1 in row k + 1, so the five choices also raise
        // rowCount to 5.
        choose(k, k);
        EXPECT_EQ(picture(k), drawing(drawings[k])) << k;
        EXPECT_EQ(chart().row(k + 1).symbol, k + 1);
    }
    EXPECT_EQ(chart().rowCount, 5);
}

TEST_F(FpcEntryWindow, TypingStoresTheFieldsOfTheRow)
{
    openTool();
    type("txtDesc", 2, "Pick up part");
    // "12abc" is stored as 12, taken from its leading number, and "1.5e1" is stored as 15. With no
    // symbol chosen, rowCount stays 0.
    type("txtDist", 2, "12abc");
    type("txtTime", 2, "1.5e1");
    EXPECT_EQ(chart().row(3).description, "Pick up part");
    EXPECT_EQ(chart().row(3).distance, 12);
    EXPECT_FLOAT_EQ(chart().row(3).time, 15);
    EXPECT_EQ(chart().rowCount, 0);
}

TEST_F(FpcEntryWindow, ATimeTooLargeForTheChartIsNotStored)
{
    openTool();
    type("txtTime", 0, "2");
    // Typing is taken as it goes: "1", "1e" and "1e3" fit a float and are stored. "1e39" passes
    // the largest float, about 3.4e38, so the 1000 from "1e3" stays.
    type("txtTime", 0, "1e39");
    EXPECT_EQ(messages(), QStringList{"This time is too large for the chart!!"});
    EXPECT_EQ(fakeMessages().shown[0].title, "Recommendation");
    EXPECT_FLOAT_EQ(chart().row(1).time, 1000) << "the last time typed that fits stays";
}

// A refused time or distance gives the box its last taken text back, so the
// box always shows what the chart holds and sums.
TEST_F(FpcEntryWindow, ARefusedTimeOrDistanceTakesItsBoxBack)
{
    const struct {
        const char *box;
        const char *typed;
        const char *shownAfter;
        const char *message;
    } cases[] = {
        {"txtTime", "1e39", "1e3", "This time is too large for the chart!!"},
        {"txtDist", "1e400", "1e40", "This distance is too large for the chart!!"},
    };
    openTool();
    choose(0, 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        fakeMessages().shown.clear();
        type(c.box, 0, c.typed);
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(fakeMessages().shown[0].title, "Recommendation");
        EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Information);
        EXPECT_EQ(shown(c.box, 0), c.shownAfter);
    }
    EXPECT_FLOAT_EQ(chart().row(1).time, 1000);
    EXPECT_DOUBLE_EQ(chart().row(1).distance.value_or(0), 1e40);
    fakeMessages().shown.clear();
    // The summary then opens without an overflow message and shows the stored 1E+40 and 1000.
    ui::click(Input, "cmdSumm");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_EQ(ui::text(Sum, "LblPres(5)"), "1E+40");
    EXPECT_EQ(ui::text(Sum, "LblPres(6)"), "1000");
}

// The page label shows above the Print button, not behind it.
TEST_F(FpcEntryWindow, ThePageLabelIsNotHiddenByAButton)
{
    openTool();
    QWidget *label = ui::control(Input, "LblPage");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    // The label's rectangle is given in twips and must not overlap any of the four buttons.
    EXPECT_EQ(label->geometry(), twipsRect(6000, 5250, 1455, 255));
    for (const char *button : {"cmdPrevi", "cmdMore", "cmdSumm", "cmdPrint"})
        EXPECT_FALSE(label->geometry().intersects(ui::control(Input, button)->geometry())) << button;
    EXPECT_EQ(ui::text(Input, "LblPage"), "Page 1/1");
}

TEST_F(FpcEntryWindow, CancelMovesTheRowsUpOnThePage)
{
    openTool();
    for (int i = 0; i < 5; ++i) {
        choose(i, i);
        type("txtDesc", i, QStringLiteral("step %1").arg(i + 1));
        type("txtDist", i, "0.5");
    }
    // Cancelling slot 1 removes row 2, so rows 3 to 5 each move up one slot. Slot 1 now holds step
    // 3, a storage with distance 0.5 and no time, and slot 4 is left empty.
    choose(1, flowProcess::CancelChoice);
    EXPECT_EQ(chart().rowCount, 4);
    EXPECT_EQ(shown("txtDesc", 1), "step 3");
    EXPECT_EQ(shown("txtDist", 1), " .5");
    // A time never typed shows as " 0".
    EXPECT_EQ(shown("txtTime", 1), " 0");
    EXPECT_EQ(list(1)->currentIndex(), 2);
    EXPECT_EQ(picture(1), drawing("imgStor"));
    EXPECT_EQ(shown("txtDesc", 4), "");
    EXPECT_EQ(list(4)->currentIndex(), -1);
    EXPECT_EQ(picture(4), 0);
    // Row 2 of the chart holds step 3 because the cancel moved the rows; redrawing the page wrote
    // nothing back.
    EXPECT_EQ(chart().row(2).description, "step 3") << "showing the page stores nothing";
}

TEST_F(FpcEntryWindow, InsertOpensAnEmptyRowAndTheLabelWaitsForPaging)
{
    openTool();
    fillRows(15);
    // Insert at slot 2 of a full page makes 16 rows. Slot 2 becomes blank, the former row 3 moves
    // to slot 3, and row 15 is pushed onto page 2.
    choose(2, flowProcess::InsertChoice);
    EXPECT_EQ(chart().rowCount, 16);
    EXPECT_EQ(list(2)->currentIndex(), -1);
    EXPECT_EQ(picture(2), 0);
    EXPECT_EQ(list(3)->currentIndex(), 0);
    EXPECT_EQ(ui::text(Input, "LblPage"), "Page 1/1");
    // The blank row is given a symbol first, because moving to the next page needs every slot of
    // this one chosen.
    choose(2, 1);
    ui::click(Input, "cmdMore");
    EXPECT_EQ(ui::text(Input, "LblPage"), "Page 2/2");
    // Slot 0 of page 2 holds the former row 15, which Insert pushed down.
    EXPECT_EQ(list(0)->currentIndex(), 0) << "the former row 15";
}

TEST_F(FpcEntryWindow, InsertBeyondTheNinetyRowsIsRefused)
{
    openTool();
    // Four full pages and a fifth give 75 rows, and the fifth page is not left by cmdMore.
    for (int page = 1; page <= 5; ++page) {
        fillRows(15);
        if (page < 5) ui::click(Input, "cmdMore");
    }
    // Inserting at the last slot of page 5 adds a row, 76 in all, and fourteen more inserts at
    // slot 0 reach 90.
    choose(14, flowProcess::InsertChoice);  // 76 rows
    ASSERT_EQ(chart().rowCount, 76);
    for (int n = 0; n < 14; ++n) choose(0, flowProcess::InsertChoice);
    ASSERT_EQ(chart().rowCount, 90);
    ASSERT_TRUE(fakeMessages().shown.isEmpty());
    // A 91st row is refused with a message, and slot 14's list goes back to showing Operation.
    choose(14, flowProcess::InsertChoice);
    EXPECT_EQ(messages(), QStringList{"This Chart can manage only 90 rows!!"});
    EXPECT_EQ(chart().rowCount, 90);
    EXPECT_EQ(list(14)->currentIndex(), 0) << "the list shows the row's symbol again";
    EXPECT_EQ(chart().row(90).symbol, flowProcess::Operation);
}

TEST_F(FpcEntryWindow, NextPageNeedsEverySymbolOfThePage)
{
    openTool();
    // With fourteen of fifteen slots chosen, the move is refused with an information message
    // titled Recommendation.
    fillRows(14);
    ui::click(Input, "cmdMore");
    EXPECT_EQ(messages(),
              QStringList{"All data must be filled before moving to the next data entry screen!!"});
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(fakeMessages().shown[0].title, "Recommendation");
    EXPECT_EQ(ui::text(Input, "LblPage"), "Page 1/1");

    // Choosing position 4 for the last slot completes the page, so page 2 opens with Previous
    // shown.
    choose(14, 4);
    ui::click(Input, "cmdMore");
    EXPECT_EQ(ui::text(Input, "LblPage"), "Page 2/2");
    EXPECT_TRUE(previousShown());
    EXPECT_EQ(list(0)->currentIndex(), -1);

    ui::click(Input, "cmdPrevi");
    // Back on page 1, the label reads 1/1 again and the last slot still shows position 4.
    EXPECT_EQ(ui::text(Input, "LblPage"), "Page 1/1");
    EXPECT_FALSE(previousShown());
    EXPECT_EQ(list(14)->currentIndex(), 4);
}

TEST_F(FpcEntryWindow, NextPageStopsAddingPagesAtTheFifth)
{
    openTool();
    // Each of the five pages is filled and cmdMore clicked after it; the fifth click is refused,
    // leaving page 5 of 5.
    for (int page = 1; page <= 5; ++page) {
        fillRows(15);
        ui::click(Input, "cmdMore");
    }
    EXPECT_EQ(messages(), QStringList{"This Chart can manage only 5 pages!!"});
    EXPECT_EQ(ui::text(Input, "LblPage"), "Page 5/5");
}

TEST_F(FpcEntryWindow, UnitsOnlyNameTheDistances)
{
    openTool();
    // The distance typed under feet stays 10 in the box and in the chart after the switch to
    // metric; only the heading and the unit change.
    type("txtDist", 0, "10");
    ui::choose(Input, "mnuMetric");
    EXPECT_EQ(ui::text(Input, "Label2"), "Dist. in Meter");
    EXPECT_EQ(flowProcess::unit(), flowProcess::Metric);
    EXPECT_EQ(shown("txtDist", 0), "10");
    EXPECT_EQ(chart().row(1).distance, 10);
    ui::choose(Input, "mnuEnglish");
    EXPECT_EQ(ui::text(Input, "Label2"), "Dist. in Feet");
    EXPECT_EQ(flowProcess::unit(), flowProcess::English);
}

TEST_F(FpcEntryWindow, NewEmptiesTheChartButKeepsTheUnit)
{
    openTool();
    ui::choose(Input, "mnuMetric");
    fillRows(15);
    type("txtDesc", 0, "x");
    ui::click(Input, "cmdMore");
    // New is chosen from page 2 of a metric chart. The chart empties back to page 1, and the
    // metric heading stays.
    ui::choose(Input, "mnuNew");
    EXPECT_EQ(ui::text(Input, "LblPage"), "Page 1/1");
    EXPECT_FALSE(previousShown());
    EXPECT_EQ(chart().rowCount, 0);
    EXPECT_FALSE(chart().row(1).hasSymbol());
    EXPECT_EQ(list(0)->currentIndex(), -1);
    EXPECT_EQ(ui::text(Input, "Label2"), "Dist. in Meter");
}

TEST_F(FpcEntryWindow, PrintSendsTheWindowsImage)
{
    openTool();
    ui::click(Input, "cmdPrint");
    ui::choose(Input, "mnuPrint");
    // The button and the menu item each send one image.
    EXPECT_EQ(fakePrinter().images.size(), 2);
    // With failWith set, the next print shows error 482 in a message that has no title.
    fakePrinter().failWith = 482;
    ui::click(Input, "cmdPrint");
    EXPECT_EQ(messages(), QStringList{"Error: 482 Printer error"});
    EXPECT_TRUE(fakeMessages().shown[0].title.isEmpty());
}

TEST_F(FpcEntryWindow, HelpLeavesTheWindowEnabled)
{
    openTool();
    ui::choose(Input, "mnuHlp");
    EXPECT_TRUE(ui::isShown("frmhlpFPC1"));
    EXPECT_TRUE(ui::isEnabled(Input));
}

TEST_F(FpcEntryWindow, GoingBackShowsTheMainMenuAndTheNextOpeningIsEmpty)
{
    openTool();
    choose(0, 0);
    // Main is disabled before the exit, so the checks below show that the exit enables it again.
    forms::setEnabled(Main, false);
    ui::choose(Input, "mnuExit");
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(Input));
    EXPECT_TRUE(ui::isShown(Main));
    EXPECT_TRUE(ui::isEnabled(Main));

    openTool();
    // A fresh opening starts with no rows, even though row 1 was chosen before the exit.
    EXPECT_EQ(chart().rowCount, 0);
    // Closing through the window's close box also unloads the window and shows the main menu.
    ui::window(Input)->close();
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(Input));
    EXPECT_TRUE(ui::isShown(Main));
}

// Whole and readable with the two example rows typed.
TEST_F(FpcEntryWindow, IsWholeAndReadableWithTwoRows)
{
    openTool();
    typeTwoRows();
    expectWholeAndReadable();
}

namespace {

// Distances and times as users type them, money-like figures with cents from
// one to eight characters and whole numbers of up to eight digits, with a
// description of forty capitals: every box shows its text whole, on a light
// and a dark desktop.
class FpcEntryFigures : public FlowProcessWindows, public ::testing::WithParamInterface<const char *> {};

TEST_P(FpcEntryFigures, ShowWholeInTheirBoxes)
{
    // The same figure goes into both distance and time, and the time box must show exactly what
    // was typed.
    const QString figure = QString::fromLatin1(GetParam());
    openTool();
    type("txtDesc", 0, QStringLiteral("WELD THE BRACKET TO THE LOWER DOOR FRAME"));
    type("txtDist", 0, figure);
    type("txtTime", 0, figure);
    EXPECT_EQ(shown("txtTime", 0), figure);
    // boxesNotWhole names every box whose text is cut off, so the joined list must be empty.
    EXPECT_EQ(boxesNotWhole(ui::window(Input)).join("; ").toStdString(), "");
    expectWholeAndReadable();
}

// Figures from one to eight characters, with and without cents.
INSTANTIATE_TEST_SUITE_P(MoneyAndWholeNumbers, FpcEntryFigures,
                         ::testing::Values("7.25", "43.21", "123.45", "999.99", "1234.56", "12345.67", "1234",
                                           "12345678"));

}  // namespace
