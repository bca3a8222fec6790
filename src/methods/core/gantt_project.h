#pragma once
// What the Gantt chart window keeps of a project: the values its boxes give
// (count, periods, title, unit, and per activity start, duration and
// percent), how a box's text becomes such a value, and the checks that guard
// the activity entry and the chart.

#include <QString>
#include <array>
#include <optional>

struct GanttProject {
    static constexpr int MaxActivities = 12;

    qint16 GanttActCount = 0;  // N
    double GanttPeriod = 0;    // P, in time units
    double GanttCheck = 0;     // C, in time units
    QString GanttTitle;
    qint16 GanttUnit = 1;  // 0 day, 1 week, 2 month
    // The typed starting period minus 1: 0 starts in period 1.
    std::array<double, MaxActivities> GanttStart{};
    std::array<float, MaxActivities> GanttDuration{};
    std::array<double, MaxActivities> GanttPercent{};
};

// Box texts to values, by the lenient conversion. The count is rounded into
// a whole-number field and the duration stored as a single: nullopt when the
// text's number does not fit, so the box can refuse it.
std::optional<qint16> activityCountOf(const QString &text);
double periodOf(const QString &text);  // project period, check period, percent
double startOf(const QString &text);
std::optional<float> durationOf(const QString &text);

// The three unit captions: the project-period label ("weeks"), the
// check-period label ("week") and the chart heading ("WEEK").
struct GanttUnitCaptions {
    QString plural;
    QString singular;
    QString heading;
};
// "day", "week", "month" for units 0, 1 and 2; empty for any other.
QString ganttUnitName(int unit);
GanttUnitCaptions ganttUnitCaptions(int unit);

enum class ProjectCheck {
    Ready,
    CountOutOfRange,   // N < 1 or N > 12
    PeriodOutOfRange,  // P <= 0 or P >= 54
    CheckOutOfPeriod,  // C < 1 or C > P + 1
};
ProjectCheck checkProject(const GanttProject &p);

enum class ActivityProblem {
    None,
    StartOutOfBound,  // starts before period 1, or ends past P (end cut to tenths)
    DurationNotPositive,
    PercentOutOfBound,  // below 0 or above 100
};
struct ActivityCheck {
    ActivityProblem problem = ActivityProblem::None;
    int activity = -1;  // the first failing one
};
// The first N activities in order; N must have passed checkProject.
ActivityCheck checkActivities(const GanttProject &p);

// A single duration as the number it shows (12.7, not 12.6999998), so the
// arithmetic on it agrees with what the user typed.
double decimalValue(float v);
