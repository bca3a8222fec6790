// The work-sampling schedule window: day selection, the checks of the
// period and the way to the list window and back.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "ws_window.h"

namespace {

using ScheduleWindow = WorkSamplingWindows;

// A day counts as selected when its name label shows and its button is hidden. A control that
// cannot be found counts as not selected.
bool dayShownSelected(int i)
{
    auto *label = ui::control<QLabel>("frmWSRnd", QStringLiteral("LblDay(%1)").arg(i));
    auto *button = ui::control<QPushButton>("frmWSRnd", QStringLiteral("cmdDaySel(%1)").arg(i));
    return label && button && label->isVisible() && !button->isVisible();
}

TEST_F(ScheduleWindow, OpensWithNoDayAndEmptyHours)
{
    openSchedule("10");
    EXPECT_EQ(ui::window(Rnd)->windowTitle(), "   Work Sampling (Random Observation)");
    // The button captions run from index 0 to 6, Monday first.
    const QStringList captions = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ui::text(Rnd, QStringLiteral("cmdDaySel(%1)").arg(i)), captions[i]);
        EXPECT_FALSE(dayShownSelected(i));
    }
    // The hour boxes open empty and the minute boxes open with "00".
    for (const char *box : {"txtSHr(0)", "txtSHr(1)", "txtBHr(0)", "txtBHr(1)"})
        EXPECT_EQ(ui::text(Rnd, box), "");
    for (const char *box : {"txtSMi(0)", "txtSMi(1)", "txtBMi(0)", "txtBMi(1)"})
        EXPECT_EQ(ui::text(Rnd, box), "00");
    EXPECT_EQ(workSampling().WSDayCount, 0);
    EXPECT_EQ(workSampling().WSBlockCount, 0);
}

TEST_F(ScheduleWindow, ClickingADayAndItsLabelSelectsAndDeselectsIt)
{
    openSchedule("10");
    ui::click(Rnd, "cmdDaySel(2)");
    ui::click(Rnd, "cmdDaySel(4)");
    EXPECT_TRUE(dayShownSelected(2));
    EXPECT_EQ(workSampling().WSDayCount, 2);
    // Selecting marks a day in WSDays at its index plus one, so button 2 (Wed) sets WSDays[3] to
    // 1.
    EXPECT_EQ(workSampling().WSDays[3], 1);
    // Clicking the shown label of a selected day deselects it and brings its button back.
    ui::click(Rnd, "LblDay(2)");
    EXPECT_FALSE(dayShownSelected(2));
    EXPECT_TRUE(dayShownSelected(4));
    EXPECT_EQ(workSampling().WSDayCount, 1);
    EXPECT_EQ(workSampling().WSDays[3], 0);
}

TEST_F(ScheduleWindow, RefusedPeriodsShowTheirMessageAndStay)
{
    const QString period = "Please Input TIME PERIOD Correctly!!!";
    const QString breakPeriod = "Please Input BREAK TIME PERIOD Correctly!!!";
    const QString every = "No Sampling is required. You should observe the job every minute";
    struct Case {
        const char *what;
        std::initializer_list<int> days;
        QStringList times;
        QStringList breakTimes;
        QString message;
        QString title;
    };
    // Each case is refused: no day, an end past 24:00, a start after the end, or a break touching
    // the period's start or end. A one-minute period gets its own message and title.
    const Case cases[] = {
        {"no day", {}, {"08", "00", "17", "00"}, {"", "00", "", "00"}, period, "ERROR"},
        {"24:01", {0}, {"08", "00", "24", "01"}, {"", "00", "", "00"}, period, "ERROR"},
        {"start after end", {0}, {"17", "00", "08", "00"}, {"", "00", "", "00"}, period, "ERROR"},
        {"break at start", {0}, {"08", "00", "17", "00"}, {"08", "00", "09", "00"}, breakPeriod, "ERROR"},
        {"break to end", {0}, {"08", "00", "17", "00"}, {"12", "00", "17", "00"}, breakPeriod, "ERROR"},
        {"every minute", {0}, {"08", "00", "08", "01"}, {"", "00", "", "00"}, every, "NO SAMPLING ERROR"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openSchedule("1");
        // Clears earlier messages so the check sees only this case's message.
        fakeMessages().shown.clear();
        generate(c.days, c.times, c.breakTimes);
        ASSERT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(fakeMessages().shown[0].title, c.title);
        EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(ui::isShown(Rnd));
        // A refused period does not even load the list window.
        EXPECT_FALSE(forms::isLoaded(Res));
        // Goes back through the schedule and sample-size windows, so each case opens a fresh
        // schedule window.
        ui::click(Rnd, "Command1");
        ui::settle();
        ui::choose(WSMain, "mnuGoBack");
        ui::settle();
    }
}

TEST_F(ScheduleWindow, AcceptedPeriodShowsTheListAndHidesThisWindow)
{
    openSchedule("5");
    generate({0, 2}, {"08", "00", "17", "00"});
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_TRUE(ui::isShown(Res));
    EXPECT_FALSE(ui::isShown(Rnd));
    // While the list shows, both the sample-size window and the main window are hidden.
    EXPECT_FALSE(ui::isShown(WSMain));
    EXPECT_FALSE(ui::isShown(Main));
    EXPECT_EQ(workSampling().WSDays[1], 1);
    // After an accepted generation, the first entries of WSDays hold the selected days' numbers in
    // order: 1 for Monday, 3 for Wednesday. These replace the 0/1 marks seen while selecting.
    EXPECT_EQ(workSampling().WSDays[2], 3);
}

TEST_F(ScheduleWindow, GoBackAndTheCloseBoxReturnToTheSampleSizeWindowAsItWas)
{
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox);
        openSchedule("10");
        // A value typed into the sample-size window while the schedule window is open must still
        // be there after going back.
        type(WSMain, "txtMCP(0)", "0.3");
        ui::click(Rnd, "cmdDaySel(1)");
        QPointer<Form> schedule = ui::window(Rnd);
        if (byCloseBox)
            schedule->close();
        else
            ui::click(Rnd, "Command1");
        ui::settle();
        EXPECT_TRUE(schedule.isNull());
        EXPECT_TRUE(ui::isShown(WSMain));
        EXPECT_TRUE(ui::isEnabled(WSMain));
        EXPECT_EQ(ui::text(WSMain, "txtMCP(0)"), "0.3");
        // Text3 still holds the "10" passed to openSchedule.
        EXPECT_EQ(ui::text(WSMain, "Text3"), "10");
        // Opened again, no day is selected.
        ui::click(WSMain, "Command2");
        // Command2 reopens the schedule window, and the earlier selection of day 1 is gone.
        EXPECT_EQ(workSampling().WSDayCount, 0);
        EXPECT_FALSE(dayShownSelected(1));
        ui::click(Rnd, "Command1");
        ui::choose(WSMain, "mnuGoBack");
        ui::settle();
    }
}

}  // namespace
