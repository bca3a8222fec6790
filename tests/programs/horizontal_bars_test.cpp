// Every horizontal bar of both programs, found by walking every window as it
// first shows, works as a user of the windows expects: Tab and a click give
// it the focus, Right, Down and Page Down raise its value, Left, Up and Page
// Up lower it, Home and End go to the ends. A bar made as a plain
// QScrollBar fails wherever it is: it takes no focus, and its Left and Right
// run the other way round.
#include "common/core/program_info.h"
#include "every_window.h"
#include "programs/kestrovania_windows.h"
#include "programs/vostrik_windows.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeySequence>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <string>

namespace {

// The window's horizontal bars; the bars a text box, a list or a frame
// scrolls its contents with belong to that box and are not among them.
QList<QScrollBar *> horizontalBars(QWidget *window)
{
    QSet<QScrollBar *> scrollingContents;
    for (QAbstractScrollArea *area : window->findChildren<QAbstractScrollArea *>())
        scrollingContents << area->horizontalScrollBar();
    QList<QScrollBar *> bars;
    for (QScrollBar *bar : window->findChildren<QScrollBar *>())
        if (bar->orientation() == Qt::Horizontal && !scrollingContents.contains(bar)) bars << bar;
    return bars;
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

void press(Qt::Key key)
{
    QTest::keyClick(focused(), key);
}

// Tab, pressed where the focus is, goes round the window's controls and
// comes to the bar before it has gone round twice.
bool tabReaches(Form *window, QScrollBar *bar)
{
    const int stops = window->findChildren<QWidget *>().size() * 2;
    for (int n = 0; n < stops && focused() != bar; ++n) QTest::keyClick(focused(), Qt::Key_Tab);
    return focused() == bar;
}

void expectTakesTheFocus(Form *window, QScrollBar *bar)
{
    bar->clearFocus();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->rect().center());
    EXPECT_EQ(focused(), bar) << "a click gives no focus";
    bar->clearFocus();
    if (!focused()) window->setFocus();
    EXPECT_TRUE(tabReaches(window, bar)) << "Tab does not reach it";
}

enum class Goes { Higher, Lower, ToMinimum, ToMaximum };

// Each key pressed from an end the value can move away from.
struct KeyCase {
    Qt::Key from;
    Qt::Key key;
    Goes goes;
};
const KeyCase Keys[] = {
    {Qt::Key_Home, Qt::Key_Right, Goes::Higher},    {Qt::Key_Home, Qt::Key_Down, Goes::Higher},
    {Qt::Key_Home, Qt::Key_PageDown, Goes::Higher}, {Qt::Key_End, Qt::Key_Left, Goes::Lower},
    {Qt::Key_End, Qt::Key_Up, Goes::Lower},         {Qt::Key_End, Qt::Key_PageUp, Goes::Lower},
    {Qt::Key_End, Qt::Key_Home, Goes::ToMinimum},   {Qt::Key_Home, Qt::Key_End, Goes::ToMaximum},
};

void expectKeysStepTheWayTheyPoint(QScrollBar *bar)
{
    ASSERT_LT(bar->minimum(), bar->maximum());
    // Keys go where the focus is, so the keys are tried even if the user
    // could not give it the focus.
    if (focused() != bar) bar->setFocus(Qt::TabFocusReason);
    for (const KeyCase &c : Keys) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        press(c.from);
        const int before = bar->value();
        press(c.key);
        switch (c.goes) {
        case Goes::Higher:
            EXPECT_GT(bar->value(), before);
            break;
        case Goes::Lower:
            EXPECT_LT(bar->value(), before);
            break;
        case Goes::ToMinimum:
            EXPECT_EQ(bar->value(), bar->minimum());
            EXPECT_LT(bar->value(), before);
            break;
        case Goes::ToMaximum:
            EXPECT_EQ(bar->value(), bar->maximum());
            EXPECT_GT(bar->value(), before);
            break;
        }
    }
}

// Checks every horizontal bar of every window registered now; returns the
// bars found, as "window/bar" in alphabetical order.
std::string expectEveryHorizontalBarWorks()
{
    QStringList found;
    forEveryWindow([&found](Form *window) {
        ui::activate(window);
        for (QScrollBar *bar : horizontalBars(window)) {
            const QString where = window->objectName() + '/' + bar->objectName();
            SCOPED_TRACE(where.toStdString());
            found << where;
            expectTakesTheFocus(window, bar);
            expectKeysStepTheWayTheyPoint(bar);
        }
    });
    found.sort();
    return found.join(' ').toStdString();
}

TEST(EveryHorizontalBar, OfTheMainProgramTakesTheFocusAndStepsTheWayItsKeysPoint)
{
    setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
    registerKestrovaniaWindows();
    // The walk reaches the experiments' setting bars, the only ones now.
    EXPECT_EQ(expectEveryHorizontalBarWorks(),
              "frmCRTExp/HSBNTrials frmFittsTest/HSBNTrials frmFittsTest/HSBTDist frmFittsTest/HSBTSize "
              "frmMemorySpan/HSBLLength frmMemorySpan/HSBNTrials frmMemorySpan/HSBTime "
              "frmPsychoExp/HSBNTrials frmPsychoExp/HSBPercent frmSRTExp/HSBNTrials frmStroop/HSBNTrials "
              "frmVisualInsp/HSBNTrials");
}

TEST(EveryHorizontalBar, OfTheErgonomicsProgramTakesTheFocusAndStepsTheWayItsKeysPoint)
{
    setProgramInfo({QStringLiteral("Vostrik"), 2, 0, 0});
    registerVostrikWindows();
    // Its bars are all upright now.
    EXPECT_EQ(expectEveryHorizontalBarWorks(), "");
}

}  // namespace
