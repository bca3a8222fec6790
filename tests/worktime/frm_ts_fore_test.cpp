// The foreign-element table: the load that sorts and fills the rows, the
// time from two readings, OK, Cancel, the close box and Print, and the way
// back to the grid from either opener.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "observation_grid_window.h"
#include "worktime/frm_ts_fore.h"
#include "support/fit_check.h"
#include "support/legibility.h"
#include "support/whole_texts.h"

namespace {

// Builds on the grid fixture, so the grid window, the study record and the fakes are at hand for
// the table.
class ForeignElementWindow : public ObservationGridWindow {
protected:
    // Marks the cells as the grid does, in the order given, with their
    // descriptions.
    static void entries(const std::vector<std::tuple<int, int, QString>> &cells)
    {
        // Entry k, counted from 1, stores its cell and description, and the cell's CellForeign
        // holds k back; each listed cell gets an observed time of 30.
        TimeStudyRecord &r = rec();
        setStudy(6, 18);
        r.ObsEntered = true;
        // The count is reset so every call numbers its entries from 1.
        r.NumForeign = 0;
        for (const auto &[e, c, description] : cells) {
            const int k = ++r.NumForeign;
            r.ForeignElement[k] = static_cast<qint16>(e);
            r.ForeignCycle[k] = static_cast<qint16>(c);
            r.ForeignDesc[k] = description;
            r.CellForeign[e][c] = static_cast<qint16>(k);
            r.CellOT[e][c] = 30;
        }
    }
    static frmTSFore *showTable()
    {
        forms::show(Table);
        return table();
    }
    static frmTSFore *table() { return forms::find<frmTSFore>(Table); }
    static QString cell(const QString &array, int row)
    {
        return ui::text(Table, QStringLiteral("%1(%2)").arg(array).arg(row));
    }
    static QLineEdit *rowBox(const QString &array, int row)
    {
        return ui::control<QLineEdit>(Table, QStringLiteral("%1(%2)").arg(array).arg(row));
    }
    static void typeRow(const QString &array, int row, const QString &text)
    {
        ui::typeInto(rowBox(array, row), text);
    }
    // A row's seven columns: element, cycle, entry number, W1, W2, time and description.
    static QStringList row(int r)
    {
        return {cell("LblOENo", r), cell("LblOCNo", r), cell("LblForNo", r), cell("Text1", r),
                cell("Text2", r),   cell("Text3", r),   cell("Text4", r)};
    }
};

TEST_F(ForeignElementWindow, WindowCarriesItsCaptionHeadingsAndButtons)
{
    entries({{1, 1, "x"}});
    frmTSFore *t = showTable();
    EXPECT_EQ(t->windowTitle(), "  TIME STUDY [Foreign Element]");
    // The table offers neither a minimise nor a maximise button.
    EXPECT_FALSE(t->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(t->windowFlags() & Qt::WindowMaximizeButtonHint);
    const std::pair<QString, QString> captions[] = {
        {"Label4", "Element Number"}, {"Label1", "Cycle Number"}, {"Label2", "Number"},
        {"LblForW1", "W1"},           {"LblForW2", "W2"},         {"LblForOT", "OT"},
        {"Label3", "Description"},    {"Label5", "OBSERVATION"},  {"Label6", "FOREIGN ELEMENT"},
        {"Command1", "OK"},           {"cmdCancel", "Cancel"},    {"cmdPrint", "Print"},
    };
    for (const auto &[name, caption] : captions)
        EXPECT_EQ(ui::text(Table, name), caption) << name.toStdString();
    auto *element = ui::control<QLabel>(Table, "LblOENo(0)");
    // The element and cycle labels are pure green on every row, centred and framed.
    EXPECT_EQ(element->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(ui::control<QLabel>(Table, "LblOCNo(6)")->palette().color(QPalette::WindowText),
              QColor(0, 255, 0));
    EXPECT_TRUE(element->alignment() & Qt::AlignHCenter);
    EXPECT_NE(element->frameShape(), QFrame::NoFrame);
}

TEST_F(ForeignElementWindow, EntriesAreListedSortedAndTheCellsRenumbered)
{
    // Given out of order, the entries sort by element and then by cycle: (1, 2), (1, 5), (3, 2).
    entries({{3, 2, "phone"}, {1, 5, "talk"}, {1, 2, "drop"}});
    showTable();
    EXPECT_EQ(row(0), QStringList({"1", "2", "1", "0", "", "0", "drop"}));
    EXPECT_EQ(row(1), QStringList({"1", "5", "2", "0", "", "0", "talk"}));
    EXPECT_EQ(row(2), QStringList({"3", "2", "3", "0", "", "0", "phone"}));
    const TimeStudyRecord &r = rec();
    // The cells are renumbered to match the sorted order, and each description moves with its
    // entry.
    EXPECT_EQ(r.CellForeign[1][2], 1);
    EXPECT_EQ(r.CellForeign[1][5], 2);
    EXPECT_EQ(r.CellForeign[3][2], 3);
    EXPECT_EQ(r.ForeignDesc[3], "phone");
    // Rows without an entry stay empty and disabled.
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(rowBox("Text4", k)->isEnabled());
    for (int k = 3; k < 7; ++k) {
        EXPECT_EQ(row(k), QStringList({"", "", "", "", "", "", ""})) << k;
        for (const QString array : {"Text1", "Text2", "Text3", "Text4"})
            EXPECT_FALSE(rowBox(array, k)->isEnabled());
    }
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

TEST_F(ForeignElementWindow, FourEntriesInOrderKeepTheirNumbers)
{
    // Already sorted, the four entries keep the numbers 1 to 4 and their descriptions.
    entries({{1, 3, "a"}, {2, 1, "b"}, {2, 7, "c"}, {6, 1, "d"}});
    showTable();
    const QStringList descriptions = {"a", "b", "c", "d"};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(cell("LblForNo", k - 1), QString::number(k));
        EXPECT_EQ(cell("Text4", k - 1), descriptions[k - 1]);
        EXPECT_EQ(rec().ForeignDesc[k], descriptions[k - 1]);
    }
}

TEST_F(ForeignElementWindow, StoredReadingsAndTimeAreShown)
{
    entries({{1, 1, "stored time"}, {1, 2, "from readings"}, {1, 3, "W2 below W1"}, {1, 4, "negative W1"}});
    TimeStudyRecord &r = rec();
    // W1, W2 and the stored time per entry. A stored 25 wins over the cell's 30. With no stored
    // time, 130 - 100 gives 30. A W2 of 120 below a W1 of 150 gives 0 rather than -30.
    const std::array<qint16, 3> stored[] = {{100, 130, 25}, {100, 130, 0}, {150, 120, 0}, {-10, 0, 0}};
    for (int k = 1; k <= 4; ++k) {
        r.ForeignW1[k] = stored[k - 1][0];
        r.ForeignW2[k] = stored[k - 1][1];
        r.ForeignOT[k] = stored[k - 1][2];
    }
    showTable();
    EXPECT_EQ(cell("Text1", 0), "100");
    EXPECT_EQ(cell("Text2", 0), "130");
    EXPECT_EQ(cell("Text3", 0), "25");  // the stored time, not 30
    EXPECT_EQ(cell("Text3", 1), "30");
    EXPECT_EQ(cell("Text3", 2), "0");
    // A W1 below 0 is not shown and no reading changes: the time box stays empty.
    EXPECT_EQ(cell("Text1", 3), "");
    EXPECT_EQ(cell("Text2", 3), "");
    EXPECT_EQ(cell("Text3", 3), "");
}

TEST_F(ForeignElementWindow, TimeFollowsTheReadingsAsTheyAreTyped)
{
    entries({{2, 2, ""}});
    showTable();
    // The time is W2 minus W1, or 0 when W2 is smaller: 150 - 120 = 30, 120 - 150 gives 0, and 20
    // - 12.5 = 7.5.
    const std::tuple<QString, QString, QString> cases[] = {
        {"120", "150", "30"}, {"150", "120", "0"}, {"12.5", "20", "7.5"}};
    for (const auto &[w1, w2, time] : cases) {
        typeRow("Text1", 0, w1);
        typeRow("Text2", 0, w2);
        EXPECT_EQ(cell("Text3", 0), time) << w1.toStdString() << " " << w2.toStdString();
    }
    // The time can be typed over; a later reading overwrites it.
    typeRow("Text3", 0, "9");
    EXPECT_EQ(cell("Text3", 0), "9");
    // The new W1 recomputes the time over the typed 9: 20 - 10 = 10.
    typeRow("Text1", 0, "10");
    EXPECT_EQ(cell("Text3", 0), "10");

    typeRow("Text1", 0, "12.5");
    typeRow("Text4", 0, "Talk with supervisor");
    // OK stores the row with its numbers made whole: 12.5 goes to 12 and 7.5 to 8, each exact half
    // going to the even neighbour. It then closes the table and hands back to the grid.
    ui::click(Table, "Command1");
    const TimeStudyRecord &r = rec();
    EXPECT_EQ(r.ForeignW1[1], 12);
    EXPECT_EQ(r.ForeignW2[1], 20);
    EXPECT_EQ(r.ForeignOT[1], 8);  // 7.5 to the even neighbour
    EXPECT_EQ(r.ForeignDesc[1], "Talk with supervisor");
    EXPECT_FALSE(forms::isLoaded(Table));
    EXPECT_TRUE(ui::isShown(Grid));
    EXPECT_TRUE(ui::isEnabled(Grid));
}

// Readings with decimals give a time with the readings' decimals, as the
// user works it out on paper, shown whole in its box.
TEST_F(ForeignElementWindow, TimeFromDecimalReadingsShowsTheReadingsDecimals)
{
    entries({{2, 2, ""}});
    showTable();
    // 99999.99 - 98765.43 = 1234.56, 1234.56 - 1234.55 = 0.01 and 100.3 - 100.1 = 0.2, each with
    // the decimals of its readings.
    const std::tuple<QString, QString, QString> cases[] = {
        {"98765.43", "99999.99", "1234.56"}, {"1234.55", "1234.56", "0.01"}, {"100.1", "100.3", "0.2"}};
    for (const auto &[w1, w2, time] : cases) {
        SCOPED_TRACE(w1.toStdString() + " " + w2.toStdString());
        typeRow("Text1", 0, w1);
        typeRow("Text2", 0, w2);
        EXPECT_EQ(cell("Text3", 0), time);
        // The cursor goes to the start so the box is seen from its first character when checked.
        rowBox("Text3", 0)->setCursorPosition(0);
        EXPECT_EQ(boxesNotWhole(table(), BoxTexts::Numbers), QStringList());
    }
}

TEST_F(ForeignElementWindow, OkStopsAtTheFirstRowWithoutATime)
{
    // Entry 3 has a stored time of 44 before the table opens.
    entries({{1, 1, "one"}, {1, 2, "two"}, {1, 3, "three"}});
    TimeStudyRecord &r = rec();
    r.ForeignOT[3] = 44;
    showTable();
    typeRow("Text1", 0, "100");
    typeRow("Text2", 0, "112");
    typeRow("Text4", 0, "first");
    // Row 1 has no readings, so its time shows 0, and OK stops at that row.
    typeRow("Text4", 1, "second");  // its time shows 0
    typeRow("Text1", 2, "200");
    typeRow("Text3", 2, "5");
    typeRow("Text4", 2, "third");
    ASSERT_EQ(cell("Text3", 1), "0");
    // OK stores row 0 (112 - 100 = 12) and nothing from row 1 on. Row 1's description and row 2's
    // readings, time and description stay as they were, yet the table still closes without a
    // message.
    ui::click(Table, "Command1");
    EXPECT_EQ(r.ForeignOT[1], 12);
    EXPECT_EQ(r.ForeignDesc[1], "first");
    EXPECT_EQ(r.ForeignDesc[2], "two");
    EXPECT_EQ(r.ForeignOT[3], 44);
    EXPECT_EQ(r.ForeignW1[3], 0);
    EXPECT_EQ(r.ForeignDesc[3], "three");
    EXPECT_FALSE(forms::isLoaded(Table));
    EXPECT_TRUE(ui::isShown(Grid));
    EXPECT_TRUE(ui::isEnabled(Grid));
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

TEST_F(ForeignElementWindow, OkRefusesNumbersBeyondSixteenBits)
{
    entries({{1, 1, "one"}, {1, 2, "two"}});
    showTable();
    // Row 0 is valid, but row 1's 40000 does not fit 16 bits, and OK refuses before storing any
    // row.
    typeRow("Text1", 0, "0");
    typeRow("Text2", 0, "10");
    typeRow("Text3", 1, "40000");
    ui::click(Table, "Command1");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].title, "Error");
    EXPECT_TRUE(ui::isShown(Table));
    EXPECT_EQ(rec().ForeignOT[1], 0);  // nothing stored
    EXPECT_FALSE(forms::isLoaded(Grid));
}

TEST_F(ForeignElementWindow, CancelAndTheCloseBoxStoreNothingButKeepTheOrder)
{
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox);
        // Loading sorts the entries, so talk at (1, 5) becomes entry 1 and phone at (3, 2) entry
        // 2.
        entries({{3, 2, "phone"}, {1, 5, "talk"}});
        showTable();
        typeRow("Text1", 0, "100");
        typeRow("Text2", 0, "130");
        typeRow("Text4", 0, "changed");
        if (byCloseBox)
            table()->close();
        else
            ui::click(Table, "cmdCancel");
        EXPECT_FALSE(forms::isLoaded(Table));
        const TimeStudyRecord &r = rec();
        // The typed row is dropped, but the sorted numbering from the load stays in the record and
        // in the cells.
        EXPECT_EQ(r.ForeignElement[1], 1);
        EXPECT_EQ(r.ForeignDesc[1], "talk");
        EXPECT_EQ(r.ForeignOT[1], 0);
        EXPECT_EQ(r.CellForeign[1][5], 1);
        EXPECT_EQ(r.CellForeign[3][2], 2);
        EXPECT_TRUE(ui::isShown(Grid));
        EXPECT_TRUE(ui::isEnabled(Grid));
        // The grid is unloaded so the next round starts from the table alone.
        forms::unload(Grid);
        ui::settle();
        // entries() never clears cells it is not given, so these two are zeroed before the next
        // round marks them again.
        rec().CellForeign[1][5] = rec().CellForeign[3][2] = 0;
    }
}

TEST_F(ForeignElementWindow, WithoutEntriesTheTableSaysSoAndStaysEmpty)
{
    setStudy(2, 2);
    rec().NumForeign = 0;
    showTable();
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "Error: There is no Foreign Element!!!");
    EXPECT_EQ(fakeMessages().shown[0].title, "Error");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(fakeMessages().shown[0].buttons, MsgButtons::Ok);
    // After the message the table still opens, with every row disabled and unnumbered.
    EXPECT_TRUE(ui::isShown(Table));
    for (int k = 0; k < 7; ++k) EXPECT_FALSE(rowBox("Text1", k)->isEnabled());
    EXPECT_EQ(cell("LblForNo", 0), "");
}

TEST_F(ForeignElementWindow, DamagedEntriesFromAFileAreShownWithoutTouchingOtherCells)
{
    // The fake file dialog answers the Open item with this file.
    fakeFiles().names.enqueue(QStringLiteral(KV_TEST_DATA "/obs/damaged_numbers.tsd"));
    choose("mnuFileItem(2)");
    ASSERT_TRUE(rec().DataLoaded);
    choose("mnuFE");
    ASSERT_TRUE(ui::isShown(Table));
    // Entry 2 (cell 1, 1) sorts before entry 1 (element 99).
    EXPECT_EQ(row(0), QStringList({"1", "1", "1", "0", "", "6", "cell 1 1"}));
    // Element 99 and cycle -4 are shown just as stored.
    EXPECT_EQ(row(1), QStringList({"99", "-4", "2", "0", "", "5", "no such cell"}));
    const TimeStudyRecord &r = rec();
    EXPECT_EQ(r.CellForeign[1][1], 1);
    // Only the listed cell (1, 1) is renumbered; the other cells keep their values, 9 and -3.
    EXPECT_EQ(r.CellForeign[1][2], 9);
    EXPECT_EQ(r.CellForeign[2][1], -3);
    ui::click(Table, "Command1");
    // OK stores both times as read, and the entry that names no real cell keeps its description.
    EXPECT_EQ(r.ForeignOT[1], 6);
    EXPECT_EQ(r.ForeignOT[2], 5);
    EXPECT_EQ(r.ForeignDesc[2], "no such cell");
    EXPECT_TRUE(ui::isShown(Grid));
}

TEST_F(ForeignElementWindow, OpenedFromTheTimeStudyWindowItReturnsToTheGrid)
{
    entries({{1, 1, "phone"}});
    choose("mnuFE");
    ASSERT_TRUE(ui::isShown(Table));
    // Opening from the study window disables it. OK leaves it disabled behind the grid, and only
    // the grid's way back enables it again.
    EXPECT_FALSE(ui::isEnabled("frmTimeStudy"));
    typeRow("Text3", 0, "15");
    ui::click(Table, "Command1");
    EXPECT_EQ(rec().ForeignOT[1], 15);
    EXPECT_TRUE(ui::isShown(Grid));
    EXPECT_FALSE(ui::isEnabled("frmTimeStudy"));
    ui::choose(Grid, "mnuGoBack");
    EXPECT_TRUE(ui::isEnabled("frmTimeStudy"));
}

TEST_F(ForeignElementWindow, FromTheGridAndBack)
{
    setStudy(2, 3, 0, 1);  // continuous timing, which takes foreign times off
    rec().ObsEntered = true;
    showGrid();
    typeCell("txtOT", 2, 3, "40");
    typeCell("txtOT", 1, 2, "30");
    markCell(2, 3, 1);
    markCell(1, 2, 1);
    // The grid's menu item unloads the grid and opens the table, and the study window is enabled
    // in between.
    ui::choose(Grid, "mnuForEle");
    EXPECT_FALSE(forms::isLoaded(Grid));
    EXPECT_TRUE(ui::isEnabled("frmTimeStudy"));
    ASSERT_TRUE(ui::isShown(Table));
    // Sorted, cell (1, 2) is row 0 and cell (2, 3) is row 1.
    EXPECT_EQ(cell("LblOENo", 0), "1");
    EXPECT_EQ(cell("LblOENo", 1), "2");
    typeRow("Text3", 0, "4");
    typeRow("Text1", 1, "300");
    typeRow("Text2", 1, "310");
    ui::click(Table, "Command1");
    ASSERT_TRUE(ui::isShown(Grid));
    const TimeStudyRecord &r = rec();
    // After sorting, cell (2, 3) points to entry 2.
    EXPECT_EQ(r.CellForeign[2][3], 2);
    EXPECT_EQ(r.ForeignOT[1], 4);
    // Row 1's time comes from its readings: 310 - 300 = 10.
    EXPECT_EQ(r.ForeignOT[2], 10);
    EXPECT_EQ(otColour(2, 3), QColor(128, 255, 255));

    // Unmarking in the grid gives the stored time back to the cell.
    markCell(2, 3, 1);
    // 50 is the cell's typed 40 plus the 10 stored for its entry, and the entry count drops from 2
    // to 1.
    EXPECT_EQ(r.CellOT[2][3], 50);
    EXPECT_EQ(r.NumForeign, 1);
}

TEST_F(ForeignElementWindow, PrintSendsTheWindowImage)
{
    entries({{1, 1, ""}});
    frmTSFore *t = showTable();
    ui::click(Table, "cmdPrint");
    ASSERT_EQ(fakePrinter().images.size(), 1);
    EXPECT_EQ(fakePrinter().images[0].size(), t->centralWidget()->size());
    // A failing print shows the code's message and keeps the table open.
    fakePrinter().failWith = 482;
    ui::click(Table, "cmdPrint");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "Error:482 Printer error");
    EXPECT_TRUE(ui::isShown(Table));
}

// Readings as users type them, from one to eight digits, and a description
// of forty capitals: every box shows its text whole, on a light and a dark
// desktop.
class ForeignElementReadings : public ForeignElementWindow,
                               public ::testing::WithParamInterface<const char *> {};

TEST_P(ForeignElementReadings, ShowWholeInTheirBoxes)
{
    // The same reading goes into W1, W2 and the time box. Typing the time last keeps the reading
    // there instead of W2 - W1 = 0.
    const QString reading = QString::fromLatin1(GetParam());
    entries({{1, 1, ""}});
    frmTSFore *t = showTable();
    typeRow("Text1", 0, reading);
    typeRow("Text2", 0, reading);
    typeRow("Text3", 0, reading);
    typeRow("Text4", 0, QStringLiteral("WAIT FOR THE CRANE TO BRING THE NEXT COIL"));
    EXPECT_EQ(cell("Text3", 0), reading);
    EXPECT_EQ(boxesNotWhole(t).join("; ").toStdString(), "");
    expectFits(t);
    expectLegibleOnLightAndDark(t);
}

// One digit, then four to eight digits: reading widths from the shortest up to the longest the
// boxes must show.
INSTANTIATE_TEST_SUITE_P(OneToEightDigits, ForeignElementReadings,
                         ::testing::Values("7", "1234", "12345", "123456", "1234567", "12345678"));

}  // namespace
