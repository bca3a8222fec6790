// The buttons that show a colour on their face: the simple reaction time's
// colour choices and the Stroop test's answers, as the user sees them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>

#include "common/form.h"
#include "experiments/experiment_forms.h"
#include "support/fake_platform.h"
#include "support/ui.h"

namespace {

// The face beside the caption, inside the button's border.
QColor faceColour(QPushButton *button)
{
    return button->grab().toImage().pixelColor(4, 4);
}

}  // namespace

TEST(ColourButtons, FacesShowTheirColours)
{
    WindowsCleanup cleanup;
    registerExperimentForms();
    struct Case {
        const char *window;
        const char *button;
        QColor face;
    };
    const Case cases[] = {
        {"frmSRTExp", "cmdColor(0)", QColor(255, 0, 0)}, {"frmSRTExp", "cmdColor(1)", QColor(0, 0, 255)},
        {"frmSRTExp", "cmdColor(2)", QColor(0, 255, 0)}, {"frmSRTExp", "cmdColor(3)", QColor(255, 255, 0)},
        {"frmStroop", "cmdResp(0)", QColor(255, 0, 0)},  {"frmStroop", "cmdResp(1)", QColor(0, 255, 255)},
        {"frmStroop", "cmdResp(2)", QColor(0, 255, 0)},  {"frmStroop", "cmdResp(3)", QColor(0, 0, 255)},
    };
    for (const Case &c : cases) {
        forms::show(c.window);
        auto *button = ui::control<QPushButton>(c.window, c.button);
        ASSERT_NE(button, nullptr) << c.button;
        EXPECT_EQ(faceColour(button), c.face) << c.window << " " << c.button;
    }
}
