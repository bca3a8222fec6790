#pragma once
// Drives the reaction-time and line-judgment windows through their runs
// with the clock and the timers faked: the foreperiod runs out when a test
// moves the clock past its end and fires the timer; a response comes a set
// time after onset.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <cmath>

#include "common/core/program_random.h"
#include "common/form.h"
#include "common/hand_off.h"
#include "experiments/results_windows.h"
#include "support/fake_platform.h"
#include "support/fit_check.h"
#include "support/legibility.h"
#include "support/ui.h"

class RtExperimentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        programRandom::reset();
        registerResultsWindows();
        ui::registerPlainWindow(handOff::ExperimentHub);
        ui::registerPlainWindow(handOff::MainMenu);
    }
    void TearDown() override { programRandom::reset(); }

    static qint64 nanoseconds(double seconds) { return std::llround(seconds * 1e9); }

    // The clock moves on by that many seconds.
    static void elapse(double seconds) { fakeClock().nanoseconds += nanoseconds(seconds); }

    // The wait of that many seconds runs out: the clock passes its end by
    // one step and the timer fires.
    static void endWait(double seconds)
    {
        elapse(seconds);
        fakeClock().nanoseconds += 1;
        ASSERT_TRUE(fakeTimers().fireNext());
    }

    // A key typed into the window, as the user's key press would come.
    static void type(const QString &window, const QString &character)
    {
        QWidget *target = ui::window(window)->focusWidget();
        if (!target) target = ui::window(window);
        QTest::keyClick(target, character.at(0).toLatin1());
    }

    static void setBar(const QString &window, const QString &bar, int value)
    {
        ui::control<QScrollBar>(window, bar)->setValue(value);
    }

    // The titles of the boxes shown so far.
    static QStringList boxTitles()
    {
        QStringList titles;
        for (const MessageRequest &box : fakeMessages().shown) titles << box.title;
        return titles;
    }

    // The report the results window shows.
    static QString resultsText(Experiment which)
    {
        auto *window = forms::find<ResultTextWindow>(resultsWindowName(which));
        return window ? window->text() : QString();
    }

    WindowsCleanup cleanup;
};
