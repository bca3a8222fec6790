// Task records as the calculator's data screen and task list change them.
#include "lifting/core/calculator_inputs.h"

#include "common/core/number_text.h"

#include <algorithm>

namespace lifting {

namespace {

constexpr float DefaultWeight = 20.0f;
constexpr float DefaultFrequency = 0.2f;

// Ten inches in the unit's measure; the length factor scales inch constants.
float tenTimesLengthFactor(int unitIndex)
{
    return static_cast<float>(10 * lengthFactor(unitIndex));
}

}  // namespace

float fromTenths(int position)
{
    // Divided in double, then narrowed, e.g. position 37 gives 3.7.
    return static_cast<float>(position / 10.0);
}

int barPosition(double value, int scale)
{
    // For example 3.7 with scale 10 gives 37 and 2.5 gives 2; a value tryWhole32 cannot hold gives
    // 0.
    return numtext::tryWhole32(value * scale).value_or(0);
}

void claimTaskSlot(NioshAnalysis &analysis, int slot, const QString &name)
{
    // A slot outside the array is ignored.
    if (slot < 0 || slot >= TaskSlots) return;
    // The slot is reset first, so nothing of its previous record survives besides the new name.
    analysis.Tasks[slot] = TaskItems();
    analysis.Tasks[slot].setName(name);
}

void removeTaskSlot(NioshAnalysis &analysis, int slot, int listCount)
{
    // listCount must stay below TaskSlots because the loop reads Tasks[listCount]; a slot at or
    // past listCount moves nothing.
    if (slot < 0 || listCount < 0 || listCount >= TaskSlots) return;
    for (int j = slot; j < listCount; ++j) analysis.Tasks[j] = analysis.Tasks[j + 1];
    // The freed last slot still holds a copy of the record moved out of it; only its check-input
    // flag is set to 0.
    analysis.Tasks[listCount].setCheckInput(0);
}

TaskItems defaultInputs(int unitIndex)
{
    const float h = tenTimesLengthFactor(unitIndex);
    TaskItems task;
    task.setLoads(DefaultWeight);
    task.setMaxLoads(DefaultWeight);
    task.setHorizDistOri(h);
    task.setHorizDistDest(h);
    task.setCoupling(CouplingFair);
    task.setFrequency(DefaultFrequency);
    return task;
}

void initTaskDefaults(NioshAnalysis &analysis)
{
    TaskItems *task = analysis.currentTask();
    if (!task) return;
    TaskItems defaults = defaultInputs(analysis.UnitIndex);
    const TaskItems &first = analysis.Tasks[0];
    // CurrentTask > 1 means the third task onward; weights are taken only once task 0 has a
    // positive Loads.
    if (first.Loads() > 0 && analysis.CurrentTask > 1) {
        defaults.setLoads(first.Loads());
        defaults.setMaxLoads(first.MaxLoads());
    }
    // The defaults have no name, so the shown record's name is carried over.
    defaults.setName(task->Name());
    *task = defaults;
}

void enterUnshownTasks(NioshAnalysis &analysis)
{
    const int shown = analysis.CurrentTask;
    const int count = std::clamp(analysis.TaskCount, 0, MaxTasks);
    for (int slot = 0; slot < count; ++slot) {
        if (analysis.Tasks[slot].isEntered()) continue;
        // initTaskDefaults works on CurrentTask, so it is pointed at each slot in turn. Order
        // matters: slot 2 and later can take slot 0's weights, which were just defaulted if slot 0
        // was unentered.
        analysis.CurrentTask = slot;
        initTaskDefaults(analysis);
        // A flag of -1 counts the task as entered.
        analysis.Tasks[slot].setCheckInput(-1);
    }
    analysis.CurrentTask = shown;
}

void raiseToBarFloors(NioshAnalysis &analysis)
{
    TaskItems *task = analysis.currentTask();
    if (!task) return;
    const float h = tenTimesLengthFactor(analysis.UnitIndex);
    if (task->HorizDistOri() < h) task->setHorizDistOri(h);
    // The destination is raised only when CheckDest is 1.
    if (task->CheckDest() == 1 && task->HorizDistDest() < h) task->setHorizDistDest(h);
    if (task->Frequency() < DefaultFrequency) task->setFrequency(DefaultFrequency);
}

}  // namespace lifting
