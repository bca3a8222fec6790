// The hub frmCogExp and the hand-over among the main menu, the hub and the
// experiment windows, with the experiments' own windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "common/core/program_random.h"
#include "common/hand_off.h"
#include "experiments/core/experiments.h"
#include "experiments/experiment_forms.h"
#include "experiments/frm_cog_exp.h"
#include "support/fake_platform.h"
#include "support/fit_check.h"
#include "support/ui.h"

namespace {

const QString Hub = handOff::ExperimentHub;
const QString Main = handOff::MainMenu;

// Each experiment's window, its button on the hub and its own exit button.
struct ExperimentRoad {
    QString window;
    QString hubButton;
    QString exitButton;
};
const QHash<Experiment, ExperimentRoad> Roads{
    {Experiment::SimpleReaction, {"frmSRTExp", "cmdSR", "cmdEndSR"}},
    {Experiment::ChoiceReaction, {"frmCRTExp", "cmdCR", "cmdEndSR"}},
    {Experiment::Psychophysics, {"frmPsychoExp", "cmdPsychoPhysics", "cmdEndPP"}},
    {Experiment::Fitts, {"frmFittsTest", "cmdFittsTask", "cmdEndPP"}},
    {Experiment::MemorySpan, {"frmMemorySpan", "cmdMemorySpan", "cmdEndSR"}},
    {Experiment::Stroop, {"frmStroop", "cmdStroopTest", "cmdEndST"}},
    {Experiment::VisualInspection, {"frmVisualInsp", "cmdInspection", "cmdEXIT"}},
};

QString windowOf(Experiment which)
{
    return Roads.value(which).window;
}

class ExperimentHubTest : public ::testing::Test {
public:
    void SetUp() override
    {
        registerExperimentForms();
        // The main menu belongs to the shell; a plain window takes its name.
        ui::registerPlainWindow(Main);
        forms::show(Main);
    }

    // The steps a user takes: a main-menu item, a hub button, an
    // experiment's exit button or close box, the hub's back button or close
    // box.
    static void fromMenu(Experiment which) { handOff::openTool(windowOf(which), handOff::Order::ShowHide); }
    static void fromHub(Experiment which) { ui::click(Hub, Roads.value(which).hubButton); }
    static void exit(Experiment which) { ui::click(windowOf(which), Roads.value(which).exitButton); }
    static void close(const QString &name) { ui::window(name)->close(); }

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
    // The window the user works in now.
    static QString active()
    {
        QWidget *window = QApplication::activeWindow();
        return window ? window->objectName() : QString();
    }
    WindowsCleanup cleanup;
};

TEST_F(ExperimentHubTest, HandOverAsTheUserMovesAround)
{
    struct Step {
        std::function<void()> act;
        QString screen;
        QString active;
    };
    using E = Experiment;
    struct Case {
        const char *what;
        std::vector<Step> steps;
    };
    const auto menu = [](E e) { return [e] { fromMenu(e); }; };
    const auto hub = [](E e) { return [e] { fromHub(e); }; };
    const auto exitExperiment = [](E e) { return [e] { exit(e); }; };
    const auto closeExperiment = [](E e) { return [e] { close(windowOf(e)); }; };
    const auto back = [] { ui::click(Hub, "cmdBack"); };
    const auto closeHub = [] { close(Hub); };
    // Memory span from the menu, then the six experiments that return to
    // the hub, one after another from the hub, each left the same way.
    const auto eachOfSixFromTheHub = [&](const std::function<std::function<void()>(E)> &leave,
                                         const std::function<void()> &leaveHub) {
        std::vector<Step> steps{{menu(E::MemorySpan), "frmMemorySpan", "frmMemorySpan"},
                                {leave(E::MemorySpan), "hub", Hub}};
        for (E e :
             {E::SimpleReaction, E::ChoiceReaction, E::Psychophysics, E::Fitts, E::MemorySpan, E::Stroop}) {
            steps.push_back({hub(e), "hub(hidden) " + windowOf(e), windowOf(e)});
            steps.push_back({leave(e), "hub", Hub});
        }
        steps.push_back({leaveHub, "main", Main});
        return steps;
    };
    const std::vector<Case> cases = {
        {"simple reaction time from the menu, then back",
         {{menu(E::SimpleReaction), "frmSRTExp", "frmSRTExp"},
          {exitExperiment(E::SimpleReaction), "hub", Hub},
          {back, "main", Main}}},
        {"visual inspection from the menu goes straight back to the menu",
         {{menu(E::VisualInspection), "frmVisualInsp", "frmVisualInsp"},
          {closeExperiment(E::VisualInspection), "main", Main}}},
        {"visual inspection from the hub leaves the hub hidden",
         {{menu(E::Stroop), "frmStroop", "frmStroop"},
          {closeExperiment(E::Stroop), "hub", Hub},
          {hub(E::VisualInspection), "hub(hidden) frmVisualInsp", "frmVisualInsp"},
          {exitExperiment(E::VisualInspection), "main hub(hidden)", Main},
          {menu(E::Stroop), "hub(hidden) frmStroop", "frmStroop"},
          {exitExperiment(E::Stroop), "hub", Hub}}},
        {"the hub's close box works as its back button",
         {{menu(E::Fitts), "frmFittsTest", "frmFittsTest"},
          {closeExperiment(E::Fitts), "hub", Hub},
          {closeHub, "main", Main}}},
        {"each of the six experiments opened from the hub comes back to it by its exit button",
         eachOfSixFromTheHub(exitExperiment, back)},
        {"and by its close box", eachOfSixFromTheHub(closeExperiment, closeHub)},
    };
    for (const Case &c : cases) {
        forms::discardAll();
        ui::settle();
        ui::activate(forms::show(Main));
        int n = 0;
        for (const Step &step : c.steps) {
            step.act();
            ui::settle();
            ++n;
            EXPECT_EQ(screen(), step.screen) << c.what << ", step " << n;
            EXPECT_EQ(active(), step.active) << c.what << ", step " << n;
            // Nothing on this road ever disables a window.
            EXPECT_TRUE(ui::isEnabled(Main)) << c.what << ", step " << n;
            EXPECT_TRUE(!forms::isLoaded(Hub) || ui::isEnabled(Hub)) << c.what << ", step " << n;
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
    // The light cyan face as the window shows it, beside the caption.
    auto *back = ui::control<QPushButton>(Hub, "cmdBack");
    EXPECT_EQ(hubWindow->grab().toImage().pixelColor(back->mapTo(hubWindow, QPoint(4, 4))),
              QColor(128, 255, 255));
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
