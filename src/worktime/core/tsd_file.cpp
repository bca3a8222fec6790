// Reading and writing the study data file.
#include "worktime/core/tsd_file.h"

#include <cmath>

#include "common/core/run_time_error.h"
#include "common/core/text_file.h"
#include "worktime/core/time_study_header.h"

namespace {

using Rec = TimeStudyRecord;

// Thrown inside the reader when a range check fails; never leaves this file.
struct Refusal {};

// The largest normal time a typed observed time and rating can give:
// 32768 x 32768 / 100 hundredths of a minute. A file holding more was not
// written by this program, and the grid could not show it.
constexpr double ReachableNormalTime = 32768.0 * 32768.0 / 100.0;

// Passes the value through unless its magnitude exceeds 32768 x 32768 / 100 = 10,737,418.24; NaN
// fails the test as well, and both end as Failed with an overflow rather than Corrupted.
float normalTime(float value)
{
    if (!(std::fabs(value) <= ReachableNormalTime)) throw RunTimeError(err::Overflow);
    return value;
}

// Throws before the caller assigns, so a refused value is never stored; both bounds are inclusive.
template <class T>
T checked(T value, int low, int high)
{
    if (value < low || value > high) throw Refusal{};
    return value;
}

// Reads in exactly the order writeStudy writes; the header line was already taken by the caller.
void readStudy(TextFileReader &in, Rec &rec, const StudyFieldShown &shown)
{
    rec.StudyNo = in.readText();
    shown(StudyField::StudyNo, 0);
    rec.StudyDate = in.readText();
    shown(StudyField::StudyDate, 0);

    rec.StartTime = in.readSingle();
    shown(StudyField::StartTime, 0);
    rec.FinishTime = in.readSingle();
    shown(StudyField::FinishTime, 0);
    // The study and elapsed times are not in the file; they are derived from the times just read.
    rec.StudyTime = studyTimeOf(rec.StartTime, rec.FinishTime);

    rec.BeforeTime = in.readSingle();
    shown(StudyField::BeforeTime, 0);
    rec.AfterTime = in.readSingle();
    shown(StudyField::AfterTime, 0);
    rec.ElapsedTime = elapsedTimeOf(rec.BeforeTime, rec.AfterTime);
    // Also refuses a NaN from infinite times: the study must outlast the elapsed times.
    if (!(rec.ElapsedTime - rec.StudyTime < 0)) throw Refusal{};

    rec.OperationName = in.readText();
    shown(StudyField::OperationName, 0);
    rec.OperatorName = in.readText();
    shown(StudyField::OperatorName, 0);
    rec.ObserverName = in.readText();
    shown(StudyField::ObserverName, 0);

    // Checked before it bounds the loops below; 0 is refused, so a study saved with no elements
    // reads back as Corrupted.
    rec.NumElements = checked(in.readWhole16(), 1, Rec::MaxElements);
    shown(StudyField::NumElements, 0);
    rec.RatingMethod = checked(in.readWhole16(), 0, 2);
    shown(StudyField::RatingMethod, 0);
    rec.TimingMethod = checked(in.readWhole16(), 0, 1);
    shown(StudyField::TimingMethod, 0);

    rec.WestinghouseDone = rec.RatingMethod == 2;
    // The four positions are present only for method 2, as writeStudy writes them; otherwise they
    // are set to 0 without reading.
    for (qint16 &position : rec.WestinghouseIndex) position = rec.WestinghouseDone ? in.readWhole16() : 0;

    // The overall rating is taken without a range check.
    rec.OverallRating = in.readWhole16();
    shown(StudyField::OverallRating, 0);

    const int elements = rec.NumElements;
    for (int e = 1; e <= elements; ++e) {
        rec.ElementDesc[e] = in.readText();
        shown(StudyField::ElementDesc, e);
    }
    // Descriptions above the count are cleared so none from an earlier study remains.
    for (int e = elements + 1; e <= Rec::MaxElements; ++e) rec.ElementDesc[e].clear();

    rec.NumCycles = checked(in.readWhole16(), 1, Rec::MaxCycles);
    shown(StudyField::NumCycles, 0);

    const int cycles = rec.NumCycles;
    // The full table is visited: cells inside the counts are read element by element with cycles
    // inner, and the rest are cleared.
    for (int e = 1; e <= Rec::MaxElements; ++e) {
        for (int c = 1; c <= Rec::MaxCycles; ++c) {
            if (e > elements || c > cycles) {
                clearCell(rec, e, c);
                continue;
            }
            rec.CellRating[e][c] = in.readWhole16();
            rec.CellReading[e][c] = in.readWhole16();
            rec.CellOT[e][c] = in.readWhole16();
            rec.CellOutlier[e][c] = in.readTruth();
            rec.CellForeign[e][c] = in.readWhole16();
            rec.CellNT[e][c] = normalTime(in.readSingle());
        }
    }

    // All five allowances, the total in slot 5 included, are taken as stored, not recomputed.
    for (int i = 1; i <= 5; ++i) {
        rec.Allowance[i] = in.readWhole16();
        shown(StudyField::Allowance, i);
    }

    // Remarks are not passed to shown.
    rec.Remarks = in.readText();

    rec.NumForeign = checked(in.readWhole16(), 0, Rec::MaxForeign);
    // Slots above NumForeign are cleared rather than read.
    for (int i = 1; i <= Rec::MaxForeign; ++i) {
        if (i > rec.NumForeign) {
            clearForeign(rec, i);
            continue;
        }
        rec.ForeignW1[i] = in.readWhole16();
        rec.ForeignW2[i] = in.readWhole16();
        rec.ForeignOT[i] = in.readWhole16();
        rec.ForeignDesc[i] = in.readText();
        rec.ForeignElement[i] = in.readWhole16();
        rec.ForeignCycle[i] = in.readWhole16();
    }
}

// Writes only what readStudy reads back, in the same order; StudyTime and ElapsedTime are left
// out.
void writeStudy(TextFileWriter &out, const Rec &rec)
{
    // The loops below index fixed tables with the record's counts.
    if (rec.NumElements < 0 || rec.NumElements > Rec::MaxElements || rec.NumCycles < 0 ||
        rec.NumCycles > Rec::MaxCycles || rec.NumForeign < 0 || rec.NumForeign > Rec::MaxForeign)
        throw RunTimeError(err::SubscriptOutOfRange);

    const auto quotedLine = [&out](const QString &text) { out.quoted(text).endLine(); };
    const auto wholeLine = [&out](qint16 value) { out.whole(value).endLine(); };
    const auto singleLine = [&out](float value) { out.single(value).endLine(); };

    // OpenStudyFile tests this line before anything else.
    quotedLine(StudyFileHeader);
    quotedLine(rec.StudyNo);
    quotedLine(rec.StudyDate);
    singleLine(rec.StartTime);
    singleLine(rec.FinishTime);
    singleLine(rec.BeforeTime);
    singleLine(rec.AfterTime);
    quotedLine(rec.OperationName);
    quotedLine(rec.OperatorName);
    quotedLine(rec.ObserverName);
    wholeLine(rec.NumElements);
    wholeLine(rec.RatingMethod);
    wholeLine(rec.TimingMethod);
    if (rec.RatingMethod == 2)
        for (qint16 position : rec.WestinghouseIndex) wholeLine(position);
    wholeLine(rec.OverallRating);
    for (int e = 1; e <= rec.NumElements; ++e) quotedLine(rec.ElementDesc[e]);
    wholeLine(rec.NumCycles);
    // Only cells inside the counts are written, element-major as the reader expects.
    for (int e = 1; e <= rec.NumElements; ++e) {
        for (int c = 1; c <= rec.NumCycles; ++c) {
            wholeLine(rec.CellRating[e][c]);
            wholeLine(rec.CellReading[e][c]);
            wholeLine(rec.CellOT[e][c]);
            out.truth(rec.CellOutlier[e][c]).endLine();
            wholeLine(rec.CellForeign[e][c]);
            singleLine(rec.CellNT[e][c]);
        }
    }
    for (int i = 1; i <= 5; ++i) wholeLine(rec.Allowance[i]);
    quotedLine(rec.Remarks);
    wholeLine(rec.NumForeign);
    for (int i = 1; i <= rec.NumForeign; ++i) {
        wholeLine(rec.ForeignW1[i]);
        wholeLine(rec.ForeignW2[i]);
        wholeLine(rec.ForeignOT[i]);
        quotedLine(rec.ForeignDesc[i]);
        wholeLine(rec.ForeignElement[i]);
        wholeLine(rec.ForeignCycle[i]);
    }
}

}  // namespace

// rec changes field by field: on Corrupted or Failed the fields read so far stay in it, and
// DataLoaded is set only on Read. Exceptions other than Refusal and RunTimeError are not caught.
StudyFileResult OpenStudyFile(const QString &path, TimeStudyRecord &rec, const StudyFieldShown &shown)
{
    try {
        TextFileReader in(path);
        in.open();
        // Only the prefix counts, so any line starting with "Garnost" passes; rec is untouched
        // when it does not.
        if (!in.readText().startsWith(QLatin1String("Garnost"))) return {StudyFileResult::NotAStudyFile};
        readStudy(in, rec, shown);
        rec.DataLoaded = true;
        return {StudyFileResult::Read};
    } catch (const Refusal &) {
        return {StudyFileResult::Corrupted};
    } catch (const RunTimeError &e) {
        return {StudyFileResult::Failed, e.number()};
    }
}

// The count check in writeStudy throws before any line is written; open, write and commit failures
// all return their error number.
int SaveStudyFile(const TimeStudyRecord &rec, const QString &path)
{
    try {
        TextFileWriter out(path);
        out.open();
        writeStudy(out, rec);
        // commit runs only after every line was written.
        out.commit();
        return 0;
    } catch (const RunTimeError &e) {
        return e.number();
    }
}
