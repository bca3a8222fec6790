// The hub frmCogExp and what the experiment windows do as they open; the
// hand-over with the main menu is walked with the main program's windows.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "common/core/program_random.h"
#include "common/hand_off.h"
#include "experiments/experiment_forms.h"
#include "experiments/frm_cog_exp.h"
#include "support/fake_platform.h"
#include "support/fit_check.h"
#include "support/legibility.h"
#include "support/ui.h"

namespace {

// The hub's window name as the hand-off module defines it; every show, find and control lookup in
// this file goes through it.
const QString Hub = handOff::ExperimentHub;

// WindowsCleanup is a member, so it is built before SetUp runs and destroyed after each test ends;
// SetUp registers the experiment forms before any test shows a window by name.
class ExperimentHubTest : public ::testing::Test {
public:
    void SetUp() override { registerExperimentForms(); }
    WindowsCleanup cleanup;
};

TEST_F(ExperimentHubTest, ButtonsAndDescriptionsAsDesigned)
{
    forms::show(Hub);
    auto *hubWindow = forms::find<frmCogExp>();
    ASSERT_NE(hubWindow, nullptr);
    EXPECT_EQ(hubWindow->windowTitle(), "Cognitive Module ");
    // No minimize or maximize hint, together with equal minimum and maximum sizes, makes the hub a
    // fixed-size window.
    EXPECT_FALSE(hubWindow->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(hubWindow->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(hubWindow->minimumSize(), hubWindow->maximumSize());
    // The blue background is read from the central widget's palette, not from the main window's
    // own palette.
    EXPECT_EQ(hubWindow->centralWidget()->palette().color(QPalette::Window), QColor(0, 0, 255));
    const QStringList captions = {"Simple Reaction Time ", "Choice Reaction Time ", "Psychophysics",
                                  "Fitt's Tapping Task", "Short Term Memory Span",
                                  "Stroop Test: Color-Word Concentration", "Visual Inspection",
                                  "Go Back To Main Screen"};
    const QStringList names = {"cmdSR",         "cmdCR",         "cmdPsychoPhysics", "cmdFittsTask",
                               "cmdMemorySpan", "cmdStroopTest", "cmdInspection",    "cmdBack"};
    // Names and captions are parallel lists matched by index. Line breaks are turned into spaces
    // before comparing, so a caption that wraps still matches, and trailing spaces in the expected
    // captions are part of the text.
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(ui::control<QPushButton>(Hub, names[i])->text().replace('\n', ' '), captions[i])
            << names[i].toStdString();
    // The light cyan face as the window shows it, beside the caption.
    auto *back = ui::control<QPushButton>(Hub, "cmdBack");
    // The pixel comes from a grab of the whole window at the button's point (4, 4) mapped into
    // window coordinates, so it checks the colour as the window renders it.
    EXPECT_EQ(hubWindow->grab().toImage().pixelColor(back->mapTo(hubWindow, QPoint(4, 4))),
              QColor(128, 255, 255));
    EXPECT_EQ(ui::control<QLabel>(Hub, "Label1(2)")->text(),
              "a line judgment paradigm to demonstrate just-noticeable differences");
    EXPECT_EQ(ui::control<QLabel>(Hub, "Label1(6)")->text(),
              "a relatively real-life example to integrate a variety of above issues");
    expectFits(hubWindow);
    expectLegibleOnLightAndDark(hubWindow);
}

TEST_F(ExperimentHubTest, ExperimentWindowsReseedWhereTheyShould)
{
    // After one draw, the generator's next draw is 0.5334240198135376; a
    // reseed from 10 a.m. makes it 0.1612011194229126.
    const float unseeded = 0.5334240198135376f, reseeded = 0.1612011194229126f;
    struct Case {
        const char *window;
        float nextDraw;
    };
    const Case cases[] = {
        {"frmSRTExp", reseeded},     {"frmCRTExp", reseeded},     {"frmPsychoExp", reseeded},
        {"frmFittsTest", unseeded},  {"frmMemorySpan", reseeded}, {"frmStroop", reseeded},
        {"frmVisualInsp", unseeded},
    };
    // Each case resets the generator and takes one draw. The next draw then differs only by
    // whether showing the window reseeded from the fake clock.
    for (const Case &c : cases) {
        programRandom::reset();
        programRandom::next();
        // Set before the window is shown, so a window that reseeds while opening reads this clock
        // value.
        fakeClock().seconds = 36000.0f;
        forms::show(c.window);
        // Exact float equality is intended, because both expected values come from the same
        // deterministic generator.
        EXPECT_EQ(programRandom::next(), c.nextDraw) << c.window;
        // All windows are discarded and pending events settled, so each case opens its window from
        // scratch.
        forms::discardAll();
        ui::settle();
    }
}

}  // namespace
