// The hand-over among the main menu, the experiment hub and the experiment
// windows, all of them the main program's own windows: the main menu's
// "Cognitive Experiment" items, the hub's buttons, the experiments' exit
// buttons and close boxes, and the hub's "Go Back To Main Screen".
#include "main_program_test.h"

#include <functional>

namespace {

enum class E { SimpleReaction, ChoiceReaction, Psychophysics, Fitts, MemorySpan, Stroop, VisualInspection };

// Each experiment's window, its main menu item, its button on the hub and
// its own exit button.
struct Road {
    QString window;
    QString menuItem;
    QString hubButton;
    QString exitButton;
};
const QHash<E, Road> Roads{
    {E::SimpleReaction, {"frmSRTExp", "mnuSimple", "cmdSR", "cmdEndSR"}},
    {E::ChoiceReaction, {"frmCRTExp", "mnuChoice", "cmdCR", "cmdEndSR"}},
    {E::Psychophysics, {"frmPsychoExp", "mnuPsycho", "cmdPsychoPhysics", "cmdEndPP"}},
    {E::Fitts, {"frmFittsTest", "mnuFitts", "cmdFittsTask", "cmdEndPP"}},
    {E::MemorySpan, {"frmMemorySpan", "mnuMemorySpan", "cmdMemorySpan", "cmdEndSR"}},
    {E::Stroop, {"frmStroop", "mnuStroop", "cmdStroopTest", "cmdEndST"}},
    {E::VisualInspection, {"frmVisualInsp", "mnuInspection", "cmdInspection", "cmdEXIT"}},
};

QString windowOf(E which)
{
    return Roads.value(which).window;
}

class ExperimentHubWalk : public MainProgram {
protected:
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
        for (const Road &road : Roads)
            if (ui::isShown(road.window)) shown << road.window;
        return shown.join(' ');
    }
    // The window the user works in now.
    static QString active()
    {
        QWidget *window = QApplication::activeWindow();
        return window ? window->objectName() : QString();
    }
};

TEST_F(ExperimentHubWalk, HandOverAsTheUserMovesAround)
{
    struct Step {
        std::function<void()> act;
        QString screen;
        QString active;
    };
    struct Case {
        const char *what;
        std::vector<Step> steps;
    };
    // The steps a user takes: a main-menu item, a hub button, an
    // experiment's exit button or close box, the hub's back button or close
    // box.
    const auto menu = [](E e) { return [e] { ui::choose(Main, Roads.value(e).menuItem); }; };
    const auto hub = [](E e) { return [e] { ui::click(Hub, Roads.value(e).hubButton); }; };
    const auto exitExperiment = [](E e) {
        return [e] { ui::click(windowOf(e), Roads.value(e).exitButton); };
    };
    const auto closeExperiment = [](E e) { return [e] { ui::window(windowOf(e))->close(); }; };
    const auto back = [] { ui::click(Hub, "cmdBack"); };
    const auto closeHub = [] { ui::window(Hub)->close(); };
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
        // Each road starts from the main menu alone, as the program starts.
        forms::discardAll();
        ui::settle();
        ui::activate(forms::show(Main));
        ASSERT_EQ(screen().toStdString(), "main") << c.what;
        int n = 0;
        for (const Step &step : c.steps) {
            step.act();
            ui::settle();
            ++n;
            EXPECT_EQ(screen().toStdString(), step.screen.toStdString()) << c.what << ", step " << n;
            EXPECT_EQ(active().toStdString(), step.active.toStdString()) << c.what << ", step " << n;
            // Nothing on this road ever disables a window.
            EXPECT_TRUE(ui::isEnabled(Main)) << c.what << ", step " << n;
            EXPECT_TRUE(!forms::isLoaded(Hub) || ui::isEnabled(Hub)) << c.what << ", step " << n;
        }
    }
}

}  // namespace
