#pragma once
// What the two scored experiments (choice reaction time, line-length
// judgment) keep per trial besides its time, and the report rows with the
// trial's word.

#include <QString>
#include <array>

#include "experiments/core/response_timing.h"

// Slot i holds "Correct" or "Wrong" of trial i; slot 0 is never used.
using TrialWords = std::array<QString, MostTrials + 1>;

QString scoredResponseWord(bool correct);

// Heading "    Trial     RT(sec)     Response", an empty line and one row
// per trial with its time and word.
QString scoredTrialRows(const ResponseTimes &times, const TrialWords &words, int trialCount);
