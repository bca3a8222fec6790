/*
 * A gtest fixture for the Gantt chart window. SetUp runs the base fixture's setup, names frmGantt
 * as the window under test, sets the program information, registers the Gantt forms and then opens
 * the tool, in that order. Every helper works on the window registered as "frmGantt", so a test
 * can type into a box, read a control's text, choose a menu item and check enabled, visible or
 * checked state just by control name. enterProject and enterActivity are built on type() to fill
 * the project boxes and one activity row.
 */
#pragma once
// The Gantt chart window registered as the program registers it, with a
// stand-in main menu, opened the way the main menu's "&GANTT Chart" opens it.

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>

#include "common/form.h"
#include "common/hand_off.h"
#include "common/core/program_info.h"
#include "methods/frm_gantt.h"
#include "methods/methods_forms.h"
#include "support/tool_window_test.h"

class GanttWindow : public ToolWindowTest {
protected:
    static inline const QString Main = QStringLiteral("frmGNMain");
    static inline const QString Gantt = QStringLiteral("frmGantt");

    void SetUp() override
    {
        ToolWindowTest::SetUp();
        setWindow(Gantt);
        setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
        registerGanttForms();
        openTool(handOff::Order::DisableHideShow);
    }

    static frmGantt *gantt() { return forms::find<frmGantt>(Gantt); }
    static const GanttProject &project() { return gantt()->project(); }
    static void type(const QString &box, const QString &text) { ui::typeInto(Gantt, box, text); }
    static QString text(const QString &control) { return ui::text(Gantt, control); }
    static void choose(const QString &item) { ui::choose(Gantt, item); }
    static bool itemEnabled(const QString &item) { return ui::menuItem(Gantt, item)->isEnabled(); }
    static bool visible(const QString &control)
    {
        QWidget *w = ui::control(Gantt, control);
        // A name that matches no control gives false rather than a crash. isVisibleTo asks whether
        // the control would show with the Gantt window, so the answer does not depend on the
        // window itself being on screen.
        return w && w->isVisibleTo(gantt());
    }
    static bool boxEnabled(const QString &box) { return ui::control<QLineEdit>(Gantt, box)->isEnabled(); }
    static bool checked(const QString &option)
    {
        return ui::control<QRadioButton>(Gantt, option)->isChecked();
    }
    // Which of the three frames is shown: "fraDatIn", "Frame1" or "Frame2".
    static QString face()
    {
        QStringList shown;
        for (const char *f : {"fraDatIn", "Frame1", "Frame2"})
            if (visible(f)) shown << f;
        // When no frame is visible the result is an empty string, and two visible frames come back
        // joined, for example "fraDatIn+Frame1".
        return shown.join(QLatin1Char('+'));
    }

    // The project information, then each activity as {name, start, period, percent}.
    static void enterProject(const QString &count, const QString &period, const QString &check,
                             const QString &title = QString())
    {
        // An empty title leaves Text1(3) untouched. The other three boxes are always retyped, in
        // the order count, period, check.
        if (!title.isEmpty()) type("Text1(3)", title);
        type("Text1(0)", count);
        type("Text1(1)", period);
        type("Text1(2)", check);
    }
    static void enterActivity(int row, const QStringList &values)
    {
        const QStringList boxes = {"txtActName", "txtStTime", "txtPeriod", "txtPerc"};
        // values needs at least four entries, matched to the boxes by position; for row 2 the
        // names built are "txtActName(2)" to "txtPerc(2)".
        for (int k = 0; k < 4; ++k) type(QStringLiteral("%1(%2)").arg(boxes[k]).arg(row), values[k]);
    }
};
