// The learning-curve hub, the two-point window and its graph, driven as a
// user would.
#include "frm_lc_windows.h"

#include <QPushButton>

#include "common/core/run_time_error.h"
#include "support/desktop_look.h"
#include "support/fit_check.h"
#include "support/painted_text.h"

namespace {

// The hub tests need nothing beyond the shared fixture, whose SetUp resets the learning-curve
// values and graph memories and registers the windows.
class LearningCurveHub : public LearningCurveWindowTest {};

TEST_F(LearningCurveHub, GoesBackToTheMainMenuByButtonOrMenu)
{
    // Each pass checks one way back. Going back unloads the hub, so each pass opens it afresh.
    for (const bool byMenu : {false, true}) {
        openHub();
        EXPECT_TRUE(ui::isShown(Hub));
        EXPECT_EQ(ui::window(Hub)->windowTitle(), "Learning Curve");
        EXPECT_FALSE(ui::isShown(Main));
        EXPECT_FALSE(ui::isEnabled(Main));
        EXPECT_EQ(text(Hub, "cmdGoBack"), "Go Back to Main Screen");
        EXPECT_EQ(ui::menuItem(Hub, "mnuGoBack")->text(), "&Go Back to Main");
        // The button and the menu item take the same path back, so both passes expect the same end
        // state.
        if (byMenu)
            ui::choose(Hub, "mnuGoBack");
        else
            ui::click(Hub, "cmdGoBack");
        // The unload and the re-enabling of the main menu take effect only once pending events
        // run, so the checks after this need the settle.
        ui::settle();
        EXPECT_FALSE(forms::isLoaded(Hub));
        EXPECT_TRUE(ui::isShown(Main));
        EXPECT_TRUE(ui::isEnabled(Main));
    }
}

// For every way into a method window, the hub stays shown but disabled. Closing the method window
// enables the hub again.
TEST_F(LearningCurveHub, AMethodWindowDisablesTheHubUntilItCloses)
{
    // The two methods close differently: the two-point window by a cmdGoBack button, the
    // regression window by an mnuExit menu item. backIsMenu picks which of the two to drive.
    struct Case {
        const char *command;
        bool menu;
        const char *window;
        const char *caption;
        const char *back;
        bool backIsMenu;
    };
    const Case cases[] = {
        {"cmdTPT", false, "frmLCTpt", "Learning Curve (Two Point Calculation)", "cmdGoBack", false},
        {"mnuTP", true, "frmLCTpt", "Learning Curve (Two Point Calculation)", "cmdGoBack", false},
        {"cmdLCRG", false, "frmLCReg", "Learning Curve (Regression)", "mnuExit", true},
        {"mnuReg", true, "frmLCReg", "Learning Curve (Regression)", "mnuExit", true},
    };
    for (const Case &c : cases) {
        openHub();
        if (c.menu)
            ui::choose(Hub, c.command);
        else
            ui::click(Hub, c.command);
        EXPECT_TRUE(ui::isShown(c.window)) << c.command;
        EXPECT_EQ(ui::window(c.window)->windowTitle(), c.caption);
        EXPECT_TRUE(ui::isShown(Hub)) << c.command;
        EXPECT_FALSE(ui::isEnabled(Hub)) << c.command;
        if (c.backIsMenu)
            ui::choose(c.window, c.back);
        else
            ui::click(c.window, c.back);
        ui::settle();
        EXPECT_FALSE(forms::isLoaded(c.window)) << c.command;
        EXPECT_TRUE(ui::isShown(Hub)) << c.command;
        EXPECT_TRUE(ui::isEnabled(Hub)) << c.command;
        // Unloading the hub here lets the next case's openHub start from a fresh hub instead of
        // reusing a loaded one.
        forms::unload(Hub);
    }
}

TEST_F(LearningCurveHub, HelpOpensFromTheHubAndTheRegressionWindow)
{
    openHub();
    ui::choose(Hub, "mnuHlp");
    EXPECT_TRUE(ui::isShown(Help));
    // Unloading the help window first means the second check can only pass if the regression
    // window's own menu opens it again.
    forms::unload(Help);
    ui::click(Hub, "cmdLCRG");
    // The regression window's help item is named mnuhlp, in a different case from the hub's
    // mnuHlp.
    ui::choose(Regression, "mnuhlp");
    EXPECT_TRUE(ui::isShown(Help));
}

class TwoPointWindow : public LearningCurveWindowTest {
protected:
    void SetUp() override
    {
        LearningCurveWindowTest::SetUp();
        // Every two-point test starts with the method window open over a disabled hub.
        openMethod("cmdTPT");
    }
    static void type(const QString &box, const QString &value) { ui::typeInto(TwoPoint, box, value); }
    static void calculate() { ui::click(TwoPoint, "cmdDrawGraph"); }
    static QString graphText(const QString &control) { return text(Graph, control); }
};

// The six boxes start filled, so Calculate works without typing anything.
TEST_F(TwoPointWindow, StartsFromTheDefaults)
{
    const std::pair<const char *, const char *> boxes[] = {
        {"TxtFstCycleNo", "50"}, {"TxtFstTime", "20"},   {"TxtSecCycleNo", "100"},
        {"TxtSecTime", "15"},    {"TxtNoCycles", "100"}, {"TxtStdTime", "10"},
    };
    for (const auto &[box, value] : boxes) EXPECT_EQ(text(TwoPoint, box), value) << box;
    EXPECT_EQ(text(TwoPoint, "cmdDrawGraph"), "Calculate L.C.");
}

// The defaults give the points (50, 20) and (100, 15). A curve k·x^b through both has b =
// ln(15/20)/ln(100/50) ≈ -0.415 and k = 20/50^b ≈ 101.42. Solving k·x^b = 10 for the default
// standard time gives x ≈ 265.6, shown as 266.
TEST_F(TwoPointWindow, CalculateOpensTheGraphOfTheDefaults)
{
    calculate();
    expectNoMessage();
    // Calculate copies the cycle count from TxtNoCycles into the shared program state.
    EXPECT_EQ(programState().NumCycles, 100);
    ASSERT_TRUE(ui::isShown(Graph));
    EXPECT_EQ(ui::window(Graph)->windowTitle(), "Learning Curve (Graph)");
    const std::pair<const char *, const char *> shown[] = {
        {"LblY2", " 150"},
        {"LblY1", " 75"},
        {"LblX1", " 50"},
        {"LblX2", " 100"},
        {"LblLCk", "101.42"},
        {"LblLCpower", "-0.415"},
        {"LblLCResult1", "Learning Curve Equation"},
        {"txtStTime", " 10"},
        {"LblNoCycle", " 266"},
        {"LblNoTime", " 4434.312"},
        {"Label3", " 73.905"},
    };
    for (const auto &[control, value] : shown) EXPECT_EQ(graphText(control), value) << control;
    EXPECT_FALSE(visible(Graph, "LblOverflow"));
    // Unlike the hub with a method window, the two-point window stays enabled while its graph is
    // open.
    EXPECT_TRUE(ui::isShown(TwoPoint));
    EXPECT_TRUE(ui::isEnabled(TwoPoint));

    const auto &lines = canvas(Graph)->lines();
    // The curve is drawn as separate line segments, here one for each of the 100 default cycles,
    // and no single points.
    ASSERT_EQ(lines.size(), 100);
    EXPECT_EQ(lines[0].twips.p1(), QPoint(1360, 1378));
    EXPECT_EQ(lines[0].colour, QColor(0, 128, 128));
    EXPECT_TRUE(canvas(Graph)->points().isEmpty());
}

// Each case types over the defaults and must be refused with exactly one message, and no graph may
// open.
TEST_F(TwoPointWindow, RefusesBadInputWithItsMessage)
{
    struct Case {
        QList<std::pair<const char *, const char *>> typed;
        const char *text;
        const char *title;
        MsgIcon icon;
    };
    // The cases also fix the order of the checks. In the first case the range message wins even
    // though four other boxes are emptied, so the range check runs before the zero and cycle-count
    // checks. A second cycle number of 0.4 counts as zero, and so does any text that is not a
    // number.
    const char *zero = "All data should be greater than ZERO !!";
    const char *scale = "Please enter the # of Cycles from 10 to 10000 !!";
    const char *range = "Current Cylce Time is over the range of regular cycle time. Please type again!!";
    // clang-format off
    const Case cases[] = {
        {{{"TxtFstTime", "100.01"}, {"TxtFstCycleNo", ""}, {"TxtSecCycleNo", ""}, {"TxtSecTime", ""},
          {"TxtNoCycles", ""}}, range, "Warning!", MsgIcon::Exclamation},
        {{{"TxtFstTime", "150"}, {"TxtSecTime", "0"}}, range, "Warning!", MsgIcon::Exclamation},
        {{{"TxtSecCycleNo", "0.4"}}, zero, "Error", MsgIcon::Critical},
        {{{"TxtSecTime", "abc"}}, zero, "Error", MsgIcon::Critical},
        {{{"TxtNoCycles", "9.99"}}, scale, "Error", MsgIcon::Exclamation},
        {{{"TxtNoCycles", "10000.01"}}, scale, "Error", MsgIcon::Exclamation},
        {{{"TxtNoCycles", ""}}, scale, "Error", MsgIcon::Exclamation},
        {{{"TxtFstCycleNo", "x"}}, zero, "Error", MsgIcon::Critical},
        {{{"TxtFstCycleNo", "100"}}, "The two points should have different Cycle Numbers !!", "Error",
         MsgIcon::Exclamation},
        {{{"TxtSecCycleNo", "40000"}}, "Please enter the Cycle Number of the Second Point up to 32767 !!",
         "Error", MsgIcon::Exclamation},
    };
    // clang-format on
    for (const Case &c : cases) {
        // Unloading and showing again resets every box to its default before the next case types.
        forms::unload(TwoPoint);
        ui::settle();
        forms::show(TwoPoint);
        for (const auto &[box, value] : c.typed) type(box, value);
        calculate();
        expectMessage(c.text, c.title, c.icon);
        EXPECT_FALSE(forms::isLoaded(Graph)) << c.text;
        // A refused calculation leaves every typed value in its box.
        for (const auto &[box, value] : c.typed) EXPECT_EQ(text(TwoPoint, box), value);
    }
}

TEST_F(TwoPointWindow, TheGraphAnswersForATypedStandardTime)
{
    // Entering 20, the first point's time, solves back to x = 50, the first point's cycle number.
    calculate();
    enterStandardTime(Graph, "10.009");
    expectNoMessage();
    EXPECT_EQ(graphText("LblNoCycle"), " 266");
    EXPECT_EQ(graphText("LblNoTime"), " 4434.311");  // cut, where the opening rounds
    EXPECT_EQ(graphText("Label3"), " 73.905");
    EXPECT_EQ(graphText("txtStTime"), "10.009");  // left as typed

    // 150.01 and 2 are refused with different messages. A refused value leaves the previous answer
    // of 266 in place.
    enterStandardTime(Graph, "150.01");
    expectMessage("Please type Correct Standard Time", "Warning", MsgIcon::Question);
    enterStandardTime(Graph, "2");
    expectMessage("It cannot be achieved", "Warning", MsgIcon::Question);
    EXPECT_EQ(graphText("LblNoCycle"), " 266");

    enterStandardTime(Graph, "20");
    EXPECT_EQ(graphText("LblNoCycle"), " 50");
    EXPECT_TRUE(ui::isShown(Graph));
}

TEST_F(TwoPointWindow, LeavingTheBoxEntersTheStandardTimeToo)
{
    // Moving focus out of the box does what Enter does, so 20 gives 50 cycles without a key press.
    calculate();
    ui::typeInto(Graph, "txtStTime", "20");
    ui::focus(Graph, "cmdPrint");
    EXPECT_EQ(graphText("LblNoCycle"), " 50");
}

TEST_F(TwoPointWindow, TheNextOpeningKeepsTheLastStandardTimeEvenRefused)
{
    // The graph remembers the last standard time entered, even one it refused. The fixture's SetUp
    // resets that memory, so tests do not leak into one another.
    calculate();
    enterStandardTime(Graph, "150.01");
    fakeMessages().shown.clear();
    calculate();  // closes the open graph and opens it afresh
    expectNoMessage();
    EXPECT_EQ(text(Graph, "txtStTime"), " 150.01");
    EXPECT_EQ(text(Graph, "LblNoCycle"), " 1");
}

TEST_F(TwoPointWindow, GoBackClosesTheGraphAndShowsTheMethodWindow)
{
    calculate();
    // Going back unloads the graph and leaves the method window shown and enabled.
    ui::click(Graph, "cmdGoBack");
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(Graph));
    EXPECT_TRUE(ui::isShown(TwoPoint));
    EXPECT_TRUE(ui::isEnabled(TwoPoint));
}

TEST_F(TwoPointWindow, TheGraphClosesWhenAnotherWindowBecomesActive)
{
    // Activating the graph itself must not close it. Only activating another window does, once
    // events have run.
    calculate();
    ui::activate(ui::window(Graph));
    ui::settle();
    ASSERT_TRUE(forms::isLoaded(Graph));
    ui::activate(ui::window(TwoPoint));
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(Graph));
    EXPECT_TRUE(ui::isShown(TwoPoint));
}

TEST_F(TwoPointWindow, PrintPrintsTheWindowAndReportsAFailure)
{
    calculate();
    // The print is one image of the window. The two buttons are visible after printing as well as
    // after a failed print.
    ui::click(Graph, "cmdPrint");
    ASSERT_EQ(fakePrinter().images.size(), 1);
    EXPECT_FALSE(fakePrinter().images[0].isNull());
    EXPECT_TRUE(visible(Graph, "cmdPrint"));
    EXPECT_TRUE(visible(Graph, "cmdGoBack"));

    // failWith makes the fake printer fail with code 482. The error is reported with no title and
    // no icon, and the graph stays open.
    fakePrinter().failWith = 482;
    ui::click(Graph, "cmdPrint");
    expectMessage("Error: 482 Printer error", QString(), MsgIcon::None);
    EXPECT_TRUE(visible(Graph, "cmdPrint"));
    EXPECT_TRUE(visible(Graph, "cmdGoBack"));
}

// The axis end is made even (an odd count of cycles gets one more); with
// the most decimals the box takes it outgrows its place under its tick:
// the label widens both ways and shows every digit, on screen and on the
// printed image, whatever the desktop.
TEST_F(TwoPointWindow, ALongAxisEndShowsWholeUnderItsTick)
{
    // The check repeats under every desktop look, because label widths depend on the look's font.
    for (const DesktopLook &look : EveryDesktopLook) {
        SCOPED_TRACE(look.name);
        const DesktopLookInForce desktop(look);
        type("TxtNoCycles", "9999.999");
        calculate();
        expectNoMessage();
        auto *end = ui::control<QLabel>(Graph, "LblX2");
        EXPECT_EQ(end->text(), " 10000.999");
        EXPECT_EQ(graphText("LblX1"), " 5000.4995");
        // Its letters cover as many columns as the number painted whole.
        const int whole = wholeTextColumns(end);
        EXPECT_EQ(paintedTextColumns(end), whole);
        expectFits(ui::window(Graph));
        // So does the printed image of the window, in the label's place.
        ui::click(Graph, "cmdPrint");
        ASSERT_EQ(fakePrinter().images.size(), 1);
        // takeFirst empties the fake printer's list, so the next look's size check again expects
        // exactly one image.
        const QImage page = fakePrinter().images.takeFirst();
        ASSERT_EQ(page.size(), ui::window(Graph)->size());
        const QRect place(end->mapTo(ui::window(Graph), QPoint(0, 0)), end->size());
        const auto [first, last] = inkedColumns(page, place);
        EXPECT_EQ(last - first + 1, whole);
        // Closing the graph lets the next pass's Calculate open a fresh one.
        ui::click(Graph, "cmdGoBack");
        ui::settle();
    }
}

// A second time of 10 gives b = ln(10/20)/ln(2) = -1 exactly. The window reports division by zero
// but stays open, with the exponent and cycle count filled and the time label left empty.
TEST_F(TwoPointWindow, AnExponentOfMinusOneReportsTheDivisionAndKeepsWhatWasFilled)
{
    type("TxtSecTime", "10");
    calculate();
    expectMessage("Error: 11 Division by zero", QString(), MsgIcon::None);
    ASSERT_TRUE(forms::isLoaded(Graph));
    EXPECT_EQ(text(Graph, "LblLCpower"), "-1");
    EXPECT_EQ(text(Graph, "LblNoCycle"), " 100");
    EXPECT_EQ(text(Graph, "LblNoTime"), "");
    EXPECT_EQ(canvas(Graph)->lines().size(), 100);
}

// A time that rises from 10 to 12 gives b = ln(1.2)/ln(2) ≈ 0.263 and k = 10/50^b ≈ 3.57, and the
// window accepts it.
TEST_F(TwoPointWindow, ARisingCurveIsDrawnWithoutComplaint)
{
    type("TxtFstTime", "10");
    type("TxtSecTime", "12");
    calculate();
    expectNoMessage();
    EXPECT_EQ(text(Graph, "LblLCk"), "3.57");
    EXPECT_EQ(text(Graph, "LblLCpower"), "0.263");
    EXPECT_FALSE(canvas(Graph)->lines().isEmpty());
}

}  // namespace
