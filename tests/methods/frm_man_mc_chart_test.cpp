// The worker-machine window's activity charts: the pools placed as a
// solution's chart lays them out, the gate messages with their red cycle
// time, and a new run hiding the old chart.
#include <gtest/gtest.h>

#include <QFrame>

#include "frm_man_mc_fixture.h"
#include "common/controls.h"

namespace {

using ActivityChartWindow = WorkerMachineWindow;

QColor textColour(const QString &label)
{
    return ui::control<QWidget>("frmManMC", label)->palette().color(QPalette::WindowText);
}

int shownIn(const QString &pool, int count)
{
    int shown = 0;
    for (int i = 0; i < count; ++i) {
        QWidget *c = ui::control<QWidget>("frmManMC", QStringLiteral("%1(%2)").arg(pool).arg(i));
        if (c && c->isVisibleTo(ui::window("frmManMC"))) ++shown;
    }
    return shown;
}

TEST_F(ActivityChartWindow, ChartsArePlacedFromThePools)
{
    openTool();
    showResults({"1", "4", "1", "10", "20"});
    ASSERT_TRUE(fakeMessages().shown.isEmpty());
    // Chart 0: one worker, two machines; chart 1: three machines.
    EXPECT_EQ(control("Frame4(0)")->geometry(), twipsRect(3360, 2040, 4575, 2055));
    EXPECT_EQ(control("Frame4(1)")->geometry(), twipsRect(3360, 4440, 4575, 2055));
    EXPECT_EQ(control("shpRecRed(1)")->parentWidget(), control("Frame4(0)"));
    EXPECT_EQ(control("shpRecRed(24)")->parentWidget(), control("Frame4(1)"));
    const std::pair<const char *, QRect> placed[] = {
        {"shpRecRed(1)", twipsRect(20, 70, 860, 135)},    {"shpRecBlu(2)", twipsRect(2540, 70, 860, 135)},
        {"shpRecGrn(12)", twipsRect(20, 430, 1700, 135)}, {"shpRecWht(3)", twipsRect(20, 430, 4555, 135)},
        {"shpRecGrn(35)", twipsRect(20, 430, 720, 135)},  {"Line1(0)", twipsRect(860, 0, 15, 720)},
        {"lblWMC1(2)", twipsRect(2760, 2440, 615, 255)},  {"lblMin(0)", twipsRect(4040, 1850, 375, 255)},
        {"lblWMC1(11)", twipsRect(2760, 4480, 615, 255)},
    };
    for (const auto &[name, rect] : placed) {
        EXPECT_TRUE(visible(name)) << name;
        EXPECT_EQ(control(name)->geometry(), rect) << name;
    }
    EXPECT_EQ(ui::text(Tool, "lblWMC1(0)"), "W 1");
    EXPECT_EQ(ui::text(Tool, "lblWMC1(2)"), "M/C 2");
    EXPECT_EQ(ui::text(Tool, "lblWMC1(14)"), "M/C 3");
    EXPECT_EQ(ui::text(Tool, "lblMin(4)"), " 5");
    EXPECT_EQ(ui::text(Tool, "lblMin(16)"), " 6");
    // Chart 0: 5 red, 4 blue, 4 green bars, 3 idle bars, 6 ticks, 5 tick
    // labels and 3 row labels; chart 1 adds its own.
    EXPECT_EQ(shownIn("shpRecWht", 24), 3 + 4);
    // The last tick of each chart lies beyond its frame's edge, cut away.
    EXPECT_EQ(shownIn("Line1", 22), 5 + 6);
    EXPECT_EQ(shownIn("lblMin", 22), 5 + 6);
    EXPECT_EQ(shownIn("lblWMC1", 22), 3 + 4);
    EXPECT_FALSE(visible("shpRecBlu(12)"));  // no room after the next loading
}

TEST_F(ActivityChartWindow, ANewRunHidesTheOldChart)
{
    openTool();
    showResults({"1", "4", "1", "10", "20"});
    showResults({"1", "2", "0.5", "10", "20"});
    EXPECT_FALSE(visible("Frame4(1)"));
    EXPECT_EQ(shownIn("shpRecWht", 24), 3);
    EXPECT_EQ(shownIn("lblWMC1", 22), 3);
    EXPECT_EQ(shownIn("Line1", 22), 3);  // span 3: ticks 1 to 4, the fourth beyond the frame
    EXPECT_FALSE(visible("shpRecGrn(35)"));
}

TEST_F(ActivityChartWindow, NoChartGivesItsMessageAndMayRedTheCycleTime)
{
    struct Case {
        QStringList input;
        QStringList texts;
        QStringList titles;
        bool red;
    };
    const QString rows = "Number of Machines or Workers are more than ten.";
    const QString longCycle = "Cycle Time is longer than 400 Minutes";
    const QString shortCycle = "Cycle Time is shorter than 0.1 Minutes";
    const Case cases[] = {
        // Eleven and twelve machines: both solutions too big to chart.
        {{"1", "10.5", "0", "10", "20"}, {rows, rows}, {"OverFlow: No Graph", "OverFlow: No Graph"}, false},
        // Cycles of 500 and 600 minutes.
        {{"100", "400", "100", "10", "20"},
         {longCycle, longCycle},
         {"Cycle Time Out of Range(> 400 Minutes): No Graph",
          "Cycle Time Out of Range(> 400 Minutes): No Graph"},
         true},
        // A cycle of 0.03 minutes.
        {{"0.01", "0.02", "0.005", "10", "20"},
         {shortCycle},
         {"Cycle Time Out of Range(< 0.1 Minutes): No Graph"},
         true},
    };
    openTool();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input.join(' ').toStdString());
        fakeMessages().shown.clear();
        QList<bool> secondPanelWhileUp;
        fakeMessages().onShow = [&](const MessageRequest &) { secondPanelWhileUp << visible("Frame3(1)"); };
        showResults(c.input);
        EXPECT_EQ(messages(), c.texts);
        for (int i = 0; i < fakeMessages().shown.size(); ++i) {
            EXPECT_EQ(fakeMessages().shown[i].title, c.titles.value(i));
            EXPECT_EQ(fakeMessages().shown[i].icon, MsgIcon::Question);
        }
        // Chart 0's message is answered before the second solution appears.
        EXPECT_FALSE(secondPanelWhileUp.value(0));
        EXPECT_TRUE(visible("Frame3(0)"));
        EXPECT_FALSE(visible("Frame4(0)"));
        EXPECT_FALSE(visible("Frame4(1)"));
        EXPECT_EQ(textColour("LblRes(2)") == QColor(Qt::red), c.red);
        if (c.texts.size() > 1) {
            EXPECT_EQ(textColour("LblRes(7)") == QColor(Qt::red), c.red);
        }
        fakeMessages().onShow = nullptr;
    }
    // The next good run gives the cycle time its normal colour again.
    showResults({"1", "4", "1", "10", "20"});
    EXPECT_NE(textColour("LblRes(2)"), QColor(Qt::red));
    EXPECT_TRUE(visible("Frame4(0)"));
}

TEST_F(ActivityChartWindow, TenRowsAreCharted)
{
    openTool();
    showResults({"1", "8", "0", "10", "20"});  // one worker, nine machines
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_TRUE(visible("Frame4(0)"));
    EXPECT_EQ(shownIn("lblWMC1", 22), 10);
    EXPECT_EQ(ui::text(Tool, "lblWMC1(9)"), "M/C 9");
}

}  // namespace
