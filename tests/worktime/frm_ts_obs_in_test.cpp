// The observation grid: its load, typing, leaving observed times and watch
// readings, the current-cell check, the marks, and the ways out.
#include <gtest/gtest.h>

#include <QLabel>

#include "observation_grid_window.h"
#include "support/fit_check.h"
#include "support/legibility.h"
#include "support/pdf_printout.h"
#include "support/printed_paper.h"
#include "support/whole_texts.h"
#include "study_files.h"
#include "worktime/core/observation_grid.h"

namespace {

// Drives the time-study observation grid through its fixture: each test sizes a study of elements
// and cycles on the shared record, shows the grid, types into or leaves the R, W, OT and NT boxes
// of a cell, and checks both the record and what each box shows. Typing stores a rounded 16-bit
// value at once. Leaving an OT box computes the normal time, and in continuous timing leaving a W
// or OT box derives the other from the previous watch reading. The Cell Option menu checks the
// focused cell before offering the foreign-element and outlier marks, which colour the OT box with
// the constants below. The menu items and the close box that leave the grid store the remarks, set
// the entered flag and hand control back to the time-study window.
const QColor White(255, 255, 255);
// Grey marks disabled boxes and every box outside the study's elements and cycles; White marks the
// boxes inside the study that show or take values.
const QColor Grey(192, 192, 192);
// Colour of an OT box whose cell has only a foreign-element mark, matching the legend swatch
// Shape2(0).
const QColor ForeignCyan(128, 255, 255);
// OT box of an outlier-only cell, legend swatch Shape2(1).
const QColor OutlierYellow(255, 255, 0);
// OT box of a cell with both marks, legend swatch Shape2(2).
const QColor Red(255, 0, 0);

using ObservationGrid = ObservationGridWindow;

// ---- The window and its load ----------------------------------------------

TEST_F(ObservationGrid, WindowCarriesItsCaptionLabelsMenusAndTabOrder)
{
    // Three elements and four cycles, but the grid still holds six element columns and eighteen
    // cycle rows of boxes, as LblEleDes(5) and LblCycle(17) show.
    setStudy(3, 4);
    frmTSObsIn *g = showGrid();
    EXPECT_EQ(g->windowTitle(), "Time Study Observation Entry Form");
    // The window can be neither minimised nor maximised.
    EXPECT_FALSE(g->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(g->windowFlags() & Qt::WindowMaximizeButtonHint);
    const std::pair<QString, QString> labels[] = {
        {"lblLabels(0)", "Study Number"},
        {"LblRemarks", "Remarks"},
        {"Label1(0)", " Note: Time Unit 1/100 min. (NT 1/1000 min)"},
        {"Label1(1)", "Rating is Percentage"},
        {"Label1(2)", " LEGEND"},
        {"Label2(0)", "FOREIGN Element"},
        {"Label2(1)", "OUTLIER"},
        {"Label2(2)", "FOREIGN & OUTLIER"},
        {"LblCycleT(0)", "Cycle"},
        {"LblCycleT(6)", "  R    W     OT  NT"},
        {"LblCycle(0)", "1"},
        {"LblCycle(17)", "18"},
        {"LblEleDes(5)", "Element 6"},
    };
    // Control arrays are found as "name(index)" with 0-based indexes, so LblCycle(17) is the
    // eighteenth cycle and carries "18".
    for (const auto &[name, caption] : labels) EXPECT_EQ(ui::text(Grid, name), caption) << name.toStdString();
    const std::pair<QString, QColor> swatches[] = {
        {"Shape2(0)", ForeignCyan}, {"Shape2(1)", OutlierYellow}, {"Shape2(2)", Red}};
    // Each legend swatch paints its window role in the colour its OT boxes take.
    for (const auto &[name, colour] : swatches)
        EXPECT_EQ(ui::control(Grid, name)->palette().color(QPalette::Window), colour) << name.toStdString();

    const std::pair<QString, QString> items[] = {
        {"mnuSum", "&Summary"},
        {"mnuForEle", "&Foreign Element"},
        {"mnuPrint", "&Print"},
        {"mnuGoBack", "&Go Back to Time Study Main"},
        {"mnuCellEle(1)", "&Foreign Element"},
        {"mnuCellEle(2)", "&Outlier (not including in analysis)"},
        {"mnuHlp", "&Help"},
    };
    // Menu captions keep their "&" accelerators.
    for (const auto &[name, caption] : items) EXPECT_EQ(ui::menuItem(Grid, name)->text(), caption);
    EXPECT_TRUE(ui::menuItem(Grid, "mnuBar(1)")->isSeparator());
    EXPECT_TRUE(ui::menuItem(Grid, "mnuBar2(2)")->isSeparator());
    EXPECT_EQ(g->mnuFile->title(), "&Window");
    EXPECT_EQ(g->mnuCell->title(), "&Cell Option");
    // Neither mark item starts checked; only a cell check sets them.
    EXPECT_FALSE(itemChecked(1));
    EXPECT_FALSE(itemChecked(2));

    // Element 3, cycle 12: box 312 in all four arrays, tab positions 302..305.
    const QString arrays[] = {"txtRat", "txtWork", "txtOT", "txtNT"};
    // Element 3, cycle 12 is index 312 in every array; the four boxes of one cell take consecutive
    // tab positions in R, W, OT, NT order.
    for (int k = 0; k < 4; ++k) {
        QLineEdit *b = box(arrays[k], 3, 12);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->property("TabIndex").toInt(), 302 + k);
    }
    // The remarks box sits ahead of every grid box in the tab order.
    EXPECT_EQ(ui::control(Grid, "txtRemarks")->property("TabIndex").toInt(), 2);
    // The focus chain runs cycle by cycle, element by element, R W OT NT.
    EXPECT_EQ(box("txtNT", 6, 3)->nextInFocusChain(), box("txtRat", 1, 4));
    EXPECT_EQ(box("txtOT", 2, 1)->nextInFocusChain(), box("txtNT", 2, 1));
    // From the remarks box the chain enters the first cell's R box.
    EXPECT_EQ(ui::control(Grid, "txtRemarks")->nextInFocusChain(), box("txtRat", 1, 1));
}

TEST_F(ObservationGrid, SnapbackOverallRatingEnablesOnlyTheObservedTimes)
{
    // With no further arguments the study uses snapback timing and one overall rating, as the
    // enabled boxes below show.
    setStudy(3, 4);
    rec().StudyNo = "S-12";
    rec().ElementDesc[1] = "Load";
    rec().ElementDesc[2] = "Drill";
    rec().ElementDesc[3] = "Unload";
    showGrid();
    EXPECT_EQ(ui::text(Grid, "LblStNo"), "S-12");
    EXPECT_EQ(ui::text(Grid, "LblEleDes(0)"), "Load");
    EXPECT_EQ(ui::text(Grid, "LblEleDes(2)"), "Unload");
    // Element 4 lies outside the three-element study, so its label is not overwritten.
    EXPECT_EQ(ui::text(Grid, "LblEleDes(3)"), "Element 4");  // keeps its design caption
    // Element headings take a white background.
    EXPECT_EQ(ui::control(Grid, "LblEleDes(0)")->palette().color(QPalette::Window), White);
    for (int e = 1; e <= 6; ++e) {
        for (int c = 1; c <= 18; ++c) {
            // The trace value e*100+c names a failing box, for example 312.
            SCOPED_TRACE(e * 100 + c);
            const bool inStudy = e <= 3 && c <= 4;
            // R and W boxes are grey and disabled in every cell of this study.
            EXPECT_FALSE(box("txtRat", e, c)->isEnabled());
            EXPECT_EQ(background(box("txtRat", e, c)), Grey);
            EXPECT_FALSE(box("txtWork", e, c)->isEnabled());
            EXPECT_EQ(background(box("txtWork", e, c)), Grey);
            // Only OT boxes inside the study take typing.
            EXPECT_EQ(box("txtOT", e, c)->isEnabled(), inStudy);
            EXPECT_EQ(background(box("txtOT", e, c)), inStudy ? White : Grey);
            // NT boxes are never typed into, but inside the study they are white so computed times
            // read plainly.
            EXPECT_FALSE(box("txtNT", e, c)->isEnabled());
            EXPECT_EQ(background(box("txtNT", e, c)), inStudy ? White : Grey);
            // A new study shows no observed time anywhere.
            EXPECT_TRUE(cellText("txtOT", e, c).isEmpty());
        }
    }
}

TEST_F(ObservationGrid, ContinuousIndividualEnablesRatingsAndReadings)
{
    // The third argument picks individual rating and the fourth continuous timing, which enables R
    // and W inside the 2 by 2 study only.
    setStudy(2, 2, 1, 1);
    showGrid();
    for (const QString array : {"txtRat", "txtWork", "txtOT"}) {
        EXPECT_TRUE(box(array, 2, 2)->isEnabled()) << array.toStdString();
        EXPECT_EQ(background(box(array, 2, 2)), White);
        EXPECT_FALSE(box(array, 3, 2)->isEnabled());
        EXPECT_FALSE(box(array, 2, 3)->isEnabled());
    }
    // Even with every other box open, NT stays computed rather than typed.
    EXPECT_FALSE(box("txtNT", 2, 2)->isEnabled());
}

TEST_F(ObservationGrid, ANewStudyStartsEmptyWhateverTheRecordHolds)
{
    setStudy(2, 2);
    // Values already in the record are ignored while ObsEntered is false.
    rec().CellOT[1][1] = 40;
    rec().CellNT[1][1] = 40;
    // The fixture's remark, so the empty box below comes from the new-study rule rather than an
    // empty record.
    ASSERT_EQ(rec().Remarks, "Remark");
    showGrid();
    EXPECT_EQ(cellText("txtOT", 1, 1), "");
    EXPECT_EQ(cellText("txtNT", 1, 1), "");
    EXPECT_EQ(ui::text(Grid, "txtRemarks"), "");
    // Showing the grid does not clear the record itself.
    EXPECT_EQ(rec().CellOT[1][1], 40);
    EXPECT_EQ(rec().Remarks, "Remark");
    // The remarks box has the focus, so the tab key leads into the grid.
    EXPECT_EQ(grid()->focusWidget(), ui::control(Grid, "txtRemarks"));

    // Leaving through a menu item stores the empty remarks box.
    ui::choose(Grid, "mnuSum");
    // The empty box replaces the record's remark once the grid is left.
    EXPECT_EQ(rec().Remarks, "");
}

TEST_F(ObservationGrid, StoredValuesAreShownOnceObservationsWereEntered)
{
    setStudy(2, 3, 1, 1);
    TimeStudyRecord &r = rec();
    // ObsEntered makes the grid load the record's values instead of starting empty.
    r.ObsEntered = true;
    r.Remarks = "Second shift";
    r.CellRating[1][1] = 95;
    r.CellReading[1][1] = 75;
    r.CellOT[1][1] = 25;
    r.CellNT[1][1] = 23.75f;
    // Values not above zero show as empty boxes while the record keeps them.
    r.CellRating[2][3] = -5;  // not above 0: not shown, but kept
    r.CellReading[2][3] = 0;
    r.CellOT[2][3] = -4;
    r.CellNT[2][3] = 99.0f;
    r.CellOutlier[1][2] = true;
    r.CellOT[1][2] = 30;
    r.CellNT[1][2] = 28.5f;
    showGrid();
    EXPECT_EQ(ui::text(Grid, "txtRemarks"), "Second shift");
    EXPECT_EQ(cellText("txtRat", 1, 1), "95");
    EXPECT_EQ(cellText("txtWork", 1, 1), "75");
    EXPECT_EQ(cellText("txtOT", 1, 1), "25");
    // NT is shown in tenths of the time unit: 23.75 becomes 237.5 and is cut to 237.
    EXPECT_EQ(cellText("txtNT", 1, 1), "237");  // cut, not rounded
    // 28.5 gives exactly 285.
    EXPECT_EQ(cellText("txtNT", 1, 2), "285");
    // An outlier mark alone turns the OT box yellow.
    EXPECT_EQ(otColour(1, 2), OutlierYellow);
    EXPECT_EQ(otColour(1, 1), White);
    EXPECT_EQ(cellText("txtRat", 2, 3), "");
    EXPECT_EQ(cellText("txtOT", 2, 3), "");
    EXPECT_EQ(cellText("txtNT", 2, 3), "");
    EXPECT_EQ(r.CellRating[2][3], -5);
    EXPECT_EQ(r.CellOT[2][3], -4);
}

TEST_F(ObservationGrid, AStudyOpenedFromAFileShowsItsObservationsMarksAndRemark)
{
    // The queued name is what the file dialog hands back to the open item.
    fakeFiles().names.enqueue(QStringLiteral(KV_TEST_DATA "/obs/observed.tsd"));
    choose("mnuFileItem(2)");
    ASSERT_TRUE(rec().DataLoaded);
    // The file loads without any message.
    ASSERT_TRUE(fakeMessages().shown.isEmpty()) << messages().join('|').toStdString();
    // mnuObs opens the grid and disables the time-study window behind it.
    choose("mnuObs");
    ASSERT_TRUE(ui::isShown(Grid));
    EXPECT_FALSE(ui::isEnabled("frmTimeStudy"));
    EXPECT_EQ(ui::text(Grid, "txtRemarks"), "Tool change in cycle 2");
    EXPECT_EQ(ui::text(Grid, "LblEleDes(1)"), "Drill, 6 mm");
    EXPECT_EQ(cellText("txtRat", 2, 1), "105");
    EXPECT_EQ(cellText("txtWork", 2, 2), "210");
    EXPECT_EQ(cellText("txtOT", 2, 2), "38");
    EXPECT_EQ(cellText("txtNT", 2, 2), "361");
    EXPECT_EQ(cellText("txtNT", 1, 3), "252");
    // Colours come from the marks stored in the file: outlier, foreign, and both at once.
    EXPECT_EQ(otColour(1, 3), OutlierYellow);
    EXPECT_EQ(otColour(2, 2), ForeignCyan);
    EXPECT_EQ(otColour(2, 3), Red);
    EXPECT_EQ(otColour(2, 1), White);

    // The remark leaves the grid unchanged.
    ui::choose(Grid, "mnuGoBack");
    // Leaving stores the remarks box as loaded, so the remark comes through unchanged.
    EXPECT_EQ(rec().Remarks, "Tool change in cycle 2");
    EXPECT_TRUE(rec().ObsEntered);
}

// ---- Typing and leaving a box -----------------------------------------------

TEST_F(ObservationGrid, TypingStoresTheRoundedNumberAtOnce)
{
    setStudy(2, 2, 1, 1);
    showGrid();
    // Rounding is half to even (12.5 to 12, 13.5 to 14); "3 min" stores its leading number 3; "x"
    // and an empty box store 0; 32767 is the largest 16-bit value and is stored.
    const std::tuple<QString, QString, qint16> cases[] = {
        {"txtRat", "95", 95}, {"txtRat", "", 0},     {"txtWork", "12.5", 12}, {"txtWork", "13.5", 14},
        {"txtOT", "-7", -7},  {"txtOT", "3 min", 3}, {"txtOT", "x", 0},       {"txtOT", "32767", 32767},
    };
    for (const auto &[array, typed, stored] : cases) {
        SCOPED_TRACE(array.toStdString() + " " + typed.toStdString());
        // Each case types over cell (2, 1) in turn.
        typeCell(array, 2, 1, typed);
        const TimeStudyRecord &r = rec();
        // Picks the record array that belongs to the typed box's array.
        const qint16 value = array == "txtRat"    ? r.CellRating[2][1]
                             : array == "txtWork" ? r.CellReading[2][1]
                                                  : r.CellOT[2][1];
        EXPECT_EQ(value, stored);
    }
    // Nothing else is recomputed while typing.
    EXPECT_EQ(rec().CellNT[2][1], 0.0f);
    EXPECT_EQ(cellText("txtNT", 2, 1), "");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

TEST_F(ObservationGrid, ValuesBeyondSixteenBitsAreRefusedAndTheBoxPutBack)
{
    setStudy(1, 1);
    showGrid();
    // 40000 passes 32767: one error is shown and the last character is dropped, so box and record
    // hold 4000.
    typeCell("txtOT", 1, 1, "40000");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].title, "Error");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(cellText("txtOT", 1, 1), "4000");
    EXPECT_EQ(rec().CellOT[1][1], 4000);
    // Dropping the last character of "-1e9" leaves "-1e", whose leading number -1 is stored.
    typeCell("txtOT", 1, 1, "-1e9");
    EXPECT_EQ(cellText("txtOT", 1, 1), "-1e");
    EXPECT_EQ(rec().CellOT[1][1], -1);
}

TEST_F(ObservationGrid, SnapbackNormalTimeWhenTheObservedTimeIsLeft)
{
    setStudy(2, 2);
    showGrid();
    typeCell("txtOT", 1, 1, "35");
    // Typing alone does not compute NT.
    EXPECT_EQ(cellText("txtNT", 1, 1), "");
    tab();
    EXPECT_EQ(rec().CellNT[1][1], 35.0f);
    // At the study's 100% rating NT equals OT, 35, shown in tenths as 350.
    EXPECT_EQ(cellText("txtNT", 1, 1), "350");
    // The W boxes stay grey and disabled; the tab key went on to the next OT.
    EXPECT_FALSE(box("txtWork", 1, 1)->isEnabled());
    // The tab key skips the disabled W boxes and lands on the OT box of element 2 in the same
    // cycle.
    EXPECT_EQ(QApplication::focusWidget(), box("txtOT", 2, 1));
    EXPECT_EQ(rec().CellReading[1][1], 0);

    // An empty OT box left gives NT 0, shown 0.
    tab();
    // Leaving an empty OT box writes NT 0 and shows "0", unlike the empty text of an untouched
    // box.
    EXPECT_EQ(cellText("txtNT", 2, 1), "0");
    EXPECT_EQ(rec().CellNT[2][1], 0.0f);
}

TEST_F(ObservationGrid, NormalTimeRoundedWhenLeftAndCutWhenShownAgain)
{
    // Overall rating 85 gives 45 times 0.85 = 38.25.
    setStudy(2, 2, 0, 0, 85);
    showGrid();
    typeCell("txtOT", 1, 1, "45");
    tab();
    EXPECT_FLOAT_EQ(rec().CellNT[1][1], 38.25f);
    // On leaving the box, 382.5 tenths is rounded up to 383.
    EXPECT_EQ(cellText("txtNT", 1, 1), "383");
    // Going back sets ObsEntered, so the next showing loads the record.
    ui::choose(Grid, "mnuGoBack");
    ui::settle();
    showGrid();
    EXPECT_EQ(cellText("txtOT", 1, 1), "45");
    // Loaded from the record, the same 382.5 is cut to 382.
    EXPECT_EQ(cellText("txtNT", 1, 1), "382");
}

TEST_F(ObservationGrid, NormalTimesOfLargeObservedTimes)
{
    // 400 at 100% gives 4000 tenths; 328 at 120% gives 393.6, shown as 3936.
    const std::tuple<int, QString, QString> cases[] = {{100, "400", "4000"}, {120, "328", "3936"}};
    for (const auto &[rating, ot, nt] : cases) {
        setStudy(1, 1, 0, 0, rating);
        showGrid();
        typeCell("txtOT", 1, 1, ot);
        // Moving the focus to the remarks box leaves the OT box just as the tab key does.
        ui::focus(Grid, "txtRemarks");
        EXPECT_EQ(cellText("txtNT", 1, 1), nt);
        // Unloading between cases gives the next study a new window.
        forms::unload(Grid);
        ui::settle();
    }
}

// Ratings and observed times users type, whole numbers of one to four
// digits, and the normal times computed from them, up to five: each shows
// whole in its box, the boxes abutting in their cells. Each case has its
// own cell, so a cut box names its case.
TEST_F(ObservationGrid, RatingsTimesAndNormalTimesShowWholeInTheirBoxes)
{
    struct Case {
        const char *rating, *observed, *normal;
    };
    // For example 95% of 15 is 14.25, so 142.5 tenths rounds to 143; 125% of 1234 is 1542.5, shown
    // as 15425.
    const Case cases[] = {
        {"100", "7", "70"},       {"95", "15", "143"},     {"110", "432", "4752"},
        {"125", "1234", "15425"}, {"80", "5678", "45424"}, {"100", "9999", "99990"},
    };
    // Six elements with individual rating and snapback timing; each case fills cycle 1 of its own
    // element.
    setStudy(6, 2, 1, 0, 100);
    showGrid();
    for (int i = 0; i < 6; ++i) {
        typeCell("txtRat", i + 1, 1, cases[i].rating);
        typeCell("txtOT", i + 1, 1, cases[i].observed);
        ui::focus(Grid, "txtRemarks");
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cellText("txtNT", i + 1, 1), cases[i].normal) << cases[i].observed;
    // Checked only once every case is in, so the widest numbers are all present at once.
    expectFits(grid());

    // Continuous timing: watch readings of one to five digits and the
    // observed times derived from them.
    forms::unload(Grid);
    ui::settle();
    // A default record keeps the values of the first half from reaching the continuous study.
    rec() = TimeStudyRecord();
    setStudy(6, 2, 0, 1, 100);
    showGrid();
    // Readings rise from element to element within cycle 1, so each one leaves a positive
    // difference.
    const char *const readings[] = {"9", "98", "987", "9876", "12345", "21345"};
    for (int i = 0; i < 6; ++i) {
        typeCell("txtWork", i + 1, 1, readings[i]);
        ui::focus(Grid, "txtRemarks");
    }
    // Element 4's OT is its reading 9876 less element 3's reading 987 in the same cycle.
    EXPECT_EQ(cellText("txtOT", 4, 1), "8889");
    expectFits(grid());
}

// The issue's case on the light and the dark scheme; a time that fits keeps
// the boxes' design font.
TEST_F(ObservationGrid, AnObservedTimeOfFourDigitsShowsWholeOnBothSchemes)
{
    setStudy(1, 2, 0, 0, 125);
    showGrid();
    // The design font is taken before any typing.
    const QFont design = box("txtOT", 1, 2)->font();
    typeCell("txtOT", 1, 2, "12");
    typeCell("txtOT", 1, 1, "1234");
    ui::focus(Grid, "txtRemarks");
    // 125% of 1234 is 1542.5, rounded to 15425 when the box is left.
    EXPECT_EQ(cellText("txtNT", 1, 1), "15425");
    // A box whose number fits keeps the design font.
    EXPECT_EQ(box("txtOT", 1, 2)->font(), design);
    expectFits(grid());
    expectLegibleOnLightAndDark(grid());
}

// Times typed with decimals, three-digit ratings and the normal times of
// five and six digits computed from them: every box shows its number whole
// in the grid's own font, no box covers its neighbour's number, and the columns and
// the window widen to make room.
TEST_F(ObservationGrid, LongTimesRatingsAndNormalTimesWidenTheirColumns)
{
    struct Case {
        const char *rating, *observed, *normal;
    };
    // Decimals are stored rounded half to even: 987.65 gives 988 and, at 125%, 12350 tenths;
    // 1234.5 gives 1234; 32767 at 133% gives 43580.11, shown as 435801.
    const Case cases[] = {
        {"125", "987.65", "12350"}, {"100", "1234.5", "12340"}, {"90", "123.45", "1107"},
        {"110", "9999", "109989"},  {"133", "32767", "435801"}, {"100", "7", "70"},
    };
    // Three cycles with the cases in cycle 2, so each widened box has short or empty neighbours in
    // cycles 1 and 3.
    setStudy(6, 3, 1, 0, 100);
    frmTSObsIn *g = showGrid();
    const int designWidth = g->width();
    const QFont design = box("txtOT", 1, 1)->font();
    for (int i = 0; i < 6; ++i) {
        typeCell("txtRat", i + 1, 2, cases[i].rating);
        typeCell("txtOT", i + 1, 2, cases[i].observed);
        ui::focus(Grid, "txtRemarks");
    }
    ui::settle();
    for (int i = 0; i < 6; ++i) {
        // The OT box keeps the text as typed, decimals included, while the record holds the
        // rounded value.
        EXPECT_EQ(cellText("txtOT", i + 1, 2), cases[i].observed);
        EXPECT_EQ(cellText("txtNT", i + 1, 2), cases[i].normal) << cases[i].observed;
    }
    for (int c = 1; c <= 3; ++c) {
        // before walks a cycle's boxes left to right, R, W, OT and NT for each element in turn.
        QLineEdit *before = nullptr;
        for (int e = 1; e <= 6; ++e) {
            for (const char *array : {"txtRat", "txtWork", "txtOT", "txtNT"}) {
                QLineEdit *b = box(array, e, c);
                EXPECT_EQ(b->font(), design) << boxName(array, e, c).toStdString();
                if (before) {
                    // Where the previous box's text ends, from its position, its content margin
                    // and the width of its text; the next box must start at or after it.
                    const int textEnd = before->x() + lineBoxRoom(before).left() + 2 +
                                        QFontMetrics(before->font()).horizontalAdvance(before->text());
                    EXPECT_GE(b->x(), textEnd) << boxName(array, e, c).toStdString() << " covers "
                                               << before->objectName().toStdString();
                }
                before = b;
            }
        }
    }
    // Each letter group of a column's title stands over its own box.
    for (int e = 1; e <= 6; ++e) {
        // LblCycleT[e] is the title over element e's columns, like "  R    W     OT  NT" for the
        // last one.
        QLabel *title = g->LblCycleT[e];
        const QFontMetrics metrics(title->font());
        const QString text = title->text();
        int from = 0;
        for (const auto &[array, letters] : {std::pair<const char *, QString>{"txtRat", "R"},
                                             {"txtWork", "W"},
                                             {"txtOT", "OT"},
                                             {"txtNT", "NT"}}) {
            // Searching on from just past the previous group finds R, W, OT and NT in order.
            from = text.indexOf(letters, from);
            ASSERT_GE(from, 0) << text.toStdString();
            // The pixel under the centre of the letter group, which must fall inside its box in
            // cycle 2.
            const int middle = title->x() + metrics.horizontalAdvance(text.left(from)) +
                               metrics.horizontalAdvance(letters) / 2;
            const QRect under = box(array, e, 2)->geometry();
            EXPECT_TRUE(middle >= under.left() && middle <= under.right())
                << "\"" << text.toStdString() << "\": " << letters.toStdString() << " at " << middle
                << ", its box " << under.left() << ".." << under.right();
            from += letters.size();
        }
    }
    // The widened columns make the window wider than its design.
    EXPECT_GT(g->width(), designWidth);
    expectFits(g);
    expectLegibleOnLightAndDark(g);

    // Emptied again, the boxes and the window take their design places.
    for (int i = 0; i < 6; ++i) {
        typeCell("txtOT", i + 1, 2, "");
        typeCell("txtRat", i + 1, 2, "");
        // NT boxes are disabled, so they are cleared directly instead of typed.
        box("txtNT", i + 1, 2)->clear();
    }
    ui::settle();
    EXPECT_EQ(g->width(), designWidth);
    // Back in place, cycle 2's OT box sits exactly one 16-pixel row below cycle 1's.
    EXPECT_EQ(box("txtOT", 2, 2)->geometry(), box("txtOT", 2, 1)->geometry().translated(0, 16));
}

// Element names and a study number as long as users type them: whole where
// the heading's line holds them, otherwise ended in "…" with the whole name
// as the tool tip.
TEST_F(ObservationGrid, LongElementNamesAndStudyNumberShowWholeOrElided)
{
    // The names mix short ones that fit, long ones in mixed and upper case, and forty wide "W"
    // characters.
    const QString names[] = {"Drill four holes 12mm",
                             "Pick up casting and place in fixture 1",
                             "INSPECT BORE DIAMETER WITH PLUG GAUGE XY",
                             "Lift",
                             "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                             "Drill"};
    setStudy(6, 2);
    for (int e = 1; e <= 6; ++e) rec().ElementDesc[e] = names[e - 1];
    rec().StudyNo = "Die casting study 2024 No 17";
    frmTSObsIn *g = showGrid();
    // Layout settles before the label texts are read.
    ui::settle();
    for (int e = 1; e <= 6; ++e) expectWholeOrElided(g->LblEleDes[e - 1], names[e - 1]);
    // Short names are left exactly as given.
    EXPECT_EQ(g->LblEleDes[3]->text(), "Lift");
    EXPECT_EQ(g->LblEleDes[5]->text(), "Drill");
    expectWholeOrElided(g->LblStNo, "Die casting study 2024 No 17");
    expectFits(g);
    expectLegibleOnLightAndDark(g);

    // A column widened by a long time gives its heading more of its name.
    const QString shortened = g->LblEleDes[1]->text();
    // A long OT widens element 2's column.
    typeCell("txtOT", 2, 1, "1234.5678");
    ui::settle();
    expectWholeOrElided(g->LblEleDes[1], names[1]);
    // The wider heading shows more characters of the same name.
    EXPECT_GT(g->LblEleDes[1]->text().size(), shortened.size());
    expectFits(g);
}

TEST_F(ObservationGrid, IndividualAndWestinghouseRatings)
{
    // Individual rating: the cell's R of 90 replaces the overall 110, so 50 gives 45, shown as
    // 450.
    setStudy(1, 2, 1, 0, 110);
    showGrid();
    typeCell("txtRat", 1, 1, "90");
    typeCell("txtOT", 1, 1, "50");
    tab();
    EXPECT_EQ(cellText("txtNT", 1, 1), "450");

    // Westinghouse: the performance factor, and the R boxes stay grey.
    forms::unload(Grid);
    ui::settle();
    // Rating method 2 with factor 118: 50 times 1.18 is 59, shown as 590.
    setStudy(1, 2, 2, 0, 118);
    showGrid();
    // Westinghouse keeps the R boxes disabled and grey.
    EXPECT_FALSE(box("txtRat", 1, 1)->isEnabled());
    EXPECT_EQ(background(box("txtRat", 1, 1)), Grey);
    typeCell("txtOT", 1, 2, "50");
    ui::focus(Grid, "txtRemarks");
    EXPECT_EQ(cellText("txtNT", 1, 2), "590");
}

TEST_F(ObservationGrid, ContinuousTimingDerivesObservedTimeAndReading)
{
    setStudy(3, 2, 0, 1, 100, 0.5f);
    showGrid();
    // W 75 in cell (1, 1) and the tab key: OT 25 from the start value 50.
    typeCell("txtWork", 1, 1, "75");
    tab();
    EXPECT_EQ(cellText("txtOT", 1, 1), "25");
    EXPECT_EQ(rec().CellOT[1][1], 25);
    // The tab key moves from the W box to the OT box of the same cell.
    EXPECT_EQ(QApplication::focusWidget(), box("txtOT", 1, 1));
    EXPECT_EQ(cellText("txtNT", 1, 1), "");  // not before the OT box is left
    tab();
    EXPECT_EQ(cellText("txtNT", 1, 1), "250");
    // A typed reading is never replaced by a derived one.
    EXPECT_EQ(cellText("txtWork", 1, 1), "75");  // a reading is kept

    // OT 30 in cell (2, 1) with its W box empty: W 105.
    typeCell("txtOT", 2, 1, "30");
    tab();
    // With W empty the reading is derived: the previous reading 75 plus OT 30 gives 105, and NT
    // 300 follows.
    EXPECT_EQ(cellText("txtWork", 2, 1), "105");
    EXPECT_EQ(rec().CellReading[2][1], 105);
    EXPECT_EQ(cellText("txtNT", 2, 1), "300");
}

TEST_F(ObservationGrid, StartValueIsRoundedHalfToEvenOnlyWithTheObservedTime)
{
    // The start value 0.125 gives 12.5, which rounds half to even to 12 when OT 20 is added:
    // reading 32.
    setStudy(2, 2, 0, 1, 100, 0.125f);
    showGrid();
    typeCell("txtOT", 1, 1, "20");
    tab();
    EXPECT_EQ(cellText("txtWork", 1, 1), "32");
    EXPECT_EQ(rec().CellReading[1][1], 32);
}

TEST_F(ObservationGrid, ReadingNotAfterThePreviousOneLeavesTheObservedTimeEmpty)
{
    // Start value 1.0 gives a first reading of 100; reading 100 leaves a difference of 0 and
    // reading 60 a negative one, so neither gives an OT.
    setStudy(2, 2, 0, 1, 100, 1.0f);
    showGrid();
    for (const QString typed : {"100", "60"}) {
        typeCell("txtWork", 1, 1, typed);
        tab();
        EXPECT_EQ(cellText("txtOT", 1, 1), "") << typed.toStdString();
        EXPECT_EQ(rec().CellOT[1][1], 0);
    }
    // A reading not after the previous one is passed over silently.
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

TEST_F(ObservationGrid, ReadingBesideAnObservedTimeDerivesNothing)
{
    setStudy(1, 1, 0, 1);
    showGrid();
    typeCell("txtOT", 1, 1, "12");
    typeCell("txtWork", 1, 1, "90");
    ui::focus(Grid, "txtRemarks");
    // An OT already in the cell stays; the reading beside it derives nothing.
    EXPECT_EQ(cellText("txtOT", 1, 1), "12");
    EXPECT_EQ(rec().CellOT[1][1], 12);
}

TEST_F(ObservationGrid, TabbingThroughAnUntouchedCellTakesThePreviousReading)
{
    setStudy(2, 2, 0, 1, 100, 0.125f);
    showGrid();
    focusCell("txtWork", 1, 1);
    // Both boxes of cell (1, 1) are left untouched and empty.
    tab();  // to the OT box
    tab();  // on to the next cell
    // The empty W box takes the previous reading, here the start value 0.125 rounded to 12.
    EXPECT_EQ(cellText("txtWork", 1, 1), "12");
    // The empty OT gives NT 0.
    EXPECT_EQ(cellText("txtNT", 1, 1), "0");
    EXPECT_EQ(rec().CellReading[1][1], 12);
    EXPECT_EQ(QApplication::focusWidget(), box("txtWork", 2, 1));
}

TEST_F(ObservationGrid, ForeignElementTimeComesOffTheDerivedObservedTime)
{
    setStudy(2, 3, 0, 1);
    TimeStudyRecord &r = rec();
    r.ObsEntered = true;
    // Element 1's reading in cycle 3 is the previous reading for element 2 in that cycle.
    r.CellReading[1][3] = 250;
    // One foreign entry, 12 long, for element 2 in cycle 3, tied to the cell by CellForeign[2][3]
    // = 1.
    r.NumForeign = 1;
    r.ForeignElement[1] = 2;
    r.ForeignCycle[1] = 3;
    r.ForeignOT[1] = 12;
    r.CellForeign[2][3] = 1;
    showGrid();
    typeCell("txtWork", 2, 3, "300");
    tab();
    // 300 minus 250 is 50, less the foreign 12, giving 38.
    EXPECT_EQ(cellText("txtOT", 2, 3), "38");
    EXPECT_EQ(r.CellOT[2][3], 38);
    EXPECT_TRUE(fakeMessages().shown.isEmpty());

    // With a foreign element not shorter than the difference: the message,
    // CellOT holds the difference and the OT box stays empty.
    typeCell("txtOT", 2, 3, "");
    // A foreign time equal to the 50 difference is not shorter than it.
    r.ForeignOT[1] = 50;
    typeCell("txtWork", 2, 3, "300 ");
    tab();
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "Error occurs when considering Foreign Element");
    EXPECT_EQ(fakeMessages().shown[0].title, "Error");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Question);
    // The record keeps the undeducted 50 while the box stays empty.
    EXPECT_EQ(r.CellOT[2][3], 50);
    EXPECT_EQ(cellText("txtOT", 2, 3), "");

    // An observed time typed beside an empty W box: the reading includes
    // the foreign element.
    typeCell("txtWork", 2, 3, "");
    typeCell("txtOT", 2, 3, "38");
    tab();
    // Reading = previous 250 + OT 38 + the foreign entry's current 50 = 338.
    EXPECT_EQ(cellText("txtWork", 2, 3), "338");
}

TEST_F(ObservationGrid, AReadingBeyondSixteenBitsIsReportedAndTheNormalTimeStays)
{
    // The start value 327.0 gives a first reading of 32700; adding OT 100 gives 32800, past 32767.
    setStudy(1, 2, 0, 1, 100, 327.0f);
    showGrid();
    typeCell("txtOT", 1, 1, "100");
    tab();
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "Error: 6Overflow");
    EXPECT_EQ(fakeMessages().shown[0].title, "");
    EXPECT_EQ(fakeMessages().shown[0].buttons, MsgButtons::Ok);
    // The overflow does not stop NT from being computed and shown.
    EXPECT_EQ(cellText("txtNT", 1, 1), "1000");
    EXPECT_EQ(rec().CellNT[1][1], 100.0f);
    // The reading that overflowed is neither shown nor stored.
    EXPECT_EQ(cellText("txtWork", 1, 1), "");
    EXPECT_EQ(rec().CellReading[1][1], 0);

    // A difference of readings beyond 16 bits is reported the same way.
    fakeMessages().shown.clear();
    // With BeforeTime at -1.0, the difference between reading 32767 and the start reading passes
    // 32767.
    rec().BeforeTime = -1.0f;
    typeCell("txtWork", 1, 2, "32767");
    tab();
    EXPECT_EQ(messages(), QStringList{"Error: 6Overflow"});
    EXPECT_EQ(cellText("txtOT", 1, 2), "");
}

TEST_F(ObservationGrid, RemarksBoxEditsTheRemarks)
{
    setStudy(1, 1);
    showGrid();
    ui::typeInto(Grid, "txtRemarks", "Tool worn");
    // Each keystroke goes straight into the record's Remarks.
    EXPECT_EQ(rec().Remarks, "Tool worn");
}

// ---- "&Cell Option" ---------------------------------------------------------

TEST_F(ObservationGrid, CurrentCellCheckNeedsAGridBoxWithData)
{
    setStudy(2, 2, 1, 1);
    showGrid();
    // No grid box has the focus.
    ui::focus(Grid, "txtRemarks");
    QMenu *menu = openCellOption();
    EXPECT_EQ(messages(), QStringList{"Select Data Cell First!!!"});
    EXPECT_EQ(fakeMessages().shown[0].title, "Error");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::None);
    EXPECT_EQ(fakeMessages().shown[0].buttons, MsgButtons::Ok);
    // Nothing to mark: the items cannot be chosen.
    EXPECT_FALSE(itemEnabled(1));
    EXPECT_FALSE(itemEnabled(2));
    // The menu still opens, only with both items disabled.
    EXPECT_TRUE(menu->isVisible());
    closeCellOption();

    // Any box of a cell whose OT is 0.
    for (const QString array : {"txtRat", "txtWork", "txtOT"}) {
        fakeMessages().shown.clear();
        focusCell(array, 2, 1);
        openCellOption();
        closeCellOption();
        EXPECT_EQ(messages(), QStringList{"This Cell contains no DATA !!!"}) << array.toStdString();
        EXPECT_EQ(fakeMessages().shown[0].title, "Error");
        // CARR[1] and CARR[2] take the focused cell's element and cycle even when the cell has no
        // data.
        EXPECT_EQ(grid()->CARR[1], 2);
        EXPECT_EQ(grid()->CARR[2], 1);
        EXPECT_FALSE(itemEnabled(1));
    }

    // A cell with data: no message, the items offered and unchecked.
    fakeMessages().shown.clear();
    // An OT of 20 gives cell (1, 2) data; any of its boxes then passes the check.
    typeCell("txtOT", 1, 2, "20");
    focusCell("txtRat", 1, 2);
    openCellOption();
    closeCellOption();
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_EQ(grid()->CARR[1], 1);
    EXPECT_EQ(grid()->CARR[2], 2);
    EXPECT_TRUE(itemEnabled(1));
    EXPECT_TRUE(itemEnabled(2));
    EXPECT_FALSE(itemChecked(1));
    EXPECT_FALSE(itemChecked(2));
}

TEST_F(ObservationGrid, RightButtonOnTheSurfacePopsUpCellOption)
{
    setStudy(1, 1);
    showGrid();
    typeCell("txtOT", 1, 1, "20");
    // The right button on the grid's surface opens Cell Option and runs the check on the focused
    // cell.
    QMenu *menu = popUpCellOption();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    // Item 2 is the outlier mark.
    clickCellItem(2);
    EXPECT_TRUE(rec().CellOutlier[1][1]);
    EXPECT_EQ(otColour(1, 1), OutlierYellow);

    // Over a label too; the check runs each time the menu opens.
    ui::focus(Grid, "txtRemarks");
    // Over a label the check runs again and finds no grid box focused.
    popUpCellOption(ui::control(Grid, "LblEleDes(0)"));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(messages(), QStringList{"Select Data Cell First!!!"});
    closeCellOption();

    // The left button opens nothing.
    QTest::mouseRelease(grid()->centralWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(ObservationGrid, OutlierMarkAndUnmark)
{
    setStudy(2, 2);
    showGrid();
    typeCell("txtOT", 1, 1, "20");
    // markCell with 2 marks the outlier; with 1 it marks a foreign element.
    markCell(1, 1, 2);
    EXPECT_TRUE(rec().CellOutlier[1][1]);
    EXPECT_EQ(otColour(1, 1), OutlierYellow);
    // Only the OT box takes the colour.
    EXPECT_EQ(background(box("txtNT", 1, 1)), White);
    // The item's mark is left to the next check.
    EXPECT_FALSE(itemChecked(2));

    focusCell("txtOT", 1, 1);
    // Opening the menu runs the check, which sets each item's check from the cell's marks.
    openCellOption();
    EXPECT_TRUE(itemChecked(2));
    EXPECT_FALSE(itemChecked(1));
    clickCellItem(2);
    EXPECT_FALSE(rec().CellOutlier[1][1]);
    EXPECT_EQ(otColour(1, 1), White);
    // Clicking does not update the check mark; it stays until the next check.
    EXPECT_TRUE(itemChecked(2));
}

TEST_F(ObservationGrid, ForeignElementMarksNumberTheirEntriesAndUnmarkingRenumbers)
{
    setStudy(3, 3);
    showGrid();
    // The three cells lie on the diagonal, so cell k is element k in cycle k.
    const std::pair<int, int> cells[] = {{1, 1}, {2, 2}, {3, 3}};  // A, B, C
    for (const auto &[e, c] : cells) typeCell("txtOT", e, c, "20");
    // Each mark adds the next entry number, 1 to 3, in marking order.
    for (const auto &[e, c] : cells) markCell(e, c, 1);
    TimeStudyRecord &r = rec();
    ASSERT_EQ(r.NumForeign, 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(r.ForeignElement[k], k);
        EXPECT_EQ(r.ForeignCycle[k], k);
        // CellForeign holds the number of the cell's entry.
        EXPECT_EQ(r.CellForeign[k][k], k);
        EXPECT_EQ(otColour(k, k), ForeignCyan);
    }
    // Marking changes no observed time.
    EXPECT_EQ(r.CellOT[2][2], 20);  // marking leaves the observed time

    // Entries 2 and 3 are given a time and a description so their moves can be followed.
    r.ForeignOT[2] = 7;
    r.ForeignDesc[3] = "phone";
    focusCell("txtOT", 1, 1);
    openCellOption();
    EXPECT_TRUE(itemChecked(1));
    // Unmarking A removes entry 1; entries 2 and 3 move down to 1 and 2 with their times and
    // descriptions, the cells' numbers follow, and the freed last slot is cleared.
    clickCellItem(1);
    EXPECT_EQ(r.NumForeign, 2);
    EXPECT_EQ(r.ForeignElement[1], 2);
    EXPECT_EQ(r.ForeignOT[1], 7);
    EXPECT_EQ(r.ForeignElement[2], 3);
    EXPECT_EQ(r.ForeignDesc[2], "phone");
    EXPECT_EQ(r.CellForeign[2][2], 1);
    EXPECT_EQ(r.CellForeign[3][3], 2);
    EXPECT_EQ(r.CellForeign[1][1], 0);
    EXPECT_EQ(r.ForeignOT[3], 0);
    EXPECT_TRUE(r.ForeignDesc[3].isEmpty());
    EXPECT_EQ(otColour(1, 1), White);
}

TEST_F(ObservationGrid, ForeignAndOutlierTogetherAreRed)
{
    setStudy(1, 1);
    showGrid();
    typeCell("txtOT", 1, 1, "20");
    markCell(1, 1, 1);
    markCell(1, 1, 2);
    EXPECT_EQ(otColour(1, 1), Red);
    markCell(1, 1, 1);  // unmark the foreign element
    EXPECT_EQ(otColour(1, 1), OutlierYellow);
    markCell(1, 1, 1);
    EXPECT_EQ(otColour(1, 1), Red);
    markCell(1, 1, 2);  // unmark the outlier
    EXPECT_EQ(otColour(1, 1), ForeignCyan);
}

TEST_F(ObservationGrid, UnmarkingAForeignElementGivesItsTimeBackToTheCell)
{
    setStudy(1, 1, 0, 1);  // continuous timing, which takes foreign times off
    rec().ObsEntered = true;
    showGrid();
    // ObsEntered was set before showing, so the grid reloads the record after going back.
    typeCell("txtOT", 1, 1, "38");
    markCell(1, 1, 1);
    // The foreign time is set after marking, as the foreign-element table would.
    rec().ForeignOT[1] = 12;
    markCell(1, 1, 1);
    // Continuous timing gives the time back: 38 + 12 = 50 in the record, while the box keeps 38
    // until the grid is shown again.
    EXPECT_EQ(rec().CellOT[1][1], 50);
    EXPECT_EQ(cellText("txtOT", 1, 1), "38");
    EXPECT_EQ(rec().NumForeign, 0);
    ui::choose(Grid, "mnuGoBack");
    ui::settle();
    showGrid();
    EXPECT_EQ(cellText("txtOT", 1, 1), "50");
}

TEST_F(ObservationGrid, UnmarkingAForeignElementInSnapbackTimingKeepsTheObservedTime)
{
    setStudy(1, 1);
    rec().ObsEntered = true;
    showGrid();
    typeCell("txtOT", 1, 1, "48");
    markCell(1, 1, 1);
    rec().ForeignOT[1] = 30;
    markCell(1, 1, 1);
    // Snapback timing leaves the observed time at 48 and only removes the entry.
    EXPECT_EQ(rec().CellOT[1][1], 48);
    EXPECT_EQ(rec().NumForeign, 0);
    ui::choose(Grid, "mnuGoBack");
    ui::settle();
    showGrid();
    EXPECT_EQ(cellText("txtOT", 1, 1), "48");
}

TEST_F(ObservationGrid, AnEighthForeignElementIsRefused)
{
    setStudy(1, 8);
    showGrid();
    for (int c = 1; c <= 8; ++c) typeCell("txtOT", 1, c, "20");
    // Seven foreign marks are taken without a message.
    for (int c = 1; c <= 7; ++c) markCell(1, c, 1);
    ASSERT_EQ(rec().NumForeign, 7);
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    // The eighth is refused with an error: no entry, no cell number, no colour.
    markCell(1, 8, 1);
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].title, "Error");
    EXPECT_EQ(rec().NumForeign, 7);
    EXPECT_EQ(rec().CellForeign[1][8], 0);
    EXPECT_EQ(otColour(1, 8), White);
}

TEST_F(ObservationGrid, DamagedForeignNumbersFromAFileAreNeverUsedAsIndexes)
{
    fakeFiles().names.enqueue(QStringLiteral(KV_TEST_DATA "/obs/damaged_numbers.tsd"));
    choose("mnuFileItem(2)");
    ASSERT_TRUE(rec().DataLoaded);
    TimeStudyRecord &r = rec();
    // The file holds a cell number past the entry count, a negative one, and an entry naming
    // element 99.
    ASSERT_EQ(r.CellForeign[1][2], 9);
    ASSERT_EQ(r.CellForeign[2][1], -3);
    ASSERT_EQ(r.ForeignElement[1], 99);
    // Continuous timing, in which unmarking gives the foreign time back.
    r.TimingMethod = 1;
    choose("mnuObs");
    ASSERT_TRUE(ui::isShown(Grid));
    EXPECT_EQ(otColour(1, 2), ForeignCyan);  // above 0: coloured
    // Only cell numbers above 0 colour the OT box.
    EXPECT_EQ(otColour(2, 1), White);        // below 0: not
    EXPECT_EQ(otColour(1, 1), ForeignCyan);

    // Cell (1, 2) names entry 9, which does not exist: unmarking it only
    // removes its mark.
    markCell(1, 2, 1);
    EXPECT_EQ(r.CellForeign[1][2], 0);
    EXPECT_EQ(r.CellOT[1][2], 35);
    EXPECT_EQ(r.NumForeign, 2);
    EXPECT_EQ(otColour(1, 2), White);
    // Cell (2, 1) names -3: checked, and unmarked the same way.
    focusCell("txtOT", 2, 1);
    openCellOption();
    // A negative number still counts as marked for the check.
    EXPECT_TRUE(itemChecked(1));
    clickCellItem(1);
    EXPECT_EQ(r.CellForeign[2][1], 0);
    EXPECT_EQ(r.NumForeign, 2);

    // Cell (1, 1) owns entry 2; entry 1 names a cell outside the grid. Marking
    // (2, 2) adds entry 3; unmarking (1, 1) removes entry 2 and renumbers (2, 2).
    markCell(2, 2, 1);
    EXPECT_EQ(r.CellForeign[2][2], 3);
    markCell(1, 1, 1);
    // Cell (1, 1) takes back entry 2's time from the file.
    EXPECT_EQ(r.CellOT[1][1], 46);
    EXPECT_EQ(r.NumForeign, 2);
    // Entry 1 is left as loaded, and the former entry 3 moves down to 2.
    EXPECT_EQ(r.ForeignElement[1], 99);
    EXPECT_EQ(r.ForeignElement[2], 2);
    EXPECT_EQ(r.CellForeign[2][2], 2);
    EXPECT_TRUE(fakeMessages().shown.isEmpty()) << messages().join('|').toStdString();
}

// ---- The ways out ---------------------------------------------------------------

TEST_F(ObservationGrid, EveryWayOutUnloadsAndHandsTheTimeStudyWindowBack)
{
    // The close box is handled apart from the three menu items.
    const QString ways[] = {"mnuGoBack", "close box", "mnuSum", "mnuForEle"};
    for (const QString &way : ways) {
        SCOPED_TRACE(way.toStdString());
        setStudy(1, 1);
        rec().ObsEntered = false;
        // mnuForEle leaves only with at least one foreign entry; entry 1 names cell (1, 1).
        rec().NumForeign = way == "mnuForEle" ? 1 : 0;
        rec().ForeignElement[1] = 1;
        rec().ForeignCycle[1] = 1;
        showGrid();
        ASSERT_FALSE(ui::isEnabled("frmTimeStudy"));
        // Each way stores its own remark, proving the remarks box was saved on leaving.
        ui::typeInto(Grid, "txtRemarks", "left by " + way);
        if (way == "close box")
            grid()->close();
        else
            ui::choose(Grid, way);
        EXPECT_FALSE(forms::isLoaded(Grid));
        EXPECT_TRUE(rec().ObsEntered);
        EXPECT_EQ(rec().Remarks, "left by " + way);
        EXPECT_TRUE(ui::isShown("frmTimeStudy"));
        EXPECT_TRUE(ui::isEnabled("frmTimeStudy"));
        // Only mnuSum shows the summary, and only mnuForEle loads the foreign-element table.
        EXPECT_EQ(ui::isShown("frmTSSummary"), way == "mnuSum");
        EXPECT_EQ(forms::isLoaded(Table), way == "mnuForEle");
        // Every window is discarded and the time-study window opened again for the next way.
        forms::discardAll();
        ui::settle();
        open();
    }
}

TEST_F(ObservationGrid, ForeignElementTableNeedsAMarkedCell)
{
    setStudy(1, 1);
    showGrid();
    ui::typeInto(Grid, "txtRemarks", "none yet");
    // The record is changed behind the box to show that the grid stores the box text even when it
    // refuses to leave.
    rec().Remarks = "changed behind the box";
    ui::choose(Grid, "mnuForEle");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "You didn't identify Foreign Element !!!");
    EXPECT_EQ(fakeMessages().shown[0].title, "No Foreign Element");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(fakeMessages().shown[0].buttons, MsgButtons::Ok);
    EXPECT_TRUE(ui::isShown(Grid));
    // Refused, the grid stays and ObsEntered stays false.
    EXPECT_FALSE(rec().ObsEntered);
    EXPECT_EQ(rec().Remarks, "none yet");
    EXPECT_FALSE(forms::isLoaded(Table));
}

TEST_F(ObservationGrid, PrintSendsTheWindowImageAndReportsAFailure)
{
    setStudy(1, 1);
    showGrid();
    ui::typeInto(Grid, "txtRemarks", "printed");
    // The record's remark is cleared to show that printing stores the box.
    rec().Remarks.clear();
    ui::choose(Grid, "mnuPrint");
    ASSERT_EQ(fakePrinter().images.size(), 1);
    // The printed image is the size of the central widget.
    EXPECT_EQ(fakePrinter().images[0].size(), grid()->centralWidget()->size());
    EXPECT_EQ(rec().Remarks, "printed");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());

    // The next print fails with code 482.
    fakePrinter().failWith = 482;
    ui::choose(Grid, "mnuPrint");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "Error:482 Printer error");
    EXPECT_EQ(fakeMessages().shown[0].title, "Olvenmark..");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Question);
    EXPECT_TRUE(ui::isShown(Grid));
    // A failed print leaves the grid open and ObsEntered false.
    EXPECT_FALSE(rec().ObsEntered);
}

// Paper is white: on a dark desktop the grid prints as on a light one, its
// captions in dark ink; on screen it keeps the desktop's dark look.
TEST_F(ObservationGrid, OnADarkDesktopThePageIsWhiteWithDarkInk)
{
    // The dark desktop scheme holds for the scope of this test.
    DarkDesktopScheme dark;
    setStudy(3, 4);
    showGrid();
    ui::typeInto(Grid, "txtRemarks", "printed");
    auto *printed = grid()->findChild<QWidget *>("surface");
    ASSERT_NE(printed, nullptr);
    // The on-screen palette before printing, to compare after.
    const QPalette shown = printed->palette();
    PdfPrintout printout;
    ui::choose(Grid, "mnuPrint");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    printout.savePagesForALook("observation-grid-dark-desktop");

    // The chosen captions and the remarks box must print as dark ink on light paper.
    expectDarkInkOnLightPaper(PrintedWindowPage(printout, printed),
                              {ui::control(Grid, "lblLabels(0)"), ui::control(Grid, "Label1(0)"),
                               ui::control(Grid, "txtRemarks")});
    EXPECT_EQ(printed->palette(), shown);
    // Back on screen the surface keeps its dark look, a near-corner pixel below lightness 100.
    EXPECT_LT(lightness(printed->grab().toImage().pixel(2, 2)), 100);
}

TEST_F(ObservationGrid, HelpShowsTheHelpWindowAndTheGridStays)
{
    setStudy(1, 1);
    showGrid();
    ui::choose(Grid, "mnuHlp");
    EXPECT_TRUE(ui::isShown("frmhlpTSDE"));
    EXPECT_TRUE(ui::isShown(Grid));
    // Help leaves the grid open and ObsEntered false.
    EXPECT_FALSE(rec().ObsEntered);
}

TEST_F(ObservationGrid, FromTheTimeStudyWindowToTheSummaryAndBack)
{
    // The header typed as a user would, then "Observation &Data".
    type("Text7", "2");
    type("Text15", "3");
    type("txtST(0)", "8");
    type("txtST(1)", "0");
    type("txtST(2)", "9");
    type("txtST(3)", "0");
    type("txtTE(0)", "0.5");
    type("txtTE(1)", "2");
    ui::focus("frmTimeStudy", "txtST(0)");
    // optTime(1) chooses continuous timing, which the enabled W box below confirms.
    ui::click("frmTimeStudy", "optTime(1)");
    choose("mnuObs");
    ASSERT_TRUE(fakeMessages().shown.isEmpty()) << messages().join('|').toStdString();
    ASSERT_TRUE(ui::isShown(Grid));
    EXPECT_FALSE(ui::isEnabled("frmTimeStudy"));
    // The header as typed gives a grid in which element 2, cycle 3 is enabled.
    EXPECT_TRUE(box("txtWork", 2, 3)->isEnabled());
    EXPECT_EQ(ui::text(Grid, "txtRemarks"), "");

    typeCell("txtWork", 1, 1, "75");
    tab();
    // W 75 gives OT 25, as a start value 0.5 does in the continuous-timing test above.
    EXPECT_EQ(cellText("txtOT", 1, 1), "25");
    tab();
    EXPECT_EQ(cellText("txtNT", 1, 1), "250");
    ui::choose(Grid, "mnuSum");
    EXPECT_TRUE(ui::isShown("frmTSSummary"));
    EXPECT_TRUE(ui::isEnabled("frmTimeStudy"));
    // mnuSum re-enables the time-study window and marks observations as entered.
    EXPECT_TRUE(rec().ObsEntered);
    EXPECT_EQ(rec().CellOT[1][1], 25);
    EXPECT_FLOAT_EQ(rec().CellNT[1][1], 25.0f);

    // Shown again (as closing the summary does), the grid loads the values.
    ui::settle();
    // Unloading the summary before showing the grid again.
    forms::unload(QStringLiteral("frmTSSummary"));
    showGrid();
    EXPECT_EQ(cellText("txtWork", 1, 1), "75");
    EXPECT_EQ(cellText("txtOT", 1, 1), "25");
    EXPECT_EQ(cellText("txtNT", 1, 1), "250");
    // The empty remarks box was stored on leaving, so it loads empty.
    EXPECT_EQ(ui::text(Grid, "txtRemarks"), "");
}

}  // namespace
