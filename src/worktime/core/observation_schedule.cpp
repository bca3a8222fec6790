// The work-sampling schedule: period checks, the day list and the draw of
// distinct observation times.
#include "worktime/core/observation_schedule.h"

#include <algorithm>
#include <cmath>

#include "common/core/number_text.h"
#include "common/core/program_random.h"
#include "worktime/core/sample_size.h"

namespace {

constexpr double MinutesPerDay = 1440;
// The draws accept a new observation every few attempts even when nearly
// every pair is taken (a few thousand attempts for 399 of 401 pairs); only a
// generator stuck on repeats comes near this.
constexpr int MaxAttempts = 100000;

// A typed hours-and-minutes pair as whole minutes (an exact half to the
// even neighbour), so every block starts on a whole minute and two
// observations are the same exactly when they show the same time.
double typedMinutes(double hours, double minutes)
{
    const double value = 60 * hours + minutes;
    return std::isfinite(value) ? numtext::roundHalfEven(value) : value;
}

QString twoDigits(double value)
{
    const QString digits = numtext::plainDouble(value);
    return value >= 0 && value < 10 ? QLatin1Char('0') + digits : digits;
}

// 1 + the whole part of c times r, kept within 1..c whatever the draw.
int pickAmong(int c, float r)
{
    const double whole = numtext::wholePartSingle(static_cast<float>(c) * r);
    if (!std::isfinite(whole)) return 1;
    return 1 + int(numtext::truncWhole64(std::clamp(whole, 0.0, static_cast<double>(c - 1))));
}

// 0 .. length whole minutes, both block ends included.
int offsetInBlock(int length, float r)
{
    const double whole = numtext::wholePartSingle(r * static_cast<float>(length + 1));
    if (!std::isfinite(whole)) return 0;
    return int(numtext::truncWhole64(std::clamp(whole, 0.0, static_cast<double>(length))));
}

bool describesASchedule(const WorkSamplingState &ws)
{
    if (ws.WSBlockCount < 1 || ws.WSBlockCount > WorkSamplingState::MaxBlocks) return false;
    if (ws.WSDayCount < 1 || ws.WSDayCount > WorkSamplingState::Weekdays) return false;
    const double n = ws.WSObsCount;
    if (!(n >= 1 && n <= sampleSize::MaxObservations) || n != std::floor(n)) return false;
    for (int k = 1; k <= ws.WSDayCount; ++k)
        if (ws.WSDays[k] < 1 || ws.WSDays[k] > WorkSamplingState::Weekdays) return false;
    int total = 0;
    for (int b = 1; b <= ws.WSBlockCount; ++b) {
        if (ws.WSBlockLength[b] < 0 || !std::isfinite(ws.WSBlockStart[b])) return false;
        total += ws.WSBlockLength[b];
    }
    // Fewer observations than study minutes leaves pairs enough to draw from.
    return n < static_cast<double>(total) * ws.WSDayCount;
}

}  // namespace

WorkSamplingState &workSampling()
{
    static WorkSamplingState state;
    return state;
}

QString clockText(double minutes)
{
    if (!std::isfinite(minutes) || std::fabs(minutes) > 1e9) return QString();
    const qint64 whole = numtext::truncWhole64(numtext::roundHalfEven(minutes));
    return twoDigits(static_cast<double>(whole / 60)) + QLatin1Char(':') +
           twoDigits(static_cast<double>(whole % 60));
}

QString weekdayName(int weekday)
{
    static const char *const Names[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                        "Friday", "Saturday", "Sunday"};
    if (weekday < 1 || weekday > WorkSamplingState::Weekdays) return QString();
    return QString::fromLatin1(Names[weekday - 1]);
}

void fillDayNames(WorkSamplingState &ws)
{
    for (int w = 1; w <= WorkSamplingState::Weekdays; ++w) ws.WSDayNames[w] = weekdayName(w);
}

void clearDaySelection(WorkSamplingState &ws)
{
    for (int w = 1; w <= WorkSamplingState::Weekdays; ++w) ws.WSDays[w] = 0;
    ws.WSDayCount = 0;
}

void selectDay(WorkSamplingState &ws, int index)
{
    if (index < 0 || index >= WorkSamplingState::Weekdays || ws.WSDays[index + 1] == 1) return;
    ws.WSDays[index + 1] = 1;
    ++ws.WSDayCount;
}

void deselectDay(WorkSamplingState &ws, int index)
{
    if (index < 0 || index >= WorkSamplingState::Weekdays || ws.WSDays[index + 1] != 1) return;
    ws.WSDays[index + 1] = 0;
    --ws.WSDayCount;
}

PlanCheck planSampling(WorkSamplingState &ws, const TypedPeriod &typed)
{
    const double start = typedMinutes(typed.startHours, typed.startMinutes);
    const double end = typedMinutes(typed.endHours, typed.endMinutes);
    const double breakStart = typedMinutes(typed.breakStartHours, typed.breakStartMinutes);
    const double breakEnd = typedMinutes(typed.breakEndHours, typed.breakEndMinutes);

    // A start before midnight would give times no clock shows.
    if (!std::isfinite(start) || !std::isfinite(end) || end > MinutesPerDay || end < 0 || start >= end ||
        start < 0)
        return PlanCheck::TimePeriodWrong;

    if (breakStart > 0) {
        if (breakStart <= start || breakStart >= breakEnd || breakEnd >= end)
            return PlanCheck::BreakPeriodWrong;
        ws.WSBlockCount = 2;
        ws.WSBlockStart[1] = start;
        ws.WSBlockEnd[1] = breakStart;
        ws.WSBlockStart[2] = breakEnd;
        ws.WSBlockEnd[2] = end;
    } else {
        ws.WSBlockCount = 1;
        ws.WSBlockStart[1] = start;
        ws.WSBlockEnd[1] = end;
    }

    // Whole minutes within one day: every length fits its field.
    int total = 0;
    for (int b = 1; b <= ws.WSBlockCount; ++b) {
        ws.WSBlockLength[b] = numtext::toWhole16(ws.WSBlockEnd[b] - ws.WSBlockStart[b]);
        total += ws.WSBlockLength[b];
    }

    if (ws.WSDayCount < 0 || ws.WSDayCount > WorkSamplingState::Weekdays ||
        ws.WSDayCount * ws.WSBlockCount == 0)
        return PlanCheck::TimePeriodWrong;
    const int studyMinutes = total * ws.WSDayCount;
    if (studyMinutes <= 0) return PlanCheck::TimePeriodWrong;
    if (ws.WSObsCount / studyMinutes >= 1) return PlanCheck::NoSamplingNeeded;

    // The day list: the selected weekdays in ascending order.
    int k = 0;
    std::array<qint16, 8> flags{};
    for (int w = 1; w <= WorkSamplingState::Weekdays; ++w) flags[w] = ws.WSDays[w];
    for (int w = 1; w <= WorkSamplingState::Weekdays; ++w)
        if (flags[w] == 1 && k < ws.WSDayCount) ws.WSDays[++k] = static_cast<qint16>(w);
    return PlanCheck::Ready;
}

std::optional<Schedule> GenerateSchedule(const WorkSamplingState &ws)
{
    return GenerateSchedule(ws, [] { return programRandom::next(); });
}

std::optional<Schedule> GenerateSchedule(const WorkSamplingState &ws, const Draw &draw)
{
    if (!describesASchedule(ws)) return std::nullopt;
    const int n = static_cast<int>(ws.WSObsCount);
    const int blocks = ws.WSBlockCount;
    const int days = ws.WSDayCount;

    Schedule schedule;
    QList<Observation> &obs = schedule.observations;
    obs.reserve(n);
    const auto accept = [&](int block, int day, double time) {
        obs.append({day, time});
        ++schedule.BlockTally[block][day];
    };

    // The first observation draws its block before its day.
    {
        const int block = pickAmong(blocks, draw());
        const int day = pickAmong(days, draw());
        const int offset = offsetInBlock(ws.WSBlockLength[block], draw());
        accept(block, day, ws.WSBlockStart[block] + offset);
    }
    int attempts = 0;
    while (obs.size() < n) {
        if (++attempts > MaxAttempts) return std::nullopt;
        const int day = pickAmong(days, draw());
        const int block = pickAmong(blocks, draw());
        const int offset = offsetInBlock(ws.WSBlockLength[block], draw());
        const double time = ws.WSBlockStart[block] + offset;
        const bool repeated = std::any_of(
            obs.cbegin(), obs.cend(), [&](const Observation &o) { return o.day == day && o.time == time; });
        if (!repeated) accept(block, day, time);
    }

    // The pairs are distinct, so the order by day, then time, is unique.
    std::sort(obs.begin(), obs.end(), [](const Observation &a, const Observation &b) {
        return a.day != b.day ? a.day < b.day : a.time < b.time;
    });
    return schedule;
}

QList<DayTally> dayTallies(const WorkSamplingState &ws, const Schedule &schedule)
{
    QList<DayTally> tallies;
    const int days = std::clamp<int>(ws.WSDayCount, 0, WorkSamplingState::Weekdays);
    for (int k = 1; k <= days; ++k) {
        const int weekday = ws.WSDays[k];
        if (weekday < 1 || weekday > WorkSamplingState::Weekdays) continue;
        tallies.append({weekday, schedule.BlockTally[1][k], schedule.BlockTally[2][k]});
    }
    return tallies;
}

QString blockHeading(const WorkSamplingState &ws, int block)
{
    if (block < 1 || block > ws.WSBlockCount || block > WorkSamplingState::MaxBlocks) return QString();
    return clockText(ws.WSBlockStart[block]) + QStringLiteral(" - ") + clockText(ws.WSBlockEnd[block]);
}
