#pragma once
// The Pareto window registered as the program registers it, with a stand-in
// main menu, opened the way the main menu's "&PARETO Charts" item opens it.

#include <QLineEdit>
#include <QPushButton>

#include "common/form.h"
#include "common/hand_off.h"
#include "methods/methods_forms.h"
#include "support/tool_window_test.h"

class ParetoWindowTest : public ToolWindowTest {
protected:
    static inline const QString Main = QStringLiteral("frmGNMain");
    static inline const QString Pareto = QStringLiteral("frmPareto");

    void SetUp() override
    {
        ToolWindowTest::SetUp();
        setWindow(Pareto);
        registerParetoForms();
    }

    void openTool() { ToolWindowTest::openTool(handOff::Order::DisableHideShow); }

    static QString text(const QString &control) { return ui::text(Pareto, control); }
    static QString row(const char *base, int i) { return QStringLiteral("%1(%2)").arg(base).arg(i); }
    static QLineEdit *box(const QString &name) { return ui::control<QLineEdit>(Pareto, name); }
    static QWidget *control(const QString &name) { return ui::control(Pareto, name); }
    static bool enabled(const QString &name) { return control(name)->isEnabled(); }
    static bool visible(const QString &name) { return control(name)->isVisible(); }
    static bool itemEnabled(const QString &name) { return ui::menuItem(Pareto, name)->isEnabled(); }

    static void type(const QString &name, const QString &value) { ui::typeInto(Pareto, name, value); }
    // Types frequencies and descriptions into the rows of the page shown,
    // from the first row on.
    static void typeRows(const QList<std::pair<QString, QString>> &rows)
    {
        for (int i = 0; i < rows.size(); ++i) {
            type(row("Text2", i), rows[i].first);
            type(row("Text3", i), rows[i].second);
        }
    }
    static void click(const QString &name) { ui::click(Pareto, name); }

    // The one message shown since the last clear; most of this window's
    // messages carry the title "ERROR".
    static void expectMessage(const QString &text, MsgIcon icon,
                              const QString &title = QStringLiteral("ERROR"))
    {
        ToolWindowTest::expectMessage(text, icon, title);
    }
};
