#pragma once
// The task grid of the line-balancing input window as data: which task a
// row shows on a page, when the paging buttons are offered, how typed
// counts, times and predecessors are taken, and the commit of a page's rows
// into the task list. The window only moves texts in and out.

#include <QString>

#include <array>
#include <optional>

#include "methods/core/line_balancing_records.h"

// One grid row as typed.
struct TaskRowText {
    QString time;
    std::array<QString, lb::PredecessorSlots> predecessors;
    QString description;
};
using TaskPageText = std::array<TaskRowText, lb::PageRows>;

namespace lbpage {

// The task shown in row 1 to 10 of a page.
int taskOfRow(int page, int row);
bool offersPrevious(int page);
bool offersNext(int page, int taskCount);
// "Next 10 Entries" needs a count beyond the page on show.
bool countReachesNextPage(int page, int taskCount);

// A box's value as the grid takes it: a time counts when it is above 0.
bool holdsPositiveValue(const QString &text);

// The typed task count: nullopt when it does not fit a whole number or goes
// beyond the 100 task slots; 0 and below come back as they are.
std::optional<int> typedTaskCount(const QString &text);
// The typed cycle or task time in single precision, as its file keeps it
// (1234.51234 as 1234.512); nullopt beyond its range.
std::optional<float> typedCycleTime(const QString &text);

// A row's predecessors are wrong when two of its task number and five
// predecessors are equal and not 0, or one of them names no task slot.
bool predecessorRowIsValid(int taskNo, const std::array<QString, lb::PredecessorSlots> &predecessors);

// The texts a row shows for a task: empty for a time of 0 or less and for a
// predecessor below 1.
TaskRowText rowTextOf(const LBTask &task);

}  // namespace lbpage

struct PageCommit {
    enum Outcome {
        Committed,             // every row down to the first without a time
        BeyondTaskCount,       // stopped at a row past the count; rows above it are written
        TimeOutOfRange,        // nothing written: a time beyond the single range
        PredecessorOutOfRange  // nothing written: a predecessor beyond the task slots
    };
    Outcome outcome = Committed;
    int rowsWritten = 0;
};

// Writes the rows of a page from the top down to the first row without a
// positive time into their task slots. Rows below keep what they held.
PageCommit commitTaskPage(TaskList &tasks, int page, int taskCount, const TaskPageText &rows);
