#pragma once
// The work-sampling windows registered as the program registers them, with
// stand-ins for the main menu and the help window, opened from the main
// menu the way its "&Work Sampling" item opens them.

#include <gtest/gtest.h>

#include <QComboBox>

#include "common/form.h"
#include "common/hand_off.h"
#include "common/core/program_info.h"
#include "common/core/program_random.h"
#include "support/fake_platform.h"
#include "support/tool_window_test.h"
#include "support/ui.h"
#include "worktime/core/observation_schedule.h"
#include "worktime/worktime_forms.h"

class WorkSamplingWindows : public ToolWindowTest {
protected:
    static inline const QString Main = QStringLiteral("frmGNMain");
    static inline const QString WSMain = QStringLiteral("frmWSMain");
    static inline const QString Rnd = QStringLiteral("frmWSRnd");
    static inline const QString Res = QStringLiteral("frmWSRes");

    void SetUp() override
    {
        ToolWindowTest::SetUp();
        setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
        programRandom::reset();
        registerWorktimeForms();
        ui::registerPlainWindow(QStringLiteral("frmhlpWS"));
    }
    void TearDown() override { programRandom::reset(); }

    static void openTool() { handOff::openTool(WSMain, handOff::Order::ShowDisableHide); }

    static void type(const QString &window, const QString &box, const QString &text)
    {
        ui::typeInto(window, box, text);
    }
    static void chooseLevel(int frame, int position)
    {
        auto *list = ui::control<QComboBox>(WSMain, QStringLiteral("Combo1(%1)").arg(frame));
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(position);
    }

    // From the main menu to the schedule window with n observations.
    static void openSchedule(const QString &n)
    {
        openTool();
        type(WSMain, "Text3", n);
        ui::click(WSMain, "Command2");
        ASSERT_TRUE(ui::isShown(Rnd));
    }
    // Picks the days (0 = Monday) and types the period "hh:mm-hh:mm" and a
    // break, then asks for the schedule.
    static void generate(std::initializer_list<int> days, const QStringList &period,
                         const QStringList &breakPeriod = {"", "00", "", "00"})
    {
        for (int i : days) ui::click(Rnd, QStringLiteral("cmdDaySel(%1)").arg(i));
        const QStringList boxes = {"txtSHr(0)", "txtSMi(0)", "txtSHr(1)", "txtSMi(1)"};
        const QStringList breakBoxes = {"txtBHr(0)", "txtBMi(0)", "txtBHr(1)", "txtBMi(1)"};
        for (int k = 0; k < 4; ++k) {
            type(Rnd, boxes[k], period[k]);
            type(Rnd, breakBoxes[k], breakPeriod[k]);
        }
        ui::click(Rnd, "Command2");
    }

};
