#pragma once
// The study's foreign-element entries: one per marked cell, each pointing to
// its cell (ForeignElement, ForeignCycle) while the cell points back through
// CellForeign. Adding, removing and sorting entries keep both sides in step.
//
// A study read from a file may hold any 16-bit value in CellForeign,
// ForeignElement and ForeignCycle: nothing here indexes an array with one of
// them before checking it, and a cell is only renumbered when it really
// points to the entry being moved.

#include <QString>
#include <optional>

#include "worktime/core/time_study_record.h"

namespace foreignElements {

// The number of entries in use: NumForeign kept to 0..7.
int entryCount(const TimeStudyRecord &rec);

// True for a cell the record's arrays hold: element 1..6, cycle 1..18.
bool isCell(int element, int cycle);

// The entry of the cell when its CellForeign names an entry in use
// (1..entryCount), else 0.
int entryOfCell(const TimeStudyRecord &rec, int element, int cycle);

// ForeignOT of the cell's entry, 0 when the cell has no entry in use.
qint16 foreignTimeOfCell(const TimeStudyRecord &rec, int element, int cycle);

// Marks the cell as a foreign element: a new, clear entry after the last
// one, pointing to the cell, and the cell pointing to it. Returns the new
// entry's number, or nothing (and changes nothing) when the seven entries
// are in use. The cell's observed time is not changed.
std::optional<int> addEntry(TimeStudyRecord &rec, int element, int cycle);

// Unmarks the cell: in continuous timing its entry's time goes back into
// the cell's observed time, from which deriving it took that time off; in
// snapback timing the observed time stays. The entries after it move down
// one place (their cells renumbered),
// the last entry is cleared and the count falls by one. A cell whose
// CellForeign names no entry in use only loses its mark. Throws
// RunTimeError(Overflow), before changing anything, when the observed time
// would leave the 16-bit range.
void removeEntryOfCell(TimeStudyRecord &rec, int element, int cycle);

// Sorts the entries by element, then cycle, the way the foreign-element
// table does when it loads: each pair found out of order is exchanged whole,
// and the two cells are renumbered so each keeps pointing to its own entry.
void sortEntries(TimeStudyRecord &rec);

// The time the table shows for two typed readings: "0" when W1 >= W2, else
// W2 - W1 as a plain number at the readings' decimals ("7.5" for 12.5 and
// 20, "1234.56" for 98765.43 and 99999.99).
QString timeFromReadings(const QString &w1Text, const QString &w2Text);

// The readings, time and description a row of the table holds, as OK
// stores them.
struct EntryTexts {
    QString w1, w2, time, description;
};
struct EntryValues {
    qint16 w1 = 0, w2 = 0, time = 0;
    QString description;
};
// Whole numbers rounded half to even; nothing when a number does not fit
// 16 bits.
std::optional<EntryValues> entryValues(const EntryTexts &texts);

// True when the row's time box reads 0 (empty, zero or no number): OK stops
// at such a row.
bool hasNoTime(const QString &timeText);

void storeEntry(TimeStudyRecord &rec, int entry, const EntryValues &values);

}  // namespace foreignElements
