// Horizontal scroll bars: the keys step the way they point, and a user can
// give the bar the focus to use them.
#include "common/horizontal_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(HorizontalBar, IsMadeWithItsNameRangeAndSteps)
{
    QWidget parent;
    // The four braced values give a range of 0 to 50, a value of 10 and a page step of 10, and the
    // single step comes out as 1.
    QScrollBar *bar = makeHorizontalBar(&parent, QStringLiteral("HSBPercent"), {0, 50, 10, 10});
    EXPECT_EQ(bar->parentWidget(), &parent);
    EXPECT_EQ(bar->objectName(), "HSBPercent");
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 50);
    EXPECT_EQ(bar->value(), 10);
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 10);
    // Reached by Tab or by a click, as the keys need.
    EXPECT_EQ(bar->focusPolicy(), Qt::StrongFocus);
}

TEST(HorizontalBar, KeysStepTheWayTheyPointAndStopAtTheEnds)
{
    QWidget parent;
    QScrollBar *bar = makeHorizontalBar(&parent, QStringLiteral("HSBPercent"), {0, 50, 10, 10});
    QList<int> changes;
    QObject::connect(bar, &QScrollBar::valueChanged, [&](int value) { changes << value; });
    struct Case {
        Qt::Key key;
        int value;
    };
    // On this bar, Right and Down add 1, Left and Up take 1 away, PageDown and PageUp move by 10,
    // and End and Home jump to 50 and 0. Any press at an end leaves the value where it is.
    const Case cases[] = {
        {Qt::Key_Right, 11}, {Qt::Key_Down, 12},     {Qt::Key_PageDown, 22}, {Qt::Key_Left, 21},
        {Qt::Key_Up, 20},    {Qt::Key_PageUp, 10},   {Qt::Key_End, 50},      {Qt::Key_Right, 50},
        {Qt::Key_Down, 50},  {Qt::Key_PageDown, 50}, {Qt::Key_PageUp, 40},   {Qt::Key_Home, 0},
        {Qt::Key_Left, 0},   {Qt::Key_Up, 0},        {Qt::Key_PageUp, 0},    {Qt::Key_PageDown, 10},
    };
    for (const Case &c : cases) {
        QTest::keyClick(bar, c.key);
        EXPECT_EQ(bar->value(), c.value) << QKeySequence(c.key).toString().toStdString();
    }
    // valueChanged fires only for a real change, so the presses that stop at an end add nothing.
    // Sixteen keys give ten values.
    EXPECT_EQ(changes, QList<int>({11, 12, 22, 21, 20, 10, 50, 40, 0, 10}));
}

TEST(HorizontalBar, OtherKeysGoOnToTheWindow)
{
    QWidget parent;
    QScrollBar *bar = makeHorizontalBar(&parent, QStringLiteral("HSBNTrials"), {2, 100, 10, 10});
    struct Case {
        Qt::Key key;
        const char *text;
        bool taken;
    };
    const Case cases[] = {{Qt::Key_Space, " ", false},
                          {Qt::Key_A, "a", false},
                          {Qt::Key_Return, "\r", false},
                          {Qt::Key_Right, "", true}};
    for (const Case &c : cases) {
        // The event is sent straight to the bar, so isAccepted shows whether the bar took the key.
        // Space, a letter and Return must be left unaccepted, so the window gets them.
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromLatin1(c.text));
        QApplication::sendEvent(bar, &press);
        EXPECT_EQ(press.isAccepted(), c.taken) << QKeySequence(c.key).toString().toStdString();
    }
    // Only the Right press moved the value, from its start of 10 up to 11.
    EXPECT_EQ(bar->value(), 11);
}

}  // namespace
