#pragma once
// The observation grid and the foreign-element table driven as a user would,
// with the time-study window loaded behind them and plain windows standing
// in for the summary and the help window.

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "support/ui.h"
#include "time_study_window.h"
#include "worktime/frm_ts_obs_in.h"

class ObservationGridWindow : public TimeStudyWindow {
protected:
    static inline const QString Grid = QStringLiteral("frmTSObsIn");
    static inline const QString Table = QStringLiteral("frmTSFore");

    void SetUp() override
    {
        TimeStudyWindow::SetUp();
        for (const QString &name : {QStringLiteral("frmTSSummary"), QStringLiteral("frmhlpTSDE")})
            ui::registerPlainWindow(name);
        open();  // the sample study: no observations yet
    }

    // A study as the time-study window's gate passes it on.
    static void setStudy(int elements, int cycles, int ratingMethod = 0, int timingMethod = 0,
                         int overall = 100, float before = 0.0f)
    {
        TimeStudyRecord &r = rec();
        r.NumElements = static_cast<qint16>(elements);
        r.NumCycles = static_cast<qint16>(cycles);
        r.RatingMethod = static_cast<qint16>(ratingMethod);
        r.TimingMethod = static_cast<qint16>(timingMethod);
        r.OverallRating = static_cast<qint16>(overall);
        r.BeforeTime = before;
    }

    // Shows the grid as the time-study window's gate does.
    static frmTSObsIn *showGrid()
    {
        forms::show(Grid);
        study()->setEnabled(false);
        return grid();
    }
    static frmTSObsIn *grid() { return forms::find<frmTSObsIn>(Grid); }

    static QString boxName(const QString &array, int element, int cycle)
    {
        return QStringLiteral("%1(%2)").arg(array).arg(element * 100 + cycle);
    }
    static QLineEdit *box(const QString &array, int element, int cycle)
    {
        return ui::control<QLineEdit>(Grid, boxName(array, element, cycle));
    }
    static QString cellText(const QString &array, int element, int cycle)
    {
        return box(array, element, cycle)->text();
    }
    static void typeCell(const QString &array, int element, int cycle, const QString &text)
    {
        ui::typeInto(box(array, element, cycle), text);
    }
    // The tab key in the control that has the focus.
    static void tab()
    {
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    static void focusCell(const QString &array, int element, int cycle)
    {
        ui::focus(box(array, element, cycle));
    }
    static QColor background(QLineEdit *b) { return b->palette().color(QPalette::Base); }
    static QColor otColour(int element, int cycle) { return background(box("txtOT", element, cycle)); }

    // Opens "&Cell Option" from the menu bar with a click, as a user would.
    static QMenu *openCellOption()
    {
        frmTSObsIn *g = grid();
        QMenuBar *bar = g->menuBar();
        ui::activate(g);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          bar->actionGeometry(g->mnuCell->menuAction()).center());
        return g->mnuCell;
    }
    // Releases the right mouse button on the window's surface, or on a
    // control of it.
    static QMenu *popUpCellOption(QWidget *on = nullptr)
    {
        frmTSObsIn *g = grid();
        ui::activate(g);
        if (!on) on = g->findChild<QWidget *>(QStringLiteral("surface"));
        QTest::mouseRelease(on, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        return g->mnuCell;
    }
    // Clicks an item of the open "&Cell Option" menu: 1 foreign element, 2 outlier.
    static void clickCellItem(int item)
    {
        QMenu *menu = grid()->mnuCell;
        ASSERT_TRUE(menu->isVisible());
        QAction *action = grid()->mnuCellEle[item];
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        if (menu->isVisible()) menu->hide();
    }
    static void closeCellOption()
    {
        if (grid() && grid()->mnuCell->isVisible()) grid()->mnuCell->hide();
    }
    // The focus in the cell's OT box, "&Cell Option" opened and the item chosen.
    static void markCell(int element, int cycle, int item)
    {
        focusCell("txtOT", element, cycle);
        openCellOption();
        clickCellItem(item);
    }
    static bool itemChecked(int item) { return grid()->mnuCellEle[item]->isChecked(); }
    static bool itemEnabled(int item) { return grid()->mnuCellEle[item]->isEnabled(); }

    static QStringList messages()
    {
        QStringList texts;
        for (const MessageRequest &m : fakeMessages().shown) texts << m.text;
        return texts;
    }
};
