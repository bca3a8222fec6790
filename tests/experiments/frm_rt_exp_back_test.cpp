// The way back from the reaction-time and line-judgment windows: their exit
// button and their close box show the hub, which need not have been loaded,
// and a wait running at that moment ends with the window.
#include "frm_rt_exp_driver.h"

#include <QApplication>

#include "experiments/frm_cog_exp.h"
#include "experiments/frm_crt_exp.h"
#include "experiments/frm_psycho_exp.h"
#include "experiments/frm_srt_exp.h"

TEST_F(RtExperimentTest, ExitAndCloseBoxShowTheHub)
{
    forms::registerForm<frmSRTExp>();
    forms::registerForm<frmCRTExp>();
    forms::registerForm<frmPsychoExp>();
    forms::unregisterForm(handOff::ExperimentHub);
    forms::registerForm<frmCogExp>();
    struct Case {
        QString window;
        QString exitButton;  // empty: the close box
    };
    const Case cases[] = {
        {"frmSRTExp", "cmdEndSR"},    {"frmSRTExp", ""},    {"frmCRTExp", "cmdEndSR"}, {"frmCRTExp", ""},
        {"frmPsychoExp", "cmdEndPP"}, {"frmPsychoExp", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.window + " " + c.exitButton).toStdString());
        // Opened from the main menu; the hub is not loaded.
        forms::unload(handOff::ExperimentHub);
        handOff::openTool(c.window, handOff::Order::ShowHide);
        ui::click(c.window, "cmdStart");  // a wait runs when the window goes
        if (c.exitButton.isEmpty())
            ui::window(c.window)->close();
        else
            ui::click(c.window, c.exitButton);
        ui::settle();
        EXPECT_FALSE(forms::isLoaded(c.window));
        EXPECT_TRUE(ui::isShown(handOff::ExperimentHub));
        EXPECT_EQ(QApplication::activeWindow(), forms::find(handOff::ExperimentHub));
        EXPECT_FALSE(ui::isShown(handOff::MainMenu));
        EXPECT_TRUE(fakeTimers().active().isEmpty());
    }
}
