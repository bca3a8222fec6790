// The incentive graph's captions each stand in room of their own: the
// break-even text left of the plot, clear of its axis and axis values; the
// captions the data place (the plans' legends and Plan 2's rate) clear of
// each other, the buttons, the axis values, titles and formulas, and on
// the page; across the inputs the window accepts.
#include <QImage>

#include "frm_incent_test.h"
#include "support/desktop_look.h"
#include "support/fit_check.h"
#include "support/free_room.h"

namespace {

// The captions the graph places by its data, and the break-even text.
const QStringList DataCaptions = {"Label13", "Label8", "LblY(5)", "Label14", "Label10"};
const QStringList PlacedCaptions = DataCaptions + QStringList{"Label9"};

class IncentCaptions : public IncentWindowTest {
protected:
    // Plan 1's and Plan 2's base rates and participations.
    static void showGraph(const QStringList &plans)
    {
        openTool();
        enterPlan(plans.first(), 2, plans);
        ui::click(Tool, "cmdShowGr");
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

// The worked example and the inputs that ran the break-even text onto the
// plot, its axis value "0" or Plan 2's rate, and Plan 2's cost formula
// under "Edit Plans".
TEST_F(IncentCaptions, StandInRoomOfTheirOwnOnLightAndDarkDesktops)
{
    struct Case {
        const char *what;
        QStringList plans;
        QString breakEven;
    };
    const Case cases[] = {
        {"worked example", {"10", "12", "50", "20"}, "Break-even is at  177% performance"},
        {"break-even at 0 %", {"10", "2.5", "100", "100"}, "Break-even is at  0% performance"},
        {"Plan 2 at a third of Plan 1", {"10", "3", "50", "20"}, "Break-even is at -59% performance"},
        {"Plan 2's cost low on the right", {"10", "2", "50", "20"}, "Break-even is at -74% performance"},
        {"Plan 2's cost low on the right, higher rates",
         {"20", "5", "30", "40"},
         "Break-even is at -275% performance"},
    };
    for (const DesktopScheme &scheme : LightAndDarkSchemes) {
        SCOPED_TRACE(scheme.name);
        DesktopPalette desktop(scheme.palette());
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            showGraph(c.plans);
            EXPECT_EQ(text("Label9"), c.breakEven);
            expectFits(window());
            expectFreeRoom(window());
            expectOnThePage();
            // The break-even text keeps to its room left of the axis value "0".
            EXPECT_LT(control("Label9")->geometry().right(), control("LblY(0)")->x());
            forms::unload(Tool);
            ui::settle();
        }
    }
}

// Both plans' cost curves end 60 twips apart and their wage lines 120: the
// captions would lie across each other. Plan 2's move just below Plan 1's.
TEST_F(IncentCaptions, OfCurvesEndingCloseTogetherStandClearOfEachOther)
{
    openTool();
    enterPlan("12.5", 2, {"10", "12", "50", "20"});
    ui::click(Tool, "cmdShowGr");
    EXPECT_EQ(crowdedCaptions(window(), DataCaptions), QStringList());
    expectOnThePage();
    EXPECT_EQ(control("Label13")->pos(), QPoint(408, 227));
    EXPECT_EQ(control("Label8")->pos(), QPoint(408, 123));
    EXPECT_EQ(control("Label14")->pos(), QPoint(408, control("Label13")->geometry().bottom() + 1));
    EXPECT_EQ(control("Label10")->pos(), QPoint(408, control("Label8")->geometry().bottom() + 1));
}

// Curves ending apart: every caption stands where the graph puts it.
TEST_F(IncentCaptions, ThatMeetNothingKeepTheirPlaces)
{
    openTool();
    enterPlan("10", 2, {"10", "5", "50", "20"});
    ui::click(Tool, "cmdShowGr");
    const std::pair<const char *, QPoint> places[] = {{"Label13", QPoint(408, 227)},
                                                      {"Label8", QPoint(408, 123)},
                                                      {"LblY(5)", QPoint(140, 267)},
                                                      {"Label14", QPoint(408, 287)},
                                                      {"Label10", QPoint(408, 243)}};
    for (auto [name, place] : places) {
        EXPECT_TRUE(visible(name)) << name;
        EXPECT_EQ(control(name)->pos(), place) << name;
    }
}

// A legend too long for the page is drawn short of its right edge; the next
// graph writes it at its own left again.
TEST_F(IncentCaptions, ALongLegendStaysOnThePageAndTheNextGraphStartsAtItsPlace)
{
    openTool();
    enterPlan("10", 2, {"123456789.125", "12", "50", "20"});
    ui::click(Tool, "cmdShowGr");
    EXPECT_EQ(text("Label8"), "P1: Yw1= 61728394.5625(X-1) + 123456789.125");
    const QRect longLegend = control("Label8")->geometry();
    EXPECT_EQ(longLegend.right(), 582);
    EXPECT_LT(longLegend.left(), 408);

    ui::click(Tool, "cmdShowWg");
    enterPlan("10", 2, {"10", "12", "50", "20"});
    ui::click(Tool, "cmdShowGr");
    EXPECT_EQ(control("Label8")->pos(), QPoint(408, 123));
}

// Plan 1's base rate, and Plan 2's as a share of it, with both plans'
// participations: none of the captions the graph places meets another
// caption, a button, an axis value or a line of the plot, and each stays
// on the page.
// Plan 1's rate and participation; each case sweeps Plan 2.
class IncentCaptionSweep : public IncentCaptions,
                           public ::testing::WithParamInterface<std::tuple<const char *, int>> {};

constexpr int Participations[] = {0, 10, 20, 30, 50, 70, 90, 100};

TEST_P(IncentCaptionSweep, StandInRoomOfTheirOwnForEveryPlan)
{
    const double shares[] = {0.1,  0.2, 0.25, 0.3, 0.33, 0.5, 0.75, 0.9,
                             0.99, 1,   1.01, 1.1, 1.25, 1.5, 1.75, 1.99};
    const QString B1 = QString::fromLatin1(std::get<0>(GetParam()));
    const QString P1 = QString::number(std::get<1>(GetParam()));
    openTool();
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
                EXPECT_EQ(crowdedCaptions(window(), PlacedCaptions), QStringList());
                expectOnThePage();
                ui::click(Tool, "cmdShowWg");
            }
            fakeMessages().shown.clear();
        }
    EXPECT_GT(graphs, 100);
}

INSTANTIATE_TEST_SUITE_P(
    PlanOne, IncentCaptionSweep,
    ::testing::Combine(::testing::Values("1", "10", "12.5", "250"), ::testing::ValuesIn(Participations)),
    [](const auto &info) {
        return "Rate" + QString::fromLatin1(std::get<0>(info.param)).replace('.', '_').toStdString() +
               "Participation" + std::to_string(std::get<1>(info.param));
    });

}  // namespace
