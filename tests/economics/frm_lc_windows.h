#pragma once
// The learning-curve windows registered as the program registers them,
// with stand-ins for the main menu and the help window, and a fresh set of
// learning-curve values for every test.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "common/form.h"
#include "common/hand_off.h"
#include "common/core/program_state.h"
#include "economics/economics_forms.h"
#include "economics/frm_lc_graph.h"
#include "economics/frm_lc_re_graph.h"
#include "common/drawing_surface.h"
#include "economics/core/learning_curve.h"
#include "support/fake_platform.h"
#include "support/tool_window_test.h"
#include "support/ui.h"

class LearningCurveWindowTest : public ToolWindowTest {
protected:
    static inline const QString Main = QStringLiteral("frmGNMain");
    static inline const QString Hub = QStringLiteral("frmLCMain");
    static inline const QString TwoPoint = QStringLiteral("frmLCTpt");
    static inline const QString Regression = QStringLiteral("frmLCReg");
    static inline const QString Graph = QStringLiteral("frmLCGraph");
    static inline const QString ReGraph = QStringLiteral("frmLCReGraph");
    static inline const QString Help = QStringLiteral("frmhlpLC");

    void SetUp() override
    {
        ToolWindowTest::SetUp();
        lc::learningCurve() = lc::LearningCurve();
        frmLCGraph::memory() = {};
        frmLCReGraph::memory() = {};
        programState().NumCycles = 0;
        registerLearningCurveForms();
        ui::registerPlainWindow(Help);
    }

    // "&Applications..." > "&Learning Curves", then one of the hub's methods.
    static void openHub() { handOff::openTool(Hub, handOff::Order::ShowDisableHide); }
    static void openMethod(const QString &button)
    {
        openHub();
        ui::click(Hub, button);
    }

    static QString text(const QString &window, const QString &control) { return ui::text(window, control); }
    static bool visible(const QString &window, const QString &control)
    {
        return ui::control(window, control)->isVisible();
    }
    static void pressEnter(const QString &window, const QString &box)
    {
        QLineEdit *b = ui::control<QLineEdit>(window, box);
        ui::focus(b);
        QTest::keyClick(b, Qt::Key_Return);
    }
    // Types a standard time into a graph window's box and presses Enter.
    static void enterStandardTime(const QString &graph, const QString &value)
    {
        ui::typeInto(graph, QStringLiteral("txtStTime"), value);
        QTest::keyClick(ui::control<QLineEdit>(graph, QStringLiteral("txtStTime")), Qt::Key_Return);
    }
    static DrawingSurface *canvas(const QString &graph)
    {
        return ui::control<DrawingSurface>(graph, QStringLiteral("picGraph"));
    }

    static void expectNoMessage()
    {
        EXPECT_TRUE(fakeMessages().shown.isEmpty()) << messages().join(" | ").toStdString();
    }
    // The one message shown since the last clear, with its title and icon.
    static void expectMessage(const QString &text, const QString &title, MsgIcon icon)
    {
        ASSERT_EQ(fakeMessages().shown.size(), 1) << messages().join(" | ").toStdString();
        EXPECT_EQ(fakeMessages().shown[0].text, text);
        EXPECT_EQ(fakeMessages().shown[0].title, title);
        EXPECT_EQ(fakeMessages().shown[0].icon, icon);
        fakeMessages().shown.clear();
    }
};
