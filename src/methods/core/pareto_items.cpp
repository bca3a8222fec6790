// The Pareto items and the paging rules of their entry rows.
#include "methods/core/pareto_items.h"

#include "common/core/paged_rows.h"

namespace pareto {

namespace {

PagedRows entryPage(int page)
{
    // Every paging rule below goes through this, so each page spans RowsPerPage (10) rows.
    return PagedRows{RowsPerPage, page};
}

}  // namespace

void ParetoItems::clearItems()
{
    ParetoFreq.fill(std::nullopt);
    ParetoDesc.fill(QString());
}

double ParetoItems::frequency(int k) const
{
    // An item number outside 1 to 100 gives 0 instead of reading past the arrays; an absent
    // frequency also gives 0.
    if (!isItemNumber(k)) return 0.0;
    return ParetoFreq[k].value_or(0.0);
}

QString ParetoItems::description(int k) const
{
    return isItemNumber(k) ? ParetoDesc[k] : QString();
}

bool isItemNumber(int k)
{
    return k >= 1 && k <= MaxItems;
}

bool fitsItemTable(int count)
{
    // Only the upper bound is tested: a count of 0 or below also passes.
    return count <= MaxItems;
}

int itemNumber(int page, int row)
{
    return entryPage(page).firstRow() + row;
}

bool showsOnPage(const ParetoItems &items, int k)
{
    if (!isItemNumber(k)) return false;
    const double f = items.frequency(k);
    // For example, a stored empty row (no name, 0) stays hidden, a nameless 3 shows, and a named 0
    // shows.
    return items.ParetoDesc[k].isEmpty() ? f > 0.0 : f >= 0.0;
}

bool storePage(ParetoItems &items, int page, const std::array<PageRow, RowsPerPage> &rows)
{
    bool raised = false;
    for (int i = 0; i < RowsPerPage; ++i) {
        const PageRow &row = rows[i];
        // A negative frequency stops the storing; this row and those below keep their stored
        // values.
        if (row.frequency < 0.0) break;
        const int k = itemNumber(page, i);
        // Rows that would fall past item 100 are not stored.
        if (!isItemNumber(k)) break;
        // The count is only ever raised here, never lowered.
        if (k > items.ParetoItemCount) {
            items.ParetoItemCount = static_cast<qint16>(k);
            raised = true;
        }
        items.ParetoFreq[k] = row.frequency;
        items.ParetoDesc[k] = row.description;
    }
    return raised;
}

bool previousEnabled(int page)
{
    return page > 1;
}

bool nextEnabled(int page, int count)
{
    return entryPage(page).lastRow() < count && page < MaxPages;
}

NextPageCheck checkNextPage(int page, int count, double lastRowFrequency)
{
    // This is the same test as nextEnabled, made first, so a count ending on this page is reported
    // even when the last row's frequency is also negative.
    if (entryPage(page).lastRow() >= count || page >= MaxPages) return NextPageCheck::ChangeCount;
    if (lastRowFrequency < 0.0) return NextPageCheck::EmptyCells;
    return NextPageCheck::Go;
}

}  // namespace pareto
