// What the experiment windows take from the shared window layer: key
// preview switched at run time, window timers (fired by hand here) and the
// trials scroll bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "common/form.h"
#include "experiments/trials_bar.h"
#include "support/fake_platform.h"
#include "support/ui.h"

namespace {

// A Form registered as "frmPreview" whose formKeyPress hook appends each key's text to previewed
// and returns swallow. The table below expects a true return, with preview on, to keep the key out
// of the focused box.
class PreviewWindow : public Form {
public:
    PreviewWindow() : Form(QStringLiteral("frmPreview"))
    {
        setCentralWidget(new QWidget(this));
        txtBox = new QLineEdit(centralWidget());
        txtBox->setObjectName(QStringLiteral("txtBox"));
        // Created after txtBox in the same parent, so Qt's default tab order runs from txtBox to
        // txtNext, which the Tab test relies on.
        txtNext = new QLineEdit(centralWidget());
        txtNext->setObjectName(QStringLiteral("txtNext"));
    }
    QLineEdit *txtBox;
    QLineEdit *txtNext;
    // Holds the text of every key the hook saw and only grows, so each case clears it first.
    QString previewed;
    bool swallow = false;

protected:
    bool formKeyPress(QKeyEvent *event) override
    {
        previewed += event->text();
        return swallow;
    }
};

// GoogleTest builds the fixture anew for each test, so cleanup is constructed before and destroyed
// after each test body.
class WindowServicesTest : public ::testing::Test {
protected:
    WindowsCleanup cleanup;
};

TEST_F(WindowServicesTest, KeyPreviewSeesEachKeyOnceBeforeTheControl)
{
    forms::registerForm(QStringLiteral("frmPreview"), [] { return new PreviewWindow; });
    // The cast holds because the factory registered just above builds a PreviewWindow.
    auto *w = static_cast<PreviewWindow *>(forms::show(QStringLiteral("frmPreview")));
    ui::activate(w);
    w->txtBox->setFocus();
    struct Case {
        bool preview;
        bool swallow;
        const char *previewed;
        const char *box;
    };
    // With preview off the hook sees nothing and the box gets "ab" whatever swallow is. With it on
    // the hook sees "ab", and the box keeps the keys only when swallow is false. The last row
    // turns preview off after it was on, so the switch must work at run time.
    const Case cases[] = {
        {false, false, "", "ab"},
        {true, false, "ab", "ab"},
        {true, true, "ab", ""},
        {false, true, "", "ab"},
    };
    for (const Case &c : cases) {
        w->txtBox->clear();
        w->previewed.clear();
        w->setKeyPreview(c.preview);
        w->swallow = c.swallow;
        QTest::keyClicks(w->txtBox, "ab");
        EXPECT_EQ(w->previewed, c.previewed) << c.preview << c.swallow;
        EXPECT_EQ(w->txtBox->text(), c.box) << c.preview << c.swallow;
        EXPECT_EQ(w->keyPreview(), c.preview);
    }
}

// Tab and Shift+Tab move the focus even in a window that takes every key
// it previews: they type no character into any control.
TEST_F(WindowServicesTest, TabMovesTheFocusPastKeyPreview)
{
    forms::registerForm(QStringLiteral("frmPreview"), [] { return new PreviewWindow; });
    auto *w = static_cast<PreviewWindow *>(forms::show(QStringLiteral("frmPreview")));
    ui::activate(w);
    w->setKeyPreview(true);
    w->swallow = true;
    ui::focus(w->txtBox);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->txtNext);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w->txtBox);
    // Nothing was recorded for either press, though the window both previews and swallows keys.
    EXPECT_EQ(w->previewed, "");
}

TEST_F(WindowServicesTest, WindowTimersFireAsTheirKindAndStopAtUnload)
{
    ui::registerPlainWindow(QStringLiteral("frmTimed"));
    Form *w = forms::load(QStringLiteral("frmTimed"));
    int once = 0, every = 0;
    // Timers are created inactive. Each callback counts into a local captured by reference.
    Timer *oneShot = w->addTimer(Timer::OneShot, [&] { ++once; });
    Timer *repeating = w->addTimer(Timer::Repeating, [&] { ++every; });
    EXPECT_FALSE(oneShot->isActive());
    oneShot->start(std::chrono::milliseconds(1500));
    repeating->start(std::chrono::seconds(1));
    // Once started, both appear in the fake's active list, the one-shot first with its 1500 ms
    // interval.
    ASSERT_EQ(fakeTimers().active().size(), 2);
    EXPECT_EQ(fakeTimers().active()[0]->interval, std::chrono::milliseconds(1500));
    // Each fake fires twice. The one-shot counts once and then stops; the repeating one counts
    // both times and stays active.
    for (FakeTimer *t : fakeTimers().active()) {
        t->fire();
        t->fire();
    }
    EXPECT_EQ(once, 1);
    EXPECT_EQ(every, 2);
    EXPECT_FALSE(oneShot->isActive());
    EXPECT_TRUE(repeating->isActive());
    // Unloading the window stops its timers: none stays active, fireNext has nothing to fire, and
    // every keeps its 2.
    forms::unload(w);
    EXPECT_TRUE(fakeTimers().active().isEmpty());
    EXPECT_FALSE(fakeTimers().fireNext());
    EXPECT_EQ(every, 2);
}

// For each range the bar's limits, steps and start come from the table, and both labels stay empty
// until the value changes. After one single step, Stroop goes from 40 to "41" in the count and
// "Number of Trials Left: 41" in the other label.
TEST_F(WindowServicesTest, TrialsBarRangesAndItsLabels)
{
    struct Case {
        TrialsBarRange range;
        int min, max, start, large;
        const char *stepped;  // the value's text one step on
    };
    const Case cases[] = {
        {ReactionTrials, 2, 100, 10, 10, "11"},    {FittsTrials, 1, 100, 10, 10, "11"},
        {MemorySpanTrials, 1, 10, 5, 5, "6"},      {StroopTrials, 10, 100, 40, 10, "41"},
        {InspectionTrials, 10, 100, 10, 10, "11"},
    };
    for (const Case &c : cases) {
        QWidget parent;
        auto *count = new QLabel(&parent);
        auto *left = new QLabel(&parent);
        QScrollBar *bar = makeTrialsBar(&parent, c.range, count, left);
        EXPECT_EQ(bar->objectName(), "HSBNTrials");
        EXPECT_EQ(bar->orientation(), Qt::Horizontal);
        EXPECT_EQ(bar->minimum(), c.min);
        EXPECT_EQ(bar->maximum(), c.max);
        EXPECT_EQ(bar->value(), c.start);
        EXPECT_EQ(bar->singleStep(), 1);
        EXPECT_EQ(bar->pageStep(), c.large);
        EXPECT_EQ(count->text(), "");
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(count->text(), c.stepped);
        EXPECT_EQ(left->text(), QStringLiteral("Number of Trials Left: ") + c.stepped);
    }
}

}  // namespace
