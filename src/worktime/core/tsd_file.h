#pragma once
// The study data file (.tsd): one item per line, in a fixed order, no end
// marker. The reader hands each field the time-study window shows to the
// window as soon as it is read, so the boxes fill in file order and a
// refusal halfway leaves every earlier field in the record and on screen.

#include <QString>
#include <functional>

#include "worktime/core/time_study_record.h"

// The first line every study file carries; the reader checks its first 7
// characters ("Garnost", case counts).
inline const QString StudyFileHeader = QStringLiteral("Garnost ver 3.0 (TIME STUDY DATA)");
inline const QString StudyFileFilter = QStringLiteral("Time Study Data Files (*.tsd)|*.tsd");

// The fields the window shows, in file order. ElementDesc and Allowance come
// once per description and allowance read, with its number (1-based).
enum class StudyField {
    StudyNo,
    StudyDate,
    StartTime,
    FinishTime,
    BeforeTime,
    AfterTime,
    OperationName,
    OperatorName,
    ObserverName,
    NumElements,
    RatingMethod,
    TimingMethod,
    OverallRating,
    ElementDesc,
    NumCycles,
    Allowance,
};

struct StudyFileResult {
    enum Outcome {
        Read,           // the whole study was read; DataLoaded is set
        NotAStudyFile,  // the first field does not begin with "Garnost"
        Corrupted,      // a count, a method or the times are out of range
        Failed,         // a run-time failure; error holds its number
    };
    Outcome outcome = Read;
    int error = 0;
};

// The field just read, and for ElementDesc and Allowance its number; 0 for
// the other fields.
using StudyFieldShown = std::function<void(StudyField field, int item)>;

// Reads the file at path into rec. After each field the window shows,
// shown(field, item) runs with rec already holding the field, before the
// next one is read. A value refused by a range check is not stored. A normal
// time beyond what typing can give fails the reading with an overflow (6).
// A RunTimeError thrown by shown ends the reading like a failure of the file.
StudyFileResult OpenStudyFile(const QString &path, TimeStudyRecord &rec, const StudyFieldShown &shown);

// Writes rec to path: 0, or the number of the failure. The file appears only
// when it was written in full; a failure leaves an earlier file whole.
int SaveStudyFile(const TimeStudyRecord &rec, const QString &path);
