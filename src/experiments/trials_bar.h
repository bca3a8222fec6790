#pragma once
// The trials scroll bar HSBNTrials of the experiments: its range per
// experiment, and its change showing the value in lblNTrials (and, where
// the window has one, in the "Number of Trials Left: " label). The other
// setting bars stand in the same column of the windows.
//
// Usage:
//     HSBNTrials = makeTrialsBar(central, ReactionTrials, lblNTrials, lblTrialsLeft);
//     placeTwips(HSBNTrials, ...);
//     HSBTSize = makeSettingBar(central, QStringLiteral("HSBTSize"), {1, 8, 4, 4}, 840);
// The value is read only when a run starts: TrialCount = HSBNTrials->value().

#include "common/horizontal_bar.h"

class QLabel;

// Minimum, maximum, value when the window opens, large change.
using TrialsBarRange = ScrollRange;

// Simple and choice reaction time, psychophysics.
inline constexpr TrialsBarRange ReactionTrials{2, 100, 10, 10};
inline constexpr TrialsBarRange FittsTrials{1, 100, 10, 10};
// Trials for each list length.
inline constexpr TrialsBarRange MemorySpanTrials{1, 10, 5, 5};
inline constexpr TrialsBarRange StroopTrials{10, 100, 40, 10};
inline constexpr TrialsBarRange InspectionTrials{10, 100, 10, 10};

// A horizontal bar named HSBNTrials, small change 1. lblNTrials and
// trialsLeft (may be null) follow each change; they are not written when
// the bar is made.
QScrollBar *makeTrialsBar(QWidget *parent, const TrialsBarRange &range, QLabel *lblNTrials,
                          QLabel *trialsLeft = nullptr);
// A named horizontal bar in the column of the trials bar, `top` twips down.
QScrollBar *makeSettingBar(QWidget *parent, const QString &name, const ScrollRange &range, int top);
