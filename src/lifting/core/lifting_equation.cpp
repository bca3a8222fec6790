// The per-task lifting equation and the job's composite lifting index.
// Every stored value is single precision, each computed in double from its
// single-precision inputs; length constants are inch values times the
// unit's length factor.
#include "lifting/core/lifting_equation.h"

#include "common/core/number_text.h"
#include "lifting/core/frequency_table.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lifting {

namespace {

void setCouplingMultipliers(const TaskItems &task, double f, MultiplierSet &m)
{
    switch (task.Coupling()) {
    case CouplingGood:
        m.CMOri = m.CMDest = 1.0f;
        break;
    case CouplingFair:
        // For example, with f 1 and a vertical height of 20, Fair gives 0.95; at 30 or above it
        // gives 1.0.
        m.CMOri = double(task.VertDistOri()) < 30.0 * f ? 0.95f : 1.0f;
        m.CMDest = double(task.VertDistDest()) < 30.0 * f ? 0.95f : 1.0f;
        break;
    case CouplingPoor:
        m.CMOri = m.CMDest = 0.90f;
        break;
    default:
        break;  // no coupling word: the last computation's multipliers stand
    }
}

// Horizontal distances into 10f..25f and the destination height to at most
// 70f, written back into the task, with or without a destination.
void clampTask(TaskItems &task, double f)
{
    const float near = float(10.0 * f);
    const float far = float(25.0 * f);
    const float highest = float(70.0 * f);
    // The destination distances are clamped even without a destination; the origin height has no
    // clamp here.
    if (double(task.HorizDistDest()) < 10.0 * f) task.setHorizDistDest(near);
    if (double(task.HorizDistDest()) > 25.0 * f) task.setHorizDistDest(far);
    if (double(task.HorizDistOri()) < 10.0 * f) task.setHorizDistOri(near);
    if (double(task.HorizDistOri()) > 25.0 * f) task.setHorizDistOri(far);
    if (double(task.VertDistDest()) > 70.0 * f) task.setVertDistDest(highest);
}

float verticalMultiplier(float height, double f)
{
    // VM is 1 − 0.0075 × |V − 30| in inches. For example, f 1 and V 50 give 0.85.
    return float(1.0 - (0.0075 / f) * std::fabs(double(height) - 30.0 * f));
}

float asymmetryMultiplier(float angle)
{
    // For example, 45 degrees gives 1 − 0.144 = 0.856.
    return float(1.0 - 0.0032 * double(angle));
}

float travelDistance(const TaskItems &task, double f)
{
    // For example, heights 20 and 25 give 5, which is raised to 10f.
    double d = std::fabs(double(task.VertDistOri()) - double(task.VertDistDest()));
    if (d < 10.0 * f) d = 10.0 * f;
    else if (d > 70.0 * f) d = 70.0 * f;
    return float(d);
}

float limitOf(float loadConstant, float hm, float vm, float am, float dm, float cm, float fm = 1.0f)
{
    // The product is formed in double and narrowed once. An fm of 1 gives the
    // frequency-independent limit.
    return float(double(loadConstant) * hm * vm * am * dm * fm * cm);
}

// A per-end index is written only when its limit is above 0.
void setIndexWhenDefined(float weight, float limit, TaskItems &task, void (TaskItems::*set)(float))
{
    // At a limit of 0 or less the index keeps whatever value it held before.
    if (limit > 0) (task.*set)(float(double(weight) / limit));
}

// A limit of 0 or less has no meaningful index.
float indexOrUndefined(float weight, float limit)
{
    return limit > 0 ? float(double(weight) / limit) : UndefinedIndex;
}

Verdict verdictOf(float index, const QString &injuries, const QString &acceptable)
{
    // Exactly 1 counts as acceptable; only an index above 1 gives the injury verdict.
    if (index > 1) return {false, injuries, 250, 0, 0};
    return {true, acceptable, 0, 150, 0};
}

}  // namespace

void CalTaskLimits(NioshAnalysis &analysis)
{
    TaskItems *current = analysis.currentTask();
    if (!current) return;
    TaskItems &task = *current;
    const int k = analysis.CurrentTask;
    MultiplierSet &m = analysis.LastComputed;
    const double f = analysis.lengthFactor();
    const float lc = loadConstant(analysis.UnitIndex);

    // The coupling runs before clampTask and sees unclamped heights. The result is the same either
    // way, because the only vertical clamp lowers heights above 70f, which stay at or above 30f.
    setCouplingMultipliers(task, f, m);
    clampTask(task, f);
    // H is clamped to at least 10f, so HM is at most 1 and never divides by zero. For example, H
    // 20 with f 1 gives 0.5.
    m.HMOri = float(10.0 * f / double(task.HorizDistOri()));
    m.HMDest = float(10.0 * f / double(task.HorizDistDest()));
    m.VMOri = verticalMultiplier(task.VertDistOri(), f);
    m.VMDest = verticalMultiplier(task.VertDistDest(), f);
    m.AMOri = asymmetryMultiplier(task.AngleOri());
    m.AMDest = asymmetryMultiplier(task.AngleDest());
    m.TravelDist = travelDistance(task, f);
    // DM is 0.82 + 1.8/D in inches. D 10f gives 1.0 and D 70f gives about 0.846.
    m.DM = float(0.82 + 1.8 * f / double(m.TravelDist));
    // freqcalc writes FMOri and FMDest into LastComputed, the same set as m. It sees the clamped
    // destination height.
    freqcalc(analysis);

    // Without a destination both ends carry the origin multipliers and DM is 1, so the destination
    // limits equal the origin ones.
    if (task.CheckDest() == 0) {
        m.HMDest = m.HMOri;
        m.VMDest = m.VMOri;
        m.AMDest = m.AMOri;
        m.FMDest = m.FMOri;
        m.CMDest = m.CMOri;
        m.DM = 1.0f;
    }

    // The ST limits include FM; the FI limits leave it at 1.
    task.setRWLOST(limitOf(lc, m.HMOri, m.VMOri, m.AMOri, m.DM, m.CMOri, m.FMOri));
    task.setRWLOFI(limitOf(lc, m.HMOri, m.VMOri, m.AMOri, m.DM, m.CMOri));
    task.setRWLDST(limitOf(lc, m.HMDest, m.VMDest, m.AMDest, m.DM, m.CMDest, m.FMDest));
    task.setRWLDFI(limitOf(lc, m.HMDest, m.VMDest, m.AMDest, m.DM, m.CMDest));

    // ST indexes divide the average weight (Loads) and FI indexes divide the maximum weight
    // (MaxLoads).
    setIndexWhenDefined(task.Loads(), task.RWLOST(), task, &TaskItems::setLIOST);
    setIndexWhenDefined(task.MaxLoads(), task.RWLOFI(), task, &TaskItems::setLIOFI);
    setIndexWhenDefined(task.Loads(), task.RWLDST(), task, &TaskItems::setLIDST);
    setIndexWhenDefined(task.MaxLoads(), task.RWLDFI(), task, &TaskItems::setLIDFI);

    // The ends are compared on the frequency-dependent limits alone; on a
    // tie the destination governs.
    const bool originGoverns = task.RWLDST() > task.RWLOST();
    // Both limits come from the end chosen by the ST comparison, so FIRWL may not be the smaller
    // FI limit.
    analysis.STRWL[k] = originGoverns ? task.RWLOST() : task.RWLDST();
    analysis.FIRWL[k] = originGoverns ? task.RWLOFI() : task.RWLDFI();
    analysis.STLI[k] = indexOrUndefined(task.Loads(), analysis.STRWL[k]);
    analysis.FILI[k] = indexOrUndefined(task.MaxLoads(), analysis.FIRWL[k]);
}

void Calculator(NioshAnalysis &analysis)
{
    const int n = std::clamp(analysis.TaskCount, 0, MaxTasks);
    // A smaller job after a larger one: nothing of the earlier job's later
    // tasks may enter the cumulative frequencies.
    for (int slot = n; slot < TaskSlots; ++slot) {
        analysis.SortedSTLI[slot] = 0;
        analysis.SortedFILI[slot] = 0;
        analysis.SortedFreq[slot] = 0;
        analysis.SortedHeight[slot] = 0;
    }
    for (int i = 0; i < n; ++i) {
        // CalTaskLimits acts on CurrentTask, which is left at n − 1 afterwards, not restored.
        analysis.CurrentTask = i;
        CalTaskLimits(analysis);
        // Each task keeps its own copy of the shared LastComputed multipliers.
        analysis.TaskMultipliers[i] = analysis.LastComputed;
        analysis.SortedSTLI[i] = analysis.STLI[i];
        analysis.SortedFILI[i] = analysis.FILI[i];
        analysis.SortedFreq[i] = analysis.Tasks[i].Frequency();
    }

    // Exchange sort, descending; only a strictly larger key moves up.
    for (int p = 0; p + 1 < n; ++p) {
        for (int j = p + 1; j < n; ++j) {
            if (analysis.SortedSTLI[j] > analysis.SortedSTLI[p]) {
                // The four sorted arrays swap together, so each slot keeps one task's values.
                std::swap(analysis.SortedSTLI[p], analysis.SortedSTLI[j]);
                std::swap(analysis.SortedFILI[p], analysis.SortedFILI[j]);
                std::swap(analysis.SortedFreq[p], analysis.SortedFreq[j]);
                std::swap(analysis.SortedHeight[p], analysis.SortedHeight[j]);
            }
        }
    }

    // After sorting, CumFreq[k] is the sum of the frequencies of the k + 1 tasks with the highest
    // STLI.
    SuperFreq(analysis);

    // An empty job still runs SuperFreq before CLI is set to 0.
    if (n == 0) {
        analysis.CLI = 0;
        return;
    }
    for (int i = 0; i < n; ++i) {
        // One undefined per-task index makes the whole job undefined.
        if (isUndefinedIndex(analysis.STLI[i]) || isUndefinedIndex(analysis.FILI[i])) {
            analysis.CLI = UndefinedIndex;
            return;
        }
    }
    // CLI = STLI₁ + Σ FILIₖ(1/CumFMₖ − 1/CumFMₖ₋₁). For example, STLI 0.8, FILI 0.5 and CumFM 0.94
    // and 0.88 give 0.8 + 0.5 × 0.0725 ≈ 0.836.
    float cli = analysis.SortedSTLI[0];
    for (int k = 1; k < n; ++k) {
        const double fm = analysis.CumFM[k];
        const double previous = analysis.CumFM[k - 1];
        // A cumulative FM of 0, as above 15 lifts per minute or in a blank cell, would divide by
        // zero.
        if (fm == 0 || previous == 0) {
            cli = UndefinedIndex;
            break;
        }
        cli = float(double(cli) + double(analysis.SortedFILI[k]) * (1.0 / fm - 1.0 / previous));
    }
    analysis.CLI = cli;
}

bool isUndefinedIndex(float index)
{
    // Exact comparison works because the sentinel is stored unchanged.
    return index == UndefinedIndex;
}

QString limitText(float limit)
{
    return numtext::formatSingle(limit, QStringLiteral("0.0"));
}

QString indexText(float index)
{
    // An undefined index shows the fixed UndefinedIndexText; others show two decimals.
    return isUndefinedIndex(index) ? UndefinedIndexText : numtext::formatSingle(index, QStringLiteral("0.00"));
}

Verdict singleTaskVerdict(float stli)
{
    return verdictOf(stli,
                     QStringLiteral("The analyzed lifting task could cause injuries. Engineering or "
                                    "administrative controls are recommended."),
                     QStringLiteral("The analyzed lifting task is acceptable."));
}

Verdict jobVerdict(float cli)
{
    // The job verdict differs from the single-task one only in saying "task(s)".
    return verdictOf(cli,
                     QStringLiteral("The analyzed lifting task(s) could cause injuries. Engineering or "
                                    "administrative controls are recommended."),
                     QStringLiteral("The analyzed lifting task(s) is acceptable."));
}

}  // namespace lifting
