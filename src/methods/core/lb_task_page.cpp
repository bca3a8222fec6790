// Paging, typed values and the page commit of the line-balancing grid.
#include "methods/core/lb_task_page.h"

#include <limits>

#include "common/core/decimal_sums.h"
#include "common/core/number_text.h"
#include "common/core/paged_rows.h"

namespace lbpage {

namespace {

PagedRows gridPage(int page)
{
    return PagedRows{lb::PageRows, page};
}

}  // namespace

int taskOfRow(int page, int row)
{
    return gridPage(page).firstRow() + row - 1;
}

bool offersPrevious(int page)
{
    return page > 1;
}

bool offersNext(int page, int taskCount)
{
    return gridPage(page).lastRow() < taskCount && page < lb::MaxPages;
}

bool countReachesNextPage(int page, int taskCount)
{
    return gridPage(page).lastRow() < taskCount;
}

bool holdsPositiveValue(const QString &text)
{
    return numtext::lenientValue(text) > 0;
}

std::optional<int> typedTaskCount(const QString &text)
{
    const auto count = numtext::tryWhole16(numtext::lenientValue(text));
    if (!count || *count > lb::MaxTasks) return std::nullopt;
    return *count;
}

std::optional<float> typedCycleTime(const QString &text)
{
    const double value = numtext::lenientValue(text);
    if (!(qAbs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
    // Kept as its file keeps it: 1234.51234 as 1234.512.
    return numtext::singleAsShown(static_cast<float>(value));
}

namespace {

// A predecessor as a whole number that can name a task slot, or below 1 for
// none; nullopt for a number that names no slot.
std::optional<qint16> predecessorOf(const QString &text)
{
    const auto value = numtext::tryWhole16(numtext::lenientValue(text));
    if (!value || *value > lb::MaxTasks) return std::nullopt;
    return *value;
}

}  // namespace

bool predecessorRowIsValid(int taskNo, const std::array<QString, lb::PredecessorSlots> &predecessors)
{
    std::array<int, lb::PredecessorSlots + 1> numbers{};
    numbers[0] = taskNo;
    for (int i = 0; i < lb::PredecessorSlots; ++i) {
        const auto value = predecessorOf(predecessors[i]);
        if (!value) return false;
        numbers[i + 1] = *value;
    }
    for (size_t a = 0; a < numbers.size(); ++a)
        for (size_t b = a + 1; b < numbers.size(); ++b)
            if (numbers[a] != 0 && numbers[a] == numbers[b]) return false;
    return true;
}

TaskRowText rowTextOf(const LBTask &task)
{
    TaskRowText row;
    if (task.TaskTime > 0) row.time = numtext::strSingle(task.TaskTime);
    for (int slot = 1; slot <= lb::PredecessorSlots; ++slot) {
        const qint16 p = task.predecessor(slot);
        if (p >= 1) row.predecessors[slot - 1] = numtext::strWhole(p);
    }
    row.description = task.TaskDesc;
    return row;
}

}  // namespace lbpage

PageCommit commitTaskPage(TaskList &tasks, int page, int taskCount, const TaskPageText &rows)
{
    // Rows to write: from the top to the first row without a time, and not
    // past the task count. Every one is checked before any is written, so a
    // refused page leaves the task list as it was.
    int rowsToWrite = 0;
    bool beyondCount = false;
    for (int r = 1; r <= lb::PageRows; ++r) {
        if (!lbpage::holdsPositiveValue(rows[r - 1].time)) break;
        const int k = lbpage::taskOfRow(page, r);
        if (k > taskCount || k < 1 || k > lb::MaxTasks) {
            beyondCount = true;
            break;
        }
        ++rowsToWrite;
    }

    std::array<LBTask, lb::PageRows> written;
    for (int r = 1; r <= rowsToWrite; ++r) {
        const TaskRowText &row = rows[r - 1];
        const auto time = lbpage::typedCycleTime(row.time);
        if (!time) return {PageCommit::TimeOutOfRange, 0};
        LBTask &task = written[r - 1];
        task.TaskTime = *time;
        for (int slot = 1; slot <= lb::PredecessorSlots; ++slot) {
            const auto value = numtext::tryWhole16(numtext::lenientValue(row.predecessors[slot - 1]));
            if (!value || *value > lb::MaxTasks) return {PageCommit::PredecessorOutOfRange, 0};
            task.setPredecessor(slot, *value);
        }
        task.TaskDesc = row.description;
    }

    for (int r = 1; r <= rowsToWrite; ++r) {
        LBTask &task = tasks[lbpage::taskOfRow(page, r)];
        const LBTask &row = written[r - 1];
        task.TaskTime = row.TaskTime;
        for (int slot = 1; slot <= lb::PredecessorSlots; ++slot)
            task.setPredecessor(slot, row.predecessor(slot));
        task.TaskDesc = row.TaskDesc;
    }
    return {beyondCount ? PageCommit::BeyondTaskCount : PageCommit::Committed, rowsToWrite};
}
