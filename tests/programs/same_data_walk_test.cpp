// The same data gives the same figures: every window that reads back what
// it saved, or sets two sets of the same data against each other, walked
// from the main menu with the shapes of numbers users type (the longest a
// box takes, the most decimals, big ones, negatives where a box takes them)
// at one row, many rows and the window's most rows.
#include "main_program_test.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest-spi.h>

#include "common/elided_text.h"
#include "common/core/number_text.h"
#include "support/fake_platform.h"
#include "support/printed_boxes.h"

namespace {

using TextOfRow = std::function<QString(int row)>;

// Gives the same text for every row, whatever its number. The lambda keeps only the pointer, so
// the text must outlive it; string literals do.
TextOfRow each(const char *text)
{
    return [text](int) { return QString::fromLatin1(text); };
}

// The first rows' own texts, then `rest` for every other row.
TextOfRow firstThen(QStringList first, const char *rest)
{
    // Rows count from 1. With firstThen({"1", "2"}, ""), row 1 gives "1", row 2 gives "2", and row
    // 3 or any later row gives "".
    return
        [first, rest](int row) { return row <= first.size() ? first[row - 1] : QString::fromLatin1(rest); };
}

// Every named label's and line box's text in the window, as the user reads
// it (a label ended in "…" counts with its whole text), and where each of
// its bars stands.
QMap<QString, QString> figuresOf(QWidget *window)
{
    // Every loop below writes into one map. The exact "QFrame" class check leaves out subclasses
    // such as QLabel, so a label's text is not overwritten by a bar entry under the same key.
    QMap<QString, QString> texts;
    // A missing window records a failure and returns an empty map. A comparison against it then
    // reports every figure of the other set as gone or come.
    if (!window) {
        ADD_FAILURE() << "no window";
        return texts;
    }
    // Each key starts with the window's name, as in "frmPareto lblResItem(0)". Figures of two
    // windows can then be merged into one map without clashing.
    const auto key = [window](const QWidget *control) {
        return window->objectName() + QLatin1Char(' ') + control->objectName();
    };
    // Unnamed labels are skipped because they have no key that would match between two walks.
    for (QLabel *label : window->findChildren<QLabel *>())
        if (!label->objectName().isEmpty()) texts[key(label)] = wholeTextOf(label);
    // A bar's place is a figure too.
    for (QFrame *bar : window->findChildren<QFrame *>())
        if (!bar->objectName().isEmpty() && QByteArray(bar->metaObject()->className()) == "QFrame")
            texts[key(bar)] = bar->isVisibleTo(window) ? QStringLiteral("bar at %1,%2 %3 x %4")
                                                             .arg(bar->x())
                                                             .arg(bar->y())
                                                             .arg(bar->width())
                                                             .arg(bar->height())
                                                       : QStringLiteral("hidden");
    // A number box read back shows its number with the blank of its sign;
    // what the user reads is the number.
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (!box->objectName().isEmpty()) texts[key(box)] = box->text().trimmed();
    // QMap keeps its keys sorted, so figures come out in key order rather than in the order of the
    // controls.
    return texts;
}

// One line for each control whose figure differs, or that shows in one set
// and not in the other.
QStringList differentFigures(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    // Each control gives at most one line, so a changed figure is reported once, not as one gone
    // and one come.
    QStringList differences;
    // The first pass walks the keys of `before` in sorted order. In the test below, "Shape1(0)"
    // sorts before "lblResItem(0)" because uppercase letters sort before lowercase ones.
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()))
            differences << QStringLiteral("%1: \"%2\", then none").arg(it.key(), it.value());
        else if (after.value(it.key()) != it.value())
            differences
                << QStringLiteral("%1: \"%2\", then \"%3\"").arg(it.key(), it.value(), after.value(it.key()));
    }
    // The second pass adds only keys missing from `before`. Keys in both maps were already checked
    // in the first pass.
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key()))
            differences << QStringLiteral("%1: none, then \"%2\"").arg(it.key(), it.value());
    return differences;
}

// A test failure naming each control whose text differs.
void expectSameFigures(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    // The check is non-fatal, so a walk with different figures still goes on to close the tool and
    // run its other sizes.
    const QStringList differences = differentFigures(before, after);
    // The message lists every difference, one per line, so one failure names all the controls that
    // changed.
    EXPECT_TRUE(differences.isEmpty()) << differences.join(QLatin1Char('\n')).toStdString();
}

// ---- The comparison, on figures made up ----------------------------------------

const QMap<QString, QString> Drawn = {
    {"frmPareto lblResItem(0)", "12345.67"},
    {"frmPareto lblResPerc(0)", "52.3"},
    {"frmPareto Shape1(0)", "bar at 12,40 35 x 180"},
};

// Checks the comparison itself on made-up maps before any window walk relies on it.
TEST(SameFigures, NamesEachFigureThatDiffers)
{
    // Each case gives the figures as opened again and the exact lines the comparison must produce,
    // in order.
    const struct {
        const char *name;
        QMap<QString, QString> opened;
        QStringList differences;
    } cases[] = {
        {"the same", Drawn, {}},
        {"a figure rounded",
         {{"frmPareto lblResItem(0)", "12345.7"},
          {"frmPareto lblResPerc(0)", "52.3"},
          {"frmPareto Shape1(0)", "bar at 12,40 35 x 180"}},
         {"frmPareto lblResItem(0): \"12345.67\", then \"12345.7\""}},
        {"a bar moved and one figure gone, another come",
         {{"frmPareto lblResItem(1)", "9999.999"},
          {"frmPareto lblResPerc(0)", "52.3"},
          {"frmPareto Shape1(0)", "bar at 12,41 35 x 179"}},
         {"frmPareto Shape1(0): \"bar at 12,40 35 x 180\", then \"bar at 12,41 35 x 179\"",
          "frmPareto lblResItem(0): \"12345.67\", then none",
          "frmPareto lblResItem(1): none, then \"9999.999\""}},
    };
    // SCOPED_TRACE adds the case's name to any failure inside the loop.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are joined into one string, so a mismatch prints the whole list and shows
        // both order and content.
        EXPECT_EQ(differentFigures(Drawn, c.opened).join(QLatin1Char('\n')).toStdString(),
                  c.differences.join(QLatin1Char('\n')).toStdString());
    }
}

// EXPECT_NONFATAL_FAILURE, from gtest-spi, passes only if the statement reports exactly one
// non-fatal failure whose message contains the given text.
TEST(SameFigures, FailTheTestOnlyWhenTheyDiffer)
{
    // Equal maps must raise no failure at all. If they did, this test would fail on this line.
    expectSameFigures(Drawn, Drawn);
    QMap<QString, QString> opened = Drawn;
    // A change in the fifth decimal counts, because figures are compared as text, not as numbers.
    opened["frmPareto lblResPerc(0)"] = "52.30001";
    EXPECT_NONFATAL_FAILURE(expectSameFigures(Drawn, opened),
                            "frmPareto lblResPerc(0): \"52.3\", then \"52.30001\"");
}

// Each test gets the main program started with its main menu active, plus a fresh folder for the
// files the tools save.
class SameData : public MainProgram {
protected:
    void SetUp() override
    {
        MainProgram::SetUp();
        // A folder that could not be made stops the test here, before any tool tries to save into
        // it.
        ASSERT_TRUE(files.isValid());
    }
    // Paths inside the test's own folder, such as "saved.dat", so runs do not share files.
    QString file(const char *name) const { return QDir(files.path()).filePath(QString::fromLatin1(name)); }
    // Collects every message the fake platform has shown so far. Nothing here clears that list, so
    // one message fails this check and every later one in the same test.
    static void expectNoMessage()
    {
        QStringList texts;
        for (const MessageRequest &m : fakeMessages().shown) texts << m.text;
        EXPECT_TRUE(texts.isEmpty()) << texts.join(QStringLiteral(" | ")).toStdString();
    }
    // The file dialog's answer to the next command.
    static void answerWith(const QString &path) { fakeFiles().names.enqueue(path); }

    // A tool that saves and opens its own file, by its commands.
    struct Tool {
        // `open` leaves the tool's window shown, with nothing typed into it yet.
        std::function<void()> open;  // from the main menu
        QString window, save, openFile;
        // `close` must bring the main menu back; expectMainMenuBack checks this after the first
        // close.
        std::function<void()> close;  // back to the main menu
    };
    // A tool that a main menu item opens and a command of its own closes.
    static Tool menuTool(const char *item, const QString &window, const char *save, const char *openFile,
                         const char *close)
    {
        // The item's pointer and the window name are captured by value. The close lambda calls
        // runCommand, which clicks a button of that name or else chooses a menu item.
        return Tool{[item] { ui::choose(Main, QString::fromLatin1(item)); }, window,
                    QString::fromLatin1(save), QString::fromLatin1(openFile),
                    [window, close] { runCommand(window, QString::fromLatin1(close)); }};
    }
    // The figures a command draws in a frame of its window.
    static QMap<QString, QString> figuresAfter(const QString &window, const char *command, const char *frame)
    {
        // Runs the command in the window, then reads only the named frame's figures, so controls
        // outside the frame do not count.
        runCommand(window, QString::fromLatin1(command));
        // A frame that cannot be found gives no window to figuresOf, which records a failure.
        return figuresOf(ui::control(window, QString::fromLatin1(frame)));
    }
    // The data typed and worked out, saved, the tool closed; the tool opened
    // again, the file opened and worked out: the same figures.
    void expectTheSameFiguresOpenedAgain(const Tool &tool, const std::function<void()> &typeData,
                                         const std::function<QMap<QString, QString>()> &workOut)
    {
        // Save and open use the same path, so the second half reads exactly what the first half
        // wrote.
        const QString saved = file("saved.dat");
        tool.open();
        typeData();
        // workOut runs the commands that compute the figures; typing alone does not produce them.
        const QMap<QString, QString> figures = workOut();
        // An empty map would make the later comparison pass with nothing checked.
        EXPECT_FALSE(figures.isEmpty());
        // A message shown while working out would mean the data was refused, and the figures would
        // not be the ones under test.
        expectNoMessage();
        answerWith(saved);
        runCommand(tool.window, tool.save);
        expectNoMessage();
        // Closing before opening again means the second set of figures can only come from the
        // file, not from what is still on screen.
        tool.close();
        expectMainMenuBack();

        // The tool starts from scratch, as a user would after leaving it.
        tool.open();
        answerWith(saved);
        runCommand(tool.window, tool.openFile);
        expectNoMessage();
        // workOut runs again on the opened data, so both sets of figures come from the same
        // commands.
        expectSameFigures(figures, workOut());
        tool.close();
    }

    // QTemporaryDir removes its folder and everything in it when the fixture is destroyed.
    QTemporaryDir files;
};

// ---- The flow-process chart against its own file ----------------------------

const QString FpcInput = QStringLiteral("frmFPCInput");
// The summary window that the input's cmdSumm command opens.
const QString FpcSummary = QStringLiteral("frmFPSum");

// The totals are the texts the summary must show for the distance and time columns.
struct FpcChart {
    int rows;
    TextOfRow distance, time;
    const char *distanceTotal, *timeTotal;
};

// The chart's summary is given its own saved file, so present and proposed are the same data, and
// every saving must be zero.
class FlowProcessAgainstItsOwnFile : public SameData {
protected:
    // Builds control names with an index, for example row("txtDist", 3) gives "txtDist(3)".
    static QString row(const char *base, int i)
    {
        return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i);
    }
    // Rows 1 to count typed page by page, the symbols in turn.
    static void typeChart(const FpcChart &chart)
    {
        // Each page of the input holds 15 rows. At row 16, i is 0 again, so cmdMore turns the page
        // first; 75 rows fill five pages.
        for (int r = 1; r <= chart.rows; ++r) {
            const int i = (r - 1) % 15;
            if (r > 1 && i == 0) runCommand(FpcInput, QStringLiteral("cmdMore"));
            // The symbol list cycles through its first five entries, so every symbol appears in a
            // long chart.
            ui::control<QComboBox>(FpcInput, row("lstFPC", i))->setCurrentIndex((r - 1) % 5);
            ui::typeInto(FpcInput, row("txtDesc", i), QStringLiteral("Row %1").arg(r));
            ui::typeInto(FpcInput, row("txtDist", i), chart.distance(r));
            ui::typeInto(FpcInput, row("txtTime", i), chart.time(r));
        }
    }
    // What the summary shows present and proposed, on screen and printed.
    static void expectNothingSaved(const FpcChart &chart)
    {
        // Entries 5 and 6 of the present column hold the distance and time totals.
        EXPECT_EQ(ui::text(FpcSummary, "LblPres(5)"), chart.distanceTotal);
        EXPECT_EQ(ui::text(FpcSummary, "LblPres(6)"), chart.timeTotal);
        for (int k = 0; k < 7; ++k) {
            const QString present = ui::text(FpcSummary, row("LblPres", k));
            const QString proposed = ui::text(FpcSummary, row("LblPro", k));
            // Present and proposed are compared as numbers, so a figure printed in a different
            // form but with the same value still passes.
            EXPECT_EQ(numtext::lenientValue(proposed), numtext::lenientValue(present))
                << k << ": \"" << present.toStdString() << "\" against \"" << proposed.toStdString() << '"';
            // A zero saving shows as " 0", the blank standing for the sign.
            EXPECT_EQ(ui::text(FpcSummary, row("LblSav", k)), " 0") << k;
        }
        // The page list is cleared first, so the check below counts only what Command3 prints.
        fakePrinter().images.clear();
        // Command3 prints the summary. Exactly one page must come out before any printed box is
        // checked.
        runCommand(FpcSummary, QStringLiteral("Command3"));
        ASSERT_EQ(fakePrinter().images.size(), 1);
        // Each of the 21 boxes, seven rows in three columns, must print as it shows in the window.
        for (const char *column : {"LblPres", "LblPro", "LblSav"})
            for (int k = 0; k < 7; ++k)
                expectPrintedAsShown(fakePrinter().images[0], ui::window(FpcSummary),
                                     ui::control(FpcSummary, row(column, k)));
    }
};

// Runs six charts in turn, each starting from the main menu and ending back at it.
TEST_F(FlowProcessAgainstItsOwnFile, SavesNothingOnScreenAndOnPaperAtEverySize)
{
    // Totals worked by hand: 9999.999 + 0.01234 = 10000.01134, and 0.01 + 14 × 1.142857 =
    // 16.009998. For 75 rows, 123456789012345 + 74 × 0.01 ends in .74, and the total shows the
    // whole number 123456789012346.
    const FpcChart charts[] = {
        {1, each("99999.99"), each("12345.67"), "99999.99", "12345.67"},
        {2, firstThen({"9999.999"}, "0.01234"), firstThen({"12345.67"}, "0.01234"), "10000.01134",
         "12345.68234"},
        {15, each("-12345.67"), firstThen({"0.01"}, "1.142857"), "-185185.05", "16.009998"},
        {75, each("1.142857"), firstThen({"0.01", "12345.67", "0.01234"}, "7.25"), "85.714275",
         "12867.69234"},
        {75, firstThen({"123456789012345"}, "0.01"), each("99999.99"), "123456789012346", "7499999.25"},
        {75, each("9999.999"), firstThen({"-0.01"}, "1.142857"), "749999.925", "84.561418"},
    };
    // Every chart overwrites the same file, so each summary reads only the chart just saved.
    const QString saved = file("chart.fpz");
    for (const FpcChart &chart : charts) {
        SCOPED_TRACE(chart.rows);
        ui::choose(Main, QStringLiteral("mnuFPC"));
        typeChart(chart);
        // Two paths are queued, one for mnuSave and one for the summary's Command2, each taken in
        // turn.
        answerWith(saved);
        runCommand(FpcInput, QStringLiteral("mnuSave"));
        runCommand(FpcInput, QStringLiteral("cmdSumm"));
        answerWith(saved);
        // Command2 is handed the path of the file just saved, and the summary then sets that file
        // against the chart.
        runCommand(FpcSummary, QStringLiteral("Command2"));
        expectNoMessage();
        expectNothingSaved(chart);
        // Command1 leaves the summary, and mnuExit then leaves the input, which must bring the
        // main menu back for the next chart.
        runCommand(FpcSummary, QStringLiteral("Command1"));
        runCommand(FpcInput, QStringLiteral("mnuExit"));
        expectMainMenuBack();
    }
}

// ---- A time study saved and opened again -------------------------------------

const QString Study = QStringLiteral("frmTimeStudy");
// The observation grid opened by the study's mnuObs command.
const QString Grid = QStringLiteral("frmTSObsIn");
// The summary opened by the study's mnuSumm command.
const QString StudySummary = QStringLiteral("frmTSSummary");

// `observed` gives the text for an element and a cycle, both counted from 1.
struct TypedStudy {
    int elements, cycles;
    std::function<QString(int element, int cycle)> observed;
};

// Saves a time study through the study's File menu items and opens it again.
class StudyOpenedAgain : public SameData {
protected:
    static void typeStudy(const TypedStudy &study)
    {
        // The header mixes long text, long decimals and one negative allowance, so all of them
        // pass through the saved file.
        const std::pair<const char *, const char *> header[] = {
            {"Text1", "Study 12345.67 of the north assembly hall"},
            {"Text2", "Drill and ream 9999.999 mm"},
            {"Text4", "Ann Operator"},
            {"Text5", "Bob Observer"},
            {"Text6", "125"},
            {"txtST(0)", "8"},
            {"txtST(1)", "0"},
            {"txtST(2)", "17"},
            {"txtST(3)", "59"},
            {"txtTE(0)", "0.01234"},
            {"txtTE(1)", "1.142857"},
            {"txtAllow(0)", "5"},
            {"txtAllow(1)", "-4"},
            {"txtAllow(2)", "99"},
            {"txtAllow(3)", "12"},
        };
        // The element and cycle counts are typed before the header and the element names.
        ui::typeInto(Study, QStringLiteral("Text7"), QString::number(study.elements));
        ui::typeInto(Study, QStringLiteral("Text15"), QString::number(study.cycles));
        for (const auto &[box, text] : header)
            ui::typeInto(Study, QString::fromLatin1(box), QString::fromLatin1(text));
        // Element name boxes are indexed from 0, so element 1 goes into Text8(0).
        for (int e = 1; e <= study.elements; ++e)
            ui::typeInto(Study, QStringLiteral("Text8(%1)").arg(e - 1),
                         QStringLiteral("Element %1 with a forty-character name").arg(e));
        // ASSERT in a void helper returns only from typeStudy. The test then goes on, and its
        // figures show what is missing.
        runCommand(Study, QStringLiteral("mnuObs"));
        ASSERT_TRUE(ui::isShown(Grid));
        // Each grid box is indexed element × 100 + cycle; element 2, cycle 5 goes into txtOT(205).
        for (int e = 1; e <= study.elements; ++e)
            for (int c = 1; c <= study.cycles; ++c)
                ui::typeInto(Grid, QStringLiteral("txtOT(%1)").arg(e * 100 + c), study.observed(e, c));
        // mnuGoBack leaves the grid, so the next command runs in the study window.
        runCommand(Grid, QStringLiteral("mnuGoBack"));
    }
    // The study window's figures and its summary's.
    static QMap<QString, QString> studyFigures()
    {
        // The keys carry each window's name, so inserting the summary's figures adds to the
        // study's figures without replacing them.
        QMap<QString, QString> figures = figuresOf(ui::window(Study));
        runCommand(Study, QStringLiteral("mnuSumm"));
        figures.insert(figuresOf(ui::window(StudySummary)));
        // Command1 leaves the summary, so the study window takes the next save or close command.
        runCommand(StudySummary, QStringLiteral("Command1"));
        return figures;
    }
};

// The three sizes are 1 × 1, 3 × 7 and 6 × 18 observations.
TEST_F(StudyOpenedAgain, ShowsTheSameFiguresAtEverySize)
{
    // The study is saved with mnuFileItem(3), opened with mnuFileItem(2) and closed with
    // mnuFileItem(7).
    const Tool tool = menuTool("mnuWMItem(0)", Study, "mnuFileItem(3)", "mnuFileItem(2)", "mnuFileItem(7)");
    // Observed times: for 3 × 7, element 2 at cycle 1 gives 2 × 1234 + 7 = 2475. For 6 × 18 the
    // formula keeps every time between 1 and 400, and element 1 at cycle 1 gives 111.
    const TypedStudy studies[] = {
        {1, 1, [](int, int) { return QStringLiteral("32767"); }},
        {3, 7, [](int e, int c) { return QString::number(e * 1234 + c * 7); }},
        {6, 18, [](int e, int c) { return QString::number((e * 97 + c * 13) % 400 + 1); }},
    };
    for (const TypedStudy &study : studies) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(study.elements).arg(study.cycles).toStdString());
        expectTheSameFiguresOpenedAgain(
            tool, [&study] { typeStudy(study); }, studyFigures);
    }
}

// ---- Learning-curve points saved and opened again -----------------------------

const QString CurveHub = QStringLiteral("frmLCMain");
// The regression window is reached through the learning-curve hub's cmdLCRG button.
const QString Regression = QStringLiteral("frmLCReg");
// The fitted curve's window, shown by the regression's mnuReg command.
const QString RegressionGraph = QStringLiteral("frmLCReGraph");

// `standardTime` is typed into the fitted curve's window after the curve is drawn.
struct CurvePoints {
    int rows;
    TextOfRow cycles, times;
    const char *standardTime;  // one the curve reaches
};

// Saves learning-curve points with the regression's own commands and opens them again.
class CurveOpenedAgain : public SameData {
protected:
    // Each page holds ten points; at point 11, cmdNext turns the page before typing.
    static void typePoints(const CurvePoints &points)
    {
        for (int r = 1; r <= points.rows; ++r) {
            const int j = (r - 1) % 10;
            if (r > 1 && j == 0) runCommand(Regression, QStringLiteral("cmdNext"));
            ui::typeInto(Regression, QStringLiteral("Text2(%1)").arg(j), points.cycles(r));
            ui::typeInto(Regression, QStringLiteral("Text3(%1)").arg(j), points.times(r));
        }
    }
    // The fitted curve's figures with the standard time entered.
    static QMap<QString, QString> fittedFigures(const char *standardTime)
    {
        // If no curve window appears, the failure is recorded and an empty map is returned, which
        // also fails the check that figures were worked out.
        runCommand(Regression, QStringLiteral("mnuReg"));
        if (!ui::isShown(RegressionGraph)) {
            ADD_FAILURE() << "no fitted curve";
            return {};
        }
        ui::typeInto(RegressionGraph, QStringLiteral("txtStTime"), QString::fromLatin1(standardTime));
        // Return in the box is what makes the window take the standard time.
        QTest::keyClick(ui::control<QLineEdit>(RegressionGraph, QStringLiteral("txtStTime")), Qt::Key_Return);
        const QMap<QString, QString> figures = figuresOf(ui::window(RegressionGraph));
        // cmdGoBack leaves the curve window for the regression, where save and open run.
        runCommand(RegressionGraph, QStringLiteral("cmdGoBack"));
        return figures;
    }
};

TEST_F(CurveOpenedAgain, FitsTheSameCurveAtEverySize)
{
    // Opening goes through the hub, so closing must leave the regression and then close the hub's
    // own window.
    const Tool tool{[] {
                        ui::choose(Main, QStringLiteral("mnuAppItem(3)"));
                        runCommand(CurveHub, QStringLiteral("cmdLCRG"));
                    },
                    Regression, QStringLiteral("mnuSave"), QStringLiteral("mnuOpen"),
                    [] {
                        runCommand(Regression, QStringLiteral("mnuExit"));
                        ui::window(CurveHub)->close();
                        // Settling lets the hub's close finish before the main menu is checked.
                        ui::settle();
                    }};
    // Times fall as first × r^-0.234, rounded to five decimals. Row 1 gives `first` itself, for
    // example 99999.99.
    const auto falling = [](double first) {
        return
            [first](int r) { return numtext::plainDouble(numtext::roundTo(first * std::pow(r, -0.234), 5)); };
    };
    // The first set has two rows, so the `""` given for later rows is never used. The 100-point
    // set uses cycles 3, 6, up to 300.
    const CurvePoints sets[] = {
        {2, firstThen({"1", "2"}, ""), firstThen({"12345.67", "9999.999"}, ""), "9876.543"},
        {10, [](int r) { return QString::number(r); }, falling(99999.99), "87654.32"},
        {100, [](int r) { return QString::number(r * 3); }, falling(1.142857), "1.01234"},
    };
    for (const CurvePoints &points : sets) {
        SCOPED_TRACE(points.rows);
        expectTheSameFiguresOpenedAgain(
            tool, [&points] { typePoints(points); },
            [&points] { return fittedFigures(points.standardTime); });
    }
}

// ---- A Pareto chart saved and opened again -------------------------------------

const QString Pareto = QStringLiteral("frmPareto");

// The chart is worked out with cmdDrawChart, and only its frame's figures are compared.
class ParetoOpenedAgain : public SameData {
protected:
    // The number of items is typed before the rows; ten rows fit on each page, turned with
    // cmdNext.
    static void typeItems(int count, const TextOfRow &frequency)
    {
        ui::typeInto(Pareto, QStringLiteral("Text1"),
                     QStringLiteral("Rejects 12345.67 of the north assembly hall"));
        ui::typeInto(Pareto, QStringLiteral("txtNoItem"), QString::number(count));
        for (int r = 1; r <= count; ++r) {
            const int i = (r - 1) % 10;
            if (r > 1 && i == 0) runCommand(Pareto, QStringLiteral("cmdNext"));
            ui::typeInto(Pareto, QStringLiteral("Text2(%1)").arg(i), frequency(r));
            ui::typeInto(Pareto, QStringLiteral("Text3(%1)").arg(i),
                         QStringLiteral("Cause %1 of forty characters").arg(r));
        }
    }
};

TEST_F(ParetoOpenedAgain, DrawsTheSameChartAtEverySize)
{
    const Tool tool = menuTool("mnuETItem(0)", Pareto, "mnuSave", "mnuOpen", "mnuGoBack");
    // In the 100-row set, % binds before *, so row 8 gives 1 × 1234 + 8 = 1242.
    const std::pair<int, TextOfRow> sets[] = {
        {1, each("99999.99")},
        {10, firstThen({"12345.67", "9999.999", "0.01234", "1.142857", "0.01"}, "7.25")},
        {100, [](int r) { return QString::number(r % 7 * 1234 + r); }},
    };
    for (const auto &set : sets) {
        // The pair is split by copying the count and binding a reference to the row function, so
        // the lambda below can capture both.
        const int count = set.first;
        const TextOfRow &frequency = set.second;
        SCOPED_TRACE(count);
        // The entry pages stay where the user left them; the chart is drawn in
        // its frame.
        expectTheSameFiguresOpenedAgain(
            tool, [&] { typeItems(count, frequency); },
            [] { return figuresAfter(Pareto, "cmdDrawChart", "Frame1"); });
    }
}

// ---- A line to balance saved and opened again -----------------------------------

const QString Balancing = QStringLiteral("frmLBInput");
// The report window opened by the balancing's mnuCal command.
const QString BalancingReport = QStringLiteral("frmLBRes");

// `cycleTime` is typed into its own box before the tasks.
struct TaskLine {
    int tasks;
    const char *cycleTime;
    TextOfRow time;
};

// Saves a line of tasks and compares the whole text of the report it gives.
class LineOpenedAgain : public SameData {
protected:
    // Tasks 1 to count, each after the one before it.
    static void typeTasks(const TaskLine &line)
    {
        // The number of tasks and the cycle time are typed first; ten tasks fit on each page,
        // turned with cmdNext.
        ui::typeInto(Balancing, QStringLiteral("txtNoTask"), QString::number(line.tasks));
        ui::typeInto(Balancing, QStringLiteral("txtCycleTime"), QString::fromLatin1(line.cycleTime));
        for (int r = 1; r <= line.tasks; ++r) {
            const int i = (r - 1) % 10;
            if (r > 1 && i == 0) runCommand(Balancing, QStringLiteral("cmdNext"));
            ui::typeInto(Balancing, QStringLiteral("txtTaskTime(%1)").arg(i), line.time(r));
            // Every task after the first names the task before it as its predecessor, so the tasks
            // form one chain; task 1 has none.
            if (r > 1) ui::typeInto(Balancing, QStringLiteral("txtIP1(%1)").arg(i), QString::number(r - 1));
            ui::typeInto(Balancing, QStringLiteral("txtTaskDes(%1)").arg(i),
                         QStringLiteral("Task %1 with a forty-character name").arg(r));
        }
    }
    // The balancing's report, its message read.
    static QMap<QString, QString> balanced()
    {
        runCommand(Balancing, QStringLiteral("mnuCal"));
        // The success message is expected here, then cleared so that expectNoMessage does not
        // count it as a failure.
        EXPECT_EQ(fakeMessages().lastText(), "Line Balancing Problem is successfully DONE !");
        fakeMessages().shown.clear();
        auto *report = ui::control<QPlainTextEdit>(BalancingReport, QStringLiteral("txtLBRes"));
        // Without the report there are no figures; the empty map then fails the check that figures
        // were worked out.
        if (!report) return {};
        const QString text = report->toPlainText();
        EXPECT_TRUE(text.contains(QStringLiteral("Balanced Delay"))) << text.toStdString();
        // The report is unloaded so the next calculation opens a fresh one rather than reading an
        // old one.
        forms::unload(BalancingReport);
        ui::settle();
        // The whole report becomes one figure, so any changed character in it shows as one
        // difference.
        return {{BalancingReport, text}};
    }
};

TEST_F(LineOpenedAgain, BalancesTheSameAtEverySize)
{
    const Tool tool = menuTool("mnuLB", Balancing, "mnuSave", "mnuOpen", "mnuGoBack");
    // In the 100-task set, task 10 takes 1 × 1234.5 + 0.1234 = 1234.6234.
    const TaskLine lines[] = {
        {1, "99999.99", each("12345.67")},
        {10, "9999.999", firstThen({"0.01234", "1.142857", "0.01"}, "9999.999")},
        {100, "99999.99", [](int r) { return numtext::plainDouble(r % 9 * 1234.5 + 0.01234 * r); }},
    };
    for (const TaskLine &line : lines) {
        SCOPED_TRACE(line.tasks);
        expectTheSameFiguresOpenedAgain(
            tool, [&line] { typeTasks(line); }, balanced);
    }
}

// ---- A Gantt chart saved and opened again --------------------------------------

const QString Gantt = QStringLiteral("frmGantt");

// `activity` gives four texts in the order of the activity boxes.
struct GanttPlan {
    int activities;
    const char *period, *today;
    std::function<QStringList(int activity)> activity;  // name, start, period, percent
};

// Saves a Gantt plan with the chart's own commands, and compares the figures that mnuRes draws in
// Frame2.
class GanttOpenedAgain : public SameData {
protected:
    // Text1(3) holds the title, Text1(0) the number of activities, Text1(1) the period and
    // Text1(2) today; mnuAct then brings up the activity boxes.
    static void typePlan(const GanttPlan &plan)
    {
        ui::typeInto(Gantt, QStringLiteral("Text1(3)"),
                     QStringLiteral("Plant 12345.67 of the north assembly hall"));
        ui::typeInto(Gantt, QStringLiteral("Text1(0)"), QString::number(plan.activities));
        ui::typeInto(Gantt, QStringLiteral("Text1(1)"), QString::fromLatin1(plan.period));
        ui::typeInto(Gantt, QStringLiteral("Text1(2)"), QString::fromLatin1(plan.today));
        runCommand(Gantt, QStringLiteral("mnuAct"));
        const char *const boxes[] = {"txtActName", "txtStTime", "txtPeriod", "txtPerc"};
        // Activity boxes are indexed from 0, while the activity number passed to the plan starts
        // at 1.
        for (int a = 0; a < plan.activities; ++a) {
            const QStringList values = plan.activity(a + 1);
            for (int k = 0; k < 4; ++k)
                ui::typeInto(Gantt, QStringLiteral("%1(%2)").arg(QLatin1String(boxes[k])).arg(a), values[k]);
        }
    }
};

TEST_F(GanttOpenedAgain, DrawsTheSameChartAtEverySize)
{
    // The chart is closed by its mnuBack item, which must bring the main menu back.
    const Tool tool = menuTool("mnuETItem(1)", Gantt, "mnuSave", "mnuOpen", "mnuBack");
    const GanttPlan plans[] = {
        {1, "12", "5",
         [](int) {
             // With a single activity, the same texts serve every call.
             return QStringList{"Survey of forty characters 12345.67", "3", "4.5", "50"};
         }},
        {6, "30", "9.999",
         [](int a) {
             // Start times step by 3 and percentages by 15, so activity 6 starts at 18 and shows
             // 90 percent.
             return QStringList{QStringLiteral("Activity %1").arg(a), QString::number(a * 3),
                                QStringLiteral("1.142857"), QString::number(a * 15)};
         }},
        {12, "53.99", "12.34567",
         [](int a) {
             // Percentages step by 8, so activity 12 reaches 96.
             return QStringList{QStringLiteral("Activity %1 with a long name").arg(a), QString::number(a * 4),
                                QStringLiteral("4.999999"), QString::number(a * 8)};
         }},
    };
    for (const GanttPlan &plan : plans) {
        SCOPED_TRACE(plan.activities);
        // Each plan is drawn again after opening, and the figures in Frame2 must match the ones
        // drawn before saving.
        expectTheSameFiguresOpenedAgain(
            tool, [&plan] { typePlan(plan); }, [] { return figuresAfter(Gantt, "mnuRes", "Frame2"); });
    }
}

}  // namespace
