#pragma once
// The frequency multiplier (FM) table of the revised lifting equation and
// its lookup: linear between the rows, 0 above 15 lifts per minute, one
// column per work duration and vertical location.

#include "lifting/core/task_items.h"

namespace lifting {

// Low: hands below 30 inches; High: at or above.
enum class HeightColumn { Low, High };

// FM for a frequency in lifts per minute. Codes 1 and 2 pick the "< 1 hour"
// and "1 - 2 hours" columns; every other code the "2 - 8 hours" column,
// which is what the duration bar shows for it.
double LookupFrequencyMultiplier(float frequency, int durationCode, HeightColumn column);

// FMOri and FMDest of Tasks[CurrentTask] into LastComputed; nothing
// without a current task.
void freqcalc(NioshAnalysis &analysis);

// CumFreq and CumFM of all slots from SortedFreq and SortedHeight.
void SuperFreq(NioshAnalysis &analysis);

}  // namespace lifting
