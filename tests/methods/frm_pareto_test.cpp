// The Pareto window: opening and leaving it, typing items page by page,
// drawing the chart, New and Print.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "common/controls.h"
#include "common/core/number_text.h"
#include "frm_pareto_window.h"
#include "common/line_control.h"
#include "support/desktop_look.h"
#include "support/painted_text.h"
#include "support/whole_texts.h"

namespace {

using ParetoWindow = ParetoWindowTest;

TEST_F(ParetoWindow, OpensOnAnEmptyFirstPageWithTheMainMenuDisabledAndHidden)
{
    openTool();
    ASSERT_TRUE(ui::isShown(Pareto));
    EXPECT_FALSE(ui::isShown(Main));
    EXPECT_FALSE(ui::isEnabled(Main));
    EXPECT_EQ(ui::window(Pareto)->windowTitle(), "PARETO Chart");
    EXPECT_EQ(text("Text1"), "New");
    EXPECT_EQ(text("txtNoItem"), "10");
    EXPECT_EQ(text("Label11"), "(No More than 100)");
    // Only the first row accepts input at first; each following row opens as the row before it
    // gets a frequency.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(text(row("Label10", i)), numtext::strWhole(i + 1));
        EXPECT_EQ(text(row("Text2", i)), "");
        EXPECT_EQ(text(row("Text3", i)), "");
        EXPECT_EQ(enabled(row("Text2", i)), i == 0) << i;
        EXPECT_EQ(enabled(row("Text3", i)), i == 0) << i;
    }
    EXPECT_TRUE(visible("fraInData"));
    EXPECT_FALSE(visible("Frame1"));
    EXPECT_FALSE(enabled("cmdInput"));
    EXPECT_TRUE(visible("cmdDrawChart"));
    EXPECT_TRUE(enabled("cmdDrawChart"));
    EXPECT_FALSE(visible("cmdPrint"));
    EXPECT_FALSE(enabled("cmdPrev"));
    EXPECT_FALSE(enabled("cmdNext"));
    EXPECT_TRUE(itemEnabled("mnuSave"));
    EXPECT_TRUE(itemEnabled("mnuDraw"));
    EXPECT_FALSE(itemEnabled("mnuPrint"));
    const std::pair<const char *, const char *> items[] = {
        {"mnuNew", "&New"},
        {"mnuOpen", "&Open"},
        {"mnuSave", "&Save As"},
        {"mnuPrint", "&Print Graph"},
        {"mnuGoBack", "&Go Back to Main"},
        {"mnuDatIn", "Data &Input"},
        {"mnuDraw", "Draw Pareto &Chart"},
    };
    for (const auto &[name, caption] : items) EXPECT_EQ(ui::menuItem(Pareto, name)->text(), caption);
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

TEST_F(ParetoWindow, OpensWhereItsDesignPlacesIt)
{
    openTool();
    // The design places the window at 1035 by 1905 twips, converted here to pixels.
    EXPECT_EQ(ui::window(Pareto)->pos(), QPoint(twips(1035), twips(1905)));
}

TEST_F(ParetoWindow, EveryWayOutShowsAndEnablesTheMainMenu)
{
    // The window can be left in two ways, through the menu or by closing it; both must unload the
    // window and give the main window back.
    const std::function<void()> ways[] = {
        [] { ui::choose(Pareto, "mnuGoBack"); },
        [] { ui::window(Pareto)->close(); },
    };
    for (const auto &leave : ways) {
        openTool();
        type("Text2(0)", "5");
        leave();
        // Unloading and re-enabling the main window happen through queued events, which settle
        // lets run.
        ui::settle();
        EXPECT_FALSE(forms::isLoaded(Pareto));
        EXPECT_TRUE(ui::isShown(Main));
        EXPECT_TRUE(ui::isEnabled(Main));
    }
    // Opened again, nothing typed before survives.
    openTool();
    EXPECT_EQ(text("Text2(0)"), "");
}

TEST_F(ParetoWindow, RowsOpenOneAfterAnotherAsFrequenciesAreTyped)
{
    openTool();
    type("txtNoItem", "20");
    // Set directly to -1, the first frequency leaves the second row closed; typing 4 afterwards
    // opens it.
    box("Text2(0)")->setText("-1");
    EXPECT_FALSE(enabled("Text2(1)"));
    type("Text2(0)", "4");
    EXPECT_TRUE(enabled("Text2(1)"));
    EXPECT_TRUE(enabled("Text3(1)"));
    EXPECT_FALSE(enabled("Text2(2)"));
    type("Text2(1)", "x");  // no number counts as 0
    EXPECT_TRUE(enabled("Text2(2)"));
    for (int i = 2; i < 9; ++i) type(row("Text2", i), "1");
    EXPECT_TRUE(enabled("Text2(9)"));
    // The button is disabled by hand, so that enabling it can only come from typing the tenth
    // row's frequency.
    ui::control<QPushButton>(Pareto, "cmdNext")->setEnabled(false);
    type("Text2(9)", "2");
    EXPECT_TRUE(enabled("cmdNext"));
}

TEST_F(ParetoWindow, FiveItemsOnACountOfFiveAreChartedAndTheCountBecomesTen)
{
    openTool();
    type("txtNoItem", "5");
    // The items are sorted by falling frequency, and the two 9s keep their typed order. The total
    // is 26. Each cumulative value adds the rounded shares: 34.62 + 34.62 = 69.24, then + 19.23 =
    // 88.47, then + 7.69 = 96.16, and the last one shows 100.
    typeRows({{"5", "Scratch"}, {"9", "Dent"}, {"2", "Crack"}, {"9", "Stain"}, {"1", "Burr"}});
    click("cmdDrawChart");
    EXPECT_TRUE(fakeMessages().shown.isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(text("txtNoItem"), "10");
    EXPECT_TRUE(visible("Frame1"));
    EXPECT_FALSE(visible("fraInData"));
    EXPECT_TRUE(visible("cmdPrint"));
    EXPECT_FALSE(visible("cmdDrawChart"));
    EXPECT_TRUE(enabled("cmdInput"));
    EXPECT_TRUE(itemEnabled("mnuPrint"));
    EXPECT_FALSE(itemEnabled("mnuDraw"));
    EXPECT_TRUE(itemEnabled("mnuDatIn"));
    EXPECT_EQ(text("Label5"), "New");
    EXPECT_EQ(text("lblTitItem"), "TOP  5 Items ");
    const QStringList names = {" 1. Dent", " 2. Stain", " 3. Scratch", " 4. Crack", " 5. Burr"};
    const QStringList cums = {" 34.62", " 69.24", " 88.47", " 96.16", " 100"};
    // The chart has twenty rows. Only the first five (bars, cumulative marks, line segments) are
    // shown; the rest are hidden.
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(visible(row("lblResItem", i)), i < 5);
        EXPECT_EQ(visible(row("Shape1", i)), i < 5);
        EXPECT_EQ(visible(row("Shape2", i)), i < 5);
        EXPECT_EQ(visible(row("Line5", i)), i < 5);
        if (i >= 5) continue;
        EXPECT_EQ(text(row("lblResItem", i)), names[i]);
        EXPECT_EQ(text(row("lblResCum", i)), cums[i]);
        EXPECT_EQ(text(row("Label6", i)), numtext::strWhole(i + 1));
    }
}

TEST_F(ParetoWindow, TheChartIsPlacedWhereTheEngineSays)
{
    openTool();
    type("Text1", "Paint shop");
    typeRows({{"1", "A"}, {"1", "B"}, {"1", "C"}});
    ui::choose(Pareto, "mnuDraw");
    ASSERT_TRUE(visible("Frame1"));
    EXPECT_EQ(text("Label5"), "Paint shop");
    // Bars 1433 twips wide stand side by side from x 1320 on a baseline at y 3480. A full 100
    // percent is 3000 twips tall, so a third (33 percent) is 990 and two thirds are 1980.
    const int left[] = {1320, 2753, 4186};
    const int cumHeight[] = {990, 1980, 3000};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(control(row("Shape1", i))->geometry(),
                  twipsRect(left[i], 3480 - cumHeight[i], 1433, cumHeight[i]));
        EXPECT_EQ(control(row("Shape2", i))->geometry(), twipsRect(left[i], 2490, 1433, 990));
        EXPECT_EQ(control(row("Label6", i))->geometry(), twipsRect(left[i], 3520, 250, 255));
        auto *segment = ui::control<LineControl>(Pareto, row("Line5", i));
        ASSERT_NE(segment, nullptr);
        // Each red segment joins the previous cumulative top to this bar's cumulative top. The
        // first segment starts at the baseline corner, so the second runs from (2753, 2490) to
        // (4186, 1500).
        EXPECT_EQ(segment->x1(), i == 0 ? 1320 : left[i]);
        EXPECT_EQ(segment->y1(), i == 0 ? 3480 : 3480 - cumHeight[i - 1]);
        EXPECT_EQ(segment->x2(), left[i] + 1433);
        EXPECT_EQ(segment->y2(), 3480 - cumHeight[i]);
        EXPECT_EQ(segment->colour(), QColor(255, 0, 0));
    }
    EXPECT_EQ(text("lblResCum(2)"), " 100");
    // The third share shows 33.34, not 33.33, so that the cumulative total reaches 100.
    EXPECT_EQ(text("lblResInd(2)"), " 33.34");
}

// Twenty bars are narrower than their numbers' places: every other number
// stands on a second line below, so none covers its neighbour.
TEST_F(ParetoWindow, CrowdedItemNumbersAlternateBetweenTwoLines)
{
    for (const DesktopScheme &scheme : LightAndDarkSchemes) {
        SCOPED_TRACE(scheme.name);
        DesktopPalette desktop(scheme.palette());
        openTool();
        type("txtNoItem", "20");
        for (int page = 0; page < 2; ++page) {
            QList<std::pair<QString, QString>> rows;
            for (int i = 0; i < 10; ++i)
                rows << std::pair{QString::number(40 - 10 * page - i), QStringLiteral("Item %1").arg(i)};
            typeRows(rows);
            if (page == 0) click("cmdNext");
        }
        click("cmdDrawChart");
        ASSERT_TRUE(visible("Frame1"));
        const QImage chart = control("Frame1")->grab().toImage();
        const QRect belowBaseline(0, 232, control("Frame1")->width(), 40);  // down to the title
        // Each left is about 14 pixels from the next one, less than the 17-pixel label width. This
        // is why even-numbered items sit at y 235 and odd-numbered ones at y 252.
        const int lefts[] = {88,  102, 117, 131, 145, 160, 174, 188, 203, 214,
                             228, 242, 257, 271, 285, 300, 314, 328, 343, 357};
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE(i);
            auto *number = static_cast<QLabel *>(control(row("Label6", i)));
            EXPECT_EQ(number->text(), numtext::strWhole(i + 1));
            const QRect shown = number->geometry();
            EXPECT_EQ(shown, QRect(lefts[i], i % 2 == 0 ? 235 : 252, 17, 17));
            EXPECT_TRUE(belowBaseline.contains(shown));
            if (i > 0) {
                EXPECT_FALSE(shown.intersects(control(row("Label6", i - 1))->geometry()));
            }
            // Its dark figures on the chart's light face.
            int inked = 0;
            // A pixel counts as ink when its lightness is below 96; more than three ink pixels
            // show that the number is actually painted and visible.
            for (int y = shown.top(); y <= shown.bottom(); ++y)
                for (int x = shown.left(); x <= shown.right(); ++x)
                    inked += chart.pixelColor(x, y).lightness() < 96;
            EXPECT_GT(inked, 3);
        }
        // The window is unloaded before the next scheme, so that the next case opens a window
        // under the new palette.
        forms::unload(Pareto);
        ui::settle();
    }
}

// The axis values "100" and "50" stand as far from their ticks (the grid
// lines' ends left of the axis, at x 85 in the chart's frame): 3 pixels
// from their last digit's ink, on the light and the dark scheme.
TEST_F(ParetoWindow, AxisValuesStandAsFarFromTheirTicks)
{
    constexpr int TickLeft = 85;
    for (const DesktopScheme &scheme : LightAndDarkSchemes) {
        SCOPED_TRACE(scheme.name);
        DesktopPalette desktop(scheme.palette());
        openTool();
        typeRows({{"30", "Scrap"}, {"20", "Rework"}});
        click("cmdDrawChart");
        ASSERT_TRUE(visible("Frame1"));
        for (const auto &[name, value] : {std::pair{"Label3", "100"}, std::pair{"Label4", "50"}}) {
            SCOPED_TRACE(name);
            auto *label = static_cast<QLabel *>(control(QString::fromLatin1(name)));
            EXPECT_EQ(label->text(), value);
            // The last ink column is the label's left edge plus its contents' right edge, minus
            // the blank painted to the right of the text.
            const int inkRight = label->x() + label->contentsRect().right() - paintedTextGaps(label).right;
            // The columns strictly between the ink and the tick must number three.
            EXPECT_EQ(TickLeft - inkRight - 1, 3);
            // All of the text's columns are painted, so the value is not clipped.
            EXPECT_EQ(paintedTextColumns(label), wholeTextColumns(label));
        }
        forms::unload(Pareto);
        ui::settle();
    }
}

TEST_F(ParetoWindow, DataInputAfterDrawingShowsTheSortedItems)
{
    openTool();
    // A frequency of 2.5 with no name is typed between two named items, to check that it survives
    // the round trip.
    typeRows({{"1", "Low"}, {"2.5", ""}, {"3", "High"}});
    click("cmdDrawChart");
    click("cmdInput");
    EXPECT_TRUE(visible("fraInData"));
    EXPECT_FALSE(visible("cmdPrint"));
    EXPECT_TRUE(visible("cmdDrawChart"));
    EXPECT_FALSE(itemEnabled("mnuPrint"));
    // A frequency typed without a name stays on its row.
    const std::pair<QString, QString> rows[] = {{" 3", "High"}, {" 2.5", ""}, {" 1", "Low"}, {"", ""}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(text(row("Text2", i)), rows[i].first) << i;
        EXPECT_EQ(text(row("Text3", i)), rows[i].second) << i;
    }
    // The row after the last item is open for typing; the row after that stays closed.
    EXPECT_TRUE(enabled("Text2(3)"));
    EXPECT_FALSE(enabled("Text2(4)"));
    // Drawn again, the undescribed item keeps its frequency.
    click("cmdDrawChart");
    EXPECT_EQ(text("lblResItem(1)"), " 2. ");
    EXPECT_EQ(text("lblResInd(1)"), " 50");  // 3 + 2.5 rounds to a total of 6
}

TEST_F(ParetoWindow, PagesStoreWhatIsTypedAndShowItAgain)
{
    openTool();
    // A count of 25 spans three pages of ten rows.
    type("txtNoItem", "25");
    QList<std::pair<QString, QString>> first;
    for (int i = 1; i <= 10; ++i) first << std::pair{QString::number(i), QStringLiteral("Item %1").arg(i)};
    typeRows(first);
    click("cmdNext");
    EXPECT_EQ(text("Label10(0)"), " 11");
    EXPECT_EQ(text("Label10(9)"), " 20");
    EXPECT_EQ(text("Text2(0)"), "");
    EXPECT_TRUE(enabled("cmdPrev"));
    EXPECT_TRUE(enabled("cmdNext"));
    typeRows({{"40", "Eleven"}});
    click("cmdPrev");
    EXPECT_EQ(text("Label10(0)"), " 1");
    EXPECT_EQ(text("Text2(4)"), " 5");
    EXPECT_EQ(text("Text3(9)"), "Item 10");
    EXPECT_FALSE(enabled("cmdPrev"));
    click("cmdNext");
    EXPECT_EQ(text("Text2(0)"), " 40");
    EXPECT_EQ(text("Text3(0)"), "Eleven");
    // Storing page 2 stored its empty rows too.
    click("cmdNext");
    EXPECT_EQ(text("Label10(0)"), " 21");
    EXPECT_EQ(text("txtNoItem"), "25");
    EXPECT_FALSE(enabled("cmdNext"));
    click("cmdDrawChart");
    // As with 5 becoming 10 above, drawing raises the count of 25 to 30.
    EXPECT_EQ(text("txtNoItem"), "30");
    // The chart has eleven items: the ten from page one plus "Eleven". Eleven's frequency of 40
    // puts it first.
    EXPECT_EQ(text("lblTitItem"), "TOP  11 Items ");
    EXPECT_EQ(text("lblResItem(0)"), " 1. Eleven");
}

TEST_F(ParetoWindow, NewForgetsTheItemsAndTheTitleButKeepsTheCount)
{
    openTool();
    type("Text1", "Old");
    type("txtNoItem", "15");
    typeRows({{"5", "a"}, {"6", "b"}});
    click("cmdDrawChart");
    ui::choose(Pareto, "mnuNew");
    EXPECT_EQ(text("Text1"), "New");
    EXPECT_EQ(text("txtNoItem"), "15");
    EXPECT_TRUE(visible("fraInData"));
    EXPECT_FALSE(visible("Frame1"));
    EXPECT_FALSE(visible("lblResItem(0)"));
    EXPECT_EQ(text("Text2(0)"), "");
    EXPECT_FALSE(enabled("Text2(1)"));
    fakeMessages().shown.clear();
    // Drawing right after New is refused as a zero total, which shows that the old items are gone
    // and not just hidden.
    click("cmdDrawChart");
    expectMessage("Total number of frequency should be greater than ZERO!!!", MsgIcon::Question);
}

TEST_F(ParetoWindow, PrintSendsTheWindowWithAWhiteChart)
{
    openTool();
    typeRows({{"3", "a"}, {"1", "b"}});
    click("cmdDrawChart");
    auto *frame = ui::control<QFrame>(Pareto, "Frame1");
    // The chart's classic button face, whatever the desktop's scheme.
    const QColor face(240, 240, 240);
    EXPECT_EQ(frame->palette().color(QPalette::Window), face);
    click("cmdPrint");
    // Exactly one image reaches the printer per print.
    ASSERT_EQ(fakePrinter().images.size(), 1);
    const QImage &image = fakePrinter().images[0];
    // An empty spot of the chart frame, below the table.
    const QPoint spot = frame->mapTo(ui::window(Pareto), QPoint(twips(9000), twips(4550)));
    // The printed image has a white chart at an empty spot, while the on-screen face is the same
    // before and after printing.
    EXPECT_EQ(image.pixelColor(spot), QColor(Qt::white));
    EXPECT_EQ(frame->palette().color(QPalette::Window), face);
    EXPECT_TRUE(fakeMessages().shown.isEmpty());

    // The fake printer is made to fail with code 482. The error is then reported with that code,
    // with no icon and an empty title, and the on-screen face is still restored.
    fakePrinter().failWith = 482;
    ui::choose(Pareto, "mnuPrint");
    expectMessage("Error:482 Printer error", MsgIcon::None, QString());
    EXPECT_EQ(frame->palette().color(QPalette::Window), face);
}

}  // namespace

// Whole, clear and readable on both faces with what users type: the three
// items of the worked example, then titles and item names from short to the
// longest a box takes, in capitals too, with frequencies of one to five
// digits (a larger total is refused). The title wraps under the chart, up
// to the item table; a name with no room in its row ends in "…", the whole
// row its tool tip.
TEST_F(ParetoWindow, IsWholeClearAndReadableWithWhatUsersType)
{
    struct Case {
        const char *what;
        QString title;
        QList<std::pair<QString, QString>> rows;
    };
    // The cases grow from the worked example to a 64-character title and names longer than their
    // rows. The frequencies run from one to five digits.
    const Case cases[] = {
        {"the worked example", "New", {{"1", "Scratches"}, {"1", "Dents"}, {"1", "Cracks"}}},
        {"a title of 40 characters, names of 32",
         "Assembly line rejects second shift March",
         {{"12345", "Misaligned bracket on rear panel"},
          {"1234", "Loose screw"},
          {"123", "Burr"},
          {"12", "Scratched paint on the front cover"},
          {"1", "Dent"}}},
        {"capitals of 40 and more",
         "ASSEMBLY LINE REJECTS SECOND SHIFT MARCH",
         {{"7", "MISALIGNED BRACKET ON REAR PANEL OF UNIT 4"},
          {"7", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}}},
        {"a title of 64 characters",
         "Rejects of assembly line two on the second shift in March, by kind",
         {{"3", "Misaligned bracket"}, {"2", "Scratched paint on the front cover"}}},
    };
    openTool();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ui::choose(Pareto, "mnuNew");
        type("Text1", c.title);
        // The count is set to exactly the number of rows, so that drawing needs no second page.
        type("txtNoItem", QString::number(c.rows.size()));
        typeRows(c.rows);
        // The input page is checked first, and then the drawn chart, each for text that is whole
        // and readable.
        expectWholeAndReadable();
        click("cmdDrawChart");
        ASSERT_TRUE(visible("Frame1")) << messages().join(" | ").toStdString();
        expectWholeAndReadable();
        EXPECT_EQ(boxesNotWhole(ui::window(Pareto)), QStringList());
        EXPECT_EQ(text("Label5"), c.title);
        // The rows are typed in the order of their frequencies.
        for (int i = 0; i < c.rows.size(); ++i)
            expectWholeOrElided(ui::control<QLabel>(Pareto, row("lblResItem", i)),
                                QStringLiteral(" %1. %2").arg(i + 1).arg(c.rows[i].second));
    }
}

// Frequencies of eight characters show whole in their boxes, start and
// end, in their own font, read from each box as painted after typing and
// after Home: the boxes widen into the room before the descriptions.
TEST_F(ParetoWindow, FrequenciesOfEightCharactersShowWhole)
{
    // Each value has eight characters, with or without a decimal point, typed next to a long
    // description that competes for the row's width.
    const char *const frequencies[] = {"12345.67", "99999.99", "123456.7", "876543.2"};
    openTool();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(frequencies[i]);
        type(row("Text2", i), frequencies[i]);
        type(row("Text3", i), QStringLiteral("INSPECT BORE DIAMETER WITH PLUG GAUGE XY"));
        QLineEdit *frequency = box(row("Text2", i));
        ASSERT_EQ(frequency->text(), frequencies[i]);
        // The frequency boxes keep their own 11-pixel font and do not shrink the text to make it
        // fit.
        EXPECT_EQ(QFontInfo(frequency->font()).pixelSize(), 11);
        frequency->setFocus();
        // The cursor moves to the end without selecting, so the box shows the text's tail as it
        // would right after typing.
        frequency->end(false);
        // The painted text may be at most 2 pixels narrower than the full string, or part of the
        // text is scrolled out of view.
        EXPECT_GE(paintedTextWidth(frequency), letterWidth(frequency) - 2) << "typed";
        QTest::keyClick(frequency, Qt::Key_Home);
        EXPECT_GE(paintedTextWidth(frequency), letterWidth(frequency) - 2) << "after Home";
    }
    EXPECT_EQ(boxesNotWhole(ui::window(Pareto), BoxTexts::Numbers), QStringList());
    expectWholeAndReadable();
}

// A title of 40 capitals under the chart reads: on its line in its own face
// where the room under the chart holds it, else a step or two smaller in
// that room, never below the legibility floor, whole.
TEST_F(ParetoWindow, TitlesOfFortyCapitalsShowWholeInAFaceThatReads)
{
    struct Case {
        const char *title;
        int fontPixels;
    };
    // Ordinary capitals and a row of M's fit in the 16-pixel face. Forty W's are wider and drop to
    // 10 pixels.
    const Case cases[] = {
        {"INSPECT BORE DIAMETER WITH PLUG GAUGE XY", 16},
        {"MMMMMMMMMMMMMMMMMMMM MMMMMMMMMMMMMMMMMMM", 16},
        {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 10},
    };
    openTool();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        ui::choose(Pareto, "mnuNew");
        type("Text1", c.title);
        type("txtNoItem", "3");
        typeRows({{"12", "Scratches"}, {"3", "Dents"}, {"1", "Cracks"}});
        click("cmdDrawChart");
        ASSERT_TRUE(visible("Frame1")) << messages().join(" | ").toStdString();
        auto *title = ui::control<QLabel>(Pareto, "Label5");
        EXPECT_EQ(QFontInfo(title->font()).pixelSize(), c.fontPixels);
        expectWholeOrElided(title, c.title);
        // The label keeps the full title as its text, whatever size it is drawn at.
        EXPECT_EQ(title->text().toStdString(), c.title);
        expectWholeAndReadable();
    }
}
