// Adding, removing and sorting foreign-element entries, and the arithmetic
// of the foreign-element table's rows.
#include "worktime/core/foreign_elements.h"

#include <algorithm>
#include <utility>

#include "common/core/decimal_sums.h"
#include "common/core/number_text.h"
#include "common/core/run_time_error.h"

namespace foreignElements {
namespace {

using Rec = TimeStudyRecord;

struct Cell {
    int element = 0;
    int cycle = 0;
};

Cell cellOfEntry(const Rec &rec, int entry)
{
    return {rec.ForeignElement[entry], rec.ForeignCycle[entry]};
}

// True when the entry's cell is one the arrays hold and it points to the entry.
bool cellPointsTo(const Rec &rec, Cell cell, int entry)
{
    return isCell(cell.element, cell.cycle) && rec.CellForeign[cell.element][cell.cycle] == entry;
}

void moveEntry(Rec &rec, int from, int to)
{
    rec.ForeignW1[to] = rec.ForeignW1[from];
    rec.ForeignW2[to] = rec.ForeignW2[from];
    rec.ForeignOT[to] = rec.ForeignOT[from];
    rec.ForeignDesc[to] = rec.ForeignDesc[from];
    rec.ForeignElement[to] = rec.ForeignElement[from];
    rec.ForeignCycle[to] = rec.ForeignCycle[from];
}

void swapEntries(Rec &rec, int i, int j)
{
    std::swap(rec.ForeignW1[i], rec.ForeignW1[j]);
    std::swap(rec.ForeignW2[i], rec.ForeignW2[j]);
    std::swap(rec.ForeignOT[i], rec.ForeignOT[j]);
    std::swap(rec.ForeignDesc[i], rec.ForeignDesc[j]);
    std::swap(rec.ForeignElement[i], rec.ForeignElement[j]);
    std::swap(rec.ForeignCycle[i], rec.ForeignCycle[j]);
}

bool comesBefore(const Rec &rec, int j, int i)
{
    return rec.ForeignElement[j] < rec.ForeignElement[i] ||
           (rec.ForeignElement[j] == rec.ForeignElement[i] && rec.ForeignCycle[j] < rec.ForeignCycle[i]);
}

}  // namespace

int entryCount(const Rec &rec)
{
    return std::clamp<int>(rec.NumForeign, 0, Rec::MaxForeign);
}

bool isCell(int element, int cycle)
{
    return element >= 1 && element <= Rec::MaxElements && cycle >= 1 && cycle <= Rec::MaxCycles;
}

int entryOfCell(const Rec &rec, int element, int cycle)
{
    if (!isCell(element, cycle)) return 0;
    const int entry = rec.CellForeign[element][cycle];
    return entry >= 1 && entry <= entryCount(rec) ? entry : 0;
}

qint16 foreignTimeOfCell(const Rec &rec, int element, int cycle)
{
    const int entry = entryOfCell(rec, element, cycle);
    return entry ? rec.ForeignOT[entry] : qint16(0);
}

std::optional<int> addEntry(Rec &rec, int element, int cycle)
{
    if (!isCell(element, cycle)) return std::nullopt;
    const int entry = entryCount(rec) + 1;
    if (entry > Rec::MaxForeign) return std::nullopt;
    rec.NumForeign = static_cast<qint16>(entry);
    clearForeign(rec, entry);
    rec.ForeignElement[entry] = static_cast<qint16>(element);
    rec.ForeignCycle[entry] = static_cast<qint16>(cycle);
    rec.CellForeign[element][cycle] = static_cast<qint16>(entry);
    return entry;
}

void removeEntryOfCell(Rec &rec, int element, int cycle)
{
    if (!isCell(element, cycle)) return;
    const int entry = entryOfCell(rec, element, cycle);
    if (!entry) {
        // A number that names no entry in use: nothing to move or give back.
        rec.CellForeign[element][cycle] = 0;
        return;
    }
    const int count = entryCount(rec);
    // Only continuous timing takes a foreign element's time off the cell's
    // observed time (when it derives it from the readings); that time comes
    // back. A snapback time was typed as it stands: nothing to give back.
    const int takenOff = rec.TimingMethod == 1 ? rec.ForeignOT[entry] : 0;
    const qint16 observed = numtext::toWhole16(double(rec.CellOT[element][cycle]) + takenOff);

    for (int from = entry + 1; from <= count; ++from) {
        const Cell cell = cellOfEntry(rec, from);
        const bool renumber = cellPointsTo(rec, cell, from);
        moveEntry(rec, from, from - 1);
        if (renumber) rec.CellForeign[cell.element][cell.cycle] = static_cast<qint16>(from - 1);
    }
    rec.CellOT[element][cycle] = observed;
    // The moved entries leave the last place behind; it is cleared (W1, W2,
    // time and description as the grid clears them, and the cell it named).
    clearForeign(rec, count);
    rec.CellForeign[element][cycle] = 0;
    rec.NumForeign = static_cast<qint16>(std::max(count - 1, 0));
}

void sortEntries(Rec &rec)
{
    const int count = entryCount(rec);
    for (int i = 1; i < count; ++i) {
        for (int j = i + 1; j <= count; ++j) {
            if (!comesBefore(rec, j, i)) continue;
            const Cell cellI = cellOfEntry(rec, i);
            const Cell cellJ = cellOfEntry(rec, j);
            // Decided before either cell changes, so one cell named by both
            // entries is renumbered once.
            const bool renumberI = cellPointsTo(rec, cellI, i);
            const bool renumberJ = cellPointsTo(rec, cellJ, j);
            swapEntries(rec, i, j);
            if (renumberI) rec.CellForeign[cellI.element][cellI.cycle] = static_cast<qint16>(j);
            if (renumberJ) rec.CellForeign[cellJ.element][cellJ.cycle] = static_cast<qint16>(i);
        }
    }
}

QString timeFromReadings(const QString &w1Text, const QString &w2Text)
{
    const double w1 = numtext::lenientValue(w1Text);
    const double w2 = numtext::lenientValue(w2Text);
    if (w1 >= w2) return QStringLiteral("0");
    return numtext::plainDouble(numtext::decimalDifference(w2, w1));
}

std::optional<EntryValues> entryValues(const EntryTexts &texts)
{
    const auto w1 = numtext::tryWhole16(numtext::lenientValue(texts.w1));
    const auto w2 = numtext::tryWhole16(numtext::lenientValue(texts.w2));
    const auto time = numtext::tryWhole16(numtext::lenientValue(texts.time));
    if (!w1 || !w2 || !time) return std::nullopt;
    return EntryValues{*w1, *w2, *time, texts.description};
}

bool hasNoTime(const QString &timeText)
{
    return numtext::lenientValue(timeText) == 0.0;
}

void storeEntry(Rec &rec, int entry, const EntryValues &values)
{
    if (entry < 1 || entry > Rec::MaxForeign) return;
    rec.ForeignW1[entry] = values.w1;
    rec.ForeignW2[entry] = values.w2;
    rec.ForeignOT[entry] = values.time;
    rec.ForeignDesc[entry] = values.description;
}

}  // namespace foreignElements
