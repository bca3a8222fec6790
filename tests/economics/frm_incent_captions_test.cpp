// The incentive graph's captions each stand whole and in room of their own:
// the axis values clear of the axis title, the formulas' values whole and
// inside the plot, the break-even text left of the plot, clear of its axis
// and axis values; the captions the data place (the plans' legends and
// Plan 2's rate) clear of each other, the buttons, the axis values, titles,
// formulas and the graph's lines and curves, and on the page; across the
// inputs the window accepts and the money users type.
#include <QImage>

#include <optional>

#include "frm_incent_test.h"
#include "support/desktop_look.h"
#include "support/fit_check.h"
#include "support/free_room.h"

namespace {

// The captions the graph places by its data, and the break-even text.
const QStringList DataCaptions = {"Label13", "Label8", "LblY(5)", "Label14", "Label10"};
const QStringList PlacedCaptions = DataCaptions + QStringList{"Label9"};
// And the axis and formula values, which the plans' rates write.
const QStringList SweptCaptions =
    PlacedCaptions + QStringList{"LblY(1)",     "LblY(2)",     "LblY(3)",   "LblY(4)",  "LblYwVal(0)",
                                 "LblYwVal(1)", "LblYwVal(4)", "Label4(8)", "Label4(1)"};

class IncentCaptions : public IncentWindowTest {
protected:
    // The window opened on the graph of the base rate, plan and, for plan
    // 2, the plans' rates and participations.
    static void showGraph(const QString &base, int plan, const QStringList &plans = {})
    {
        openTool();
        enterPlan(base, plan, plans);
        ui::click(Tool, "cmdShowGr");
    }
    // A failure for each named caption that meets something, naming both.
    static void expectClear(const QStringList &captions)
    {
        for (const QString &problem : crowdedCaptions(window(), captions))
            ADD_FAILURE() << problem.toStdString();
    }
    // Every caption whole, and the named ones clear.
    static void expectWholeAndClear(const QStringList &captions)
    {
        for (const QString &problem : fitProblems(window())) ADD_FAILURE() << problem.toStdString();
        expectClear(captions);
    }

    // Every data-placed caption lies on the page and off the buttons.
    static void expectOnThePage()
    {
        const QRect page = window()->centralWidget()->rect();
        for (const QString &name : DataCaptions) {
            if (!visible(name)) continue;
            SCOPED_TRACE(name.toStdString());
            const QRect place = control(name)->geometry();
            EXPECT_TRUE(page.contains(place));
            for (const char *button : {"cmdShowWg", "cmdPrintGr", "Command1"})
                EXPECT_FALSE(place.intersects(control(button)->geometry())) << button;
        }
    }
};

// The worked example and the inputs that ran a caption into another, a
// line or a curve, or cut a number: the break-even text onto the plot, its
// axis value "0" or Plan 2's rate; Plan 2's cost formula under "Edit Plans";
// axis values of six characters and more into the axis title; the values
// of "Yw = B", "Yc = B" and "Yw = B x" cut, and the "x" onto the plot's
// frame; Plan 2's rate on the graph's curves, its own wage line or the
// dotted line; Plan 2's legend far from its line.
TEST_F(IncentCaptions, StandWholeAndInRoomOfTheirOwnOnLightAndDarkDesktops)
{
    struct Case {
        const char *what;
        QString base;
        int plan;
        QStringList plans;
        std::optional<QString> breakEven;  // not checked where none is given
    };
    const Case cases[] = {
        {"worked example", "10", 2, {"10", "12", "50", "20"}, "Break-even is at  177% performance"},
        {"break-even at 0 %", "10", 2, {"10", "2.5", "100", "100"}, "Break-even is at  0% performance"},
        {"Plan 2 at a third of Plan 1",
         "10",
         2,
         {"10", "3", "50", "20"},
         "Break-even is at -59% performance"},
        {"Plan 2's cost low on the right",
         "10",
         2,
         {"10", "2", "50", "20"},
         "Break-even is at -74% performance"},
        {"Plan 2's cost low on the right, higher rates",
         "20",
         2,
         {"20", "5", "30", "40"},
         "Break-even is at -275% performance"},
        {"\"Wages131.47\"", "87.65", 0, {}, {}},
        {"\"Costs123.45\"", "123.45", 0, {}, {}},
        {"1499.98 over the axis title", "999.99", 1, {}, {}},
        {"Yw = B cut to 12345", "123456", 0, {}, {}},
        {"Yc = B cut, its x past the frame", "1234567", 1, {}, {}},
        {"Plan 2's rate on the curves", "7.25", 2, {"33", "1", "75", "5"}, {}},
        {"Plan 2's rate's \")\" on Plan 1's cost curve", "7.25", 2, {"10", "12.5", "50", "20"}, {}},
        {"Plan 2's rate on its wage line", "7.25", 2, {"7.25", "12.34", "0", "100"}, {}},
        {"large rates", "12345.67", 2, {"12345.67", "24567.89", "50", "20"}, {}},
        {"Plan 2's rate longer than the room left of the dotted line",
         "12345678.9",
         2,
         {"12345678.9", "6172839.45", "50", "20"},
         {}},
        {"Plan 2's legend far from its line", "43.21", 2, {"43.21", "43.5", "100", "99"}, {}},
    };
    for (const DesktopScheme &scheme : LightAndDarkSchemes) {
        SCOPED_TRACE(scheme.name);
        DesktopPalette desktop(scheme.palette());
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            showGraph(c.base, c.plan, c.plans);
            expectFits(window());
            expectOnThePage();
            // The break-even text keeps to its room left of the axis value "0".
            if (c.breakEven) {
                EXPECT_EQ(text("Label9"), *c.breakEven);
                EXPECT_LT(control("Label9")->geometry().right(), control("LblY(0)")->x());
            }
            forms::unload(Tool);
            ui::settle();
        }
    }
}

// Both plans' cost curves end 60 twips apart and their wage lines 120: the
// captions would lie across each other. Plan 2's move just below Plan 1's.
TEST_F(IncentCaptions, OfCurvesEndingCloseTogetherStandClearOfEachOther)
{
    showGraph("12.5", 2, {"10", "12", "50", "20"});
    expectClear(DataCaptions);
    expectOnThePage();
    EXPECT_EQ(control("Label13")->pos(), QPoint(408, 227));
    EXPECT_EQ(control("Label8")->pos(), QPoint(408, 123));
    EXPECT_EQ(control("Label14")->pos(), QPoint(408, control("Label13")->geometry().bottom() + 1));
    EXPECT_EQ(control("Label10")->pos(), QPoint(408, control("Label8")->geometry().bottom() + 1));
}

// Plan 2's wage leaves the plot's top just before Plan 1's: its legend,
// which the graph writes across the plot's right frame, stands right of
// the plot by Plan 1's, not under the plot.
TEST_F(IncentCaptions, OfAPlan2WageLeavingThePlotsTopStandsByItsEnd)
{
    showGraph("43.21", 2, {"43.21", "43.5", "100", "99"});
    EXPECT_EQ(text("Label10"), "P2: Yw2= 43.065(X-1)+ 43.5");
    const QRect legend = control("Label10")->geometry();
    EXPECT_EQ(legend.left(), 408);
    EXPECT_LT(legend.top(), 100);
    expectClear(DataCaptions);
}

// Plan 2's wage line lies low, under its cost curve, which rises steeply
// by the axis: its rate stands along the line inside the plot, clear of
// the curves, not under the plot.
TEST_F(IncentCaptions, OfPlan2KeptFromItsLineByASteepCurveStandsAlongIt)
{
    showGraph("7.25", 2, {"33", "1", "75", "5"});
    EXPECT_EQ(text("LblY(5)"), "Plan #2 (Yw= 1)");
    EXPECT_TRUE(control("Shape1")->geometry().contains(control("LblY(5)")->geometry()));
    EXPECT_GT(control("LblY(5)")->x(), 140);
    expectClear(DataCaptions);
}

// Curves ending apart: every caption stands where the graph puts it, Plan
// 2's rate just under its own wage line, clear of it.
TEST_F(IncentCaptions, ThatMeetNothingKeepTheirPlaces)
{
    showGraph("10", 2, {"10", "5", "50", "20"});
    const std::pair<const char *, QPoint> places[] = {{"Label13", QPoint(408, 227)},
                                                      {"Label8", QPoint(408, 123)},
                                                      {"LblY(5)", QPoint(140, 270)},
                                                      {"Label14", QPoint(408, 287)},
                                                      {"Label10", QPoint(408, 243)}};
    for (auto [name, place] : places) {
        EXPECT_TRUE(visible(name)) << name;
        EXPECT_EQ(control(name)->pos(), place) << name;
    }
}

// A legend too long for the room right of the plot keeps its left and
// wraps, whole, short of the page's right edge; the next graph writes it on
// one line at its own place again.
TEST_F(IncentCaptions, ALongLegendStaysOnThePageAndTheNextGraphStartsAtItsPlace)
{
    showGraph("10", 2, {"123456789.125", "12", "50", "20"});
    EXPECT_EQ(text("Label8"), "P1: Yw1= 61728394.5625(X-1) + 123456789.125");
    const QRect longLegend = control("Label8")->geometry();
    EXPECT_EQ(longLegend.left(), 408);
    EXPECT_LE(longLegend.right(), 582);
    EXPECT_TRUE(control<QLabel>("Label8")->wordWrap());
    expectFits(window());

    ui::click(Tool, "cmdShowWg");
    enterPlan("10", 2, {"10", "12", "50", "20"});
    ui::click(Tool, "cmdShowGr");
    EXPECT_EQ(control("Label8")->pos(), QPoint(408, 123));
    EXPECT_FALSE(control<QLabel>("Label8")->wordWrap());
}

// Plan 1's base rate, and Plan 2's as a share of it, with both plans'
// participations; the rates from the round ones to the money users type
// and whole numbers of one to eight digits. In the daywork and standard
// hour graphs of the rate every caption is whole and clear; in the plans'
// graphs none of the captions the graph places meets another caption, a
// button, an axis value, a line or a curve of the graph, and each stays on
// the page. A failure names the caption and what it met.
// Plan 1's rate and participation; each case sweeps Plan 2.
class IncentCaptionSweep : public IncentCaptions,
                           public ::testing::WithParamInterface<std::tuple<std::string, int>> {};

constexpr int Participations[] = {0, 10, 20, 30, 50, 70, 90, 100};

TEST_P(IncentCaptionSweep, StandInRoomOfTheirOwnForEveryPlan)
{
    const double shares[] = {0.1,  0.2, 0.25, 0.3, 0.33, 0.5, 0.75, 0.9,
                             0.99, 1,   1.01, 1.1, 1.25, 1.5, 1.75, 1.99};
    const QString B1 = QString::fromStdString(std::get<0>(GetParam()));
    const QString P1 = QString::number(std::get<1>(GetParam()));
    openTool();
    for (int plan : {0, 1}) {
        SCOPED_TRACE(plan == 0 ? "daywork" : "standard hour");
        enterPlan(B1, plan);
        ui::click(Tool, "cmdShowGr");
        expectFits(window());
        ui::click(Tool, "cmdShowWg");
    }
    enterPlan(B1, 2);
    int graphs = 0;
    for (double share : shares)
        for (int P2 : Participations) {
            const QStringList plans = {B1, QString::number(B1.toDouble() * share), P1, QString::number(P2)};
            SCOPED_TRACE(plans.join(", ").toStdString());
            for (int i = 0; i < 4; ++i) ui::typeInto(Tool, QStringLiteral("txtPlan(%1)").arg(i), plans[i]);
            ui::click(Tool, "cmdShowGr");
            // Two plans as good as parallel break even beyond the field.
            if (fakeMessages().shown.isEmpty()) {
                ++graphs;
                expectWholeAndClear(SweptCaptions);
                expectOnThePage();
                ui::click(Tool, "cmdShowWg");
            }
            fakeMessages().shown.clear();
        }
    EXPECT_GT(graphs, 100);
}

std::string sweepName(const ::testing::TestParamInfo<std::tuple<std::string, int>> &info)
{
    return "Rate" + QString::fromStdString(std::get<0>(info.param)).replace('.', '_').toStdString() +
           "Participation" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(PlanOne, IncentCaptionSweep,
                         ::testing::Combine(::testing::Values("1", "10", "12.5", "250"),
                                            ::testing::ValuesIn(Participations)),
                         sweepName);

INSTANTIATE_TEST_SUITE_P(TypedMoney, IncentCaptionSweep,
                         ::testing::Combine(::testing::Values("7.25", "15.75", "43.21", "87.65", "123.45",
                                                              "999.99", "1234.56", "12345.67"),
                                            ::testing::Values(0, 50, 100)),
                         sweepName);

INSTANTIATE_TEST_SUITE_P(WholeNumbers, IncentCaptionSweep,
                         ::testing::Combine(::testing::Values("7", "42", "365", "4096", "27182", "314159",
                                                              "2718281", "31415926"),
                                            ::testing::Values(0, 50, 100)),
                         sweepName);

}  // namespace
