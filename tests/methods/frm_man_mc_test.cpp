// The worker-machine window: opening from the main menu, the results of
// "Show Results", the refused inputs, "Print" and the way back.
#include <gtest/gtest.h>

#include <QPointer>

#include "frm_man_mc_fixture.h"
#include "common/controls.h"
#include "common/core/run_time_error.h"
#include "support/desktop_look.h"
#include "support/whole_texts.h"

namespace {

TEST_F(WorkerMachineWindow, OpensEmptyWithTheMainMenuHiddenAndDisabled)
{
    openTool();
    ASSERT_TRUE(ui::isShown(Tool));
    EXPECT_EQ(ui::window(Tool)->windowTitle(), "Worker-Machine Relationship");
    EXPECT_FALSE(ui::isShown(Main));
    EXPECT_FALSE(ui::isEnabled(Main));
    for (const char *box : {"Text1(0)", "Text1(1)", "Text1(2)", "txtK(1)", "txtK(2)"})
        EXPECT_EQ(ui::text(Tool, box), "") << box;
    EXPECT_EQ(control<QGroupBox>("Frame1")->title(), "Time Data in minutes");
    EXPECT_EQ(control<QGroupBox>("Frame2")->title(), "Wage and Cost Data");
    EXPECT_EQ(ui::text(Tool, "cmdCancel"), "Go Back");
    EXPECT_EQ(ui::text(Tool, "Command1").replace('\n', ' '), "Show Results");
    EXPECT_EQ(ui::text(Tool, "cmdPrint"), "Print");
    EXPECT_FALSE(control("cmdPrint")->isEnabled());
    for (const char *hidden : {"Frame3(0)", "Frame3(1)", "Frame4(0)", "Frame4(1)"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    EXPECT_TRUE(visible("Frame5"));
    EXPECT_EQ(control("Text1(1)")->geometry(), twipsRect(3000, 720, 495, 285));
    EXPECT_EQ(control("Command1")->geometry(), twipsRect(8160, 960, 975, 615));
    EXPECT_EQ(control("Text1(0)")->toolTip(), "Worker and M/C work together");
}

TEST_F(WorkerMachineWindow, ShowResultsFillsOnePanelPerSolution)
{
    struct Case {
        QStringList input;
        QStringList first, second;  // second empty: no second solution
    };
    const Case cases[] = {
        {{"1", "4", "1", "10", "20"}, {" 1", " 2", " 5", " 24", " 2.08"}, {" 1", " 3", " 6", " 30", " 2.33"}},
        {{"1", "1", "2", "10", "20"}, {" 1", " 1", " 3", " 20", " 1.5"}, {" 2", " 1", " 4", " 30", " 1.33"}},
        {{"1", "2", "0.5", "10", "20"}, {" 1", " 2", " 3", " 40", " 1.25"}, {}},
    };
    openTool();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input.join(' ').toStdString());
        fakeDesktop().hourglassCalls.clear();
        showResults(c.input);
        EXPECT_TRUE(fakeMessages().shown.isEmpty());
        EXPECT_TRUE(visible("Frame3(0)"));
        EXPECT_TRUE(visible("Frame4(0)"));
        EXPECT_EQ(panel(0), c.first);
        EXPECT_EQ(visible("Frame3(1)"), !c.second.isEmpty());
        EXPECT_EQ(visible("Frame4(1)"), !c.second.isEmpty());
        if (!c.second.isEmpty()) {
            EXPECT_EQ(panel(1), c.second);
        }
        EXPECT_EQ(fakeDesktop().hourglassCalls, (QList<bool>{true, false}));
        for (const char *c : {"Frame1", "Frame2", "Command1", "cmdPrint"})
            EXPECT_TRUE(control(c)->isEnabled()) << c;
    }
    EXPECT_EQ(control<QGroupBox>("Frame3(0)")->title(), "Result(1)");
    EXPECT_EQ(control<QGroupBox>("Frame3(1)")->title(), "Result(2)");
}

TEST_F(WorkerMachineWindow, RefusedInputsChangeNothing)
{
    const std::pair<QStringList, QString> cases[] = {
        {{"0", "0", "1", "10", "20"}, TimeMessage},
        {{"", "", "", "", ""}, TimeMessage},
        {{"abc", "x", "1", "10", "20"}, TimeMessage},
        {{"1", "2", "1", "0", "0"}, CostMessage},
        {{"0", "1", "0", "10", "20"}, TimeMessage},   // no ratio: L + W = 0
        {{"1", "1", "-3", "10", "20"}, TimeMessage},  // a negative ratio
        {{"1", "54", "0", "10", "20"}, "Number of Machines or Workers is more than 54!!"},  // 55 machines
        {{"1e400", "1", "1", "10", "20"}, TimeMessage},  // beyond the number range
        {{"1", "2", "1", "1e308", "1e308"}, CostMessage},
    };
    openTool();
    // Before any result "Print" stays disabled after a refusal.
    showResults({"0", "0", "0", "0", "0"});
    EXPECT_EQ(messages(), QStringList{TimeMessage});
    EXPECT_FALSE(control("cmdPrint")->isEnabled());
    EXPECT_FALSE(visible("Frame3(0)"));

    showResults({"1", "4", "1", "10", "20"});
    for (const auto &[input, message] : cases) {
        SCOPED_TRACE(input.join(' ').toStdString());
        fakeMessages().shown.clear();
        fakeDesktop().hourglassCalls.clear();
        showResults(input);
        ASSERT_EQ(messages(), QStringList{message});
        EXPECT_EQ(fakeMessages().shown[0].title, "Error");
        EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Question);
        EXPECT_TRUE(fakeDesktop().hourglassCalls.isEmpty());
        EXPECT_EQ(panel(0), (QStringList{" 1", " 2", " 5", " 24", " 2.08"}));
        EXPECT_EQ(panel(1), (QStringList{" 1", " 3", " 6", " 30", " 2.33"}));
        EXPECT_TRUE(visible("Frame4(1)"));
        EXPECT_TRUE(control("cmdPrint")->isEnabled());
        EXPECT_TRUE(control("Command1")->isEnabled());
    }
}

TEST_F(WorkerMachineWindow, TooSimpleComesAfterTheResultsWhileTheInputsAreOff)
{
    openTool();
    showResults({"1", "4", "1", "10", "20"});
    QStringList panelWhileUp;
    bool inputsOn = true;
    bool hourglass = false;
    bool secondPanel = true;
    fakeMessages().onShow = [&](const MessageRequest &) {
        panelWhileUp = panel(0);
        inputsOn = control("Frame1")->isEnabled() || control("Frame2")->isEnabled() ||
                   control("Command1")->isEnabled();
        hourglass = fakeDesktop().hourglass;
        secondPanel = visible("Frame3(1)");
    };
    showResults({"1", "2", "2", "6", "12"});
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    const MessageRequest &box = fakeMessages().shown[0];
    EXPECT_EQ(box.text, "It's too simple, only one worker and one machine are required.");
    EXPECT_EQ(box.title, "Too Simple");
    EXPECT_EQ(box.icon, MsgIcon::Information);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(panelWhileUp, (QStringList{" 1", " 1", " 3", " 20", " .9"}));
    EXPECT_FALSE(inputsOn);
    EXPECT_TRUE(hourglass);
    EXPECT_FALSE(secondPanel);
    // Afterwards the inputs are back and the earlier second chart is gone.
    EXPECT_TRUE(control("Command1")->isEnabled());
    EXPECT_FALSE(fakeDesktop().hourglass);
    EXPECT_TRUE(visible("Frame4(0)"));
    EXPECT_FALSE(visible("Frame4(1)"));
}

TEST_F(WorkerMachineWindow, PrintSendsTheWindowWithoutItsButtons)
{
    openTool();
    showResults({"1", "4", "1", "10", "20"});
    ui::click(Tool, "cmdPrint");
    ASSERT_EQ(fakePrinter().images.size(), 1);
    const QImage image = fakePrinter().images[0];
    ASSERT_FALSE(image.isNull());
    // Where the buttons stand, the printed image shows only the background.
    for (const char *b : {"cmdCancel", "Command1", "cmdPrint"}) {
        const QRect at = control(b)->geometry();
        const QRgb background = image.pixel(at.topLeft());
        bool plain = true;
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x) plain = plain && image.pixel(x, y) == background;
        EXPECT_TRUE(plain) << b;
    }
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    for (const char *b : {"cmdCancel", "Command1", "cmdPrint"}) EXPECT_TRUE(visible(b)) << b;

    fakePrinter().failWith = err::PrinterError;
    ui::click(Tool, "cmdPrint");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "Error:482 Printer error");
    EXPECT_EQ(fakeMessages().shown[0].title, "");
    EXPECT_EQ(fakeMessages().shown[0].buttons, MsgButtons::Ok);
    for (const char *b : {"cmdCancel", "Command1", "cmdPrint"}) EXPECT_TRUE(visible(b)) << b;
}

TEST_F(WorkerMachineWindow, GoBackAndTheCloseBoxReturnToAnEnabledMainMenu)
{
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox);
        openTool();
        showResults({"1", "4", "1", "10", "20"});
        QPointer<Form> tool = ui::window(Tool);
        QPointer<QWidget> frame1 = control("Frame1");
        QPointer<QWidget> show = control("Command1");
        if (byCloseBox)
            tool->close();
        else
            ui::click(Tool, "cmdCancel");
        EXPECT_FALSE(forms::isLoaded(Tool));
        if (!byCloseBox) {
            // "Go Back" switches the inputs off on its way out.
            ASSERT_FALSE(frame1.isNull());
            EXPECT_FALSE(frame1->isEnabled());
            EXPECT_FALSE(show->isEnabled());
        }
        ui::settle();
        EXPECT_TRUE(tool.isNull());
        EXPECT_TRUE(ui::isShown(Main));
        EXPECT_TRUE(ui::isEnabled(Main));
    }
    // The next opening starts afresh.
    openTool();
    EXPECT_EQ(ui::text(Tool, "Text1(0)"), "");
    EXPECT_FALSE(visible("Frame3(0)"));
    EXPECT_FALSE(control("cmdPrint")->isEnabled());
}

}  // namespace

// L 1, M 53.5, W 0: the first solution (54 machines) is within the limit and
// shown; only the second would need 55, and the message says so.
TEST_F(WorkerMachineWindow, ASecondSolutionBeyondFiftyFourIsLeftOutWithItsReason)
{
    openTool();
    showResults({"1", "53.5", "0", "10", "20"});
    EXPECT_EQ(messages(), (QStringList{"Number of Machines or Workers are more than ten.",
                                       "Number of Machines or Workers is more than 54!!"}));
    EXPECT_EQ(fakeMessages().shown[1].title, "Error");
    EXPECT_EQ(fakeMessages().shown[1].icon, MsgIcon::Question);
    EXPECT_EQ(panel(0), (QStringList{" 1", " 54", " 54.5", " 59.4", " 18.33"}));
    EXPECT_FALSE(visible("Frame3(1)"));
    EXPECT_TRUE(control("cmdPrint")->isEnabled());
}

// Whole and readable with its result panels and charts, every caption of
// the panels included ("Total Expected Cost per unit ($)" takes two lines).
TEST_F(WorkerMachineWindow, IsWholeAndReadableWithItsResults)
{
    const std::pair<QStringList, bool> cases[] = {
        {{"1", "2", "0.5", "10", "20"}, false},
        {{"1", "4", "1", "10", "20"}, true},
    };
    openTool();
    for (const auto &[input, second] : cases) {
        SCOPED_TRACE(input.join(' ').toStdString());
        showResults(input);
        ASSERT_TRUE(visible("Frame3(0)"));
        ASSERT_EQ(visible("Frame3(1)"), second);
        expectWholeAndReadable();
    }
}

// The money and the minutes users type, from one character to eight, and
// the results computed from them show whole: in the boxes, which widen
// beside their captions, and in the results, which widen towards their
// captions or step their font down; nothing widened meets another caption
// or a frame.
TEST_F(WorkerMachineWindow, NumbersUsersTypeAndTheirResultsShowWhole)
{
    // Money with cents, the worker's wage and the machine's cost, with times
    // in minutes and cents; whole minutes of one to eight digits, with round
    // money.
    const QStringList times = {"12.34", "56.78", "9.87"};
    const QStringList money[] = {{"7.25", "15.75"},
                                 {"43.21", "87.65"},
                                 {"123.45", "999.99"},
                                 {"1234.56", "9999.99"},
                                 {"12345.67", "12345.67"}};
    const QStringList minutes[] = {{"1", "2", "1"},
                                   {"12", "34", "5"},
                                   {"123", "456", "78"},
                                   {"1234", "5678", "901"},
                                   {"12345", "67890", "1234"},
                                   {"123456", "789012", "34567"},
                                   {"1234567", "8901234", "567890"},
                                   {"12345678", "90123456", "7890123"}};
    QList<QStringList> cases;
    for (const QStringList &rates : money) cases << times + rates;
    for (const QStringList &lmw : minutes) cases << lmw + QStringList{"10", "20"};
    openTool();
    for (const QStringList &input : cases) {
        SCOPED_TRACE(input.join(' ').toStdString());
        showResults(input);
        ASSERT_TRUE(visible("Frame3(0)"));
        expectFits(ui::window(Tool));
    }
}

// Costs per unit of five integer digits: whole on the light
// and the dark scheme, and where the data fit the design's place and font.
TEST_F(WorkerMachineWindow, CostsPerUnitOfFiveDigitsShowWholeOnBothSchemes)
{
    openTool();
    const QFont designFont = control<QLabel>("LblRes(4)")->font();
    showResults({"1", "4", "1", "10", "20"});
    EXPECT_EQ(control("LblRes(9)")->geometry(), twipsRect(1800, 1800, 615, 255));
    EXPECT_EQ(control("LblRes(9)")->font(), designFont);

    showResults({"12.34", "56.78", "9.87", "1234.56", "9999.99"});
    EXPECT_EQ(ui::text(Tool, "txtK(1)"), "1234.56");
    EXPECT_EQ(panel(0)[4], " 11994.06");
    EXPECT_EQ(panel(1)[4], " 15263.64");
    expectWholeAndReadable();
}

// Costs per unit of eight integer digits, from the longest numbers the
// boxes take, show whole beside their two-line caption: the caption keeps
// to the width of its lines and leaves the rest of the row to the number.
TEST_F(WorkerMachineWindow, CostsPerUnitOfEightDigitsShowWholeBesideTheirCaption)
{
    const struct {
        QStringList input;
        QString cost;
    } cases[] = {
        {{"12345.67", "12345.67", "12345.67", "12345.67", "12345.67"}, " 10161037.85"},
    };
    openTool();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input.join(' ').toStdString());
        showResults(c.input);
        ASSERT_TRUE(visible("Frame3(0)"));
        EXPECT_EQ(panel(0)[4], c.cost);
        EXPECT_EQ(control<QLabel>("LblRes(4)")->text(), c.cost);
        EXPECT_TRUE(control<QLabel>("LblRes(4)")->toolTip().isEmpty());
        expectFits(ui::window(Tool));
    }
}

// A result widened to its number keeps its frame's inner margin on both
// sides (the framed label's half "x"), whether it is written from the left
// (the first solution) or the right (the second).
TEST_F(WorkerMachineWindow, WidenedResultsKeepClearOfTheirFramesOnBothSides)
{
    const struct {
        QStringList input;
        const char *name;
        const char *shown;
    } cases[] = {
        {{"12.34", "56.78", "9.87", "1234.56", "9999.99"}, "LblRes(4)", " 11994.06"},
        {{"12.34", "56.78", "9.87", "1234.56", "9999.99"}, "LblRes(9)", " 15263.64"},
        {{"12345", "67890", "1234", "10", "20"}, "LblRes(2)", " 80235"},
    };
    for (const DesktopScheme &scheme : LightAndDarkSchemes) {
        SCOPED_TRACE(scheme.name);
        DesktopPalette desktop(scheme.palette());
        openTool();
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            showResults(c.input);
            auto *result = control<QLabel>(QString::fromLatin1(c.name));
            EXPECT_EQ(result->text(), c.shown);
            expectClearOfItsSides(result, 2);
            expectFits(ui::window(Tool));
        }
        forms::unload(Tool);
        ui::settle();
    }
}
