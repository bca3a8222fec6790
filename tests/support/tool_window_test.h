#pragma once
// The base fixture of tool-window tests: the window under test registered as
// its program registers it, a stand-in main menu shown, and short forms of
// the ui helpers for the one window the test drives. A test fixture derives
// from it, registers its windows in SetUp and sets window().

#include <gtest/gtest.h>

#include "common/form.h"
#include "common/hand_off.h"
#include "support/fake_platform.h"
#include "support/fit_check.h"
#include "support/legibility.h"
#include "support/ui.h"

#include <QLineEdit>
#include <QStringList>

class ToolWindowTest : public ::testing::Test {
protected:
    // Registers the stand-in main menu and shows it; derived fixtures call it
    // first, then register their own windows.
    void SetUp() override
    {
        ui::registerPlainWindow(handOff::MainMenu);
        forms::show(handOff::MainMenu);
    }

    // The window the short forms below act on.
    void setWindow(const QString &name) { m_window = name; }
    const QString &windowName() const { return m_window; }

    // Opens the window under test as the main menu opens its tool.
    Form *openTool(handOff::Order order = handOff::Order::DisableHideShow)
    {
        return handOff::openTool(m_window, order);
    }

    QWidget *control(const QString &name) const { return ui::control(m_window, name); }
    template <class T>
    T *control(const QString &name) const
    {
        return ui::control<T>(m_window, name);
    }
    QLineEdit *box(const QString &name) const { return ui::control<QLineEdit>(m_window, name); }
    QString text(const QString &name) const { return ui::text(m_window, name); }
    void type(const QString &name, const QString &value) const { ui::typeInto(m_window, name, value); }
    void click(const QString &name) const { ui::click(m_window, name); }
    void choose(const QString &item) const { ui::choose(m_window, item); }

    // The texts of the message boxes shown so far.
    static QStringList messages()
    {
        QStringList texts;
        for (const MessageRequest &m : fakeMessages().shown) texts << m.text;
        return texts;
    }
    // The one message shown since the last clear, with its title and icon.
    static void expectMessage(const QString &text, MsgIcon icon, const QString &title)
    {
        ASSERT_EQ(fakeMessages().shown.size(), 1) << messages().join(" | ").toStdString();
        EXPECT_EQ(fakeMessages().shown[0].text, text);
        EXPECT_EQ(fakeMessages().shown[0].title, title);
        EXPECT_EQ(fakeMessages().shown[0].icon, icon);
    }

    // Fails the test with each problem fitProblems() finds in the window and
    // each text that cannot be read on a light or a dark desktop scheme.
    void expectWholeAndReadable() const
    {
        expectFits(ui::window(m_window));
        expectLegibleOnLightAndDark(ui::window(m_window));
    }

    WindowsCleanup cleanup;

private:
    QString m_window;
};
