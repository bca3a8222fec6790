#pragma once
// The CTD checklist windows registered as the program registers them, with
// a stand-in main menu, opened the way the main menu's item opens them.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "common/form.h"
#include "common/hand_off.h"
#include "common/core/program_info.h"
#include "support/fake_platform.h"
#include "support/tool_window_test.h"
#include "support/ui.h"
#include "workplace/workplace_forms.h"

class CtdWindow : public ToolWindowTest {
protected:
    static inline const QString Main = QStringLiteral("frmGNMain");
    static inline const QString Tool = QStringLiteral("frmCTD");
    static inline const QString Page = QStringLiteral("frmCTDP");
    static inline const QString UsedAboveMaximum =
        QStringLiteral("Error: The Task Grip Force should not be greater than the Maximum Grip Force");
    static inline const QString MaximumNotPositive =
        QStringLiteral("Error: The Maximum Grip Force must be greater than ZERO!!");

    void SetUp() override
    {
        ToolWindowTest::SetUp();
        m_program = programInfo();
        setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
        registerCtdForms();
    }

    static void openTool() { handOff::openTool(Tool, handOff::Order::ShowDisableHide); }

    template <class T = QWidget>
    static T *control(const QString &name, const QString &window = Tool)
    {
        T *c = ui::control<T>(window, name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static bool visible(const QString &name)
    {
        QWidget *c = control(name);
        return c && c->isVisibleTo(ui::window(Tool));
    }
    static QColor background(const QString &name, const QString &window = Tool)
    {
        QWidget *c = control(name, window);
        return c ? c->palette().color(QPalette::Window) : QColor();
    }
    static QColor textColour(const QString &name)
    {
        QWidget *c = control(name);
        return c ? c->palette().color(QPalette::WindowText) : QColor();
    }
    // The answers' shades: the classic white and grey face, on any desktop.
    static QColor highlightText() { return QColor(255, 255, 255); }
    static QColor buttonFace() { return QColor(240, 240, 240); }

    // Puts the text into a box as the program would: its change runs once.
    static void setText(const QString &box, const QString &text) { control<QLineEdit>(box)->setText(text); }

    // Cycle time, working hours, breaks, parts per day, motions per cycle.
    static void enterFrequency(const QStringList &values)
    {
        for (int i = 0; i < values.size(); ++i) setText(QStringLiteral("txtFreq(%1)").arg(i), values[i]);
    }
    static void enterForces(const QString &used, const QString &maximum)
    {
        if (control("cmdCTD(3)")->isEnabled()) ui::click(Tool, "cmdCTD(3)");
        setText("txtFor(0)", used);
        setText("txtFor(1)", maximum);
    }
    // Frequency 20 s, 8 h, 30 min, 10 motions (F 13500); posture Stand, pulp
    // pinch, abduction > 90 (P 5); sharp edge and glove (M 2); force 15 of
    // 50 (G 20).
    static void enterTheWorkedExample()
    {
        enterFrequency({"20", "8", "30", "", "10"});
        ui::click(Tool, "cmdCTD(2)");
        for (const char *choice : {"LblWP(1)", "LblHP1(1)", "LblSA(3)"}) ui::click(Tool, choice);
        ui::click(Tool, "cmdCTD(4)");
        for (const char *choice : {"LblSE(1)", "LblGL(1)"}) ui::click(Tool, choice);
        enterForces("15", "50");
    }
    static void calculate() { ui::click(Tool, "cmdCTD(5)"); }

    // The texts of the message boxes shown, one a line.
    static std::string messages()
    {
        QStringList texts;
        for (const MessageRequest &m : fakeMessages().shown) texts << m.text;
        return texts.join('\n').toStdString();
    }

    void TearDown() override { setProgramInfo(m_program); }

    ProgramInfo m_program;
};
