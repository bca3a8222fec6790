// The program-wide time study and its reset to the sample study.
#include "worktime/core/time_study_record.h"

#include "common/core/number_text.h"

TimeStudyRecord &timeStudy()
{
    // A function-local static: made on the first call and shared by every later one.
    static TimeStudyRecord study;
    return study;
}

QString defaultElementDesc(int element)
{
    return QStringLiteral("Element ") + QString::number(element);
}

void clearCell(TimeStudyRecord &rec, int element, int cycle)
{
    // Resets the cell in all six tables, so nothing of an earlier study's cell remains.
    rec.CellRating[element][cycle] = 0;
    rec.CellReading[element][cycle] = 0;
    rec.CellOT[element][cycle] = 0;
    rec.CellOutlier[element][cycle] = false;
    rec.CellForeign[element][cycle] = 0;
    rec.CellNT[element][cycle] = 0;
}

void clearForeign(TimeStudyRecord &rec, int slot)
{
    rec.ForeignW1[slot] = 0;
    rec.ForeignW2[slot] = 0;
    rec.ForeignOT[slot] = 0;
    rec.ForeignDesc[slot].clear();
    rec.ForeignElement[slot] = 0;
    rec.ForeignCycle[slot] = 0;
}

void resetToSampleStudy(TimeStudyRecord &rec, const QDate &today)
{
    rec.StudyNo = QStringLiteral("Study 1");
    rec.StudyDate = numtext::formatDate(today, QStringLiteral("mm-dd-yyyy"));
    rec.StartTime = rec.FinishTime = rec.StudyTime = 0;
    rec.BeforeTime = rec.AfterTime = rec.ElapsedTime = 0;
    rec.OperationName = QStringLiteral("Die Casting");
    rec.OperatorName.clear();
    rec.ObserverName.clear();
    rec.NumElements = 0;
    rec.RatingMethod = 0;
    rec.TimingMethod = 0;
    rec.WestinghouseIndex = {0, 0, 0, 0};
    rec.OverallRating = 100;
    // Slot 0 is unused; slot 5 holds 10, the sum of slots 1..4.
    rec.Allowance = {0, 5, 4, 1, 0, 10};
    // Every cell and slot is cleared, not only those in use, so a study with more elements or
    // cycles later finds zeros.
    for (int e = 1; e <= TimeStudyRecord::MaxElements; ++e) {
        rec.ElementDesc[e] = defaultElementDesc(e);
        for (int c = 1; c <= TimeStudyRecord::MaxCycles; ++c) clearCell(rec, e, c);
    }
    rec.NumCycles = 0;
    rec.Remarks = QStringLiteral("Remark");
    rec.NumForeign = 0;
    for (int i = 1; i <= TimeStudyRecord::MaxForeign; ++i) clearForeign(rec, i);
    // All three flags go down, since the sample study was not read from a file, rated or observed.
    rec.DataLoaded = false;
    rec.WestinghouseDone = false;
    rec.ObsEntered = false;
}
