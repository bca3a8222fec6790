#pragma once
// The rows of a flow process chart and the paging over them: 90 numbered
// rows shown 15 to a page, each with a symbol code, a distance, a time and a
// description, and the row commands of the symbol list (choose a symbol,
// delete a row, insert a row). The distance unit is program-wide: it
// outlives the chart window.

#include <QString>
#include <array>
#include <optional>

#include "common/core/paged_rows.h"

namespace flowProcess {

constexpr int MaxRows = 90;
constexpr int RowsPerPage = 15;
// "Next Page" adds pages up to this one, as its message tells the user;
// insertions and files may still fill the sixth page of the 90 rows.
constexpr int PageLimit = 5;

enum Symbol { NoSymbol = 0, Operation = 1, Transportation = 2, Storage = 3, Delay = 4, Inspection = 5 };
constexpr int SymbolCount = 5;

// Positions of the symbol list: 0 to 4 the symbols (code - 1), then these.
constexpr int CancelChoice = 5;
constexpr int InsertChoice = 6;
constexpr int ListSize = 7;
QString listItem(int position);

enum Unit { English = 0, Metric = 1 };
// FPCUnit: English at program start, kept for the whole run.
int &unit();
QString distanceHeading(int unit);

struct Row {
    int symbol = NoSymbol;  // a row has a symbol when its code is above 0
    std::optional<double> distance;
    float time = 0.0f;
    std::optional<QString> description;

    bool hasSymbol() const { return symbol > NoSymbol; }
};

class Chart {
public:
    // New: every row empty, page 1 of 1, no row in use.
    void clear();
    // ClearAllRows: the rows only; the page state stays.
    void clearRows();

    // Rows 1 to 90; any other number gives an empty row and stores nothing.
    const Row &row(int r) const;
    Row *rowAt(int r);
    // The chart row of on-page index i (0 to 14) of the current page.
    int chartRow(int onPage) const { return page(curPage).firstRow() + onPage; }

    // Editing a field of the current page stores it at once. Text that is
    // not a number counts as 0. A distance beyond the double range or a time
    // beyond the single range is refused (false) and the stored value stays.
    void setDescription(int onPage, const QString &text);
    bool setDistance(int onPage, const QString &text);
    bool setTime(int onPage, const QString &text);

    enum class Choice { Symbol, Deleted, Inserted, Refused };
    // A choice at list position k on row i of the current page. An insertion
    // that would push a row past row 90 is refused and changes nothing.
    Choice choose(int onPage, int position);

    // 1 when a row of the current page has no symbol.
    bool pageIncomplete() const;
    enum class Paging { Moved, Added, Incomplete, AtLimit };
    Paging nextPage();
    void previousPage();
    // "Page 1/1".
    QString pageLabel() const;

    // After a file was read in: page 1 of as many as the row count fills.
    void startAtFirstPage();
    static int pagesFor(int rowCount);
    // The rows of page p.
    static PagedRows page(int p) { return PagedRows{RowsPerPage, p}; }

    int rowCount = 0;  // FPCRowCount, 0 to 90
    int curPage = 1;
    int pageCount = 1;
    int curRow = 0;     // on-page index of the row whose list was used last
    int curAbsRow = 0;  // its chart row

private:
    void deleteRow(int r);
    void insertRow(int r);

    std::array<Row, MaxRows + 1> m_rows{};  // index 0 is never used
};

}  // namespace flowProcess
