// The break-even window driven as a user would: opening from the main menu,
// data entry, the calculation and its graph, refused inputs, printing, help
// and the way back.
#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/controls.h"
#include "common/form.h"
#include "common/hand_off.h"
#include "common/core/run_time_error.h"
#include "support/desktop_look.h"
#include "economics/economics_forms.h"
#include "common/line_control.h"
#include "support/fake_platform.h"
#include "support/tool_window_test.h"
#include "support/ui.h"

namespace {

// Object names of the three windows the tests touch, used both to find controls and to check which
// windows are shown or loaded.
const QString Main = QStringLiteral("frmGNMain");
const QString Tool = QStringLiteral("frmBreakEven");
const QString Help = QStringLiteral("frmhlpBreakEven");
// The message panel's text while the table is being edited; every return to data entry is expected
// to bring it back word for word.
const QString EntryText =
    QStringLiteral("Enter your cost data in the table.\r\nThen, click 'Calculate Break-Even' button below.");
const QString RateMessage = QStringLiteral("Production Rate for Both Methods should be greater than ZERO !!");

// Rows F, L, M, R of method 1 and method 2.
using Data = std::pair<QStringList, QStringList>;
// The worked example: method 1 has the lower fixed cost (1000 against 3000) but the higher cost
// per unit, so the two cost lines cross at the break-even point checked below.
const Data Example = {{"1000", "10", "1", "5"}, {"3000", "5", "0.5", "10"}};

class BreakEvenWindow : public ToolWindowTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, then the forms are registered, and only then is the tool
        // opened. Registering the help form as a plain window gives the help menu item a window to
        // open.
        ToolWindowTest::SetUp();
        registerBreakEvenForms();
        ui::registerPlainWindow(Help);
        // Opening with ShowDisableHide hides and disables the main menu, which the first test
        // checks.
        handOff::openTool(Tool, handOff::Order::ShowDisableHide);
    }

    template <class T = QWidget>
    static T *control(const QString &name)
    {
        // A missing control is reported with its name, so the failure points at the control rather
        // than at a later crash.
        T *c = ui::control<T>(Tool, name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // isVisibleTo asks whether the control would show if the tool window were shown, so the answer
    // does not depend on whether the window is on screen.
    static bool visible(const QString &name) { return control(name)->isVisibleTo(ui::window(Tool)); }
    static bool itemEnabled(const QString &name) { return ui::menuItem(Tool, name)->isEnabled(); }

    static void type(const Data &data)
    {
        // All four rows of both columns are written each time. QStringList::value gives an empty
        // string past the list's end, so a shorter list clears the remaining boxes: an empty Data
        // empties the whole table.
        for (int row = 0; row < 4; ++row) {
            ui::typeInto(Tool, arrayName("txtMethod1", row), data.first.value(row));
            ui::typeInto(Tool, arrayName("txtMethod2", row), data.second.value(row));
        }
    }
    static QStringList labels(const QString &base)
    {
        QStringList texts;
        for (int i = 1; i <= 4; ++i) texts << ui::text(Tool, arrayName(base, i));
        return texts;
    }
    static QList<double> line(const QString &name)
    {
        auto *l = control<LineControl>(name);
        // The line's end points in the order x1, y1, x2, y2.
        return {l->x1(), l->y1(), l->x2(), l->y2()};
    }

    // Which of the two modes the window shows, and its commands' states.
    void expectDataEntryMode()
    {
        // The two modes are exact opposites: each button and its matching menu item change
        // together, and Print is available only while the graph is shown.
        EXPECT_TRUE(visible("fraDataIn"));
        EXPECT_FALSE(visible("fraDrawing"));
        EXPECT_FALSE(control("cmdDataInput")->isEnabled());
        EXPECT_FALSE(itemEnabled("mnuDataIn"));
        EXPECT_TRUE(control("cmdCalBE")->isEnabled());
        EXPECT_TRUE(itemEnabled("mnuCalBE"));
        EXPECT_FALSE(control("cmdPrintGr")->isEnabled());
        EXPECT_FALSE(itemEnabled("mnuPrint"));
    }
    void expectGraphMode()
    {
        EXPECT_FALSE(visible("fraDataIn"));
        EXPECT_TRUE(visible("fraDrawing"));
        EXPECT_TRUE(control("cmdDataInput")->isEnabled());
        EXPECT_TRUE(itemEnabled("mnuDataIn"));
        EXPECT_FALSE(control("cmdCalBE")->isEnabled());
        EXPECT_FALSE(itemEnabled("mnuCalBE"));
        EXPECT_TRUE(control("cmdPrintGr")->isEnabled());
        EXPECT_TRUE(itemEnabled("mnuPrint"));
    }
};

TEST_F(BreakEvenWindow, OpensEmptyForDataEntryWithTheMainMenuHiddenAndDisabled)
{
    ASSERT_TRUE(ui::isShown(Tool));
    EXPECT_FALSE(ui::isShown(Main));
    EXPECT_FALSE(ui::isEnabled(Main));
    EXPECT_EQ(ui::window(Tool)->windowTitle(), "Break-Even Analysis");
    EXPECT_EQ(ui::text(Tool, "lblMsgPanel"), EntryText);
    EXPECT_EQ(ui::text(Tool, "lblImpCost"),
              "Fixed Implementation Costs\r\n(new fixtures, reprofit & costs, etc.)");
    EXPECT_EQ(ui::text(Tool, "lblLaborCost"), "Labor Costs ($/hr)");
    EXPECT_EQ(ui::text(Tool, "lblMatCost"), "Material Costs ($/unit)");
    EXPECT_EQ(ui::text(Tool, "lblProdRate"), "Production Rate (# units/hr)");
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(ui::text(Tool, arrayName("txtMethod1", row)), "");
        EXPECT_EQ(ui::text(Tool, arrayName("txtMethod2", row)), "");
    }
    const std::pair<const char *, const char *> buttons[] = {{"cmdDataInput", "Data Input"},
                                                             {"cmdCalBE", "Calculate\nBreak-Even"},
                                                             {"cmdPrintGr", "Print Graph"},
                                                             {"cmdGoBack", "Go Back to Main"}};
    for (const auto &[name, caption] : buttons) {
        EXPECT_EQ(ui::text(Tool, name), caption);
        EXPECT_TRUE(visible(name)) << name;
    }
    expectDataEntryMode();
    EXPECT_EQ(ui::menuItem(Tool, "mnuCalBE")->text(), "&Calculate Break-Even");
    EXPECT_EQ(ui::menuItem(Tool, "mnuGB")->text(), "Go &Back to Main");
    // The expected positions and sizes are given in twips and converted by twipsRect.
    EXPECT_EQ(control("cmdCalBE")->geometry(), twipsRect(1560, 4320, 1335, 975));
    EXPECT_EQ(control("txtMethod2(3)")->geometry(), twipsRect(5160, 3840, 1455, 735));
}

TEST_F(BreakEvenWindow, CalculationReplacesTheTableWithTheGraph)
{
    // By the button and by the menu item, after Data Input.
    type(Example);
    ui::click(Tool, "cmdCalBE");
    // Round 0 reaches the graph by the button. Round 1 reaches it by the menu after going back to
    // data entry through the menu, so both paths must give the same result.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(fakeMessages().shown.isEmpty());
        // The expected figures fit each method costing F + (L/R + M) per unit: 1000 + 3·1000 =
        // 3000 + 1·1000 = 4000.
        EXPECT_EQ(ui::text(Tool, "lblMsgPanel"),
                  "The break-even point is at 1000.00 units of product with total cost of $4,000.00\r\n"
                  "Method #1 is better up to the break-even point and Method #2 is better afterward.");
        // The axis values run in quarters up to twice the break-even point (2000 units) and twice
        // its cost ($8000).
        EXPECT_EQ(labels("LblX"), (QStringList{"500.00", "1000.00", "1500.00", "2000.00"}));
        EXPECT_EQ(labels("LblY"), (QStringList{"2000.00", "4000.00", "6000.00", "8000.00"}));
        EXPECT_EQ(ui::text(Tool, "LblY(0)"), "0");
        // Both lines start at x 1875 and end at x 5880. Method 1 starts lower on the screen (y
        // 4200 against 3200) and climbs higher (y 1200 against 2200), so the two lines cross.
        EXPECT_EQ(line("LineM1"), (QList<double>{1875, 4200, 5880, 1200}));
        EXPECT_EQ(line("LineM2"), (QList<double>{1875, 3200, 5880, 2200}));
        EXPECT_TRUE(visible("LineM1"));
        EXPECT_TRUE(visible("LineM2"));
        expectGraphMode();
        ui::choose(Tool, "mnuDataIn");
        expectDataEntryMode();
        EXPECT_EQ(ui::text(Tool, "lblMsgPanel"), EntryText);
        ui::choose(Tool, "mnuCalBE");
    }
}

// The graph's lines and labels are the design's colours: its frame is the
// classic grey face and its texts black, on the dark scheme too.
TEST_F(BreakEvenWindow, GraphStandsOnTheClassicFaceOnADarkDesktop)
{
    // The desktop palette is dark from here until the end of the test.
    DesktopPalette desktop(darkDesktopPalette());
    type(Example);
    ui::click(Tool, "cmdCalBE");
    QWidget *frame = ui::control(Tool, "fraDrawing");
    // A pixel near the frame's corner is sampled, so it shows the frame's own background rather
    // than a line or a label.
    EXPECT_EQ(frame->grab().toImage().pixelColor(10, 10), QColor(240, 240, 240));
    for (const char *label : {"LblY(2)", "LblX(2)", "lblTotalCost"})
        EXPECT_EQ(ui::control(Tool, label)->palette().color(QPalette::WindowText), QColor(0, 0, 0)) << label;
    EXPECT_EQ(ui::control(Tool, "lblMethodA")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(ui::control(Tool, "lblMsgPanel")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

TEST_F(BreakEvenWindow, DataInputKeepsTheValuesForANewCalculation)
{
    type(Example);
    ui::click(Tool, "cmdCalBE");
    // Going back to data entry keeps the typed values, so a single box can be changed before
    // calculating again.
    ui::click(Tool, "cmdDataInput");
    EXPECT_EQ(ui::text(Tool, "txtMethod1(0)"), "1000");
    EXPECT_EQ(ui::text(Tool, "txtMethod2(3)"), "10");
    ui::typeInto(Tool, "txtMethod2(0)", "1000");  // equal fixed costs
    ui::click(Tool, "cmdCalBE");
    EXPECT_EQ(ui::text(Tool, "lblMsgPanel"),
              "The break-even point is at 0.00 units of product with total cost of $1,000.00\r\n"
              "Method #1 is better up to the break-even point and Method #2 is better afterward.");
    // Equal fixed costs put the break-even point at 0 units with a cost of $1000. All the X labels
    // collapse to 0.00, and both lines lie flat at the same height.
    EXPECT_EQ(labels("LblX"), (QStringList{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(line("LineM1"), (QList<double>{1875, 2700, 5880, 2700}));
    EXPECT_EQ(line("LineM2"), (QList<double>{1875, 2700, 5880, 2700}));
}

TEST_F(BreakEvenWindow, RefusedDataChangeNothing)
{
    const Data cases[] = {
        {{}, {}},                                          // empty boxes: both rates 0
        {{"1000", "10", "1", "5"}, {"3000", "5", "0.5"}},  // one rate empty
        {{"1000", "10", "1", "0"}, {"3000", "5", "0.5", "10"}},
        {{"1000", "10", "1", "5"}, {"3000", "5", "0.5", "-2"}},
        {{"1000", "10", "1", "abc"}, {"3000", "5", "0.5", "10"}},
    };
    // Each refused case is typed over the previous one. Because type writes every box, no value
    // from an earlier case carries over.
    for (const Data &data : cases) {
        SCOPED_TRACE(data.first.join(' ').toStdString() + " / " + data.second.join(' ').toStdString());
        // The fake message log is cleared first, so exactly one message is counted for each case.
        fakeMessages().shown.clear();
        type(data);
        ui::click(Tool, "cmdCalBE");
        ASSERT_EQ(fakeMessages().shown.size(), 1);
        EXPECT_EQ(fakeMessages().shown[0].text, RateMessage);
        EXPECT_EQ(fakeMessages().shown[0].title, "Error");
        // The refusal is checked with the title "Error" and the question icon, just as the window
        // shows it.
        EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Question);
        EXPECT_EQ(ui::text(Tool, "lblMsgPanel"), EntryText);
        expectDataEntryMode();
    }

    // Costs beyond the number range: refused the same way, with their own words.
    fakeMessages().shown.clear();
    type({{"1e308", "0", "1e307", "1"}, {"0", "0", "1", "1"}});
    ui::click(Tool, "cmdCalBE");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "The cost data are too large to be calculated !!");
    EXPECT_EQ(fakeMessages().shown[0].title, "Error");
    EXPECT_EQ(ui::text(Tool, "lblMsgPanel"), EntryText);
    expectDataEntryMode();
}

TEST_F(BreakEvenWindow, AGraphThatCannotBeScaledShowsTheResultWithoutItsLines)
{
    // All costs are zero and both rates are 1, so both methods have zero slope. The result is
    // reported without any message box, and neither line is shown.
    type({{"0", "0", "0", "1"}, {"0", "0", "0", "1"}});
    ui::click(Tool, "cmdCalBE");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_EQ(ui::text(Tool, "lblMsgPanel"),
              "There is no break-even point for this case. The slopes are same.");
    expectGraphMode();
    EXPECT_EQ(labels("LblY"), (QStringList{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_FALSE(visible("LineM1"));
    EXPECT_FALSE(visible("LineM2"));

    // A scalable calculation afterwards must show the lines again, so their hiding lasts only for
    // that one graph.
    ui::click(Tool, "cmdDataInput");
    type(Example);
    ui::click(Tool, "cmdCalBE");
    EXPECT_TRUE(visible("LineM1"));
    EXPECT_TRUE(visible("LineM2"));
}

TEST_F(BreakEvenWindow, PrintsTheWindowsImageAndReportsAFailure)
{
    type(Example);
    ui::click(Tool, "cmdCalBE");
    // The button and the menu item each print once, giving two images.
    ui::click(Tool, "cmdPrintGr");
    ui::choose(Tool, "mnuPrint");
    EXPECT_EQ(fakePrinter().images.size(), 2);
    EXPECT_FALSE(fakePrinter().images[0].isNull());
    EXPECT_TRUE(fakeMessages().shown.isEmpty());

    // From here on the fake printer fails. The window reports the failure with its error number
    // and text and stays in graph mode.
    fakePrinter().failWith = err::PrinterError;
    ui::click(Tool, "cmdPrintGr");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "Error:482 Printer error");
    expectGraphMode();
}

TEST_F(BreakEvenWindow, HelpOpensBesideTheWindow)
{
    type(Example);
    ui::choose(Tool, "mnuhlpBreakEven");
    EXPECT_TRUE(ui::isShown(Help));
    // Opening help neither unloads the tool nor clears what was typed in it.
    EXPECT_TRUE(forms::isLoaded(Tool));
    EXPECT_EQ(ui::text(Tool, "txtMethod1(0)"), "1000");
}

TEST_F(BreakEvenWindow, GoingBackUnloadsAndReopeningStartsEmpty)
{
    // Both the button and the menu item must unload the tool and give the main menu back, shown
    // and enabled.
    for (const char *command : {"cmdGoBack", "mnuGB"}) {
        SCOPED_TRACE(command);
        type(Example);
        ui::click(Tool, "cmdCalBE");
        if (QString(command) == "mnuGB")
            ui::choose(Tool, command);
        else
            ui::click(Tool, command);
        ui::settle();
        EXPECT_FALSE(forms::isLoaded(Tool));
        EXPECT_TRUE(ui::isShown(Main));
        EXPECT_TRUE(ui::isEnabled(Main));

        // Reopening after unloading starts a fresh window: the boxes are empty and it is back in
        // data-entry mode.
        handOff::openTool(Tool, handOff::Order::ShowDisableHide);
        EXPECT_EQ(ui::text(Tool, "txtMethod1(0)"), "");
        expectDataEntryMode();
    }
}

}  // namespace
