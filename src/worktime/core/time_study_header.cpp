// Study times, allowances, counts, dates and the observation-data checks.
#include "worktime/core/time_study_header.h"

#include <cmath>
#include <limits>

#include "common/core/decimal_sums.h"
#include "common/core/number_text.h"

namespace {

// True for a finite v no larger in magnitude than the largest float; NaN and both infinities fail.
bool fitsSingle(double v)
{
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
}

std::optional<float> singleInRange(double v)
{
    if (!fitsSingle(v)) return std::nullopt;
    return static_cast<float>(v);
}

// A box's value as a single, the way the cut of a time box compares it;
// beyond the single range it is as large as a single gets.
float singleValue(const QString &text)
{
    const double v = numtext::lenientValue(text);
    if (fitsSingle(v)) return static_cast<float>(v);
    // A NaN, not being above 0, becomes negative infinity and so keeps a box's text whole.
    return v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

bool finiteSingle(float v)
{
    return std::isfinite(v);
}

// Unlike singleValue, a NaN passes through as NaN; only finite values beyond the float range
// become signed infinities.
float singleOrInfinite(double v)
{
    if (std::isnan(v) || fitsSingle(v)) return static_cast<float>(v);
    return v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

}  // namespace

// A difference beyond the float range comes back as a signed infinity, which studyPeriod then
// refuses.
float studyTimeOf(float startTime, float finishTime)
{
    numtext::DecimalSum study;
    study.addSingle(finishTime);
    study.addSingle(-startTime);
    return singleOrInfinite(study.value());
}

float elapsedTimeOf(float beforeTime, float afterTime)
{
    numtext::DecimalSum elapsed;
    elapsed.addSingle(afterTime);
    elapsed.addSingle(beforeTime);
    return singleOrInfinite(elapsed.value());
}

ClockReading clockOf(float minutesAfterMidnight)
{
    // Rounded to whole minutes first, then split by 60: 490.1 becomes 490, that is 8 h 10 min.
    const qint16 whole = numtext::toWhole16(minutesAfterMidnight);
    return {static_cast<qint16>(whole / 60), static_cast<qint16>(whole % 60)};
}

QString keptHoursText(const QString &text)
{
    // "25" keeps only "2"; text beyond the float range counts as infinite and is cut too.
    return singleValue(text) >= 24 ? text.left(1) : text;
}

QString keptMinutesText(const QString &text)
{
    return singleValue(text) >= 60 ? text.left(2) : text;
}

std::optional<StudyPeriod> studyPeriod(double startHours, double startMinutes, double finishHours,
                                       double finishMinutes)
{
    const auto start = singleInRange(startHours * 60 + startMinutes);
    const auto finish = singleInRange(finishHours * 60 + finishMinutes);
    if (!start || !finish) return std::nullopt;
    const float study = studyTimeOf(*start, *finish);
    // Two times inside the float range can still differ by more than the range holds.
    if (!finiteSingle(study)) return std::nullopt;
    return StudyPeriod{*start, *finish, study};
}

QString studyTimeCaption(float studyTime)
{
    if (!(studyTime > 0)) return QString();
    // Cut rather than rounded, so 45.259 shows as 45.25.
    const float cut = static_cast<float>(numtext::cutSingleTo(studyTime, 2));
    return QStringLiteral("Study ") + numtext::plainSingle(cut) + QStringLiteral(" Min.");
}

std::optional<ElapsedTimes> elapsedTimes(double before, double after)
{
    const auto b = singleInRange(before);
    const auto a = singleInRange(after);
    if (!b || !a) return std::nullopt;
    const float elapsed = elapsedTimeOf(*b, *a);
    if (!finiteSingle(elapsed)) return std::nullopt;
    return ElapsedTimes{*b, *a, elapsed};
}

QString elapsedTimeCaption(float elapsedTime)
{
    if (!(elapsedTime > 0)) return QString();
    return QStringLiteral("Elapsed ") + numtext::plainSingle(elapsedTime) + QStringLiteral(" Min.");
}

std::optional<AllowanceTotal> allowanceTotal(const std::array<double, 4> &values)
{
    numtext::DecimalSum total;
    for (double v : values) total.add(v);
    const double sum = total.value();
    if (!std::isfinite(sum)) return std::nullopt;
    // Going to text and back makes the stored whole number match the label, e.g. 5, 4, 1 and 0
    // give "10" and 10.
    const QString text = numtext::plainDouble(sum);
    const auto whole = numtext::tryWhole16(numtext::lenientValue(text));
    if (!whole) return std::nullopt;
    return AllowanceTotal{text, *whole};
}

std::optional<qint16> countInRange(double value, int max)
{
    // Also rejects 0, negatives and NaN.
    if (!(value > 0 && value <= max)) return std::nullopt;
    return numtext::tryWhole16(value);
}

bool acceptsStudyDate(const QString &text)
{
    const auto inRange = [](const QString &field, int max) {
        if (!numtext::isNumberText(field)) return false;
        const double v = numtext::lenientValue(field);
        return v > 0 && v <= max;
    };

    // mm/dd/yy, as the box's label asks for.
    const QStringList parts = text.split(QLatin1Char('/'));
    // "1/5/99" passes on month 1 and day 5; a third part is not checked.
    if (parts.size() >= 2 && inRange(parts[0], 12) && inRange(parts[1], 31)) return true;

    // The month read from the first two characters; the day is the two
    // characters after a one-digit month and its separator, or after a
    // two-digit one.
    const double month = numtext::lenientValue(text.left(2));
    if (month <= 0 || month > 12) return false;
    // For "12-05-99" the day is read from position 3 as "05"; after a one-digit month, as in
    // "0115", it is read from position 2.
    return inRange(text.mid(month < 10 ? 2 : 3, 2), 31);
}

void takeElementCount(TimeStudyRecord &rec, qint16 count)
{
    rec.NumElements = count;
    // Stops at MaxElements too, so a larger count writes no description past the table.
    for (int e = 1; e <= count && e <= TimeStudyRecord::MaxElements; ++e) rec.ElementDesc[e] = defaultElementDesc(e);
}

void takeAllowance(TimeStudyRecord &rec, int k, qint16 allowance, const AllowanceTotal &total)
{
    // Slot 5 holds the total and is written only together with an allowance.
    if (k < 1 || k > 4) return;
    rec.Allowance[k] = allowance;
    rec.Allowance[5] = total.whole;
}

void takeStudyPeriod(TimeStudyRecord &rec, const StudyPeriod &period)
{
    rec.StartTime = period.StartTime;
    rec.FinishTime = period.FinishTime;
    rec.StudyTime = period.StudyTime;
}

void takeElapsedTimes(TimeStudyRecord &rec, const ElapsedTimes &times)
{
    rec.BeforeTime = times.BeforeTime;
    rec.AfterTime = times.AfterTime;
    rec.ElapsedTime = times.ElapsedTime;
}

ObservationCheck checkObservationData(const TimeStudyRecord &rec)
{
    // The checks run in the enum's order and the first failure is returned; per-cell rating
    // (method 1) needs no overall rating.
    if (rec.RatingMethod != 1 && rec.OverallRating == 0) return ObservationCheck::RatingEmpty;
    if (int(rec.NumCycles) * int(rec.NumElements) == 0) return ObservationCheck::NoCyclesOrElements;
    // A NaN study time passes this test and is refused by the last check.
    if (rec.StudyTime < 1) return ObservationCheck::StudyTimeTooShort;
    if (rec.ElapsedTime < 0) return ObservationCheck::ElapsedNegative;
    // Equal times also fail, e.g. a 45-minute study with 45 elapsed minutes.
    if (!(rec.StudyTime - rec.ElapsedTime > 0)) return ObservationCheck::StudyNotLongerThanElapsed;
    return ObservationCheck::Ready;
}
