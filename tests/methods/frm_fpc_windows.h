#pragma once
// The flow process chart windows registered as the program registers them,
// with stand-ins for the main menu and the help window, opened from the main
// menu the way its "&Flow Process Chart" item opens them.

#include <QComboBox>
#include <QLabel>

#include "common/form.h"
#include "common/hand_off.h"
#include "common/core/program_info.h"
#include "methods/core/flow_process_chart.h"
#include "methods/methods_forms.h"
#include "support/tool_window_test.h"

class FlowProcessWindows : public ToolWindowTest {
protected:
    static inline const QString Main = QStringLiteral("frmGNMain");
    static inline const QString Input = QStringLiteral("frmFPCInput");
    static inline const QString Sum = QStringLiteral("frmFPSum");

    void SetUp() override
    {
        ToolWindowTest::SetUp();
        setWindow(Input);
        setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
        flowProcess::unit() = flowProcess::English;
        registerFlowProcessForms();
        ui::registerPlainWindow(Main);
        ui::registerPlainWindow(QStringLiteral("frmhlpFPC1"));
        forms::show(Main);
    }
    void TearDown() override { flowProcess::unit() = flowProcess::English; }

    void openTool() { ToolWindowTest::openTool(handOff::Order::ShowHide); }

    static QString rowBox(const char *base, int i)
    {
        return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i);
    }
    static QComboBox *list(int i) { return ui::control<QComboBox>(Input, rowBox("lstFPC", i)); }
    // A choice in row i's symbol list, as a click on its item.
    static void choose(int i, int position)
    {
        QComboBox *l = list(i);
        ASSERT_NE(l, nullptr);
        l->setCurrentIndex(position);
    }
    static void type(const char *base, int i, const QString &text)
    {
        ui::typeInto(Input, rowBox(base, i), text);
    }
    static QString shown(const char *base, int i) { return ui::text(Input, rowBox(base, i)); }
    // The cacheKey of the drawing a row's picture shows; 0 for none.
    static qint64 picture(int i)
    {
        auto *image = ui::control<QLabel>(Input, rowBox("imgSym", i));
        return image && !image->pixmap().isNull() ? image->pixmap().cacheKey() : 0;
    }
    static qint64 drawing(const char *name)
    {
        return ui::control<QLabel>(Input, QString::fromLatin1(name))->pixmap().cacheKey();
    }
    // Rows 0 to n - 1 of the current page chosen as Operation.
    // The example's two rows: an operation, then a transportation.
    static void typeTwoRows()
    {
        choose(0, 0);
        type("txtDesc", 0, "Pick up part");
        type("txtDist", 0, "12.5");
        type("txtTime", 0, "2");
        choose(1, 1);
        type("txtDesc", 1, "Move to drill");
        type("txtDist", 1, "6");
        type("txtTime", 1, "0.5");
    }
    static void fillRows(int n)
    {
        for (int i = 0; i < n; ++i) choose(i, 0);
    }
};
