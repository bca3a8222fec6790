#pragma once
// The result of a time study: for each element the observed and normal time
// over its valid cycles, the average normal time and the standard time with
// allowances; the total standard time; and the time check that sets the
// recorded time against the study time. Given both as values and as the
// texts the summary window shows, so the window only copies texts.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "worktime/core/time_study_record.h"

namespace studySummary {

struct ElementSummary {
    int element = 0;
    float TotOT = 0;   // minutes observed over the valid cycles
    double TotNT = 0;  // minutes of normal time
    int NoObs = 0;     // valid cycles
    // The overall rating applied; none when each cell carries its own.
    std::optional<qint16> rating;
    double shownTotNT = 0;            // TotNT rounded to thousandths
    std::optional<double> averageNT;  // none without a valid cycle
    std::optional<float> StdTime;     // none without a valid cycle
};

struct TimeCheck {
    float checkTime = 0;    // time elapsed before and after the study
    float effective = 0;    // cut to hundredths of a minute
    float ineffective = 0;  // minutes, cut to thousandths
    double recorded = 0;    // minutes, rounded to thousandths
    double unaccounted = 0;
    // Percent of the study time; none when the study time is 0.
    std::optional<double> recordingError;
};

struct StudySummary {
    // 0, or the run-time error number of a value that does not fit its
    // field (a study holding times beyond the single range); the other
    // fields are then not filled.
    int error = 0;
    std::vector<ElementSummary> elements;  // elements 1..N
    float GTot = 0;                        // minutes, sum of the standard times
    float EffTime = 0;                     // minutes, sum of the observed times
    double ExcludedOT = 0;                 // 1/100 min observed in outlier cells
    float IneffTime = 0;                   // 1/100 min: foreign elements and outliers
    std::array<qint16, 5> allowances{};    // personal, basic, variable, special, total
    TimeCheck check;
};

// A cell counts when its observed time is above 0 and it is no outlier; an
// outlier's observed time goes to the ineffective time.
StudySummary summarizeStudy(const TimeStudyRecord &rec);

// What the individual rating shows in place of a rating.
inline const QString NoOverallRating = QStringLiteral("-   ");

struct ElementTexts {
    QString number;
    QString totalOT;
    QString rating;
    QString totalNT;
    QString observations;
    QString averageNT;  // "" without a valid cycle
    QString standardTime;
};

struct SummaryTexts {
    std::vector<ElementTexts> elements;
    QString totalStandardTime;
    std::array<QString, 5> allowances;
    QString checkTime;
    QString effective;
    QString ineffective;
    QString recorded;
    QString unaccounted;
    QString recordingError;  // "-0.63 %", or "" when the study time is 0
};

// Plain numbers without a leading blank, in their shortest decimal form.
SummaryTexts summaryTexts(const StudySummary &summary);

}  // namespace studySummary
