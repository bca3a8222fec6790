#pragma once
// The revised lifting equation applied to one task and to a whole job:
// multipliers, recommended weight limits and lifting indices at both ends,
// the governing end, and the job's composite lifting index. Also the texts
// the results screens show for these numbers.

#include "lifting/core/task_items.h"

namespace lifting {

// Computes Tasks[CurrentTask]: clamps its horizontal distances and
// destination height, writes its limits and per-end indices, fills
// LastComputed and slot CurrentTask of STRWL, FIRWL, STLI and FILI.
// Without a current task it changes nothing.
void CalTaskLimits(NioshAnalysis &analysis);

// Computes tasks 0 to TaskCount - 1 in list order, keeps their multipliers
// in TaskMultipliers, sorts them by single-task index and sets CLI.
// CurrentTask is left at the last task.
void Calculator(NioshAnalysis &analysis);

bool isUndefinedIndex(float index);

// "0.0" of a recommended weight limit.
QString limitText(float limit);
// "0.00" of an index, or "***" when it is undefined.
QString indexText(float index);

// The verdict of an index (single task or job): above 1 (an undefined index
// counts as above) is red with the stop sign, otherwise green with the go sign.
struct Verdict {
    bool acceptable = false;
    QString text;
    int red = 0;
    int green = 0;
    int blue = 0;
};
Verdict singleTaskVerdict(float stli);
Verdict jobVerdict(float cli);

}  // namespace lifting
