// Every economics window shown whole and readable, filled with the worked
// examples: no control outside its window, no caption cut off.
#include <QComboBox>
#include <QTest>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include "common/controls.h"
#include "economics/core/learning_curve.h"
#include "economics/economics_forms.h"
#include "economics/frm_lc_graph.h"
#include "economics/frm_lc_re_graph.h"
#include "economics/help_windows.h"
#include "support/tool_window_test.h"
#include "support/whole_texts.h"

namespace {

// Money and Whole each hold eight figures, from short to long, and the two-point test indexes them
// together by size so every length is tried once.
const char *const Money[] = {"7.25", "15.75", "43.21", "87.65", "123.45", "999.99", "1234.56", "12345.67"};
const char *const Whole[] = {"1", "12", "123", "1234", "12345", "123456", "1234567", "12345678"};

// Each test opens an economics window with a worked example filled in and checks it before and
// after its result is drawn.
class EconomicsWindowsFit : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        // The learning curve and both graph windows' memories are shared across tests; resetting
        // them before the forms are registered keeps points typed in an earlier test out of this
        // test's graphs.
        lc::learningCurve() = lc::LearningCurve();
        frmLCGraph::memory() = {};
        frmLCReGraph::memory() = {};
        registerEconomicsForms();
        // The three economics help windows are registered as plain windows so the tools that open
        // them find a window by that name.
        for (const QString &help :
             {economicsHelp::BreakEven, economicsHelp::LearningCurve, economicsHelp::ValueEngineering})
            ui::registerPlainWindow(help);
    }

    void open(const QString &tool)
    {
        // The window under test is set first, because the checks without a window name act on it.
        setWindow(tool);
        openTool(handOff::Order::ShowDisableHide);
    }
    using ToolWindowTest::expectWholeAndReadable;
    // This overload checks a named window, such as a graph the tool opens; the using line keeps
    // the base's form that checks the window under test. The trace tags each failure with the
    // window's name.
    void expectWholeAndReadable(const QString &window)
    {
        SCOPED_TRACE(window.toStdString());
        expectFits(ui::window(window));
        expectLegibleOnLightAndDark(ui::window(window));
    }
};

TEST_F(EconomicsWindowsFit, BreakEvenInBothModes)
{
    open(QStringLiteral("frmBreakEven"));
    const char *method1[] = {"1000", "10", "1", "5"};
    const char *method2[] = {"3000", "5", "0.5", "10"};
    // Row order is fixed cost, labour, material and production rate, the same as the break-even
    // case 1000/10/1/5 against 3000/5/0.5/10, whose break-even point is 1000 units.
    for (int row = 0; row < 4; ++row) {
        type(arrayName(QStringLiteral("txtMethod1"), row), method1[row]);
        type(arrayName(QStringLiteral("txtMethod2"), row), method2[row]);
    }
    // Checked once before and once after the calculation, because the result text and the graph
    // change what the window shows.
    expectWholeAndReadable();
    click(QStringLiteral("cmdCalBE"));
    EXPECT_TRUE(text(QStringLiteral("lblMsgPanel")).startsWith("The break-even point is at 1000.00 units"));
    expectWholeAndReadable();
}

// Costs with cents and whole numbers of every length: the axis values, the
// result and the legend stay whole and clear of the cost lines.
TEST_F(EconomicsWindowsFit, BreakEvenWithTheMoneyUsersType)
{
    const struct {
        const char *method1[4];
        const char *method2[4];
    } cases[] = {
        {{"12345", "123.45", "123.45", "5"}, {"3000", "5", "0.5", "123.45"}},
        {{"1234", "43.21", "7.25", "5"}, {"3000", "5", "0.5", "43.21"}},
        {{"7.25", "15.75", "87.65", "12"}, {"999.99", "7.25", "15.75", "123"}},
        {{"1234.56", "87.65", "43.21", "1"}, {"12345.67", "43.21", "7.25", "12"}},
        {{"12345678", "999.99", "1234.56", "1234"}, {"1234567", "12345.67", "999.99", "12345"}},
    };
    // Each case opens the window afresh and unloads it at the end, so no figure from the previous
    // case is left in the boxes.
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 against %2").arg(c.method1[0], c.method2[0]).toStdString());
        open(QStringLiteral("frmBreakEven"));
        for (int row = 0; row < 4; ++row) {
            type(arrayName(QStringLiteral("txtMethod1"), row), c.method1[row]);
            type(arrayName(QStringLiteral("txtMethod2"), row), c.method2[row]);
        }
        // An empty joined list means every typed figure shows whole in its box; otherwise the list
        // names the boxes that cut theirs off.
        EXPECT_EQ(boxesNotWhole(ui::window(windowName())).join("; ").toStdString(), "");
        click(QStringLiteral("cmdCalBE"));
        // No message box may appear, so the inputs are accepted; on failure the shown messages are
        // printed.
        EXPECT_TRUE(fakeMessages().shown.isEmpty()) << messages().join(" | ").toStdString();
        expectWholeAndReadable();
        forms::unload(windowName());
    }
}

TEST_F(EconomicsWindowsFit, IncentivesPlanInputsAndGraph)
{
    open(QStringLiteral("frmIncent"));
    type(QStringLiteral("txtBWage"), QStringLiteral("10"));
    // The plan is chosen before its four values are typed, so they go to that plan.
    click(QStringLiteral("optPlan(2)"));
    const char *plans[] = {"10", "12", "50", "20"};
    for (int i = 0; i < 4; ++i) type(arrayName(QStringLiteral("txtPlan"), i), plans[i]);
    expectWholeAndReadable();
    click(QStringLiteral("cmdShowGr"));
    EXPECT_TRUE(fakeMessages().shown.isEmpty()) << messages().join(" | ").toStdString();
    expectWholeAndReadable();
}

TEST_F(EconomicsWindowsFit, LearningCurveHubTwoPointAndItsGraph)
{
    open(QStringLiteral("frmLCMain"));
    expectWholeAndReadable();
    click(QStringLiteral("cmdTPT"));
    expectWholeAndReadable(QStringLiteral("frmLCTpt"));
    ui::click(QStringLiteral("frmLCTpt"), QStringLiteral("cmdDrawGraph"));
    // The graph window must be open before its label is read; the assert stops the test otherwise.
    ASSERT_TRUE(ui::isShown(QStringLiteral("frmLCGraph")));
    EXPECT_EQ(ui::text(QStringLiteral("frmLCGraph"), QStringLiteral("LblLCk")), "101.42");
    expectWholeAndReadable(QStringLiteral("frmLCGraph"));
}

// Both points typed with cents or in whole cycles of every length the
// window takes: the boxes show them whole, as does the graph they draw.
TEST_F(EconomicsWindowsFit, LearningCurveTwoPointWithTheFiguresUsersType)
{
    const QString twoPoint = QStringLiteral("frmLCTpt");
    // The first cycle stays at 5 while the second cycle and the number of cycles take Whole[size],
    // and each time box takes Money[size].
    for (int size = 0; size < 8; ++size) {
        SCOPED_TRACE(QStringLiteral("%1 and %2").arg(Money[size], Whole[size]).toStdString());
        open(QStringLiteral("frmLCMain"));
        click(QStringLiteral("cmdTPT"));
        ui::typeInto(twoPoint, QStringLiteral("TxtFstCycleNo"), QStringLiteral("5"));
        ui::typeInto(twoPoint, QStringLiteral("TxtFstTime"), Money[size]);
        ui::typeInto(twoPoint, QStringLiteral("TxtSecCycleNo"), Whole[size]);
        ui::typeInto(twoPoint, QStringLiteral("TxtSecTime"), Money[size]);
        ui::typeInto(twoPoint, QStringLiteral("TxtNoCycles"), Whole[size]);
        ui::typeInto(twoPoint, QStringLiteral("TxtStdTime"), Money[size]);
        EXPECT_EQ(boxesNotWhole(ui::window(twoPoint)).join("; ").toStdString(), "");
        expectWholeAndReadable(twoPoint);
        forms::unload(twoPoint);
        forms::unload(QStringLiteral("frmLCMain"));
        // Recorded messages are cleared so each size starts with none.
        fakeMessages().shown.clear();
    }
}

TEST_F(EconomicsWindowsFit, RegressionOnBothPagesAndItsGraph)
{
    open(QStringLiteral("frmLCMain"));
    click(QStringLiteral("cmdLCRG"));
    const QString regression = QStringLiteral("frmLCReg");
    // Four points at cycles 1, 2, 4 and 8, typed into row j of both columns.
    const std::pair<const char *, const char *> points[] = {
        {"1", "20"}, {"2", "17"}, {"4", "13"}, {"8", "11"}};
    for (int j = 0; j < 4; ++j) {
        ui::typeInto(regression, arrayName(QStringLiteral("Text2"), j), points[j].first);
        ui::typeInto(regression, arrayName(QStringLiteral("Text3"), j), points[j].second);
    }
    expectWholeAndReadable(regression);
    ui::click(regression, QStringLiteral("cmdNext"));
    // The previous-page button shows only after moving to the second page, so its visibility
    // proves the page changed.
    EXPECT_TRUE(ui::control(regression, QStringLiteral("cmdPrev"))->isVisible());
    expectWholeAndReadable(regression);
    // The graph is chosen from the first page, after returning to it.
    ui::click(regression, QStringLiteral("cmdPrev"));
    ui::choose(regression, QStringLiteral("mnuReg"));
    ASSERT_TRUE(ui::isShown(QStringLiteral("frmLCReGraph")));
    EXPECT_EQ(ui::text(QStringLiteral("frmLCReGraph"), QStringLiteral("LblLCResult1")),
              "Learning Curve Regression Equation");
    expectWholeAndReadable(QStringLiteral("frmLCReGraph"));
}

TEST_F(EconomicsWindowsFit, ValueEngineeringSheetAndItsPrintedPage)
{
    open(QStringLiteral("frmValueEng"));
    const char *names[] = {"Manual", "Semi-automatic", "Automatic"};
    for (int k = 0; k < 3; ++k) {
        auto *name = control<QTextEdit>(arrayName(QStringLiteral("txtAlter"), k));
        ui::focus(name);
        QTest::keyClicks(name, names[k]);
    }
    const int weights[] = {5, 10};
    const int ratings[2][3] = {{4, 2, 3}, {1, 4, 3}};
    const char *letters[] = {"cmbRtA", "cmbRtB", "cmbRtC"};
    for (int row = 0; row < 2; ++row) {
        // The weight list starts at 1, so weights 5 and 10 sit at indexes 4 and 9, while a
        // rating's index is the rating itself. Traced: A = 5·4 + 10·1 = 30, B = 5·2 + 10·4 = 50, C
        // = 5·3 + 10·3 = 45, so B wins.
        control<QComboBox>(arrayName(QStringLiteral("Combo1"), row))->setCurrentIndex(weights[row] - 1);
        for (int k = 0; k < 3; ++k)
            control<QComboBox>(arrayName(QString::fromLatin1(letters[k]), row))
                ->setCurrentIndex(ratings[row][k]);
    }
    click(QStringLiteral("cmdAnalyze"));
    EXPECT_EQ(
        text(QStringLiteral("lblMsgPanel")),
        "Total Scores:     A= 30    B= 50    C= 45\r\nAlternative B, Semi-automatic, has the highest score.");
    expectWholeAndReadable();

    // The whole of a long name shows: it runs onto a second line.
    auto *semi = control<QTextEdit>(QStringLiteral("txtAlter(1)"));
    // A zero horizontal scroll range and a document no taller than the viewport mean the name
    // wraps and shows in full.
    EXPECT_EQ(semi->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(semi->document()->size().height(), semi->viewport()->height());

    // The queued Ok answers the message box that printing raises.
    fakeMessages().answers.enqueue(MsgAnswer::Ok);
    click(QStringLiteral("cmdPrint"));
    Form *page = ui::window(QStringLiteral("frmValueEngPr"));
    ASSERT_NE(page, nullptr);
    // The printed page is found by name and shown so that its layout can be measured.
    page->show();
    expectWholeAndReadable(QStringLiteral("frmValueEngPr"));
}

}  // namespace
