#pragma once
// The base of the Stroop, memory-span and Fitts window tests: the
// experiments registered as the program registers them, a fixed random
// start, and the clock moved on by hand so a waiting trial reaches its
// onset when its timer fires.

#include <QTest>

#include "common/core/program_random.h"
#include "experiments/experiment_forms.h"
#include "stroop_span_fitts_support.h"
#include "support/tool_window_test.h"

class TimedExperimentTest : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        registerExperimentForms();
        programRandom::reset();
        fakeClock().stepNanoseconds = 1000;  // a microsecond a reading
    }

    // Moves the clock on by that many seconds and fires the window's timer,
    // as the event loop would once the time has passed.
    static bool passSeconds(double seconds)
    {
        fakeClock().nanoseconds += qint64(seconds * 1e9);
        return fakeTimers().fireNext();
    }

    // A key typed into the window under test (key preview sees it first).
    void typeKey(Qt::Key key, const QString &text) const
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(ui::window(windowName()), &press);
    }
};
