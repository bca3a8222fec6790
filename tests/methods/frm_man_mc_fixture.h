#pragma once
// The worker-machine window registered as the program registers it, with a
// stand-in main menu, opened the way the main menu's item opens it.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/form.h"
#include "common/hand_off.h"
#include "methods/methods_forms.h"
#include "support/tool_window_test.h"

class WorkerMachineWindow : public ToolWindowTest {
protected:
    static inline const QString Main = QStringLiteral("frmGNMain");
    static inline const QString Tool = QStringLiteral("frmManMC");
    static inline const QString TimeMessage = QStringLiteral("Working or Machine running time is invalid!!");
    static inline const QString CostMessage = QStringLiteral("Worker's Wage or Machine Cost is invalid!!");

    void SetUp() override
    {
        ToolWindowTest::SetUp();
        setWindow(Tool);
        registerWorkerMachineForms();
    }

    void openTool() { ToolWindowTest::openTool(handOff::Order::ShowDisableHide); }

    // Types L, M, W, K1 and K2 and presses "Show Results".
    static void showResults(const QStringList &values)
    {
        const QStringList boxes = {"Text1(0)", "Text1(1)", "Text1(2)", "txtK(1)", "txtK(2)"};
        for (int i = 0; i < boxes.size() && i < values.size(); ++i) ui::typeInto(Tool, boxes[i], values[i]);
        ui::click(Tool, "Command1");
    }

    template <class T = QWidget>
    static T *control(const QString &name)
    {
        T *c = ui::control<T>(Tool, name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static bool visible(const QString &name)
    {
        QWidget *c = control(name);
        return c && c->isVisibleTo(ui::window(Tool));
    }
    static QStringList panel(int s)
    {
        QStringList texts;
        for (int k = 0; k < 5; ++k) texts << ui::text(Tool, QStringLiteral("LblRes(%1)").arg(5 * s + k));
        return texts;
    }
};
