// The frequency multiplier table, cell for cell as the lifting equation's
// applications manual gives it, and the lookups of one task and of a job's
// cumulative frequencies.
#include "lifting/core/frequency_table.h"

namespace lifting {

namespace {

constexpr int RowCount = 17;
// Lifts per minute of each row; compared as single-precision values.
constexpr float Rows[RowCount] = {0.2f, 0.5f, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Columns: "< 1 hour" low, high; "1 - 2 hours" low, high; "2 - 8 hours" low, high.
constexpr double Table[RowCount][6] = {
    {1.00, 1.00, 0.95, 0.95, 0.85, 0.85},  // 0.2
    {0.97, 0.97, 0.92, 0.92, 0.81, 0.81},  // 0.5
    {0.94, 0.94, 0.88, 0.88, 0.75, 0.75},  // 1
    {0.91, 0.91, 0.84, 0.84, 0.65, 0.65},  // 2
    {0.88, 0.88, 0.79, 0.79, 0.55, 0.55},  // 3
    {0.84, 0.84, 0.72, 0.72, 0.45, 0.45},  // 4
    {0.80, 0.80, 0.60, 0.60, 0.35, 0.35},  // 5
    {0.75, 0.75, 0.50, 0.50, 0.27, 0.27},  // 6
    {0.70, 0.70, 0.42, 0.42, 0.22, 0.22},  // 7
    {0.60, 0.60, 0.35, 0.35, 0.18, 0.18},  // 8
    {0.52, 0.52, 0.30, 0.30, 0.00, 0.15},  // 9
    {0.45, 0.45, 0.26, 0.26, 0.00, 0.13},  // 10
    {0.41, 0.41, 0.00, 0.23, 0.00, 0.00},  // 11
    {0.37, 0.37, 0.00, 0.21, 0.00, 0.00},  // 12
    {0.00, 0.34, 0.00, 0.00, 0.00, 0.00},  // 13
    {0.00, 0.31, 0.00, 0.00, 0.00, 0.00},  // 14
    {0.00, 0.28, 0.00, 0.00, 0.00, 0.00},  // 15
};

int columnOf(int durationCode, HeightColumn column)
{
    int duration = 2;
    if (durationCode == DurationUnderOneHour) duration = 0;
    else if (durationCode == DurationOneToTwoHours) duration = 1;
    return duration * 2 + (column == HeightColumn::High ? 1 : 0);
}

HeightColumn columnOfHeight(double height, double limit)
{
    return height >= limit ? HeightColumn::High : HeightColumn::Low;
}

// The row values as decimals, so that 0.2 and 0.5 interpolate exactly.
double rowValue(int row)
{
    return row == 0 ? 0.2 : row == 1 ? 0.5 : double(Rows[row]);
}

}  // namespace

double LookupFrequencyMultiplier(float frequency, int durationCode, HeightColumn column)
{
    const int c = columnOf(durationCode, column);
    if (frequency <= Rows[0]) return Table[0][c];
    if (frequency > Rows[RowCount - 1]) return 0.0;
    for (int r = 1; r < RowCount; ++r) {
        if (frequency == Rows[r]) return Table[r][c];
        if (frequency < Rows[r]) {
            const double low = rowValue(r - 1);
            const double high = rowValue(r);
            return Table[r - 1][c] + (double(frequency) - low) * (Table[r][c] - Table[r - 1][c]) / (high - low);
        }
    }
    return 0.0;  // a NaN frequency matches no row
}

void freqcalc(NioshAnalysis &analysis)
{
    const TaskItems *task = analysis.currentTask();
    if (!task) return;
    const double limit = 30.0 * analysis.lengthFactor();
    const float frequency = task->Frequency();
    analysis.LastComputed.FMOri = float(LookupFrequencyMultiplier(
        frequency, analysis.DurationCode, columnOfHeight(task->VertDistOri(), limit)));
    analysis.LastComputed.FMDest = float(LookupFrequencyMultiplier(
        frequency, analysis.DurationCode, columnOfHeight(task->VertDistDest(), limit)));
}

void SuperFreq(NioshAnalysis &analysis)
{
    analysis.CumFreq[0] = analysis.SortedFreq[0];
    for (int k = 1; k < TaskSlots; ++k) analysis.CumFreq[k] = analysis.CumFreq[k - 1] + analysis.SortedFreq[k];
    // The sorted heights are never filled, so every slot reads the low
    // column; the 30 is not scaled by the length factor.
    for (int k = 0; k < TaskSlots; ++k) {
        analysis.CumFM[k] = LookupFrequencyMultiplier(analysis.CumFreq[k], analysis.DurationCode,
                                                      columnOfHeight(analysis.SortedHeight[k], 30.0));
    }
}

}  // namespace lifting
