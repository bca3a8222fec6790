#pragma once
// The lifting calculator started as the ergonomics program starts it, in
// its frame, with helpers that name tasks, pick them in the list and move
// the bars as a user would.

#include "lifting/frm_niosh.h"
#include "programs/vostrik_windows.h"
#include "support/fake_platform.h"
#include "support/program_folder_test.h"
#include "support/ui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

class CalculatorTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        registerVostrikWindows();
        ProgramFolderTest::SetUp();
        forms::show(frmNIOSH::name());
        ui::settle();
        calc = forms::find<frmNIOSH>();
        ASSERT_NE(calc, nullptr);
    }

    const lifting::NioshAnalysis &analysis() const { return calc->analysis(); }
    const lifting::TaskItems &task(int slot) const { return analysis().Tasks[slot]; }

    QString text(const QString &control) const { return ui::text(frmNIOSH::name(), control); }
    template <class T = QWidget>
    T *control(const QString &name) const
    {
        return ui::control<T>(frmNIOSH::name(), name);
    }
    void click(QWidget *w) { ui::click(w); }
    void click(const QString &name) { ui::click(frmNIOSH::name(), name); }
    void choose(const QString &item) { ui::choose(frmNIOSH::name(), item); }

    void addTask(const QString &name)
    {
        ui::typeInto(calc->txttasks, name);
        click(calc->cmdAddTasks);
    }
    void addTasks(const QStringList &names)
    {
        for (const QString &name : names) addTask(name);
    }
    // A click on a name toggles its selection.
    void clickListRow(int row)
    {
        QListWidget *list = calc->lsttasks;
        ui::activate(calc->window());
        const QRect at = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
    }
    void selectOnly(const QList<int> &rows)
    {
        calc->lsttasks->clearSelection();
        for (int row : rows) clickListRow(row);
    }
    void editTask(int row)
    {
        selectOnly({row});
        click(calc->cmdEditTask);
    }
    // A bar moved by the user: its value settles where it was put.
    static void moveBar(QScrollBar *bar, int value) { bar->setValue(value); }

    QStringList listNames() const
    {
        QStringList names;
        for (int i = 0; i < calc->lsttasks->count(); ++i) names << calc->lsttasks->item(i)->text();
        return names;
    }
    QString lastMessage() const { return fakeMessages().lastText(); }

    frmNIOSH *calc = nullptr;
};
