// Units, input ranges and the reset of the lifting analysis.
#include "lifting/core/task_items.h"

namespace lifting {

namespace {
bool isEnglish(int unitIndex)
{
    // Only 0 is English; 1 and any stray index take the metric branch of every function below.
    return unitIndex == English;
}

// Slot 10 of Tasks is never a task of the list.
bool isListSlot(int slot)
{
    return slot >= 0 && slot < MaxTasks;
}
}  // namespace

double lengthFactor(int unitIndex)
{
    return isEnglish(unitIndex) ? 1.0 : 25.4;
}

float loadConstant(int unitIndex)
{
    return isEnglish(unitIndex) ? 51.0f : 23.18f;
}

QString lengthLabel(int unitIndex)
{
    // UnitNames holds the length names at 0 and 1 and the weight names at 2 and 3.
    return QLatin1Char(' ') + UnitNames[isEnglish(unitIndex) ? 0 : 1];
}

QString weightLabel(int unitIndex)
{
    return QLatin1Char(' ') + UnitNames[isEnglish(unitIndex) ? 2 : 3];
}

QString unitCaption(int unitIndex)
{
    return isEnglish(unitIndex) ? QStringLiteral("English") : QStringLiteral("Metric");
}

QString couplingWord(int coupling)
{
    switch (coupling) {
    case CouplingGood: return QStringLiteral("Good");
    case CouplingFair: return QStringLiteral("Fair");
    case CouplingPoor: return QStringLiteral("Poor");
    // couplingLine shows the number itself when this word is empty.
    default: return QString();
    }
}

int durationBarPosition(int durationCode)
{
    switch (durationCode) {
    case DurationUnderOneHour: return 0;
    case DurationOneToTwoHours: return 1;
    case DurationTwoToEightHours: return 2;
    default: return -1;
    }
}

int durationCodeOfBar(int position)
{
    switch (position) {
    case 0: return DurationUnderOneHour;
    case 1: return DurationOneToTwoHours;
    // Every position other than 0 and 1 gives code 8, so durationCodeOfBar(durationBarPosition(5))
    // yields 8, since -1 falls here.
    default: return DurationTwoToEightHours;
    }
}

QString durationText(int durationCode)
{
    switch (durationCode) {
    case DurationUnderOneHour: return QStringLiteral("< 1 hour");
    case DurationOneToTwoHours: return QStringLiteral("1 - 2 hours");
    case DurationTwoToEightHours: return QStringLiteral("2 - 8 hours");
    default: return QString();
    }
}

BarRange weightBarRange(int unitIndex)
{
    if (isEnglish(unitIndex)) return {0, 1000, QStringLiteral("0 pounds"), QStringLiteral("100 pounds")};
    return {0, 455, QStringLiteral("0 kgs"), QStringLiteral("50 kgs")};
}

BarRange horizontalBarRange(int unitIndex)
{
    if (isEnglish(unitIndex)) return {10, 25, QStringLiteral("10 inches"), QStringLiteral("25 inches")};
    return {254, 635, QStringLiteral("254 mm"), QStringLiteral("635 mm")};
}

BarRange verticalBarRange(int unitIndex)
{
    if (isEnglish(unitIndex)) return {0, 70, QStringLiteral("0 inches"), QStringLiteral("70 inches")};
    return {0, 1778, QStringLiteral("0 mm"), QStringLiteral("1778 mm")};
}

BarRange angleBarRange()
{
    return {0, 135, QStringLiteral("0 degrees (No Twist)"), QStringLiteral("135 degrees")};
}

BarRange frequencyBarRange()
{
    // The bottom and top are tenths: 2 and 150 are the 0.2 and 15 lifts per minute that the labels
    // show.
    return {2, 150, QStringLiteral("0.2 lifts/minute"), QStringLiteral("15 lifts/minute")};
}

BarRange durationBarRange()
{
    return {0, 2, QStringLiteral("1 hour"), QStringLiteral("8 hours")};
}

int presetWeightTenths(int unitIndex)
{
    return isEnglish(unitIndex) ? 500 : 227;
}

TaskItems *NioshAnalysis::currentTask()
{
    // For CurrentTask 10, -1 or 11 this returns nullptr, so the spare slot 10 is never the current
    // task.
    return isListSlot(CurrentTask) ? &Tasks[CurrentTask] : nullptr;
}

const TaskItems *NioshAnalysis::currentTask() const
{
    return isListSlot(CurrentTask) ? &Tasks[CurrentTask] : nullptr;
}

void NioshAnalysis::ResetAnalysis()
{
    UnitIndex = English;
    DurationCode = DurationTwoToEightHours;
    CLI = 0;
    // With TaskCount 0, currentTask() still returns slot 0, because 0 is a list slot.
    CurrentTask = 0;
    TaskCount = 0;
    // Slot 10 of the job's arrays is never part of a job's rows.
    for (int row = 0; row < MaxTasks; ++row) {
        SortedFILI[row] = 0;
        SortedSTLI[row] = 0;
        SortedHeight[row] = 0;
        SortedFreq[row] = 0;
        CumFreq[row] = 0;
        CumFM[row] = 0;
    }
    // All eleven slots, slot 10 included, become not entered, but their names, inputs and limits
    // stay. A record that readNioFile reads without a destination therefore keeps the destination
    // values of the slot's earlier task.
    for (TaskItems &task : Tasks) task.setCheckInput(0);
}

}  // namespace lifting
