/*
 * A gtest fixture for the time-study form. SetUp prepares the base tool-window test, registers the
 * worktime forms and sets the time-study form as the window under test. The helpers fix the form
 * name "frmTimeStudy", so a test names only a control. rec() hands out the record that timeStudy()
 * returns.
 */
#pragma once
// The time-study windows registered as the program registers them, with a
// stand-in main menu to hand back to, for tests that drive them.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>

#include "common/form.h"
#include "support/fake_platform.h"
#include "support/tool_window_test.h"
#include "support/ui.h"
#include "worktime/frm_time_study.h"
#include "worktime/core/time_study_record.h"
#include "worktime/worktime_forms.h"

class TimeStudyWindow : public ToolWindowTest {
protected:
    using Box = std::pair<QString, QString>;  // control name, text

    void SetUp() override
    {
        ToolWindowTest::SetUp();
        registerWorktimeForms();
        setWindow(frmTimeStudy::name());
    }

    frmTimeStudy *open()
    {
        forms::show(QStringLiteral("frmTimeStudy"));
        return study();
    }
    static frmTimeStudy *study() { return forms::find<frmTimeStudy>(QStringLiteral("frmTimeStudy")); }
    static TimeStudyRecord &rec() { return timeStudy(); }

    static void type(const QString &box, const QString &text)
    {
        ui::typeInto(QStringLiteral("frmTimeStudy"), box, text);
    }
    static QString text(const QString &control) { return ui::text(QStringLiteral("frmTimeStudy"), control); }
    static void choose(const QString &item) { ui::choose(QStringLiteral("frmTimeStudy"), item); }
    static bool isChecked(const QString &option)
    {
        // A missing control reads as unchecked rather than failing.
        auto *o = ui::control<QRadioButton>(QStringLiteral("frmTimeStudy"), option);
        return o && o->isChecked();
    }
    static bool isBoxEnabled(const QString &box)
    {
        auto *b = ui::control<QLineEdit>(QStringLiteral("frmTimeStudy"), box);
        return b && b->isEnabled();
    }
};
