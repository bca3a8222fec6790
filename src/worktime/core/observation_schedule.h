#pragma once
// The random observation schedule of a work-sampling study: the tool's
// program-wide values (observations to draw, selected days, observation
// blocks), the checks of the study period, and the drawing of distinct
// (day, minute) pairs from the program's one random sequence, sorted by day
// and time. Times are minutes after midnight.

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

struct WorkSamplingState {
    static constexpr int Weekdays = 7;
    static constexpr int MaxBlocks = 2;

    // Observations to draw, N: a whole number 1 to 399 after GENERATE.
    double WSObsCount = 0;
    qint16 WSDayCount = 0;
    // 1 without a break, 2 with one; 0 until a period has passed its checks.
    qint16 WSBlockCount = 0;
    // Entries 1..7: day flags (1 = Monday .. 7 = Sunday). Once a schedule is
    // generated, entries 1..WSDayCount hold the selected weekdays in order.
    std::array<qint16, 9> WSDays{};
    // Blocks 1 and 2; entry 0 is never used.
    std::array<double, 3> WSBlockStart{};
    std::array<double, 3> WSBlockEnd{};
    std::array<qint16, 3> WSBlockLength{};
    // Entries 1..7 "Monday" .. "Sunday" once the list window has loaded.
    std::array<QString, 9> WSDayNames;
};

// The one work-sampling study of the program.
WorkSamplingState &workSampling();

// "08:00", "10:05", "24:00": hours and minutes of a time rounded to whole
// minutes, each at least two digits.
QString clockText(double minutes);
// "Monday" .. "Sunday" for weekdays 1 to 7, else "".
QString weekdayName(int weekday);
void fillDayNames(WorkSamplingState &ws);

// The schedule window's day buttons: index 0 (Monday) to 6 (Sunday).
void clearDaySelection(WorkSamplingState &ws);
void selectDay(WorkSamplingState &ws, int index);
void deselectDay(WorkSamplingState &ws, int index);

// The study period and break as typed: hours and minutes boxes.
struct TypedPeriod {
    double startHours = 0, startMinutes = 0, endHours = 0, endMinutes = 0;
    double breakStartHours = 0, breakStartMinutes = 0, breakEndHours = 0, breakEndMinutes = 0;
};

enum class PlanCheck {
    Ready,
    TimePeriodWrong,   // the study period, or no day selected
    BreakPeriodWrong,  // a break that does not lie inside the period
    NoSamplingNeeded,  // N is not below the study minutes of all selected days
};

// Checks the period against the days and N, and sets the blocks as it
// goes. When ready, entries 1..WSDayCount of WSDays become the day list.
PlanCheck planSampling(WorkSamplingState &ws, const TypedPeriod &typed);

struct Observation {
    int day = 0;      // day position, 1 to WSDayCount
    double time = 0;  // minutes after midnight
};

struct Schedule {
    QList<Observation> observations;  // by day position, then by time
    // Observations of block b (1, 2) on day position k (1..7).
    std::array<std::array<qint16, 8>, 3> BlockTally{};
};

// Draws N distinct observations, three draws per attempt. nullopt when the
// state does not describe a schedule that can be drawn, or when the draws
// keep repeating observations far beyond any reasonable number of attempts.
using Draw = std::function<float()>;
std::optional<Schedule> GenerateSchedule(const WorkSamplingState &ws, const Draw &draw);
std::optional<Schedule> GenerateSchedule(const WorkSamplingState &ws);

// What the list window's grid shows for each selected weekday.
struct DayTally {
    int weekday = 0;  // 1 to 7
    qint16 firstBlock = 0;
    qint16 secondBlock = 0;
};
QList<DayTally> dayTallies(const WorkSamplingState &ws, const Schedule &schedule);

// The heading of a block: "08:00 - 12:00"; "" for a block that does not exist.
QString blockHeading(const WorkSamplingState &ws, int block);
