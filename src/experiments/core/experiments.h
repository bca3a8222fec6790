#pragma once
// The seven experiments by kind, and what is fixed per kind in one place:
// the window names, whether opening the window reseeds ProgramRandom, and
// where closing it returns to.
//
// An experiment window names itself through this table:
//     static QString name() { return experimentWindowName(Experiment::Stroop); }

#include <QString>
#include <array>

enum class Experiment { SimpleReaction, ChoiceReaction, Psychophysics, Fitts, MemorySpan, Stroop, VisualInspection };

inline constexpr std::array<Experiment, 7> AllExperiments{
    Experiment::SimpleReaction, Experiment::ChoiceReaction, Experiment::Psychophysics, Experiment::Fitts,
    Experiment::MemorySpan,     Experiment::Stroop,         Experiment::VisualInspection};

// The experiment's window (frmSRTExp for the simple reaction time) and its
// results window (frmSRRes); the names of all seven are in the table.
QString experimentWindowName(Experiment which);
QString resultsWindowName(Experiment which);

// Opening the window (its load) reseeds ProgramRandom from the clock: all
// but Fitts, which draws nothing, and visual inspection, which draws
// without reseeding.
bool reseedsOnLoad(Experiment which);

// Closing the window shows the experiment hub; visual inspection goes back
// to the main menu instead.
bool returnsToHub(Experiment which);
