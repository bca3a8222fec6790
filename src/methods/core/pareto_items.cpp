// The Pareto items and the paging rules of their entry rows.
#include "methods/core/pareto_items.h"

namespace pareto {

void ParetoItems::clearItems()
{
    ParetoFreq.fill(std::nullopt);
    ParetoDesc.fill(QString());
}

double ParetoItems::frequency(int k) const
{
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
    return count <= MaxItems;
}

int itemNumber(int page, int row)
{
    return (page - 1) * RowsPerPage + row + 1;
}

bool showsOnPage(const ParetoItems &items, int k)
{
    if (!isItemNumber(k)) return false;
    const double f = items.frequency(k);
    return items.ParetoDesc[k].isEmpty() ? f > 0.0 : f >= 0.0;
}

bool previousEnabled(int page)
{
    return page > 1;
}

bool nextEnabled(int page, int count)
{
    return page * RowsPerPage < count && page < MaxPages;
}

NextPageCheck checkNextPage(int page, int count, double lastRowFrequency)
{
    if (page * RowsPerPage >= count || page >= MaxPages) return NextPageCheck::ChangeCount;
    if (lastRowFrequency < 0.0) return NextPageCheck::EmptyCells;
    return NextPageCheck::Go;
}

}  // namespace pareto
