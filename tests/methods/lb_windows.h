/*
 * Test fixture for the line-balancing input and result windows. SetUp registers them along with
 * plain main and help windows, and shows the main window before any test opens the tool. openTool
 * resets a field of the shared program state, then hands off in ShowDisableHide order. The helpers
 * type into the input window by one-based grid row and read back the result text or a control's
 * state, answering empty or false when the window or control is not found.
 */
#pragma once
// The line-balancing windows registered as the program registers them,
// with stand-ins for the main menu and the help window, opened the way the
// main menu's "&Line Balancing" opens them.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/form.h"
#include "common/hand_off.h"
#include "common/core/program_state.h"
#include "methods/frm_lb_res.h"
#include "methods/methods_forms.h"
#include "support/tool_window_test.h"

class LineBalancingWindows : public ToolWindowTest {
protected:
    static inline const QString Main = QStringLiteral("frmGNMain");
    static inline const QString Input = QStringLiteral("frmLBInput");
    static inline const QString Res = QStringLiteral("frmLBRes");

    void SetUp() override
    {
        ToolWindowTest::SetUp();
        setWindow(Input);
        registerLineBalancingForms();
        ui::registerPlainWindow(Main);
        ui::registerPlainWindow(QStringLiteral("frmhlpLB"));
        forms::show(Main);
    }

    void openTool()
    {
        // programState() is shared, so a value left by an earlier test would otherwise carry into
        // this open.
        programState().LBKeepTasks = 0;
        ToolWindowTest::openTool(handOff::Order::ShowDisableHide);
    }

    static void type(const QString &box, const QString &text) { ui::typeInto(Input, box, text); }
    static QString box(const QString &name, int row)
    {
        // Grid rows count from 1 but the controls are indexed from 0, so row 1 maps to "name(0)".
        return QStringLiteral("%1(%2)").arg(name).arg(row - 1);
    }

    // Types grid row 1 to 10: its time, predecessors and description.
    static void typeRow(int row, const QString &time, const QStringList &predecessors = {},
                        const QString &description = QString())
    {
        type(box("txtTaskTime", row), time);
        // Predecessors fill txtIP1, txtIP2 and so on in order; slots past the list are not typed
        // into.
        for (int slot = 1; slot <= predecessors.size(); ++slot)
            type(box(QStringLiteral("txtIP%1").arg(slot), row), predecessors[slot - 1]);
        if (!description.isEmpty()) type(box("txtTaskDes", row), description);
    }

    // The four-task line: 1 (5), 2 (3, after 1), 3 (4, after 1), 4 (6, after 2 and 3).
    static void typeFourTasks(const QString &count = "4", const QString &cycleTime = "10")
    {
        type("txtNoTask", count);
        type("txtCycleTime", cycleTime);
        typeRow(1, "5", {}, "Cut");
        typeRow(2, "3", {"1"}, "Drill");
        typeRow(3, "4", {"1"}, "Bend");
        typeRow(4, "6", {"2", "3"}, "Pack");
    }

    static QString resultText()
    {
        auto *w = forms::find<frmLBRes>(Res);
        return w ? w->text() : QString();
    }
    static bool visible(const QString &control)
    {
        auto *w = ui::control<QWidget>(Input, control);
        return w && w->isVisible();
    }
    static bool enabled(const QString &control)
    {
        auto *w = ui::control<QWidget>(Input, control);
        return w && w->isEnabled();
    }

};
