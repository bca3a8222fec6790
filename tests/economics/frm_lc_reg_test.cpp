// The regression window: paging, New, the fit and its graph, and the .lcd
// files through Open and Save.
#include "frm_lc_windows.h"

#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTemporaryDir>

#include "common/core/file_lines.h"
#include "common/core/run_time_error.h"
#include "support/file_size_limit.h"
#include "support/names_in_files.h"
#include "support/painted_text.h"
#include "support/whole_texts.h"
#include "support/temp_files.h"

namespace {

// Dialog filter in description|pattern form; Open and Save each pass exactly this one.
const QString Filter = QStringLiteral("LC Data Files (*.lcd)|*.lcd");

// Each test starts with the regression window opened through cmdLCRG and an empty temporary
// directory for the files it writes.
class RegressionWindow : public LearningCurveWindowTest {
protected:
    void SetUp() override
    {
        LearningCurveWindowTest::SetUp();
        // Every path() lies in this directory, so a test cannot go on without it.
        ASSERT_TRUE(dir.isValid());
        openMethod("cmdLCRG");
    }
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    static QString fixture(const QString &name)
    {
        // KV_TEST_DATA is joined at compile time, as adjacent string literals, with the folder of
        // the .lcd fixtures.
        return QStringLiteral(KV_TEST_DATA "/economics/learningcurve/") + name;
    }
    // Builds control names such as "Text2(3)" for row 3 of the page shown.
    static QString row(const char *base, int j) { return QStringLiteral("%1(%2)").arg(base).arg(j); }
    static QString reg(const QString &control) { return text(Regression, control); }
    // Types cycle and time into the rows of the page shown, from its first row.
    static void typeRows(const QList<std::pair<QString, QString>> &rows)
    {
        // Cycles go into Text2 and times into Text3, one row per pair.
        for (int j = 0; j < rows.size(); ++j) {
            ui::typeInto(Regression, row("Text2", j), rows[j].first);
            ui::typeInto(Regression, row("Text3", j), rows[j].second);
        }
    }
    // Cycles double from 1 to 8 while times fall from 20 to 11; the regression test below reads
    // its fit, k 20.2309 and power -0.2975, from these four points.
    static void typeExample() { typeRows({{"1", "20"}, {"2", "17"}, {"4", "13"}, {"8", "11"}}); }
    static void expectPage(int page)
    {
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(reg(row("Label10", j)), QStringLiteral(" %1").arg(10 * (page - 1) + j + 1)) << j;
        // Prev shows only past page 1, and Next only before page 10.
        EXPECT_EQ(visible(Regression, "cmdPrev"), page > 1);
        EXPECT_EQ(visible(Regression, "cmdNext"), page < 10);
    }
    static void save(const QString &name)
    {
        // The file dialog answers with the queued name.
        fakeFiles().names.enqueue(name);
        ui::choose(Regression, "mnuSave");
    }
    static void open(const QString &name)
    {
        fakeFiles().names.enqueue(name);
        ui::choose(Regression, "mnuOpen");
    }

    QTemporaryDir dir;
};

TEST_F(RegressionWindow, OpensEmptyOnPageOne)
{
    expectPage(1);
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(reg(row("Text2", j)), "");
        EXPECT_EQ(reg(row("Text3", j)), "");
    }
    EXPECT_EQ(reg("Label1"), "(Total Number of Data should be no more than 100)");
}

// What is typed on page 2, row 0 lands at index 11 of the curve's arrays, so index 10 × (page − 1)
// + row + 1 holds each row. Numbers shown again after paging come back with a leading space.
TEST_F(RegressionWindow, PagesThroughTenPagesOfTenRows)
{
    typeRows({{"1", "20"}});
    ui::click(Regression, "cmdNext");
    expectPage(2);
    EXPECT_EQ(reg("Text2(0)"), "");
    typeRows({{"11", "5"}});
    for (int page = 3; page <= 10; ++page) ui::click(Regression, "cmdNext");
    expectPage(10);
    for (int page = 9; page >= 1; --page) ui::click(Regression, "cmdPrev");
    expectPage(1);
    EXPECT_EQ(reg("Text2(0)"), " 1");
    EXPECT_EQ(reg("Text3(0)"), " 20");
    ui::click(Regression, "cmdNext");
    EXPECT_EQ(reg("Text2(0)"), " 11");
    EXPECT_EQ(lc::learningCurve().LCCycles[11], 11);
    EXPECT_EQ(lc::learningCurve().LCTimes[11], 5);
}

// New clears what was stored beyond page one and returns to it; afterwards row 0 is stored at
// index 1 again and page 3 shows nothing.
TEST_F(RegressionWindow, NewReturnsToPageOneAndEmptiesEveryRow)
{
    ui::click(Regression, "cmdNext");
    ui::click(Regression, "cmdNext");
    typeRows({{"21", "3"}});
    ui::choose(Regression, "mnuNew");
    expectPage(1);
    EXPECT_EQ(lc::learningCurve().LCCycles[21], 0);
    typeRows({{"7", "9"}});
    EXPECT_EQ(lc::learningCurve().LCCycles[1], 7);
    ui::click(Regression, "cmdNext");
    ui::click(Regression, "cmdNext");
    EXPECT_EQ(reg("Text2(0)"), "");
}

TEST_F(RegressionWindow, RegressionOpensTheGraphOfTheFittedCurve)
{
    typeExample();
    ui::choose(Regression, "mnuReg");
    expectNoMessage();
    ASSERT_TRUE(ui::isShown(ReGraph));
    EXPECT_EQ(ui::window(ReGraph)->windowTitle(), "Learning Curve (Regression Graph)");
    // The standard time box starts at 11, the last point's time here, and the window answers 8
    // cycles for it.
    const std::pair<const char *, const char *> shown[] = {
        {"LblLCk", "20.2309"},
        {"LblLCpower", "-0.2975"},
        {"LblX2", " 12"},
        {"LblX1", " 6"},
        {"LblY2", " 30"},
        {"LblY1", " 15"},
        {"txtStTime", " 11"},
        {"LblNoCycle", " 8"},
        {"LblNoTime", " 111.814"},
        {"Label3", " 1.864"},
        {"LblLCResult1", "Learning Curve Regression Equation"},
    };
    for (const auto &[control, value] : shown) EXPECT_EQ(text(ReGraph, control), value) << control;
    EXPECT_EQ(ui::control(ReGraph, "txtStTime")->toolTip(), "You can change this standard time");
    const auto &points = canvas(ReGraph)->points();
    ASSERT_EQ(points.size(), 4);
    EXPECT_EQ(points[3].twips, QPoint(3984, 2120));
    EXPECT_EQ(points[3].width, 3);
    // The design's points on a white page, whatever the desktop's scheme.
    EXPECT_EQ(points[3].colour, QColor(0, 0, 0));
    EXPECT_EQ(canvas(ReGraph)->background(), QColor(255, 255, 255));
    EXPECT_EQ(canvas(ReGraph)->lines().size(), 100);
    // The regression window stays enabled while the graph window is open.
    EXPECT_TRUE(ui::isEnabled(Regression));

    // A standard of 12 lowers the cycles to 6 and the time results with them. A standard of 1
    // draws "It cannot be achieved", and 20.5, above the fitted 20.2309, draws the request for a
    // correct time.
    enterStandardTime(ReGraph, "12");
    expectNoMessage();
    EXPECT_EQ(text(ReGraph, "LblNoCycle"), " 6");
    EXPECT_EQ(text(ReGraph, "LblNoTime"), " 89.568");
    EXPECT_EQ(text(ReGraph, "Label3"), " 1.493");
    enterStandardTime(ReGraph, "1");
    expectMessage("It cannot be achieved", "Warning", MsgIcon::Question);
    enterStandardTime(ReGraph, "20.5");
    expectMessage("Please type Correct Standard Time", "Warning", MsgIcon::Question);

    // Going back unloads the graph window and leaves the regression window shown.
    ui::click(ReGraph, "cmdGoBack");
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(ReGraph));
    EXPECT_TRUE(ui::isShown(Regression));
}

TEST_F(RegressionWindow, RegressionRefusesMissingOrDegeneratePoints)
{
    struct Case {
        QList<std::pair<QString, QString>> rows;
        QString text;
        QString title;
        MsgIcon icon;
    };
    // No rows, and a lone row with cycle 0.5, both count as no data. One usable point, or three
    // sharing cycle 3, stop with the run-time division by zero, reported with no title or icon,
    // and no graph is loaded.
    const Case cases[] = {
        {{}, "No Data were found. Check it and Try Again!!", "Error", MsgIcon::Exclamation},
        {{{"0.5", "3"}}, "No Data were found. Check it and Try Again!!", "Error", MsgIcon::Exclamation},
        {{{"5", "3"}}, "Error:11 Division by zero", QString(), MsgIcon::None},
        {{{"3", "10"}, {"3", "9"}, {"3", "8"}}, "Error:11 Division by zero", QString(), MsgIcon::None},
    };
    for (const Case &c : cases) {
        // New before each case keeps earlier rows out of the fit.
        ui::choose(Regression, "mnuNew");
        typeRows(c.rows);
        ui::choose(Regression, "mnuReg");
        expectMessage(c.text, c.title, c.icon);
        EXPECT_FALSE(forms::isLoaded(ReGraph)) << c.text.toStdString();
    }
}

TEST_F(RegressionWindow, SaveWritesTheLeadingPoints)
{
    // The empty cycle in row 5 ends what Save writes, so the sixth row is left out. The file holds
    // the header line, a count of 4, one line per point, a 0,0, end row and the trailer line from
    // fileLines.
    typeRows({{"1", "20"}, {"2", "17"}, {"4", "13"}, {"8", "11"}, {"", "9"}, {"16", "10"}});
    const QString file = path("four.lcd");
    save(file);
    expectNoMessage();
    EXPECT_EQ(fakeFiles().filters, QStringList({Filter}));
    EXPECT_EQ(fileBytes(file),
              "GARNOST ver 1.0\r\n 4 \r\n 1 , 20 \r\n 2 , 17 \r\n 4 , 13 \r\n 8 , 11 \r\n0,0,\r\n" +
                  fileLines::fileTrailerLine(file).toLatin1() + "\r\n");
}

// The file's closing line holds its full name, in whatever script the
// user named it; the points come back all the same.
TEST_F(RegressionWindow, AFileNamedInEveryScriptKeepsItsNameAndItsPoints)
{
    // Each name is saved, checked on disk, then opened after New; row 3 coming back as " 8" and "
    // 11", with row 4 empty, shows that all four points returned.
    for (const NameInFile &name : namesInFiles()) {
        SCOPED_TRACE(name.text.toStdString());
        ui::choose(Regression, "mnuNew");
        typeExample();
        const QString file = path(name.text + ".lcd");
        save(file);
        expectNoMessage();
        expectFileHolds(file, name);
        ui::choose(Regression, "mnuNew");
        open(file);
        expectNoMessage();
        EXPECT_EQ(reg(row("Text2", 3)), " 8");
        EXPECT_EQ(reg(row("Text3", 3)), " 11");
        EXPECT_EQ(reg(row("Text2", 4)), "");
    }
}

TEST_F(RegressionWindow, SaveWritesARowTheRegressionWouldNotFit)
{
    typeRows({{"0.5", "3"}});
    const QString file = path("half.lcd");
    save(file);
    expectNoMessage();
    // A row the regression counts as no data is still written; 0.5 goes out as " .5 " with no
    // leading zero.
    EXPECT_TRUE(fileBytes(file)->startsWith("GARNOST ver 1.0\r\n 1 \r\n .5 , 3 \r\n0,0,\r\n"));
}

TEST_F(RegressionWindow, SaveWithoutAFirstPointEndsQuietly)
{
    typeExample();
    save(path("first.lcd"));
    // Queued names and the dialog count are reset so the checks see only the Save after New, which
    // ends without opening a dialog.
    fakeFiles().names.clear();
    fakeFiles().dialogsShown = 0;
    ui::choose(Regression, "mnuNew");
    ui::choose(Regression, "mnuSave");
    EXPECT_EQ(fakeFiles().dialogsShown, 0);
    expectNoMessage();
}

TEST_F(RegressionWindow, AFailedSaveReportsAndKeepsTheEarlierFile)
{
    const QString file = path("kept.lcd");
    ASSERT_TRUE(writeFileBytes(file, "earlier\r\n"));
    typeExample();
    // An empty name, the directory itself and a full disk each fail with their run-time error. The
    // file written earlier keeps its bytes, and row 3 still holds the typed "8" with no leading
    // space, so the rows were never reloaded.
    save("");
    expectMessage("Error:52 Bad file name or number", QString(), MsgIcon::None);
    save(dir.path());
    expectMessage("Error:75 Path/File access error", QString(), MsgIcon::None);
    onFullDisk([&] { save(file); });
    expectMessage("Error:61 Disk full", QString(), MsgIcon::None);
    EXPECT_EQ(fileBytes(file), "earlier\r\n");
    EXPECT_EQ(reg("Text2(3)"), "8");
}

TEST_F(RegressionWindow, OpenShowsTheFilesPointsOnPageOne)
{
    ui::click(Regression, "cmdNext");
    ui::click(Regression, "cmdNext");
    typeRows({{"21", "3"}});
    // Open from page 3 comes back to page one and shows the file's four points with leading
    // spaces, while row 4 stays empty.
    open(fixture("four_points.lcd"));
    expectNoMessage();
    EXPECT_EQ(fakeFiles().filters, QStringList({Filter}));
    expectPage(1);
    const std::pair<const char *, const char *> rows[] = {
        {" 1", " 20"}, {" 2", " 17"}, {" 4", " 13"}, {" 8", " 11"}, {"", ""},
    };
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(reg(row("Text2", j)), rows[j].first) << j;
        EXPECT_EQ(reg(row("Text3", j)), rows[j].second) << j;
    }
    // Nothing of the earlier points is left behind the file's.
    EXPECT_EQ(lc::learningCurve().LCCycles[21], 0);
    // Fitting the loaded points gives the same 8 cycles as the typed example did.
    ui::choose(Regression, "mnuReg");
    EXPECT_TRUE(ui::isShown(ReGraph));
    EXPECT_EQ(text(ReGraph, "LblNoCycle"), " 8");
}

TEST_F(RegressionWindow, OpenEmptiesTheRowsBelowTheFilesPoints)
{
    typeRows({{"1", "9"}, {"2", "8"}, {"3", "7"}, {"4", "6"}});
    // After Open only the file's two rows hold values; rows 2 and 3, and index 4 of the cycles,
    // are emptied although four rows were typed.
    open(fixture("foreign_no_end_row.lcd"));
    expectNoMessage();
    EXPECT_EQ(reg("Text2(0)"), " 3");
    EXPECT_EQ(reg("Text3(1)"), " .5");
    EXPECT_EQ(reg("Text2(2)"), "");
    EXPECT_EQ(reg("Text2(3)"), "");
    EXPECT_EQ(lc::learningCurve().LCCycles[4], 0);
}

TEST_F(RegressionWindow, ACancelledOrFailedOpenKeepsWhatWasTyped)
{
    typeExample();
    ui::click(Regression, "cmdNext");
    // A failing name keeps page 2 and the typed points.
    open("");
    expectMessage("Error:52 Bad file name or number", QString(), MsgIcon::None);
    expectPage(2);
    EXPECT_EQ(lc::learningCurve().LCCycles[4], 8);

    // A file past the hundred rows stops with subscript out of range; what was read before that
    // stays, with index 100 holding 100.
    open(fixture("hundred_and_one.lcd"));
    expectMessage("Error:9 Subscript out of range", QString(), MsgIcon::None);
    EXPECT_EQ(reg("Text2(9)"), " 10");
    EXPECT_EQ(lc::learningCurve().LCCycles[100], 100);
}

// First-unit times users type, money with cents and whole minutes of one to
// eight characters, a second cycle at about 80 % and a standard time about a
// tenth of the first: the cycles, the total time and the hours required show
// whole in their boxed column.
TEST_F(RegressionWindow, ResultsOfTheTimesUsersTypeShowWhole)
{
    struct Case {
        const char *first, *second, *standard;
    };
    const Case cases[] = {
        {"7.25", "5.8", "0.73"},
        {"15.75", "12.6", "1.58"},
        {"43.21", "34.57", "4.32"},
        {"87.65", "70.12", "8.77"},
        {"123.45", "98.76", "12.35"},
        {"999.99", "799.99", "100"},
        {"1234.56", "987.65", "123.46"},
        {"12345.67", "9876.54", "1300"},
        {"9", "7", "1"},
        {"98", "78", "10"},
        {"987", "790", "99"},
        {"9876", "7901", "988"},
        {"98765", "79012", "9877"},
        {"987654", "790123", "98765"},
        {"9876543", "7901234", "987654"},
        {"98765432", "79012346", "9876543"},
    };
    // typeRows overwrites rows 0 and 1 each round, and settling after going back unloads the graph
    // before the next regression opens it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first);
        typeRows({{"1", c.first}, {"2", c.second}});
        ui::choose(Regression, "mnuReg");
        ASSERT_TRUE(ui::isShown(ReGraph));
        enterStandardTime(ReGraph, c.standard);
        expectNoMessage();
        expectFits(ui::window(ReGraph));
        ui::click(ReGraph, "cmdGoBack");
        ui::settle();
    }
}

// A first unit of 12345.67 minutes on an 84 % curve and a standard time of
// 1300 need over thirteen million minutes, shown whole on both schemes.
TEST_F(RegressionWindow, ATotalTimeOfEightIntegerDigitsShowsWhole)
{
    typeRows({{"1", "12345.67"}, {"2", "10370.36"}});
    ui::choose(Regression, "mnuReg");
    enterStandardTime(ReGraph, "1300");
    EXPECT_EQ(text(ReGraph, "LblNoTime"), " 13361319.899");
    expectFits(ui::window(ReGraph));
    expectLegibleOnLightAndDark(ui::window(ReGraph));
}

// Cycle numbers and times of eight characters show whole in their boxes,
// start and end, in their own font, read from each box as painted after
// typing and after Home: a cycle box widens into the 39 pixels free before
// the time column.
TEST_F(RegressionWindow, CyclesAndTimesOfEightCharactersShowWhole)
{
    const std::pair<const char *, const char *> rows[] = {
        {"12345678", "12345.67"}, {"1234.567", "99999.99"}, {"99999999", "1.142857"}};
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(rows[j].first);
        for (const auto &[base, typed] :
             {std::pair{"Text2", rows[j].first}, std::pair{"Text3", rows[j].second}}) {
            // Both boxes of a row take their eight characters in turn, the cycle first.
            ui::typeInto(Regression, row(base, j), QString::fromLatin1(typed));
            QLineEdit *box = ui::control<QLineEdit>(Regression, row(base, j));
            ASSERT_EQ(box->text(), typed);
            // Every box is checked at an 11-pixel font.
            EXPECT_EQ(QFontInfo(box->font()).pixelSize(), 11);
            // The painted text may fall at most two pixels short of its letters' full width, so a
            // clipped end fails; pressing Home brings the start into view so the start is checked
            // the same way.
            EXPECT_GE(paintedTextWidth(box), letterWidth(box) - 2) << base << " typed";
            QTest::keyClick(box, Qt::Key_Home);
            EXPECT_GE(paintedTextWidth(box), letterWidth(box) - 2) << base << " after Home";
        }
    }
    // Afterwards no box anywhere in the window may hold text it cannot show whole.
    EXPECT_EQ(boxesNotWhole(ui::window(Regression)), QStringList());
    expectFits(ui::window(Regression));
}

// The regression graph's results grow to the right, their units moving
// along, so a total time of eleven integer digits shows whole in a face that
// reads: at 10 pixels at the smallest, never the 8-pixel face whose digits
// stood 5 pixels high. Each case opens the tool afresh.
struct LongTotalTime {
    // name labels each case in test names and failure output; fontPixels is the pixel size the
    // total's font must have.
    const char *name;
    const char *first, *second, *standard;
    const char *totalTime;
    int fontPixels;
};

// googletest calls this to print a parameter, so failures name the case rather than dumping its
// bytes.
void PrintTo(const LongTotalTime &c, std::ostream *out)
{
    *out << c.name;
}

// Adds the parameter to the regression fixture, so each case runs with a fresh window and
// directory.
class LongTotalTimes : public RegressionWindow, public ::testing::WithParamInterface<LongTotalTime> {};

TEST_P(LongTotalTimes, ShowWholeInAFaceThatReads)
{
    const LongTotalTime &c = GetParam();
    typeRows({{"1", c.first}, {"2", c.second}});
    ui::choose(Regression, "mnuReg");
    enterStandardTime(ReGraph, c.standard);
    QLabel *total = ui::control<QLabel>(ReGraph, "LblNoTime");
    EXPECT_EQ(total->text().toStdString(), c.totalTime);
    // No tool tip, so the whole number must be on the label itself.
    EXPECT_EQ(total->toolTip(), "");
    EXPECT_EQ(QFontInfo(total->font()).pixelSize(), c.fontPixels);
    // The unit stands right of its number, inside the canvas.
    QLabel *unit = ui::control<QLabel>(ReGraph, "LblMin");
    EXPECT_GT(unit->x(), total->geometry().right());
    EXPECT_LE(unit->geometry().right(), canvas(ReGraph)->width());
    expectFits(ui::window(ReGraph));
    expectLegibleOnLightAndDark(ui::window(ReGraph));
}

// Both totals, of ten and eleven integer digits, must show at 11 pixels; the lambda makes each
// case's name the test's suffix.
INSTANTIATE_TEST_SUITE_P(RegressionWindow, LongTotalTimes,
                         ::testing::Values(LongTotalTime{"ElevenIntegerDigits", "99999999", "79999999",
                                                         "9999999", " 18746933146.151", 11},
                                           LongTotalTime{"TenIntegerDigits", "9876543", "7901234", "987654",
                                                         " 1851548197.01", 11}),
                         [](const ::testing::TestParamInfo<LongTotalTime> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace
