#pragma once
// The arithmetic of the observation grid, on the record alone: box numbers
// and tab positions, the normal time of a cell, the previous watch reading,
// the observed time derived from readings and the reading derived from an
// observed time. The window (frm_ts_obs_in) only moves texts between its
// boxes and these.

#include <QString>
#include <optional>

#include "worktime/core/time_study_record.h"

namespace observationGrid {

// The four boxes of a cell, in their order within the cell.
enum class BoxKind { Rating = 0, Reading = 1, ObservedTime = 2, NormalTime = 3 };

constexpr int FirstTabPosition = 30;
constexpr int LastTabPosition = 461;
constexpr int RemarksTabPosition = 2;

struct Cell {
    int element = 0;
    int cycle = 0;
    bool operator==(const Cell &) const = default;
};

// element x 100 + cycle: the index of the cell's box in each of the four arrays.
int boxNumber(Cell cell);
// element = number div 100, cycle = number mod 100.
Cell cellOfBox(int number);
// 30 + 24 (c - 1) + 4 (e - 1) + kind: cycle by cycle, element by element.
int tabPosition(Cell cell, BoxKind kind);
bool isGridTabPosition(int position);

// The study's elements N and cycles C, kept to what the grid has (0..6, 0..18).
int elementCount(const TimeStudyRecord &rec);
int cycleCount(const TimeStudyRecord &rec);
// True for a cell of the study: element 1..N, cycle 1..C.
bool isStudyCell(const TimeStudyRecord &rec, Cell cell);

// What a typed R, W or OT text stores: its leading number rounded half to
// even (no number stores 0); nothing when it does not fit 16 bits.
std::optional<qint16> typedWhole(const QString &text);
// The record field a box kind edits (R, W or OT).
qint16 &cellField(TimeStudyRecord &rec, Cell cell, BoxKind kind);

// Whole numbers as the boxes show them: plain digits, "-" when negative.
QString wholeText(qint64 value);

// The rating a cell's normal time uses: its own with individual speed
// rating, else the overall rating (the performance factor for Westinghouse).
int ratingOf(const TimeStudyRecord &rec, Cell cell);
// CellNT = CellOT x rating / 100, computed as a real number.
void computeNormalTime(TimeStudyRecord &rec, Cell cell);
// The NT box after the OT box was left: Int(NT x 10 + 0.5), the normal time
// in thousandths of a minute, rounded.
QString normalTimeRounded(float normalTime);
// The NT box when the grid loads: Int(NT x 10), cut.
QString normalTimeCut(float normalTime);

// The last watch reading above 0 before the cell in reading order, looked
// for in the same cycle and the cycle before; BeforeTime x 100 when there is
// none (unrounded: 0.125 minutes gives 12.5).
double previousReading(const TimeStudyRecord &rec, Cell cell);

// Leaving an OT box in continuous timing with an empty W box: stores the
// reading that ends the cell in CellReading and returns it, in two steps:
// previous reading + the OT box's number rounded half to even, then plus the
// time of the cell's foreign element. Throws RunTimeError(Overflow) when a
// step does not fit 16 bits; a failure of the second step leaves the first
// one's reading stored.
qint16 readingFromObservedTime(TimeStudyRecord &rec, Cell cell, double observedTimeBox);

// Leaving a W box with an empty OT box.
struct ObservedFromReading {
    enum Outcome {
        NotAfterPrevious,  // the reading is not above the previous one: nothing changed
        ForeignTooLong,    // CellOT holds the difference; the foreign element is not shorter
        Derived,           // CellOT holds the difference less the foreign element's time
    };
    Outcome outcome = NotAfterPrevious;
};
// Stores the derived observed time in CellOT. Throws RunTimeError(Overflow),
// before changing anything, when a value does not fit 16 bits.
ObservedFromReading observedTimeFromReading(TimeStudyRecord &rec, Cell cell);

// "&Cell Option": marking or unmarking a cell as an outlier, and marking it
// as a foreign element with a new entry, unless it has one already or the
// seven entries are in use.
void setOutlier(TimeStudyRecord &rec, Cell cell, bool outlier);
enum class ForeignMarking { Marked, AlreadyMarked, NoEntryLeft };
ForeignMarking markForeign(TimeStudyRecord &rec, Cell cell);

// A cell is a foreign element for its colour when CellForeign is above 0.
bool isForeign(const TimeStudyRecord &rec, Cell cell);
bool isOutlier(const TimeStudyRecord &rec, Cell cell);

}  // namespace observationGrid
