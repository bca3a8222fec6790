// The work-sampling schedule: clock texts, the checks of the study period,
// the day list and the draw of distinct observations.
#include <gtest/gtest.h>

#include <QSet>

#include "common/core/program_random.h"
#include "worktime/core/observation_schedule.h"

namespace {

TEST(WorkSamplingClock, TimesShowAsTwoDigitHoursAndMinutes)
{
    // 480.5 gives 08:00 but 481.5 gives 08:02: a half minute rounds to the even minute.
    const std::pair<double, QString> cases[] = {
        {480, "08:00"},  {605, "10:05"},   {1440, "24:00"},  {0, "00:00"},     {59, "00:59"},
        {1439, "23:59"}, {480.4, "08:00"}, {480.5, "08:00"}, {481.5, "08:02"},
    };
    for (const auto &[minutes, text] : cases) EXPECT_EQ(clockText(minutes), text) << minutes;
}

// Weekdays are given as 1 to 7, but the day buttons are numbered from 0, hence w - 1.
WorkSamplingState withDays(double observations, std::initializer_list<int> weekdays)
{
    WorkSamplingState ws;
    ws.WSObsCount = observations;
    for (int w : weekdays) selectDay(ws, w - 1);
    return ws;
}

// Break fields default to zero, which the plan reads as no break.
TypedPeriod period(double sh, double sm, double eh, double em, double bsh = 0, double bsm = 0, double beh = 0,
                   double bem = 0)
{
    return {sh, sm, eh, em, bsh, bsm, beh, bem};
}

TEST(WorkSamplingPlan, PeriodBreakAndDaysAreChecked)
{
    struct Case {
        const char *what;
        TypedPeriod typed;
        std::initializer_list<int> days;
        double n;
        PlanCheck check;
    };
    // The observation count must stay below the period's minutes times the days. With 5 minutes, 5
    // observations are refused and 4 are ready; over two days, 9 of 10 are ready. A period under
    // one whole minute, an end past 24:00 and a break touching either end of the period are
    // refused.
    const Case cases[] = {
        {"no day", period(8, 0, 17, 0), {}, 10, PlanCheck::TimePeriodWrong},
        {"end 24:00", period(8, 0, 24, 0), {1}, 10, PlanCheck::Ready},
        {"end 24:01", period(8, 0, 24, 1), {1}, 10, PlanCheck::TimePeriodWrong},
        {"start after end", period(17, 0, 8, 0), {1}, 10, PlanCheck::TimePeriodWrong},
        {"start equals end", period(8, 0, 8, 0), {1}, 10, PlanCheck::TimePeriodWrong},
        {"start before midnight", period(-1, 0, 8, 0), {1}, 10, PlanCheck::TimePeriodWrong},
        {"empty boxes", period(0, 0, 0, 0), {1}, 10, PlanCheck::TimePeriodWrong},
        {"end beyond every range", period(0, 0, 1e308, 0), {1}, 10, PlanCheck::TimePeriodWrong},
        {"break at the start", period(8, 0, 17, 0, 8, 0, 9, 0), {1}, 10, PlanCheck::BreakPeriodWrong},
        {"break to the end", period(8, 0, 17, 0, 12, 0, 17, 0), {1}, 10, PlanCheck::BreakPeriodWrong},
        {"break ends before it starts",
         period(8, 0, 17, 0, 13, 0, 12, 0),
         {1},
         10,
         PlanCheck::BreakPeriodWrong},
        {"break beyond every range",
         period(8, 0, 17, 0, 1e308, 0, 0, 0),
         {1},
         10,
         PlanCheck::BreakPeriodWrong},
        {"break inside", period(8, 0, 17, 0, 12, 0, 13, 0), {1}, 10, PlanCheck::Ready},
        {"every minute", period(8, 0, 8, 5), {1}, 5, PlanCheck::NoSamplingNeeded},
        {"one minute spare", period(8, 0, 8, 5), {1}, 4, PlanCheck::Ready},
        {"two days", period(8, 0, 8, 5), {1, 2}, 9, PlanCheck::Ready},
        {"a tenth of a minute", period(8, 0, 8, 0.4), {1}, 1, PlanCheck::TimePeriodWrong},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WorkSamplingState ws = withDays(c.n, c.days);
        EXPECT_EQ(planSampling(ws, c.typed), c.check);
    }
}

TEST(WorkSamplingPlan, ABreakSplitsThePeriodIntoTwoBlocks)
{
    WorkSamplingState ws = withDays(10, {1});
    ASSERT_EQ(planSampling(ws, period(8, 0, 17, 0, 12, 0, 13, 0)), PlanCheck::Ready);
    // The break's ends become the ends of the two blocks, 08:00 to 12:00 and 13:00 to 17:00, each
    // 240 minutes long.
    EXPECT_EQ(ws.WSBlockCount, 2);
    EXPECT_EQ(blockHeading(ws, 1), "08:00 - 12:00");
    EXPECT_EQ(blockHeading(ws, 2), "13:00 - 17:00");
    EXPECT_EQ(ws.WSBlockLength[1], 240);
    EXPECT_EQ(ws.WSBlockLength[2], 240);

    // Break hours left empty: no break.
    ASSERT_EQ(planSampling(ws, period(8, 0, 17, 0, 0, 0, 0, 0)), PlanCheck::Ready);
    EXPECT_EQ(ws.WSBlockCount, 1);
    EXPECT_EQ(blockHeading(ws, 1), "08:00 - 17:00");
    // A block beyond the count has an empty heading.
    EXPECT_EQ(blockHeading(ws, 2), "");
    // Without a break, the one block covers all 540 minutes.
    EXPECT_EQ(ws.WSBlockLength[1], 540);
}

TEST(WorkSamplingPlan, TheDayListReplacesTheFirstFlagsInWeekdayOrder)
{
    WorkSamplingState ws = withDays(10, {7, 3, 5});
    EXPECT_EQ(ws.WSDayCount, 3);
    ASSERT_EQ(planSampling(ws, period(8, 0, 17, 0)), PlanCheck::Ready);
    // Days 7, 3 and 5 were flagged at WSDays[7], [3] and [5]. The plan writes the sorted list 3,
    // 5, 7 over the first three entries and leaves the later flags at [5] and [7] in place.
    EXPECT_EQ(std::vector<qint16>(ws.WSDays.begin() + 1, ws.WSDays.begin() + 8),
              (std::vector<qint16>{3, 5, 7, 0, 1, 0, 1}));

    // A refused plan keeps the flags.
    WorkSamplingState refused = withDays(600, {2});
    // 600 observations exceed the 540 minutes of a one-day 08:00 to 17:00 plan.
    EXPECT_EQ(planSampling(refused, period(8, 0, 17, 0)), PlanCheck::NoSamplingNeeded);
    EXPECT_EQ(refused.WSDays[1], 0);
    EXPECT_EQ(refused.WSDays[2], 1);
}

TEST(WorkSamplingPlan, SelectingAndDeselectingADayLeavesNoTrace)
{
    WorkSamplingState ws = withDays(10, {2});
    selectDay(ws, 3);
    deselectDay(ws, 3);
    deselectDay(ws, 3);
    // Buttons are numbered 0 to 6, so 7 changes nothing. A second deselect of the same day does
    // not lower the count again.
    selectDay(ws, 7);  // no such button
    EXPECT_EQ(ws.WSDayCount, 1);
    EXPECT_EQ(ws.WSDays[4], 0);
    EXPECT_EQ(ws.WSDays[2], 1);
}

// A state ready for drawing: the plan's checks passed.
WorkSamplingState planned(double n, std::initializer_list<int> days, const TypedPeriod &typed)
{
    WorkSamplingState ws = withDays(n, days);
    EXPECT_EQ(planSampling(ws, typed), PlanCheck::Ready);
    fillDayNames(ws);
    return ws;
}

Draw fixedDraws(QList<float> values, int *used = nullptr)
{
    // The values sit behind a shared pointer, so every copy of the returned Draw takes from the
    // same queue. Once the queue is empty each call returns 0, and used counts every call.
    auto draws = std::make_shared<QList<float>>(std::move(values));
    return [draws, used]() {
        if (used) ++*used;
        return draws->isEmpty() ? 0.0f : draws->takeFirst();
    };
}

QList<std::pair<int, double>> pairs(const Schedule &s)
{
    QList<std::pair<int, double>> out;
    for (const Observation &o : s.observations) out << std::pair{o.day, o.time};
    return out;
}

TEST(WorkSamplingDraw, AFixedSequenceGivesItsScheduleSortedByDayAndTime)
{
    // Monday and Wednesday, 08:00 to 08:05, three observations.
    const WorkSamplingState ws = planned(3, {1, 3}, period(8, 0, 8, 5));
    // The first attempt draws block, day, minute, and later attempts draw day, block, minute. With
    // two days and six minutes (08:00 to 08:05), 0.6 picks day 2, 0.5 picks 08:03 and 0.99 picks
    // 08:05.
    programRandom::setFixedSequence({0.9f, 0.6f, 0.5f,    // block 1, day 2, 08:03
                                     0.6f, 0.1f, 0.5f,    // day 2, 08:03 again: dropped
                                     0.0f, 0.99f, 0.99f,  // day 1, 08:05
                                     0.2f, 0.3f, 0.0f,    // day 1, 08:00
                                     0.42f});
    const auto s = GenerateSchedule(ws);
    ASSERT_TRUE(s);
    // The result is sorted by day and then time, not kept in draw order.
    EXPECT_EQ(pairs(*s), (QList<std::pair<int, double>>{{1, 480}, {1, 485}, {2, 483}}));
    // BlockTally is indexed by block, then by day.
    EXPECT_EQ(s->BlockTally[1][1], 2);
    EXPECT_EQ(s->BlockTally[1][2], 1);
    EXPECT_EQ(programRandom::next(), 0.42f);  // twelve draws, no more
    programRandom::reset();
}

TEST(WorkSamplingDraw, TheFirstObservationDrawsItsBlockFirstAndLaterOnesTheirDay)
{
    // Friday only; blocks 08:00-08:02 and 08:04-08:06.
    const WorkSamplingState ws = planned(2, {5}, period(8, 0, 8, 6, 8, 2, 8, 4));
    // Block 2 spans 08:04 to 08:06, three minutes, so 0.4 picks its middle minute, 08:05. Block 1
    // with 0.0 gives 08:00.
    const auto s = GenerateSchedule(ws, fixedDraws({0.7f, 0.3f, 0.4f,     // block 2, 08:05
                                                    0.9f, 0.2f, 0.0f}));  // block 1, 08:00
    ASSERT_TRUE(s);
    EXPECT_EQ(pairs(*s), (QList<std::pair<int, double>>{{1, 480}, {1, 485}}));
    EXPECT_EQ(s->BlockTally[1][1], 1);
    EXPECT_EQ(s->BlockTally[2][1], 1);
    // dayTallies gives one entry per selected day, holding the weekday and that day's count in
    // each block.
    const QList<DayTally> tallies = dayTallies(ws, *s);
    ASSERT_EQ(tallies.size(), 1);
    EXPECT_EQ(tallies[0].weekday, 5);
    EXPECT_EQ(tallies[0].firstBlock, 1);
    EXPECT_EQ(tallies[0].secondBlock, 1);
}

TEST(WorkSamplingDraw, EveryAttemptUsesThreeDrawsEvenWithOneBlockAndOneDay)
{
    const WorkSamplingState ws = planned(2, {1}, period(8, 0, 8, 5));
    int used = 0;
    // Over six minutes, 0.1 picks 08:00 and 0.5 picks 08:03. Every attempt takes its three draws
    // even when a draw has only one choice.
    const auto s =
        GenerateSchedule(ws, fixedDraws({0.1f, 0.1f, 0.1f, 0.5f, 0.5f, 0.1f, 0.5f, 0.5f, 0.5f}, &used));
    ASSERT_TRUE(s);
    EXPECT_EQ(used, 9);  // the second attempt repeats 08:00
    EXPECT_EQ(pairs(*s), (QList<std::pair<int, double>>{{1, 480}, {1, 483}}));
}

// Checks the count, that no day and time pair repeats, that the list is strictly ascending by day
// then time, and that the block tallies add up to the count.
void expectDistinctAndSorted(const Schedule &s, int n)
{
    ASSERT_EQ(s.observations.size(), n);
    QSet<std::pair<int, double>> seen;
    for (qsizetype i = 0; i < s.observations.size(); ++i) {
        const Observation &o = s.observations[i];
        EXPECT_TRUE(!seen.contains({o.day, o.time}));
        seen.insert({o.day, o.time});
        if (i > 0) {
            const Observation &p = s.observations[i - 1];
            EXPECT_TRUE(p.day < o.day || (p.day == o.day && p.time < o.time));
        }
    }
    int tallied = 0;
    for (const auto &block : s.BlockTally)
        for (qint16 count : block) tallied += count;
    EXPECT_EQ(tallied, n);
}

TEST(WorkSamplingDraw, ProgramSequenceGivesDistinctObservationsInsideTheBlocks)
{
    struct Case {
        const char *what;
        double n;
        std::initializer_list<int> days;
        TypedPeriod typed;
        double first, last;     // the times observations may take
        double gapFrom, gapTo;  // times strictly between are never drawn
    };
    // The last case spans 0:00 to 6:40, 401 minute values with only two left unused, so the draw
    // must still finish when almost every pick repeats. In the lunch case, 12:00 and 13:00
    // themselves may still be drawn.
    const Case cases[] = {
        {"working week", 399, {1, 2, 3, 4, 5}, period(8, 0, 17, 0), 480, 1020, 0, 0},
        {"four of six minutes", 4, {3}, period(8, 0, 8, 5), 480, 485, 0, 0},
        {"lunch break", 399, {2}, period(8, 0, 17, 0, 12, 0, 13, 0), 480, 1020, 720, 780},
        {"399 of 401 pairs", 399, {6}, period(0, 0, 6, 40), 0, 400, 0, 0},
    };
    // Starting from a reset makes the program sequence, and so each schedule, the same on every
    // run.
    programRandom::reset();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const WorkSamplingState ws = planned(c.n, c.days, c.typed);
        const auto s = GenerateSchedule(ws);
        ASSERT_TRUE(s);
        expectDistinctAndSorted(*s, int(c.n));
        for (const Observation &o : s->observations) {
            EXPECT_GE(o.time, c.first);
            EXPECT_LE(o.time, c.last);
            EXPECT_FALSE(o.time > c.gapFrom && o.time < c.gapTo) << o.time;
            EXPECT_GE(o.day, 1);
            EXPECT_LE(o.day, ws.WSDayCount);
        }
    }
    programRandom::reset();
}

TEST(WorkSamplingDraw, TheSameStartGivesTheSameScheduleAndTheSequenceGoesOn)
{
    const WorkSamplingState ws = planned(20, {1, 2}, period(8, 0, 9, 0));
    programRandom::reset();
    const auto first = GenerateSchedule(ws);
    const auto second = GenerateSchedule(ws);
    programRandom::reset();
    const auto again = GenerateSchedule(ws);
    ASSERT_TRUE(first && second && again);
    EXPECT_EQ(pairs(*first), pairs(*again));
    // The second call continues the sequence where the first left off, so its schedule differs.
    EXPECT_NE(pairs(*first), pairs(*second));
    programRandom::reset();
}

TEST(WorkSamplingDraw, AStateNoPlanLetsThroughOrAStuckGeneratorDrawsNothing)
{
    const WorkSamplingState good = planned(2, {1}, period(8, 0, 8, 5));
    // Each case breaks one limit. The limits are one or two blocks, one to seven days, and a whole
    // number of observations from 1 up, below 400 and below the period's minutes. The first day
    // entry must also hold a weekday.
    std::vector<std::pair<const char *, WorkSamplingState>> cases;
    auto broken = [&](const char *what, auto change) {
        WorkSamplingState ws = good;
        change(ws);
        cases.emplace_back(what, ws);
    };
    broken("no block", [](WorkSamplingState &ws) { ws.WSBlockCount = 0; });
    broken("three blocks", [](WorkSamplingState &ws) { ws.WSBlockCount = 3; });
    broken("no day", [](WorkSamplingState &ws) { ws.WSDayCount = 0; });
    broken("eight days", [](WorkSamplingState &ws) { ws.WSDayCount = 8; });
    broken("no observation", [](WorkSamplingState &ws) { ws.WSObsCount = 0; });
    broken("400 observations", [](WorkSamplingState &ws) { ws.WSObsCount = 400; });
    broken("a fraction", [](WorkSamplingState &ws) { ws.WSObsCount = 2.5; });
    broken("every minute", [](WorkSamplingState &ws) { ws.WSObsCount = 5; });
    broken("no weekday", [](WorkSamplingState &ws) { ws.WSDays[1] = 0; });
    for (const auto &[what, ws] : cases) EXPECT_FALSE(GenerateSchedule(ws, fixedDraws({}))) << what;

    // Draws that always repeat the first observation.
    EXPECT_FALSE(GenerateSchedule(good, [] { return 0.0f; }));
    // Draws outside 0 <= r < 1 still pick existing blocks, days and minutes.
    const auto s = GenerateSchedule(good, fixedDraws({1.0f, 1.0f, 1.0f, -1.0f, -1.0f, -1.0f}));
    ASSERT_TRUE(s);
    // 1.0 is taken as the last block, day and minute, and -1.0 as the first, giving 08:05 and
    // 08:00.
    EXPECT_EQ(pairs(*s), (QList<std::pair<int, double>>{{1, 480}, {1, 485}}));
}

}  // namespace
