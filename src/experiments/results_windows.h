#pragma once
// The seven experiments' results windows: instances of the shared
// ResultTextWindow, each with its caption, size, owner, dialog filter,
// print title and first saved line.
//
// Usage, when an experiment's report text is complete:
//     showResults(Experiment::SimpleReaction, report);
// loads the results window if needed (an empty one after it was closed),
// replaces its text and shows it modeless without a parent; closing it
// shows the experiment window again.

#include <QString>

#include "common/result_text_window.h"
#include "experiments/core/experiments.h"

ResultTextDesign resultsDesign(Experiment which);
// Registers the seven results windows by name.
void registerResultsWindows();
ResultTextWindow *showResults(Experiment which, const LaidOutText &report);
