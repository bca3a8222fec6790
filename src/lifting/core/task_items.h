#pragma once
// The lifting calculator's data: the task record, the units and ranges of
// its inputs, and the whole analysis of one job (tasks, duration, units and
// the results the engine leaves for the screens and reports). The window
// owns one NioshAnalysis; the engine reads and writes it, nothing else.

#include <QString>

#include <array>

namespace lifting {

// Eleven record slots, of which the task list uses at most the first ten.
constexpr int TaskSlots = 11;
constexpr int MaxTasks = 10;

// Stored in an index whose recommended weight limit is 0 or less; every
// label that would show such an index shows "***".
constexpr float UndefinedIndex = 9999.0f;
inline const QString UndefinedIndexText = QStringLiteral("***");

// Units (0 English, 1 Metric; any other index counts as Metric).
constexpr int English = 0;
constexpr int Metric = 1;
// "inches", "mm", "pounds", "kgs"
inline const std::array<QString, 4> UnitNames = {QStringLiteral("inches"), QStringLiteral("mm"),
                                                 QStringLiteral("pounds"), QStringLiteral("kgs")};
double lengthFactor(int unitIndex);   // 1 or 25.4
float loadConstant(int unitIndex);    // 51 or 23.18
QString lengthLabel(int unitIndex);   // " inches" or " mm"
QString weightLabel(int unitIndex);   // " pounds" or " kgs"
QString unitCaption(int unitIndex);   // "English" or "Metric"

// Couplings as the option buttons number them.
constexpr int CouplingGood = 0;
constexpr int CouplingFair = 1;
constexpr int CouplingPoor = 2;
// "Good", "Fair", "Poor"; an empty word for any other value.
QString couplingWord(int coupling);

// Work durations of the job.
constexpr int DurationUnderOneHour = 1;    // "< 1 hour"
constexpr int DurationOneToTwoHours = 2;   // "1 - 2 hours"
constexpr int DurationTwoToEightHours = 8; // "2 - 8 hours"
// Duration bar position 0, 1, 2 <-> code 1, 2, 8; -1 for another code.
int durationBarPosition(int durationCode);
int durationCodeOfBar(int position);
QString durationText(int durationCode);    // "" for another code

// The input bars' ends in the units they count (weights and frequency in
// tenths), with the texts that stand beside them. Values read from a file
// are clamped to these. The metric weight bars end at 45.5 kg, though
// their top reads "50 kgs".
struct BarRange {
    int bottom = 0;
    int top = 0;
    QString bottomLabel;
    QString topLabel;
};
BarRange weightBarRange(int unitIndex);      // 0..1000 or 0..455 tenths
BarRange horizontalBarRange(int unitIndex);  // 10..25 or 254..635
BarRange verticalBarRange(int unitIndex);    // 0..70 or 0..1778
BarRange angleBarRange();                    // 0..135 degrees
BarRange frequencyBarRange();                // 2..150 tenths of a lift per minute
BarRange durationBarRange();                 // positions 0..2
// The weight the unit switch presets, in tenths: 500 (50.0 pounds) or 227 (22.7 kgs).
int presetWeightTenths(int unitIndex);

// One lifting task: plain stored values, no checks. Lengths and weights
// stay in the unit they were entered in.
class TaskItems {
public:
    float LIDST() const { return m_LIDST; }
    void setLIDST(float v) { m_LIDST = v; }
    float Loads() const { return m_Loads; }
    void setLoads(float v) { m_Loads = v; }
    float MaxLoads() const { return m_MaxLoads; }
    void setMaxLoads(float v) { m_MaxLoads = v; }
    qint16 CheckDest() const { return m_CheckDest; }
    void setCheckDest(qint16 v) { m_CheckDest = v; }
    // -1 when the task is entered (its data screen was shown, or it was read
    // from a file), 0 otherwise.
    qint16 CheckInput() const { return m_CheckInput; }
    void setCheckInput(qint16 v) { m_CheckInput = v; }
    float LIDFI() const { return m_LIDFI; }
    void setLIDFI(float v) { m_LIDFI = v; }
    float LIOST() const { return m_LIOST; }
    void setLIOST(float v) { m_LIOST = v; }
    float LIOFI() const { return m_LIOFI; }
    void setLIOFI(float v) { m_LIOFI = v; }
    float RWLDST() const { return m_RWLDST; }
    void setRWLDST(float v) { m_RWLDST = v; }
    float RWLDFI() const { return m_RWLDFI; }
    void setRWLDFI(float v) { m_RWLDFI = v; }
    float RWLOST() const { return m_RWLOST; }
    void setRWLOST(float v) { m_RWLOST = v; }
    float RWLOFI() const { return m_RWLOFI; }
    void setRWLOFI(float v) { m_RWLOFI = v; }
    qint16 Coupling() const { return m_Coupling; }
    void setCoupling(qint16 v) { m_Coupling = v; }
    QString Name() const { return m_Name; }
    void setName(const QString &v) { m_Name = v; }
    float Frequency() const { return m_Frequency; }
    void setFrequency(float v) { m_Frequency = v; }
    float AngleDest() const { return m_AngleDest; }
    void setAngleDest(float v) { m_AngleDest = v; }
    float AngleOri() const { return m_AngleOri; }
    void setAngleOri(float v) { m_AngleOri = v; }
    float VertDistDest() const { return m_VertDistDest; }
    void setVertDistDest(float v) { m_VertDistDest = v; }
    float VertDistOri() const { return m_VertDistOri; }
    void setVertDistOri(float v) { m_VertDistOri = v; }
    float HorizDistDest() const { return m_HorizDistDest; }
    void setHorizDistDest(float v) { m_HorizDistDest = v; }
    float HorizDistOri() const { return m_HorizDistOri; }
    void setHorizDistOri(float v) { m_HorizDistOri = v; }

    bool isEntered() const { return m_CheckInput == -1; }
    bool friend operator==(const TaskItems &, const TaskItems &) = default;

private:
    float m_HorizDistOri = 0;
    float m_HorizDistDest = 0;
    float m_VertDistOri = 0;
    float m_VertDistDest = 0;
    qint16 m_CheckDest = 0;
    qint16 m_CheckInput = 0;
    float m_AngleOri = 0;
    float m_AngleDest = 0;
    float m_Frequency = 0;
    QString m_Name;
    qint16 m_Coupling = 0;
    float m_Loads = 0;
    float m_MaxLoads = 0;
    float m_RWLOFI = 0;
    float m_RWLOST = 0;
    float m_RWLDFI = 0;
    float m_RWLDST = 0;
    float m_LIOFI = 0;
    float m_LIOST = 0;
    float m_LIDFI = 0;
    float m_LIDST = 0;
};

// The multipliers and travel distance of one computed task.
struct MultiplierSet {
    float HMOri = 0;
    float HMDest = 0;
    float VMOri = 0;
    float VMDest = 0;
    float DM = 0;
    float AMOri = 0;
    float AMDest = 0;
    float FMOri = 0;
    float FMDest = 0;
    float CMOri = 0;
    float CMDest = 0;
    float TravelDist = 0;
    bool friend operator==(const MultiplierSet &, const MultiplierSet &) = default;
};

using TaskArray = std::array<float, TaskSlots>;

// One analysis: the job's tasks and settings, and the results of the last
// computation.
struct NioshAnalysis {
    std::array<TaskItems, TaskSlots> Tasks;
    int TaskCount = 0;    // names in the task list, 0 to 10
    int CurrentTask = 0;  // the task on the data screen; the job leaves it at the last task
    int UnitIndex = English;
    int DurationCode = DurationTwoToEightHours;
    QString AnalystNames;

    // The record of the task on the data screen, Tasks[CurrentTask], or
    // nullptr when CurrentTask names no slot of the task list (0 to 9).
    // Every screen and every calculation of the current task goes through
    // here, so a stray index reads and writes nothing.
    TaskItems *currentTask();
    const TaskItems *currentTask() const;

    // The task computed last (single task, or the job's last task).
    MultiplierSet LastComputed;
    // Per task, from the last job calculation.
    std::array<MultiplierSet, TaskSlots> TaskMultipliers{};
    TaskArray STLI{};   // single-task lifting index, UndefinedIndex when undefined
    TaskArray STRWL{};  // single-task limit of the governing end
    TaskArray FILI{};   // frequency-independent lifting index, UndefinedIndex when undefined
    TaskArray FIRWL{};  // frequency-independent limit of the governing end

    // The job's sort and composite index.
    TaskArray SortedSTLI{};
    TaskArray SortedFILI{};
    TaskArray SortedFreq{};
    TaskArray SortedHeight{};  // never given a value: the cumulative table reads the low column
    TaskArray CumFreq{};
    std::array<double, TaskSlots> CumFM{};
    float CLI = 0;  // UndefinedIndex when undefined

    // An empty analysis in English units lasting "2 - 8 hours": no task,
    // every slot not entered, the job's sort and CLI cleared. The analyst
    // names, the computed limits and multipliers stay.
    void ResetAnalysis();

    double lengthFactor() const { return lifting::lengthFactor(UnitIndex); }
    QString lengthLabel() const { return lifting::lengthLabel(UnitIndex); }
    QString weightLabel() const { return lifting::weightLabel(UnitIndex); }
};

}  // namespace lifting
