// Load and unload steps every experiment window shares.
#include "experiments/experiment_window.h"

#include "common/core/program_random.h"
#include "common/hand_off.h"

ExperimentWindow::ExperimentWindow(Experiment which, FormBorder border)
    : Form(experimentWindowName(which), border), m_experiment(which)
{
}

void ExperimentWindow::formLoad()
{
    // Reseeding happens only for experiments whose reseedsOnLoad() is true. It runs before
    // experimentLoad(), so the window's first draws already come from the new seed.
    if (reseedsOnLoad(m_experiment)) programRandom::seedFromClock();
    experimentLoad();
}

void ExperimentWindow::formUnload()
{
    // The trial timing is cancelled before the window's own unload steps, so a pending wait is
    // stopped before they run.
    timing.cancel();
    experimentUnload();
    returnFromExperiment();
}

void ExperimentWindow::returnFromExperiment()
{
    // Most experiments return to the hub; for the rest, the main menu is only shown again.
    if (returnsToHub(m_experiment))
        handOff::backToExperimentHub();
    else
        handOff::backToMainMenu(handOff::ShowOnly);
}
