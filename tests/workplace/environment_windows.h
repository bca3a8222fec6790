#pragma once
// The noise, illumination and heat-stress windows registered as the program
// registers them, with a stand-in main menu, opened the way the main menu's
// items open them (shown, then the main menu hidden but left enabled).

#include <gtest/gtest.h>

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QPalette>

#include "common/form.h"
#include "common/hand_off.h"
#include "support/fake_platform.h"
#include "support/tool_window_test.h"
#include "support/ui.h"
#include "workplace/workplace_forms.h"

class EnvironmentWindow : public ToolWindowTest {
protected:
    static inline const QString Main = QStringLiteral("frmGNMain");
    static inline const QColor Red{255, 0, 0};
    static inline const QColor Green{0, 255, 0};
    static inline const QColor Blue{0, 0, 255};
    static inline const QColor Black{0, 0, 0};

    void SetUp() override
    {
        ToolWindowTest::SetUp();
        registerEnvironmentForms();
    }

    static void open(const QString &tool) { handOff::openTool(tool, handOff::Order::ShowHide); }

    template <class T = QWidget>
    static T *control(const QString &tool, const QString &name)
    {
        T *c = ui::control<T>(tool, name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static QColor colourOf(const QString &tool, const QString &name)
    {
        QWidget *c = control(tool, name);
        return c ? c->palette().color(QPalette::WindowText) : QColor();
    }
    static bool visible(const QString &tool, const QString &name)
    {
        QWidget *c = control(tool, name);
        return c && c->isVisibleTo(ui::window(tool));
    }
    // Picks a list entry as a click in the open list would.
    static void pick(const QString &tool, const QString &list, int index)
    {
        auto *box = control<QComboBox>(tool, list);
        ASSERT_NE(box, nullptr);
        ui::focus(box);
        box->setCurrentIndex(index);
    }
    static QStringList entries(const QString &tool, const QString &list)
    {
        QStringList items;
        if (auto *box = control<QComboBox>(tool, list))
            for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }
};
