// The arithmetic of the time-study summary and its time check, and the texts
// the summary window shows for them.
#include "worktime/core/study_summary.h"

#include <algorithm>
#include <cmath>

#include "common/core/number_text.h"
#include "common/core/run_time_error.h"

namespace studySummary {
namespace {

constexpr int IndividualRating = 1;

// A value the summary shows must be finite: a study holding times beyond
// the single range (a hand-made file) stops the summary with an overflow.
double finite(double v)
{
    if (!std::isfinite(v)) throw RunTimeError(err::Overflow);
    return v;
}

float single(double v)
{
    return numtext::toSingle(finite(v));
}

// A single as its digits read: a normal time of 38.25 hundredths counts as
// 38.25, not as the binary 38.2499..., so totals round the way the shown
// values suggest.
double decimalValue(float v)
{
    return numtext::lenientValue(numtext::plainSingle(static_cast<float>(finite(v))));
}

// Counts from the record bound the loops over its fixed arrays.
int boundedCount(int count, int max)
{
    return std::clamp(count, 0, max);
}

StudySummary summarize(const TimeStudyRecord &rec)
{
    StudySummary s;
    const int elements = boundedCount(rec.NumElements, TimeStudyRecord::MaxElements);
    const int cycles = boundedCount(rec.NumCycles, TimeStudyRecord::MaxCycles);
    const double allowance = rec.Allowance[5];
    const bool individual = rec.RatingMethod == IndividualRating;

    // Observed times are whole hundredths: summed exactly, turned into
    // minutes once.
    qint64 effectiveHundredths = 0;
    double standardTotal = 0;
    for (int e = 1; e <= elements; ++e) {
        ElementSummary el;
        el.element = e;
        qint64 observedHundredths = 0;
        double normalMinutes = 0;
        for (int c = 1; c <= cycles; ++c) {
            const qint16 observed = rec.CellOT[e][c];
            if (observed <= 0) continue;
            if (rec.CellOutlier[e][c]) {
                s.ExcludedOT += observed;
                continue;
            }
            observedHundredths += observed;
            normalMinutes += decimalValue(rec.CellNT[e][c]) / 100.0;
            ++el.NoObs;
        }
        el.TotOT = single(observedHundredths / 100.0);
        if (individual) {
            el.TotNT = finite(normalMinutes);
        } else {
            // The overall rating (for Westinghouse the performance factor)
            // replaces the cells' own normal times.
            el.rating = rec.OverallRating;
            el.TotNT = numtext::roundTo(double(rec.OverallRating) * double(observedHundredths) / 10000.0, 3);
        }
        effectiveHundredths += observedHundredths;
        el.shownTotNT = numtext::roundTo(el.TotNT, 3);
        if (el.NoObs > 0) {
            el.averageNT = numtext::roundTo(finite(el.TotNT / el.NoObs), 3);
            const double perCycle = ((100.0 + allowance) * el.TotNT) / (100.0 * el.NoObs);
            // Standard times are cut, not rounded.
            const double cut = numtext::cutTo(finite(perCycle), 3);
            el.StdTime = single(cut);
            standardTotal += cut;
        }
        s.elements.push_back(el);
    }
    s.GTot = single(standardTotal);
    s.EffTime = single(effectiveHundredths / 100.0);

    double foreignHundredths = 0;
    const int foreign = boundedCount(rec.NumForeign, TimeStudyRecord::MaxForeign);
    for (int i = 1; i <= foreign; ++i) foreignHundredths += rec.ForeignOT[i];
    s.IneffTime = single(foreignHundredths + s.ExcludedOT);
    for (int i = 1; i <= 5; ++i) s.allowances[i - 1] = rec.Allowance[i];

    TimeCheck &check = s.check;
    check.checkTime = single(rec.ElapsedTime);
    check.effective = single(numtext::cutSingleTo(s.EffTime, 2));
    check.ineffective = single(numtext::cutSingleTo(s.IneffTime, 1) / 100.0);
    check.recorded = numtext::roundTo(
        finite(decimalValue(s.EffTime) + decimalValue(rec.ElapsedTime) + decimalValue(s.IneffTime) / 100.0),
        3);
    // The unaccounted time and the recording error work on the values as
    // shown, three decimals each.
    const double studyTime = decimalValue(rec.StudyTime);
    const double recordedShown = numtext::lenientValue(numtext::plainDouble(check.recorded));
    check.unaccounted = numtext::roundTo(finite(recordedShown - studyTime), 3);
    const double unaccountedShown = numtext::lenientValue(numtext::plainDouble(check.unaccounted));
    if (studyTime != 0)
        check.recordingError = numtext::roundTo(finite(unaccountedShown / studyTime * 100.0), 2);
    return s;
}

}  // namespace

StudySummary summarizeStudy(const TimeStudyRecord &rec)
{
    try {
        return summarize(rec);
    } catch (const RunTimeError &e) {
        StudySummary failed;
        failed.error = e.number();
        return failed;
    }
}

SummaryTexts summaryTexts(const StudySummary &summary)
{
    SummaryTexts t;
    for (const ElementSummary &el : summary.elements) {
        ElementTexts x;
        x.number = QString::number(el.element);
        x.totalOT = numtext::plainSingle(el.TotOT);
        x.rating = el.rating ? QString::number(*el.rating) : NoOverallRating;
        x.totalNT = numtext::plainDouble(el.shownTotNT);
        x.observations = QString::number(el.NoObs);
        if (el.averageNT) x.averageNT = numtext::plainDouble(*el.averageNT);
        if (el.StdTime) x.standardTime = numtext::plainSingle(*el.StdTime);
        t.elements.push_back(x);
    }
    t.totalStandardTime = numtext::plainSingle(summary.GTot);
    for (size_t i = 0; i < t.allowances.size(); ++i) t.allowances[i] = QString::number(summary.allowances[i]);
    const TimeCheck &check = summary.check;
    t.checkTime = numtext::plainSingle(check.checkTime);
    t.effective = numtext::plainSingle(check.effective);
    t.ineffective = numtext::plainSingle(check.ineffective);
    t.recorded = numtext::plainDouble(check.recorded);
    t.unaccounted = numtext::plainDouble(check.unaccounted);
    if (check.recordingError)
        t.recordingError = numtext::plainDouble(*check.recordingError) + QStringLiteral(" %");
    return t;
}

}  // namespace studySummary
