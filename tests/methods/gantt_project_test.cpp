// The Gantt project's box conversions, unit captions and the checks that
// guard the activity entry and the chart.
#include <gtest/gtest.h>

#include "methods/core/gantt_project.h"

namespace {

// Only the count, period and check are set; the activity arrays keep their defaults.
GanttProject project(int count, double period, double check)
{
    GanttProject p;
    p.GanttActCount = static_cast<qint16>(count);
    p.GanttPeriod = period;
    p.GanttCheck = check;
    return p;
}

// One activity as typed: start counting from 1, period, percent.
GanttProject withActivity(double period, const QString &start, const QString &duration,
                          const QString &percent)
{
    // A check of 1 keeps the project-level fields valid. startOf stores the start counted from 0,
    // so "3" becomes 2.
    GanttProject p = project(1, period, 1);
    p.GanttStart[0] = startOf(start);
    // The dereference assumes every case's duration parses within float range.
    p.GanttDuration[0] = *durationOf(duration);
    // The percent text is parsed with periodOf, the same double parse used for the period.
    p.GanttPercent[0] = periodOf(percent);
    return p;
}

TEST(GanttProject, BoxTextsBecomeValues)
{
    EXPECT_EQ(activityCountOf("3"), 3);
    EXPECT_EQ(activityCountOf("2.5"), 2);  // an exact half to the even neighbour
    // Text that is not a number gives 0, not a failure. A value past the 16-bit range, such as
    // 32768 or -1e9, gives no value at all.
    EXPECT_EQ(activityCountOf("abc"), 0);
    EXPECT_EQ(activityCountOf("32768"), std::nullopt);
    EXPECT_EQ(activityCountOf("-1e9"), std::nullopt);
    EXPECT_DOUBLE_EQ(startOf("3"), 2);
    // An empty start reads as 0, stored one lower as -1.
    EXPECT_DOUBLE_EQ(startOf(""), -1);
    EXPECT_DOUBLE_EQ(startOf("1.14"), 0.14);
    EXPECT_DOUBLE_EQ(periodOf(" 10.5"), 10.5);
    EXPECT_FLOAT_EQ(*durationOf("12.05"), 12.05f);
    // A duration beyond float range gives no value, in either sign.
    EXPECT_EQ(durationOf("1e39"), std::nullopt);
    EXPECT_EQ(durationOf("-1e39"), std::nullopt);
}

TEST(GanttProject, UnitCaptions)
{
    const struct {
        int unit;
        const char *plural, *singular, *heading;
    } cases[] = {{0, "days", "day", "DAY"}, {1, "weeks", "week", "WEEK"}, {2, "months", "month", "MONTH"}};
    for (const auto &c : cases) {
        const GanttUnitCaptions captions = ganttUnitCaptions(c.unit);
        EXPECT_EQ(captions.plural, c.plural);
        EXPECT_EQ(captions.singular, c.singular);
        EXPECT_EQ(captions.heading, c.heading);
    }
    // A unit past the three known ones has an empty name.
    EXPECT_EQ(ganttUnitName(3), "");
}

TEST(GanttProject, ProjectChecksInOrder)
{
    const struct {
        int count;
        double period, check;
        ProjectCheck expected;
    } cases[] = {
        {0, 12, 5, ProjectCheck::CountOutOfRange},
        {13, 12, 5, ProjectCheck::CountOutOfRange},
        {0, 0, 0, ProjectCheck::CountOutOfRange},
        {1, 0, 5, ProjectCheck::PeriodOutOfRange},
        {12, 54, 5, ProjectCheck::PeriodOutOfRange},
        {12, -1, 5, ProjectCheck::PeriodOutOfRange},
        {12, 53, 5, ProjectCheck::Ready},
        {1, 12, 0.99, ProjectCheck::CheckOutOfPeriod},
        {1, 12, 13.01, ProjectCheck::CheckOutOfPeriod},
        {1, 12, 13, ProjectCheck::Ready},
        {1, 12, 1, ProjectCheck::Ready},
        {1, 1, 2, ProjectCheck::Ready},
    };
    // The count is checked first (1 to 12), then the period (1 to 53), then the check (1 to period
    // + 1). So 0, 0, 0 reports the count, and for a period of 12 a check of 13 passes while 13.01
    // fails.
    for (const auto &c : cases)
        EXPECT_EQ(checkProject(project(c.count, c.period, c.check)), c.expected)
            << c.count << " " << c.period << " " << c.check;
}

TEST(GanttProject, ActivityChecks)
{
    const struct {
        double period;
        const char *start, *duration, *percent;
        ActivityProblem expected;
    } cases[] = {
        {12, "3", "4", "50", ActivityProblem::None},
        {12, "12", "1", "0", ActivityProblem::None},  // the last period of the project
        {12, "12", "2", "0", ActivityProblem::StartOutOfBound},
        {12, "1", "12.05", "0", ActivityProblem::None},  // less than a tenth past the end
        {12, "1", "12.1", "0", ActivityProblem::StartOutOfBound},
        {12.6, "1", "12.7", "0", ActivityProblem::StartOutOfBound},  // 12.7, not 12.6999998
        {12, "0.5", "1", "0", ActivityProblem::StartOutOfBound},     // before period 1
        {12, "", "1", "0", ActivityProblem::StartOutOfBound},
        {12, "1e308", "1", "0", ActivityProblem::StartOutOfBound},
        {12, "3", "0", "0", ActivityProblem::DurationNotPositive},
        {12, "3", "-2", "0", ActivityProblem::DurationNotPositive},
        {12, "3", "1", "100", ActivityProblem::None},
        {12, "3", "1", "100.5", ActivityProblem::PercentOutOfBound},
        {12, "3", "1", "-1", ActivityProblem::PercentOutOfBound},
    };
    // The stored start plus the duration may pass the period by less than a tenth. A start of "1"
    // is stored as 0, so 0 + 12.05 passes and 0 + 12.1 fails. A start of "12" is stored as 11, so
    // 11 + 1 = 12 passes and 11 + 2 = 13 fails. A start of "0.5" is stored as -0.5, which is
    // before the first period.
    for (const auto &c : cases) {
        const ActivityCheck check = checkActivities(withActivity(c.period, c.start, c.duration, c.percent));
        EXPECT_EQ(check.problem, c.expected) << c.start << " " << c.duration << " " << c.percent;
        // The activity index is -1 when nothing failed, otherwise that of the single activity, 0.
        EXPECT_EQ(check.activity, c.expected == ActivityProblem::None ? -1 : 0);
    }
}

// Activities are checked in order and checking stops at the first failure. Activity 1's percent of
// 200 is reported ahead of activity 2's zero duration, and slot 5 lies past the count of 3, so its
// zero duration never counts.
TEST(GanttProject, FirstFailingActivityIsNamedAndLaterOnesAreNotLookedAt)
{
    GanttProject p = project(3, 12, 1);
    for (int i = 0; i < 12; ++i) {
        p.GanttStart[i] = 0;
        p.GanttDuration[i] = 1;
    }
    p.GanttPercent[1] = 200;
    p.GanttDuration[2] = 0;
    p.GanttDuration[5] = 0;  // beyond the count
    EXPECT_EQ(checkActivities(p).activity, 1);
    EXPECT_EQ(checkActivities(p).problem, ActivityProblem::PercentOutOfBound);
    p.GanttPercent[1] = 0;
    EXPECT_EQ(checkActivities(p).activity, 2);
    p.GanttDuration[2] = 1;
    EXPECT_EQ(checkActivities(p).problem, ActivityProblem::None);
}

}  // namespace
