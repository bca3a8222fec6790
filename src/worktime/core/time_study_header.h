#pragma once
// The arithmetic and checks behind the time-study window's header boxes:
// clock times, study and elapsed times with their captions, the allowance
// total, the element and cycle counts, the study date and the checks that
// guard the observation grid. Values come in as the boxes read them
// (lenient numbers) and go out as record values and caption texts.

#include <QString>
#include <array>
#include <optional>

#include "worktime/core/time_study_record.h"

// A time in minutes after midnight as the hours and minutes boxes show it:
// rounded to whole minutes (an exact half to even), then split. Throws
// RunTimeError(6) for a time beyond a whole-number field.
struct ClockReading {
    qint16 hours = 0;
    qint16 minutes = 0;
};
ClockReading clockOf(float minutesAfterMidnight);

// What an hours box keeps of a typed text: its first character once the
// text reads 24 or more. A minutes box keeps its first two once it reads
// 60 or more, so "75" stays as it is.
QString keptHoursText(const QString &text);
QString keptMinutesText(const QString &text);

// FinishTime - StartTime and AfterTime + BeforeTime of typed minutes, as on
// paper (490.1 to 580.3 is 90.2), in single precision; infinite beyond its
// range.
float studyTimeOf(float startTime, float finishTime);
float elapsedTimeOf(float beforeTime, float afterTime);

struct StudyPeriod {
    float StartTime = 0;
    float FinishTime = 0;
    float StudyTime = 0;
};
// From the four boxes' values; nullopt when a time is beyond the single range.
std::optional<StudyPeriod> studyPeriod(double startHours, double startMinutes, double finishHours,
                                       double finishMinutes);
// "Study 45.25 Min." (cut to two decimals) for a positive study time, else "".
QString studyTimeCaption(float studyTime);

struct ElapsedTimes {
    float BeforeTime = 0;
    float AfterTime = 0;
    float ElapsedTime = 0;
};
// nullopt when a time is beyond the single range.
std::optional<ElapsedTimes> elapsedTimes(double before, double after);
// "Elapsed 5 Min." for a positive elapsed time, else "".
QString elapsedTimeCaption(float elapsedTime);

// The total shown in the total-allowance label: the plain text of the sum
// of the four allowance values, and that text as a whole number; nullopt
// when the whole number does not fit its field.
struct AllowanceTotal {
    QString text;
    qint16 whole = 0;
};
std::optional<AllowanceTotal> allowanceTotal(const std::array<double, 4> &values);

// A typed element or cycle count: the whole number when 0 < value <= max,
// else nullopt (the box's text is then ignored).
std::optional<qint16> countInRange(double value, int max);

// Whether a typed date is taken as the study date: mm/dd/yy with the month
// before the first "/" and the day after it ("1/5/99", "01/15/99"), or a
// month in the first two characters followed by a two-character day.
bool acceptsStudyDate(const QString &text);

// What the record takes from the header boxes once a value passed its
// check: the element count with the default description of each element in
// use, an allowance (k = 1..4) with the total, the study period and the
// elapsed times with their sums.
void takeElementCount(TimeStudyRecord &rec, qint16 count);
void takeAllowance(TimeStudyRecord &rec, int k, qint16 allowance, const AllowanceTotal &total);
void takeStudyPeriod(TimeStudyRecord &rec, const StudyPeriod &period);
void takeElapsedTimes(TimeStudyRecord &rec, const ElapsedTimes &times);

// The checks before the observation grid opens, in the order they are made.
enum class ObservationCheck {
    Ready,
    RatingEmpty,         // an overall rating is needed and is 0
    NoCyclesOrElements,  // cycles times elements is 0
    StudyTimeTooShort,   // under one minute
    ElapsedNegative,     // elapsed times below 0
    StudyNotLongerThanElapsed,
};
ObservationCheck checkObservationData(const TimeStudyRecord &rec);
