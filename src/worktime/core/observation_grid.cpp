// Box numbers, normal times, previous readings and derived times of the
// observation grid.
#include "worktime/core/observation_grid.h"

#include <algorithm>

#include "common/core/number_text.h"
#include "common/core/run_time_error.h"
#include "worktime/core/foreign_elements.h"

namespace observationGrid {

using Rec = TimeStudyRecord;

int boxNumber(Cell cell)
{
    // With at most 18 cycles the cycle stays below 100, so cellOfBox undoes this: element 3, cycle
    // 12 gives 312.
    return cell.element * 100 + cell.cycle;
}

Cell cellOfBox(int number)
{
    // 312 gives element 3, cycle 12.
    return {number / 100, number % 100};
}

int tabPosition(Cell cell, BoxKind kind)
{
    // Element 2, cycle 3, Reading gives 30 + 48 + 4 + 1 = 83. The last box, element 6, cycle 18,
    // NormalTime, gives 30 + 408 + 20 + 3 = 461, which is LastTabPosition.
    return FirstTabPosition + 24 * (cell.cycle - 1) + 4 * (cell.element - 1) + static_cast<int>(kind);
}

bool isGridTabPosition(int position)
{
    return position >= FirstTabPosition && position <= LastTabPosition;
}

int elementCount(const Rec &rec)
{
    return std::clamp<int>(rec.NumElements, 0, Rec::MaxElements);
}

int cycleCount(const Rec &rec)
{
    return std::clamp<int>(rec.NumCycles, 0, Rec::MaxCycles);
}

bool isStudyCell(const Rec &rec, Cell cell)
{
    return cell.element >= 1 && cell.element <= elementCount(rec) && cell.cycle >= 1 &&
           cell.cycle <= cycleCount(rec);
}

std::optional<qint16> typedWhole(const QString &text)
{
    return numtext::tryWhole16(numtext::lenientValue(text));
}

qint16 &cellField(Rec &rec, Cell cell, BoxKind kind)
{
    // ObservedTime and NormalTime both fall through to CellOT. The NT box has no stored field of
    // its own, since CellNT is computed.
    switch (kind) {
    case BoxKind::Rating:
        return rec.CellRating[cell.element][cell.cycle];
    case BoxKind::Reading:
        return rec.CellReading[cell.element][cell.cycle];
    case BoxKind::ObservedTime:
    case BoxKind::NormalTime:
        break;
    }
    return rec.CellOT[cell.element][cell.cycle];
}

QString wholeText(qint64 value)
{
    return QString::number(value);
}

int ratingOf(const Rec &rec, Cell cell)
{
    // RatingMethod 1 takes each cell's own rating. Any other value uses the one overall rating for
    // every cell.
    return rec.RatingMethod == 1 ? rec.CellRating[cell.element][cell.cycle] : rec.OverallRating;
}

void computeNormalTime(Rec &rec, Cell cell)
{
    // An observed time of 50 with rating 110 gives 55.0.
    const double normal = double(rec.CellOT[cell.element][cell.cycle]) * ratingOf(rec, cell) / 100.0;
    // At most 32768 x 32768 / 100: always within the single range.
    rec.CellNT[cell.element][cell.cycle] = numtext::toSingle(normal);
}

QString normalTimeRounded(float normalTime)
{
    // A normal time of 5.56 gives 55.6, shown as 56. normalTimeCut shows the same value as 55.
    return wholeText(numtext::truncWhole64(numtext::roundSingleTo(normalTime * 10.0f, 0)));
}

QString normalTimeCut(float normalTime)
{
    return wholeText(numtext::truncWhole64(numtext::wholePartSingle(normalTime * 10.0f)));
}

double previousReading(const Rec &rec, Cell cell)
{
    // The start value is a single, as the time before the study is.
    const float start = rec.BeforeTime * 100.0f;
    const int elements = elementCount(rec);
    // Scans the cycle's elements downward from fromElement, capped at the array size. Readings of
    // 0 or less are skipped, and a cycle outside 1..18 yields nothing.
    const auto lastReadingOf = [&rec](int cycle, int fromElement) -> std::optional<double> {
        if (cycle < 1 || cycle > Rec::MaxCycles) return std::nullopt;
        for (int e = std::min(fromElement, int(Rec::MaxElements)); e >= 1; --e)
            if (rec.CellReading[e][cycle] > 0) return rec.CellReading[e][cycle];
        return std::nullopt;
    };
    // The same cycle's earlier elements are searched first, then the whole previous cycle from the
    // study's last element. The search never goes back two cycles: for cell (1, 3) with no reading
    // above 0 in cycle 2, the start value is used even if cycle 1 has readings.
    if (cell.element > 1) {
        if (const auto found = lastReadingOf(cell.cycle, cell.element - 1)) return *found;
    }
    if (cell.cycle > 1) {
        if (const auto found = lastReadingOf(cell.cycle - 1, elements)) return *found;
    }
    return start;
}

qint16 readingFromObservedTime(Rec &rec, Cell cell, double observedTimeBox)
{
    qint16 &reading = rec.CellReading[cell.element][cell.cycle];
    // The reference is written after each step. For example, a previous reading of 120 and an OT
    // box of 35 store 155, then a foreign time of 10 makes 165.
    reading = numtext::toWhole16(previousReading(rec, cell) + observedTimeBox);
    reading = numtext::toWhole16(double(reading) +
                                 foreignElements::foreignTimeOfCell(rec, cell.element, cell.cycle));
    return reading;
}

ObservedFromReading observedTimeFromReading(Rec &rec, Cell cell)
{
    const double difference = rec.CellReading[cell.element][cell.cycle] - previousReading(rec, cell);
    // This check comes before any write, so a reading at or below the previous one leaves CellOT
    // as it was.
    if (difference <= 0) return {ObservedFromReading::NotAfterPrevious};
    qint16 &observed = rec.CellOT[cell.element][cell.cycle];
    const qint16 whole = numtext::toWhole16(difference);
    if (foreignElements::entryOfCell(rec, cell.element, cell.cycle) == 0) {
        observed = whole;
        return {ObservedFromReading::Derived};
    }
    const int foreignTime = foreignElements::foreignTimeOfCell(rec, cell.element, cell.cycle);
    // For example, a difference of 30 with a 30-long foreign element leaves 0, below 1. CellOT
    // then gets 30, with the foreign time not taken off.
    if (whole - foreignTime < 1) {
        observed = whole;
        return {ObservedFromReading::ForeignTooLong};
    }
    // This step traps nothing: a time that leaves 16 bits changes nothing.
    observed = numtext::toWhole16(double(whole) - foreignTime);
    return {ObservedFromReading::Derived};
}

void setOutlier(Rec &rec, Cell cell, bool outlier)
{
    // The check is against the arrays' bounds, not the study's N and C, so a cell beyond the study
    // but inside the arrays can still be flagged.
    if (!foreignElements::isCell(cell.element, cell.cycle)) return;
    rec.CellOutlier[cell.element][cell.cycle] = outlier;
}

ForeignMarking markForeign(Rec &rec, Cell cell)
{
    // A cell outside the arrays is reported the same way as a full entry table.
    if (!foreignElements::isCell(cell.element, cell.cycle)) return ForeignMarking::NoEntryLeft;
    // A cell has one entry at most.
    if (rec.CellForeign[cell.element][cell.cycle] != 0) return ForeignMarking::AlreadyMarked;
    // With the cell already checked, addEntry fails only when all seven entries are in use.
    return foreignElements::addEntry(rec, cell.element, cell.cycle) ? ForeignMarking::Marked
                                                                     : ForeignMarking::NoEntryLeft;
}

bool isForeign(const Rec &rec, Cell cell)
{
    // Expects a cell inside the arrays; unlike entryOfCell, any positive number counts, even one
    // naming no entry in use.
    return rec.CellForeign[cell.element][cell.cycle] > 0;
}

bool isOutlier(const Rec &rec, Cell cell)
{
    return rec.CellOutlier[cell.element][cell.cycle];
}

}  // namespace observationGrid
