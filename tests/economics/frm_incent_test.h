/*
 * Shared setup for the incentives window tests. SetUp registers the incentive forms on top of
 * ToolWindowTest's setup, and openTool opens frmIncent through the hand-off. The other helpers
 * look up that window's controls and menu items by name through ui:: and forms::. Every lookup
 * goes by the tool's form name, so tests call openTool before using them, and after an unload they
 * reach whichever window is loaded next. expectPlanInputView and expectGraphView each check the
 * buttons, menu items, legends and drawing state that one view must show.
 */
#pragma once
// The incentives window registered as the program registers it, with a
// stand-in main menu, opened the way the main menu's item opens it.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QRadioButton>

#include "common/form.h"
#include "common/hand_off.h"
#include "economics/economics_forms.h"
#include "economics/frm_incent.h"
#include "common/drawing_surface.h"
#include "support/fake_platform.h"
#include "support/tool_window_test.h"
#include "support/ui.h"

class IncentWindowTest : public ToolWindowTest {
protected:
    static inline const QString Main = QStringLiteral("frmGNMain");
    static inline const QString Tool = QStringLiteral("frmIncent");
    // Compared exactly, spacing and punctuation included, against the text of the refusal boxes.
    static inline const QString ParticipationMessage =
        QStringLiteral("Worker Participation should be from ZERO to 100 %!!!");
    static inline const QString BaseRateMessage = QStringLiteral("Base Rate should be greater than ZERO!!");

    void SetUp() override
    {
        ToolWindowTest::SetUp();
        // Registered after the base setup so the hand-off in openTool can find and load frmIncent.
        registerIncentiveForms();
    }

    static frmIncent *openTool()
    {
        handOff::openTool(Tool, handOff::Order::ShowDisableHide);
        return forms::find<frmIncent>(Tool);
    }
    static frmIncent *window() { return forms::find<frmIncent>(Tool); }

    // Types the base rate, chooses plan 0, 1 or 2 and, for plan 2, types the
    // plans' rates and participations over what the choice wrote.
    static void enterPlan(const QString &baseRate, int plan, const QStringList &plans = {})
    {
        ui::typeInto(Tool, "txtBWage", baseRate);
        ui::click(Tool, QStringLiteral("optPlan(%1)").arg(plan));
        // Only the first four entries are typed, into txtPlan(0) to (3). They go in after the
        // click because choosing plan 2 overwrites the first two boxes with the base rate.
        for (int i = 0; i < plans.size() && i < 4; ++i)
            ui::typeInto(Tool, QStringLiteral("txtPlan(%1)").arg(i), plans[i]);
    }

    template <class T = QWidget>
    static T *control(const QString &name)
    {
        T *c = ui::control<T>(Tool, name);
        // A missing name records a failure but the null still comes back, so callers test it.
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static bool visible(const QString &name)
    {
        QWidget *c = control(name);
        // isVisibleTo judges the control against the window, so a test gets the control's own
        // state even when the window is not on screen.
        return c && c->isVisibleTo(ui::window(Tool));
    }
    static bool itemEnabled(const QString &name)
    {
        QAction *a = ui::menuItem(Tool, name);
        // A missing item counts as disabled.
        return a && a->isEnabled();
    }
    static QString text(const QString &name) { return ui::text(Tool, name); }

    // The buttons and menu items of each view.
    static void expectPlanInputView(bool showGraphButton)
    {
        EXPECT_TRUE(visible("fraInData"));
        EXPECT_TRUE(visible("Shape2"));
        EXPECT_EQ(visible("cmdShowGr"), showGraphButton);
        EXPECT_FALSE(visible("cmdShowWg"));
        EXPECT_FALSE(visible("cmdPrintGr"));
        EXPECT_TRUE(visible("Command1"));
        // Print Graph is enabled only in the graph view.
        EXPECT_FALSE(itemEnabled("mnuPrint"));
        for (const char *legend : {"Label8", "Label9", "Label10", "Label13", "Label14", "LblYwVal(4)"})
            EXPECT_FALSE(visible(legend)) << legend;
        EXPECT_TRUE(window()->drawing->lines().isEmpty());
    }
    static void expectGraphView()
    {
        EXPECT_FALSE(visible("fraInData"));
        EXPECT_FALSE(visible("Shape2"));
        EXPECT_FALSE(visible("cmdShowGr"));
        EXPECT_TRUE(visible("cmdShowWg"));
        EXPECT_TRUE(visible("cmdPrintGr"));
        EXPECT_FALSE(itemEnabled("mnuGrp"));
        EXPECT_TRUE(itemEnabled("mnuwge"));
        EXPECT_TRUE(itemEnabled("mnuPrint"));
        EXPECT_EQ(window()->drawing->background(), QColor(Qt::white));
    }
};
