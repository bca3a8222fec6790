// The hub frmCogExp and the hand-over among the main menu, the hub and the
// experiment windows.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "common/core/program_random.h"
#include "common/hand_off.h"
#include "experiments/experiment_forms.h"
#include "experiments/experiment_window.h"
#include "experiments/frm_cog_exp.h"
#include "support/fake_platform.h"
#include "support/fit_check.h"
#include "support/ui.h"

namespace {

// An experiment window with nothing in it but the shared load and unload.
class StandInExperiment : public ExperimentWindow {
public:
    explicit StandInExperiment(Experiment which) : ExperimentWindow(which) {}
};

const QString Hub = handOff::ExperimentHub;
const QString Main = handOff::MainMenu;

QString windowOf(Experiment which)
{
    return experimentWindowName(which);
}

class ExperimentHubTest : public ::testing::Test {
public:
    void SetUp() override
    {
        registerExperimentForms();
        for (Experiment which : AllExperiments) {
            // Stand-ins take the place of the experiments already built.
            if (forms::isRegistered(windowOf(which))) forms::unregisterForm(windowOf(which));
            forms::registerForm(windowOf(which), [which]() -> Form * { return new StandInExperiment(which); });
        }
        ui::registerPlainWindow(Main);
        forms::show(Main);
    }

    // The steps a user takes: a main-menu item, a hub button, closing a
    // window by its close box, the hub's back button.
    void fromMenu(Experiment which) { handOff::openTool(windowOf(which), handOff::Order::ShowHide); }
    void fromHub(Experiment which)
    {
        static const QHash<Experiment, QString> buttons{
            {Experiment::SimpleReaction, "cmdSR"},      {Experiment::ChoiceReaction, "cmdCR"},
            {Experiment::Psychophysics, "cmdPsychoPhysics"}, {Experiment::Fitts, "cmdFittsTask"},
            {Experiment::MemorySpan, "cmdMemorySpan"},  {Experiment::Stroop, "cmdStroopTest"},
            {Experiment::VisualInspection, "cmdInspection"},
        };
        ui::click(Hub, buttons.value(which));
    }
    void close(const QString &name)
    {
        ui::window(name)->close();
        ui::settle();
    }
    // Which of main menu, hub and experiments are shown; "hub(hidden)" for
    // a hub loaded but hidden.
    static QString screen()
    {
        QStringList shown;
        if (ui::isShown(Main)) shown << "main";
        if (ui::isShown(Hub))
            shown << "hub";
        else if (forms::isLoaded(Hub))
            shown << "hub(hidden)";
        for (Experiment which : AllExperiments)
            if (ui::isShown(windowOf(which))) shown << windowOf(which);
        return shown.join(' ');
    }
    WindowsCleanup cleanup;
};

TEST_F(ExperimentHubTest, HandOverAsTheUserMovesAround)
{
    struct Step {
        std::function<void(ExperimentHubTest &)> act;
        const char *screen;
    };
    using E = Experiment;
    struct Case {
        const char *what;
        std::vector<Step> steps;
    };
    const auto menu = [](E e) { return [e](ExperimentHubTest &t) { t.fromMenu(e); }; };
    const auto hub = [](E e) { return [e](ExperimentHubTest &t) { t.fromHub(e); }; };
    const auto closeExperiment = [](E e) { return [e](ExperimentHubTest &t) { t.close(windowOf(e)); }; };
    const auto back = [](ExperimentHubTest &) {
        ui::click(Hub, "cmdBack");
        ui::settle();
    };
    const auto closeHub = [](ExperimentHubTest &t) { t.close(Hub); };
    const std::vector<Case> cases = {
        {"simple reaction time from the menu, then back",
         {{menu(E::SimpleReaction), "frmSRTExp"}, {closeExperiment(E::SimpleReaction), "hub"}, {back, "main"}}},
        {"visual inspection from the menu goes straight back to the menu",
         {{menu(E::VisualInspection), "frmVisualInsp"}, {closeExperiment(E::VisualInspection), "main"}}},
        {"visual inspection from the hub leaves the hub hidden",
         {{menu(E::Stroop), "frmStroop"},
          {closeExperiment(E::Stroop), "hub"},
          {hub(E::VisualInspection), "hub(hidden) frmVisualInsp"},
          {closeExperiment(E::VisualInspection), "main hub(hidden)"},
          {menu(E::Stroop), "hub(hidden) frmStroop"},
          {closeExperiment(E::Stroop), "hub"}}},
        {"the hub's close box works as its back button",
         {{menu(E::Fitts), "frmFittsTest"}, {closeExperiment(E::Fitts), "hub"}, {closeHub, "main"}}},
        {"each of the six experiments opened from the hub comes back to it",
         {{menu(E::MemorySpan), "frmMemorySpan"},
          {closeExperiment(E::MemorySpan), "hub"},
          {hub(E::SimpleReaction), "hub(hidden) frmSRTExp"},
          {closeExperiment(E::SimpleReaction), "hub"},
          {hub(E::ChoiceReaction), "hub(hidden) frmCRTExp"},
          {closeExperiment(E::ChoiceReaction), "hub"},
          {hub(E::Psychophysics), "hub(hidden) frmPsychoExp"},
          {closeExperiment(E::Psychophysics), "hub"},
          {hub(E::Fitts), "hub(hidden) frmFittsTest"},
          {closeExperiment(E::Fitts), "hub"},
          {hub(E::MemorySpan), "hub(hidden) frmMemorySpan"},
          {closeExperiment(E::MemorySpan), "hub"},
          {hub(E::Stroop), "hub(hidden) frmStroop"},
          {closeExperiment(E::Stroop), "hub"},
          {back, "main"}}},
    };
    for (const Case &c : cases) {
        forms::discardAll();
        ui::settle();
        forms::show(Main);
        int n = 0;
        for (const Step &step : c.steps) {
            step.act(*this);
            EXPECT_EQ(screen(), step.screen) << c.what << ", step " << ++n;
            // Nothing on this road ever disables the main menu.
            EXPECT_TRUE(ui::isEnabled(Main)) << c.what;
        }
    }
}

TEST_F(ExperimentHubTest, ButtonsAndDescriptionsAsDesigned)
{
    forms::show(Hub);
    auto *hubWindow = forms::find<frmCogExp>();
    ASSERT_NE(hubWindow, nullptr);
    EXPECT_EQ(hubWindow->windowTitle(), "Cognitive Module ");
    EXPECT_FALSE(hubWindow->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(hubWindow->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(hubWindow->minimumSize(), hubWindow->maximumSize());
    EXPECT_EQ(hubWindow->centralWidget()->palette().color(QPalette::Window), QColor(0, 0, 255));
    const QStringList captions = {"Simple Reaction Time ", "Choice Reaction Time ", "Psychophysics",
                                  "Fitt's Tapping Task", "Short Term Memory Span",
                                  "Stroop Test: Color-Word Concentration", "Visual Inspection",
                                  "Go Back To Main Screen"};
    const QStringList names = {"cmdSR",         "cmdCR",         "cmdPsychoPhysics", "cmdFittsTask",
                               "cmdMemorySpan", "cmdStroopTest", "cmdInspection",    "cmdBack"};
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(ui::control<QPushButton>(Hub, names[i])->text().replace('\n', ' '), captions[i])
            << names[i].toStdString();
    EXPECT_EQ(ui::control<QPushButton>(Hub, "cmdBack")->palette().color(QPalette::Button), QColor(128, 255, 255));
    EXPECT_EQ(ui::control<QLabel>(Hub, "Label1(2)")->text(),
              "a line judgment paradigm to demonstrate just-noticeable differences");
    EXPECT_EQ(ui::control<QLabel>(Hub, "Label1(6)")->text(),
              "a relatively real-life example to integrate a variety of above issues");
    expectFits(hubWindow);
}

TEST_F(ExperimentHubTest, ExperimentWindowsReseedWhereTheyShould)
{
    // After one draw, the generator's next draw is 0.5334240198135376; a
    // reseed from 10 a.m. makes it 0.1612011194229126.
    const float unseeded = 0.5334240198135376f, reseeded = 0.1612011194229126f;
    struct Case {
        Experiment which;
        float nextDraw;
    };
    const Case cases[] = {
        {Experiment::SimpleReaction, reseeded},   {Experiment::ChoiceReaction, reseeded},
        {Experiment::Psychophysics, reseeded},    {Experiment::Fitts, unseeded},
        {Experiment::MemorySpan, reseeded},       {Experiment::Stroop, reseeded},
        {Experiment::VisualInspection, unseeded},
    };
    for (const Case &c : cases) {
        programRandom::reset();
        programRandom::next();
        fakeClock().seconds = 36000.0f;
        forms::show(windowOf(c.which));
        EXPECT_EQ(programRandom::next(), c.nextDraw) << windowOf(c.which).toStdString();
        forms::discardAll();
        ui::settle();
    }
}

}  // namespace
