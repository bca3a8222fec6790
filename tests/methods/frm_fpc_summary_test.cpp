// The flow process summary window: the present column from the entry
// window, the proposed file, the savings, marks, printing and going back.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "frm_fpc_windows.h"
#include "methods/frm_fpc_input.h"
#include "support/temp_files.h"
#include "sample_files.h"

namespace {

// Reads summary columns, types the example chart or long charts page by page, and feeds a file to
// the proposed-summary button.
class FpcSummaryWindow : public FlowProcessWindows {
protected:
    // Reads the seven cells of one summary column: counts first, then the distance and time totals
    // in cells 5 and 6.
    static QStringList column(const char *base)
    {
        QStringList texts;
        for (int k = 0; k < 7; ++k) texts << ui::text(Sum, rowBox(base, k));
        return texts;
    }
    // 3 operations, 1 transport, 1 inspection, 2 storages; distances total
    // 18.5 and times 7.5.
    static void typeChart()
    {
        // List positions for rows 1 to 7 on the first page: three operations, a transport, an
        // inspection and two storages.
        const int positions[] = {0, 0, 0, 1, 4, 2, 2};
        // Row 3's empty text leaves it with no distance, so the sum is 5 + 2.5 + 6 + 0 + 3 + 2 =
        // 18.5.
        const char *const distances[] = {"5", "2.5", "", "6", "0", "3", "2"};
        const char *const times[] = {"1", "1", "1", "1.5", "1", "1", "1"};
        for (int i = 0; i < 7; ++i) {
            choose(i, positions[i]);
            type("txtDist", i, QString::fromLatin1(distances[i]));
            type("txtTime", i, QString::fromLatin1(times[i]));
        }
    }
    // Rows 1 to count typed page by page, each an operation with the
    // distance and time given for it.
    static void typeRows(int count, const std::function<QString(int)> &distance,
                         const std::function<QString(int)> &time)
    {
        for (int r = 1; r <= count; ++r) {
            // Slot i on its page, so row 16 is slot 0 of page 2. cmdMore is clicked just before
            // it, which succeeds because every slot of the page before was given a symbol.
            const int i = (r - 1) % 15;
            if (r > 1 && i == 0) ui::click(Input, "cmdMore");
            choose(i, 0);
            type("txtDist", i, distance(r));
            type("txtTime", i, time(r));
        }
    }
    // Queues the file name, or an empty one for a cancelled dialog, then clicks Command2, the
    // button that opens a proposed file.
    static void readProposed(const QString &file)
    {
        fakeFiles().names << file;
        ui::click(Sum, "Command2");
    }
    // Holds the files saved and read back within a test.
    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(FpcSummaryWindow, ShowsThePresentColumnAndDisablesTheEntryWindow)
{
    openTool();
    typeChart();
    ui::click(Input, "cmdSumm");
    ASSERT_TRUE(ui::isShown(Sum));
    // The two leading spaces are part of the expected title.
    EXPECT_EQ(ui::window(Sum)->windowTitle(), "  Flow Process Chart (Summary)");
    EXPECT_TRUE(ui::isShown(Input));
    // The entry window stays shown but is disabled while the summary is up.
    EXPECT_FALSE(ui::isEnabled(Input));
    EXPECT_EQ(column("LblPres"), QStringList({"3", "1", "", "1", "2", "18.5", "7.5"}));
    // No proposed file has been read yet, so all seven proposed cells are empty.
    EXPECT_EQ(column("LblPro"), QStringList(7, ""));
    EXPECT_EQ(ui::text(Sum, "Label2(25)"), "Distance (ft)");
    EXPECT_EQ(ui::text(Sum, "Label2(33)"), "Cost");
    EXPECT_EQ(ui::text(Sum, "Command2").replace('\n', ' '),
              "Click here to open other file for a Proposed Summary");
}

TEST_F(FpcSummaryWindow, AnEmptyChartsPresentColumn)
{
    openTool();
    ui::choose(Input, "mnuMetric");
    ui::click(Input, "cmdSumm");
    // For an empty chart only cell 4, the storage count, and the time total read "0".
    EXPECT_EQ(column("LblPres"), QStringList({"", "", "", "", "0", "", "0"}));
    EXPECT_EQ(ui::text(Sum, "Label2(25)"), "Distance (m)");
}

TEST_F(FpcSummaryWindow, ThePresentTotalsMustFitTheirNumbers)
{
    openTool();
    choose(0, 0);
    choose(1, 0);
    // Both distances are 1e308 and their sum passes the largest double, so no summary opens and
    // the entry window stays enabled.
    type("txtDist", 0, "1e308");
    type("txtDist", 1, "1e308");
    ui::click(Input, "cmdSumm");
    EXPECT_EQ(messages(), QStringList{"The distance or time total is too large for the summary!!"});
    EXPECT_FALSE(forms::isLoaded(Sum));
    EXPECT_TRUE(ui::isEnabled(Input));
}

TEST_F(FpcSummaryWindow, TheProposedFileGivesTheProposedAndSavingsColumns)
{
    openTool();
    typeChart();
    ui::click(Input, "cmdSumm");
    readProposed(flowProcessFixture("proposed.fpz"));
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_EQ(fakeFiles().filters, QStringList{"FPZ Files(*.fpz)|*.fpz"});
    // proposed.fpz gives 2, 1, 0, 1, 1, 10 and 5. Savings are present less proposed: 3 - 2 = 1, 2
    // - 1 = 1, 18.5 - 10 = 8.5 and 7.5 - 5 = 2.5, and the empty delay cell counts as 0.
    EXPECT_EQ(column("LblPro"), QStringList({" 2", " 1", " 0", " 1", " 1", " 10", " 5"}));
    EXPECT_EQ(column("LblSav"), QStringList({" 1", " 0", " 0", " 0", " 1", " 8.5", " 2.5"}));
    EXPECT_EQ(column("LblPres"), QStringList({"3", "1", "", "1", "2", "18.5", "7.5"}));
    // Index 35 of the proposed labels and index 36 of the savings labels lie outside the seven
    // cells read, and they stay empty.
    EXPECT_EQ(ui::text(Sum, "LblPro(35)"), "");
    EXPECT_EQ(ui::text(Sum, "LblSav(36)"), "");
}

// Five pages of 15 rows, each a minute's hundredth and a tenth of a foot,
// saved and read back as the proposed method: the columns read as on paper
// and the chart saves nothing against itself.
TEST_F(FpcSummaryWindow, AChartOfTypedDecimalsSumsAsOnPaperAndSavesNothingAgainstItself)
{
    openTool();
    for (int page = 1; page <= 5; ++page) {
        for (int i = 0; i < 15; ++i) {
            // Position i % 5 gives three of each symbol per page, fifteen over five pages. The
            // totals are 75 × 0.1 = 7.5 and 75 × 0.01 = 0.75.
            choose(i, i % 5);
            type("txtDist", i, "0.1");
            type("txtTime", i, "0.01");
        }
        if (page < 5) ui::click(Input, "cmdMore");
    }
    const QString file = QDir(m_dir.path()).filePath("same.fpz");
    fakeFiles().names << file;
    // The chart is saved before the summary opens, then read back as the proposed file.
    ui::choose(Input, "mnuSave");
    ui::click(Input, "cmdSumm");
    readProposed(file);
    EXPECT_TRUE(fakeMessages().shown.isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(column("LblPres"), QStringList({"15", "15", "15", "15", "15", "7.5", "0.75"}));
    // The proposed time shows as " .75", with a leading space and no zero before the point.
    EXPECT_EQ(column("LblPro"), QStringList({" 15", " 15", " 15", " 15", " 15", " 7.5", " .75"}));
    EXPECT_EQ(column("LblSav"), QStringList(7, " 0"));
    expectFits(ui::window(Sum));
    expectLegibleOnLightAndDark(ui::window(Sum));
}

TEST_F(FpcSummaryWindow, RefusedOrCancelledFilesKeepTheCells)
{
    openTool();
    typeChart();
    ui::click(Input, "cmdSumm");
    readProposed(flowProcessFixture("proposed.fpz"));
    // The savings after a good read are kept so each refused or cancelled read can be compared
    // against them.
    const QStringList savings = column("LblSav");
    struct Case {
        QString file;
        QStringList messages;
    };
    const QString empty = QDir(m_dir.path()).filePath("empty.fpz");
    // A header with zero rows, which the proposed reader refuses as not a data file for this
    // package.
    ASSERT_TRUE(
        writeFileBytes(empty, "Kestrovania ver 3.0\r\n 0 \r\n 0 \r\n0,0,0,\"The End of File....\"\r\n"));
    const Case cases[] = {
        {QString(), {}},
        {empty, {"Error: This is not a Data file for this package!!"}},
        {flowProcessFixture("gantt_header.fpz"), {"Error: This is not a Data file for this package!!"}},
        {QDir(m_dir.path()).filePath("missing.fpz"), {"Error:53 File not found"}},
    };
    for (const Case &c : cases) {
        fakeMessages().shown.clear();
        readProposed(c.file);
        EXPECT_EQ(messages(), c.messages) << c.file.toStdString();
        EXPECT_EQ(column("LblSav"), savings);
    }
}

TEST_F(FpcSummaryWindow, MarksAreOneOfEachGroup)
{
    openTool();
    ui::click(Input, "cmdSumm");
    // A label counts as marked when its frame shape is a box.
    const auto framed = [](const char *name) {
        return ui::control<QLabel>(Sum, QString::fromLatin1(name))->frameShape() == QFrame::Box;
    };
    EXPECT_FALSE(framed("Label5(0)"));
    // Label6(2) and then Label6(0) are clicked, so only the later one in that group keeps its
    // frame. Label5(1) is framed, and Label5(0) never is.
    QTest::mouseClick(ui::control<QLabel>(Sum, "Label5(1)"), Qt::LeftButton);
    QTest::mouseClick(ui::control<QLabel>(Sum, "Label6(2)"), Qt::LeftButton);
    QTest::mouseClick(ui::control<QLabel>(Sum, "Label6(0)"), Qt::LeftButton);
    EXPECT_FALSE(framed("Label5(0)"));
    EXPECT_TRUE(framed("Label5(1)"));
    EXPECT_TRUE(framed("Label6(0)"));
    EXPECT_FALSE(framed("Label6(1)"));
    EXPECT_FALSE(framed("Label6(2)"));
}

TEST_F(FpcSummaryWindow, PrintsTheImageAndShowsTheButtonsAgainAfterAFailure)
{
    openTool();
    ui::click(Input, "cmdSumm");
    ui::click(Sum, "Command3");
    ASSERT_EQ(fakePrinter().images.size(), 1);
    // Command1, the button that leaves the summary, is visible again after a print.
    EXPECT_TRUE(ui::control<QPushButton>(Sum, "Command1")->isVisible());

    // The next print fails. Its message carries the window's title and the question icon, and all
    // three buttons are shown again.
    fakePrinter().failWith = 482;
    ui::click(Sum, "Command3");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "Error: 482 Printer error");
    EXPECT_EQ(fakeMessages().shown[0].title, "Flow Process Chart");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Question);
    for (const char *b : {"Command1", "Command2", "Command3"})
        EXPECT_TRUE(ui::control<QPushButton>(Sum, b)->isVisible()) << b;
}

TEST_F(FpcSummaryWindow, GoBackAndTheCloseBoxReturnToTheEntryWindowAndStartAfresh)
{
    openTool();
    typeChart();
    ui::click(Input, "cmdSumm");
    readProposed(flowProcessFixture("proposed.fpz"));
    // A location typed into the header, which must be gone when the summary opens again.
    ui::typeInto(Sum, "txtSum1(0)", "Plant 2");
    // Command1 unloads the summary and enables the entry window again.
    ui::click(Sum, "Command1");
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(Sum));
    EXPECT_TRUE(ui::isShown(Input));
    EXPECT_TRUE(ui::isEnabled(Input));

    ui::click(Input, "cmdSumm");
    // A fresh summary has empty proposed cells and an empty location again.
    EXPECT_EQ(column("LblPro"), QStringList(7, ""));
    EXPECT_EQ(ui::text(Sum, "txtSum1(0)"), "");
    ui::window(Sum)->close();
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(Sum));
    EXPECT_TRUE(ui::isEnabled(Input));
    // Neither way of leaving the summary touches the seven rows of the chart.
    EXPECT_EQ(forms::find<frmFPCInput>(Input)->chart().rowCount, 7);
}

TEST_F(FpcSummaryWindow, UnloadingTheEntryWindowTakesTheSummaryWithIt)
{
    openTool();
    ui::click(Input, "cmdSumm");
    // Unloading the entry window also unloads the summary and shows the main menu.
    forms::unload(Input);
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(Sum));
    EXPECT_FALSE(forms::isLoaded(Input));
    EXPECT_TRUE(ui::isShown(Main));
}

// Whole and readable with the example's present and proposed columns; the
// proposed-summary button shows its whole caption.
TEST_F(FpcSummaryWindow, IsWholeAndReadableWithTheExampleColumns)
{
    openTool();
    typeChart();
    ui::click(Input, "cmdSumm");
    readProposed(flowProcessFixture("proposed.fpz"));
    // The fit and legibility checks run with the example's present and proposed cells filled.
    expectFits(ui::window(Sum));
    expectLegibleOnLightAndDark(ui::window(Sum));
}

// Distances and times users type, money with cents and whole numbers of one
// to eight characters, against a proposed file with the same distance and a
// minute's time: every total and saving shows whole in its cell, stepping
// its font down where the cell is too narrow (" 9.753086E+07" included).
TEST_F(FpcSummaryWindow, TotalsAndSavingsOfTheNumbersUsersTypeShowWhole)
{
    struct Case {
        const char *present, *proposed;
    };
    // Each case types one operation with the same figure as distance and time. The last gives
    // 98765432.01 - 1234567.8 = 97530864.21, which shows as " 9.753086E+07".
    const Case cases[] = {
        {"7.25", "7.25"},
        {"15.75", "15.75"},
        {"43.21", "43.21"},
        {"87.65", "87.65"},
        {"123.45", "123.45"},
        {"999.99", "999.99"},
        {"1234.56", "1234.56"},
        {"12345.67", "12345.67"},
        {"1", "1"},
        {"12", "12"},
        {"123", "123"},
        {"1234", "1234"},
        {"12345", "12345"},
        {"123456", "123456"},
        {"1234567", "1234567"},
        {"12345678", "12345678"},
        {"98765432.01", "1234567.8"},
    };
    const QString file = QDir(m_dir.path()).filePath("proposed.fpz");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.present);
        // Command1 at the end of each case returns to the entry window, which stays loaded, so
        // openTool runs once and row 1 is overwritten each time.
        if (!forms::isLoaded(Input)) openTool();
        choose(0, 0);
        type("txtDist", 0, QString::fromLatin1(c.present));
        type("txtTime", 0, QString::fromLatin1(c.present));
        ui::click(Input, "cmdSumm");
        ASSERT_TRUE(ui::isShown(Sum));
        // The proposed file is written after the summary opens. It declares metric and one
        // operation whose distance is the case's proposed figure and whose time is 1.
        ASSERT_TRUE(writeFileBytes(
            file, QStringLiteral("Kestrovania ver 3.0\r\n 1 \r\n 1 \r\n %1 , 1 , 1 ,\"Drill\"\r\n"
                                 "0,0,0,\"The End of File....\"\r\n")
                      .arg(QString::fromLatin1(c.proposed))
                      .toLatin1()));
        readProposed(file);
        EXPECT_TRUE(fakeMessages().shown.isEmpty()) << messages().join(" | ").toStdString();
        expectFits(ui::window(Sum));
        ui::click(Sum, "Command1");
        ui::settle();
    }
}

// The totals: whole on the light and the dark scheme, and the
// example's short numbers keep the cells' design font.
TEST_F(FpcSummaryWindow, TotalsOfElevenCharactersShowWholeOnBothSchemes)
{
    openTool();
    choose(0, 0);
    type("txtDist", 0, "98765432.01");
    type("txtTime", 0, "3");
    ui::click(Input, "cmdSumm");
    const QString file = QDir(m_dir.path()).filePath("proposed.fpz");
    ASSERT_TRUE(writeFileBytes(file,
                               "Kestrovania ver 3.0\r\n 1 \r\n 1 \r\n 1234567.8 , 1 , 1 ,\"Drill\"\r\n"
                               "0,0,0,\"The End of File....\"\r\n"));
    readProposed(file);
    EXPECT_EQ(ui::text(Sum, "LblPres(5)"), "98765432.01");
    EXPECT_EQ(ui::text(Sum, "LblPro(5)"), " 1234567.8");
    EXPECT_EQ(ui::text(Sum, "LblSav(5)"), " 9.753086E+07");
    // The short time total keeps the cells' 12-point design font; only cells too narrow for their
    // text step down.
    EXPECT_EQ(ui::control(Sum, "LblPres(6)")->font().pointSizeF(), 12);
    expectFits(ui::window(Sum));
    expectLegibleOnLightAndDark(ui::window(Sum));
}

// Charts of the numbers users type, from one row to the window's 75, saved
// and read back as the proposed method: both columns add the rows the same
// way, the totals keep their decimals, and nothing is saved in any row.
TEST_F(FpcSummaryWindow, AChartAgainstItsOwnFileSavesNothingAtEverySize)
{
    struct Case {
        int rows;
        std::function<QString(int)> distance, time;
        const char *distanceTotal, *timeTotal;
        const char *proposedDistance, *proposedTime;
    };
    // each gives the same text for every row.
    const auto each = [](const char *text) { return [text](int) { return QString::fromLatin1(text); }; };
    // The totals are decimal sums: 9999.999 + 0.01234 = 10000.01134; 15 × -12345.67 = -185185.05
    // and 0.01 + 14 × 1.142857 = 16.009998; 75 × 1.142857 = 85.714275 and 0.01 + 12345.67 +
    // 0.01234 + 72 × 7.25 = 12867.69234; 75 × 0.01 = 0.75 and 75 × 99999.99 = 7499999.25.
    const Case cases[] = {
        {1, each("99999.99"), each("12345.67"), "99999.99", "12345.67", " 99999.99", " 12345.67"},
        {2, [](int r) { return r == 1 ? QStringLiteral("9999.999") : QStringLiteral("0.01234"); },
         [](int r) { return r == 1 ? QStringLiteral("12345.67") : QStringLiteral("0.01234"); }, "10000.01134",
         "12345.68234", " 10000.01134", " 12345.68234"},
        {15, each("-12345.67"),
         [](int r) { return r == 1 ? QStringLiteral("0.01") : QStringLiteral("1.142857"); }, "-185185.05",
         "16.009998", "-185185.05", " 16.009998"},
        {75, each("1.142857"),
         [](int r) {
             const char *const first[] = {"0.01", "12345.67", "0.01234"};
             return QString::fromLatin1(r <= 3 ? first[r - 1] : "7.25");
         },
         "85.714275", "12867.69234", " 85.714275", " 12867.69234"},
        {75, each("0.01"), each("99999.99"), "0.75", "7499999.25", " .75", " 7499999.25"},
    };
    const QString file = QDir(m_dir.path()).filePath("same.fpz");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        // Each case opens a fresh entry window, and the unload at its end makes the next opening
        // start empty.
        openTool();
        typeRows(c.rows, c.distance, c.time);
        fakeFiles().names << file;
        ui::choose(Input, "mnuSave");
        ui::click(Input, "cmdSumm");
        readProposed(file);
        EXPECT_TRUE(fakeMessages().shown.isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_EQ(ui::text(Sum, "LblPres(5)"), c.distanceTotal);
        EXPECT_EQ(ui::text(Sum, "LblPres(6)"), c.timeTotal);
        // A negative proposed total shows its sign where other totals show the leading space.
        EXPECT_EQ(ui::text(Sum, "LblPro(5)"), c.proposedDistance);
        EXPECT_EQ(ui::text(Sum, "LblPro(6)"), c.proposedTime);
        EXPECT_EQ(column("LblSav"), QStringList(7, " 0"));
        expectFits(ui::window(Sum));
        forms::unload(Input);
        ui::settle();
    }
}

// One row's time cut from 7.25 to 0.01 against the chart as it was saved:
// the time saved is the difference of the totals, 7.24 more.
TEST_F(FpcSummaryWindow, TheTimeSavedIsTheDifferenceOfTheTotals)
{
    openTool();
    // Row 2's time is 0.01234 and the other 74 rows are 7.25, so the saved file's time total is 74
    // × 7.25 + 0.01234 = 536.51234.
    typeRows(
        75, [](int) { return QStringLiteral("1"); },
        [](int r) { return r == 2 ? QStringLiteral("0.01234") : QStringLiteral("7.25"); });
    const QString file = QDir(m_dir.path()).filePath("before.fpz");
    fakeFiles().names << file;
    ui::choose(Input, "mnuSave");
    // typeRows ends on page 5, which holds rows 61 to 75, so slot 14 is row 75. Its time drops
    // from 7.25 to 0.01, giving 536.51234 - 7.24 = 529.27234.
    type("txtTime", 14, "0.01");
    ui::click(Input, "cmdSumm");
    readProposed(file);
    EXPECT_EQ(ui::text(Sum, "LblPres(6)"), "529.27234");
    EXPECT_EQ(ui::text(Sum, "LblPro(6)"), " 536.51234");
    // The saving is present less proposed: 529.27234 - 536.51234 = -7.24.
    EXPECT_EQ(ui::text(Sum, "LblSav(6)"), "-7.24");
}
