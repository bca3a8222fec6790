// The rows of a flow process chart, the row commands of the symbol list and
// the paging.
#include "methods/core/flow_process_chart.h"

#include "common/core/number_text.h"
#include "common/core/run_time_error.h"

namespace flowProcess {

// Positions 0 to 4 are the symbols, 5 is CANCEL and 6 is Insert; any other position gives an empty
// string.
QString listItem(int position)
{
    static const char *const Items[ListSize] = {"Operation",  "Transportation", "Storage", "Delay",
                                                "Inspection", "CANCEL",         "Insert"};
    if (position < 0 || position >= ListSize) return QString();
    return QString::fromLatin1(Items[position]);
}

// The static inside the function holds a single unit for the whole run, shared by every chart.
int &unit()
{
    static int value = English;
    return value;
}

QString distanceHeading(int unit)
{
    return unit == Metric ? QStringLiteral("Dist. in Meter") : QStringLiteral("Dist. in Feet");
}

void Chart::clear()
{
    clearRows();
    rowCount = 0;
    curPage = 1;
    pageCount = 1;
}

void Chart::clearRows()
{
    m_rows.fill(Row{});
}

// Index 0 and numbers past 90 return one shared empty row, so callers always get a valid
// reference.
const Row &Chart::row(int r) const
{
    static const Row empty;
    if (r < 1 || r > MaxRows) return empty;
    return m_rows[r];
}

Row *Chart::rowAt(int r)
{
    if (r < 1 || r > MaxRows) return nullptr;
    return &m_rows[r];
}

void Chart::setDescription(int onPage, const QString &text)
{
    if (Row *row = rowAt(chartRow(onPage))) row->description = text;
}

// A row number out of range stores nothing but still reports success. Only a RunTimeError from the
// conversion gives false, which leaves the stored distance as it was.
bool Chart::setDistance(int onPage, const QString &text)
{
    Row *row = rowAt(chartRow(onPage));
    if (!row) return true;
    try {
        row->distance = numtext::checkedLenientValue(text);
    } catch (const RunTimeError &) {
        return false;
    }
    return true;
}

bool Chart::setTime(int onPage, const QString &text)
{
    Row *row = rowAt(chartRow(onPage));
    if (!row) return true;
    try {
        row->time = numtext::toSingle(numtext::lenientValue(text));
    } catch (const RunTimeError &) {
        return false;
    }
    return true;
}

Chart::Choice Chart::choose(int onPage, int position)
{
    const int r = chartRow(onPage);
    if (r < 1 || r > MaxRows || position < 0 || position >= ListSize) return Choice::Refused;
    // Every row from r on moves down one place, so the last row in use must
    // have a row below it.
    if (position == InsertChoice && qMax(rowCount, r) >= MaxRows) return Choice::Refused;

    // The symbol code is the list position plus one. CANCEL and Insert leave the code as it is.
    if (position < SymbolCount) m_rows[r].symbol = position + 1;
    curRow = onPage;
    curAbsRow = r;
    // Choosing on a row past the last one in use extends the count to that row: with 3 rows in
    // use, a choice on row 7 makes the count 7.
    if (rowCount < r) rowCount = r;

    switch (position) {
    case CancelChoice:
        deleteRow(r);
        return Choice::Deleted;
    case InsertChoice:
        insertRow(r);
        return Choice::Inserted;
    default:
        return Choice::Symbol;
    }
}

void Chart::deleteRow(int r)
{
    m_rows[r] = Row{};
    // The rows after r move up one place, and then the old last row is emptied.
    for (int k = r + 1; k <= rowCount; ++k) m_rows[k - 1] = m_rows[k];
    // The count of pages drops only when the rows in use did not even fill
    // the pages before the last one.
    if (rowCount < page(pageCount - 1).lastRow()) --pageCount;
    m_rows[rowCount] = Row{};
    m_rows[rowCount].description = QString();
    --rowCount;
}

void Chart::insertRow(int r)
{
    // Copying runs from the bottom up, so each row is copied before it is overwritten. The check
    // in choose keeps k + 1 at 90 or below.
    for (int k = rowCount; k >= r; --k) m_rows[k + 1] = m_rows[k];
    ++rowCount;
    pageCount = pagesFor(rowCount);
    // The chosen row has moved down to r + 1; r becomes a new empty row.
    m_rows[r] = Row{};
}

bool Chart::pageIncomplete() const
{
    for (int i = 0; i < RowsPerPage; ++i)
        if (!row(chartRow(i)).hasSymbol()) return true;
    return false;
}

Chart::Paging Chart::nextPage()
{
    if (pageIncomplete()) return Paging::Incomplete;
    // On the last page, Next adds a page unless the page limit is reached. On any earlier page it
    // only moves.
    if (curPage == pageCount) {
        if (curPage >= PageLimit) return Paging::AtLimit;
        ++curPage;
        pageCount = curPage;
        return Paging::Added;
    }
    ++curPage;
    return Paging::Moved;
}

void Chart::previousPage()
{
    // Page 1 has no page before it, so nothing changes there.
    if (curPage <= 1) return;
    --curPage;
    // Trailing pages that hold no row in use drop out of the count.
    if (rowCount <= page(curPage).lastRow()) pageCount = curPage;
}

QString Chart::pageLabel() const
{
    return QStringLiteral("Page ") + numtext::plainDouble(curPage) + QLatin1Char('/') +
           numtext::plainDouble(pageCount);
}

int Chart::pagesFor(int rowCount)
{
    return page(1).pageCount(rowCount);
}

void Chart::startAtFirstPage()
{
    pageCount = pagesFor(rowCount);
    curPage = 1;
}

}  // namespace flowProcess
