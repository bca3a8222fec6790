#pragma once
// The anthropometry window opened on its own, as its program registers it,
// and driven as a user would: tabs, list entries, options, menus and the
// stature bar, each by name.

#include "anthropometry/anthropometry_forms.h"
#include "anthropometry/frm_anthro.h"
#include "support/fake_platform.h"
#include "support/fit_check.h"
#include "support/legibility.h"
#include "support/ui.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

class AnthroWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAnthropometryForms();
        open();
    }

    // A fresh window, as every load starts from the design state.
    void open()
    {
        forms::unload(frmanthro::name());
        ui::settle();
        forms::show(frmanthro::name());
        ui::settle();
        w = forms::find<frmanthro>();
        ASSERT_NE(w, nullptr);
    }

    void chooseTab(int index)
    {
        QTabBar *bar = w->SSTab1->tabBar();
        ui::activate(w);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        ui::settle();
    }
    void choosePopulation(int index)
    {
        QListWidget *list = w->lstpopulation;
        list->scrollToItem(list->item(index));
        ui::activate(w);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(index)).center());
    }
    // One step as a user takes it: "pop:3" picks a population, "tab:2" a
    // tab, "mnu..." a menu item, "bar:75" moves the stature bar; any other
    // name clicks that option.
    void step(const QString &s)
    {
        if (s.startsWith("pop:")) return choosePopulation(s.mid(4).toInt());
        if (s.startsWith("tab:")) return chooseTab(s.mid(4).toInt());
        if (s.startsWith("bar:")) return w->vsbstature->setValue(s.mid(4).toInt());
        if (s.startsWith("mnu")) return ui::choose(frmanthro::name(), s);
        ui::click(frmanthro::name(), s);
    }
    void steps(const QStringList &list)
    {
        for (const QString &s : list) step(s);
    }

    QString text(const QString &label) const { return ui::text(frmanthro::name(), label); }
    bool checked(const QString &option) const
    {
        return ui::control<QRadioButton>(frmanthro::name(), option)->isChecked();
    }
    bool shown(const QString &control) const
    {
        return ui::control(frmanthro::name(), control)->isVisibleTo(w);
    }
    bool enabled(const QString &control) const
    {
        return ui::control(frmanthro::name(), control)->isEnabled();
    }
    // Every label's name and text, to compare what the window shows.
    QMap<QString, QString> labelTexts() const
    {
        QMap<QString, QString> texts;
        for (QLabel *l : w->findChildren<QLabel *>())
            if (!l->objectName().isEmpty()) texts.insert(l->objectName(), l->text());
        return texts;
    }

    WindowsCleanup cleanup;
    frmanthro *w = nullptr;
};
