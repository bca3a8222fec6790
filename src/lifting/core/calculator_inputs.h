#pragma once
// What the calculator's data screen does to a task record apart from the
// lifting equation: bar positions and values in tenths, the defaults of a
// task shown for the first time, the floors a stored task gets before it
// is shown, and the task list's slots as names are added and deleted.

#include "lifting/core/task_items.h"

namespace lifting {

// A bar counted in tenths holds ten times the quantity.
float fromTenths(int position);
// The whole bar position of a value times scale, the nearest whole number
// with an exact half to the even neighbour; 0 for a value no position holds.
int barPosition(double value, int scale = 1);

// The slot that "Add Task" claims for a new name at list position slot
// starts as a fresh record holding only the name.
void claimTaskSlot(NioshAnalysis &analysis, int slot, const QString &name);
// A name at list position slot left the list, which now holds listCount
// names: the later records move down one slot and the last one falls free.
void removeTaskSlot(NioshAnalysis &analysis, int slot, int listCount);

// The inputs a task shows before it has any of its own: average and
// maximum weight 20, H 10f at both ends, V and A 0, Fair coupling, 0.2
// lifts per minute, no destination; no name, no results, not entered.
TaskItems defaultInputs(int unitIndex);

// The record of Tasks[CurrentTask] given the default inputs, keeping its
// name; from the third task on it takes the first task's weights once
// that task has one.
void initTaskDefaults(NioshAnalysis &analysis);

// Every task of the list not yet entered takes, in list order, the
// defaults its first showing would give it now and counts as entered, so a
// job or a file never holds a task the user could not have seen. The
// current task stays as it was.
void enterUnshownTasks(NioshAnalysis &analysis);

// Before a stored task is shown: a horizontal distance below 10f becomes
// 10f (at the destination only when the task has one) and a frequency
// below 0.2 becomes 0.2.
void raiseToBarFloors(NioshAnalysis &analysis);

}  // namespace lifting
