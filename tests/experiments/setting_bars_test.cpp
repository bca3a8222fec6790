// The horizontal bars of the seven experiment windows, driven by their keys
// as a user does after tabbing to a bar: Right, Down and Page Down raise the
// value, Left, Up and Page Up lower it, End and Home go to the ends, and the
// label that shows the value follows.
#include <QKeySequence>
#include <QScrollBar>
#include <QTest>

#include "experiments/experiment_forms.h"
#include "support/tool_window_test.h"

namespace {

const Qt::Key Keys[] = {Qt::Key_Right, Qt::Key_Down,   Qt::Key_PageDown, Qt::Key_Left,
                        Qt::Key_Up,    Qt::Key_PageUp, Qt::Key_End,      Qt::Key_Home};

struct BarCase {
    const char *window;
    const char *bar;
    int values[std::size(Keys)];  // the value after each of Keys, in order
    const char *label;            // shows the value
    const char *labelAtMinimum;
};

const BarCase Bars[] = {
    {"frmSRTExp", "HSBNTrials", {11, 12, 22, 21, 20, 10, 100, 2}, "lblNTrials", "2"},
    {"frmCRTExp", "HSBNTrials", {11, 12, 22, 21, 20, 10, 100, 2}, "lblNTrials", "2"},
    {"frmPsychoExp", "HSBPercent", {11, 12, 22, 21, 20, 10, 50, 0}, "lblPercent", " 0 %"},
    {"frmPsychoExp", "HSBNTrials", {11, 12, 22, 21, 20, 10, 100, 2}, "lblNTrials", "2"},
    {"frmFittsTest", "HSBTSize", {5, 6, 8, 7, 6, 2, 8, 1}, "lblAreaSize", " .25"},
    {"frmFittsTest", "HSBTDist", {4, 5, 5, 4, 3, 2, 5, 2}, "Label9", " 2"},
    {"frmFittsTest", "HSBNTrials", {11, 12, 22, 21, 20, 10, 100, 1}, "lblNTrials", "1"},
    {"frmMemorySpan", "HSBTime", {21, 22, 32, 31, 30, 20, 60, 5}, "lblTime", " 5 sec"},
    {"frmMemorySpan", "HSBLLength", {11, 12, 13, 12, 11, 8, 13, 5}, "Label4", " 5"},
    {"frmMemorySpan", "HSBNTrials", {6, 7, 10, 9, 8, 3, 10, 1}, "lblNTrials", "1"},
    {"frmStroop", "HSBNTrials", {41, 42, 52, 51, 50, 40, 100, 10}, "lblNTrials", "10"},
    {"frmVisualInsp", "HSBNTrials", {11, 12, 22, 21, 20, 10, 100, 10}, "lblNTrials", "10"},
};

class SettingBarsTest : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        registerExperimentForms();
    }
};

TEST_F(SettingBarsTest, KeysStepEveryBarTheWayTheyPoint)
{
    for (const BarCase &c : Bars) {
        SCOPED_TRACE(std::string(c.window) + " " + c.bar);
        Form *window = forms::show(c.window);
        ui::activate(window);
        auto *bar = ui::control<QScrollBar>(c.window, c.bar);
        EXPECT_EQ(bar->focusPolicy(), Qt::StrongFocus);
        ui::focus(bar);
        ASSERT_EQ(window->focusWidget(), bar);
        for (size_t k = 0; k < std::size(Keys); ++k) {
            QTest::keyClick(window->focusWidget(), Keys[k]);
            EXPECT_EQ(bar->value(), c.values[k]) << QKeySequence(Keys[k]).toString().toStdString();
        }
        EXPECT_EQ(ui::text(c.window, c.label), c.labelAtMinimum);
        forms::unload(window);
    }
}

}  // namespace
