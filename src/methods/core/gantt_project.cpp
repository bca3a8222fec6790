// Box values and checks of a Gantt project.
#include "methods/core/gantt_project.h"

#include <cmath>
#include <limits>

#include "common/core/number_text.h"

std::optional<qint16> activityCountOf(const QString &text)
{
    return numtext::tryWhole16(numtext::lenientValue(text));
}

double periodOf(const QString &text)
{
    return numtext::lenientValue(text);
}

double startOf(const QString &text)
{
    // Typed starts count from 1: "1" gives 0 and "3" gives 2.
    return numtext::lenientValue(text) - 1;
}

std::optional<float> durationOf(const QString &text)
{
    const double value = numtext::lenientValue(text);
    // Checked before narrowing, so 1e39 gives nullopt rather than being turned into a single.
    if (std::abs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

QString ganttUnitName(int unit)
{
    switch (unit) {
    case 0:
        return QStringLiteral("day");
    case 1:
        return QStringLiteral("week");
    case 2:
        return QStringLiteral("month");
    default:
        return QString();
    }
}

GanttUnitCaptions ganttUnitCaptions(int unit)
{
    const QString name = ganttUnitName(unit);
    // The plural just adds "s": unit 1 gives "weeks", "week" and "WEEK"; an unknown unit gives "s"
    // and two empty texts.
    return {name + QLatin1Char('s'), name, name.toUpper()};
}

ProjectCheck checkProject(const GanttProject &p)
{
    if (p.GanttActCount < 1 || p.GanttActCount > GanttProject::MaxActivities)
        return ProjectCheck::CountOutOfRange;
    if (p.GanttPeriod <= 0 || p.GanttPeriod >= 54) return ProjectCheck::PeriodOutOfRange;
    // C may reach P + 1: with P = 10, checks from 1 to 11 pass.
    if (p.GanttCheck < 1 || p.GanttCheck > p.GanttPeriod + 1) return ProjectCheck::CheckOutOfPeriod;
    return ProjectCheck::Ready;
}

double decimalValue(float v)
{
    return numtext::lenientValue(numtext::plainSingle(v));
}

ActivityCheck checkActivities(const GanttProject &p)
{
    // The bound keeps the indices inside the arrays even for a count that never passed
    // checkProject.
    const int count = qBound(0, static_cast<int>(p.GanttActCount), GanttProject::MaxActivities);
    for (int i = 0; i < count; ++i) {
        const double start = p.GanttStart[i];
        const double duration = decimalValue(p.GanttDuration[i]);
        const double percent = p.GanttPercent[i];
        // The end is cut to tenths first, so an end less than a tenth past
        // the project period still fits.
        if (numtext::cutTo(start + duration, 1) > p.GanttPeriod || start < 0)
            return {ActivityProblem::StartOutOfBound, i};
        // Start and end are tested first: start 2 and duration 8.05 give 10.05, cut to 10.0, which
        // passes with P = 10.
        if (duration <= 0) return {ActivityProblem::DurationNotPositive, i};
        if (percent < 0 || percent > 100) return {ActivityProblem::PercentOutOfBound, i};
    }
    // All passed: problem None, activity -1.
    return {};
}
