#pragma once
// Rows shown a page at a time ("Next 10 Entries", chart pages): which rows a
// page holds, where a row sits on its page and how many pages there are.
// Rows and pages count from 1, as the windows number them.

struct PagedRows {
    int rowsPerPage = 10;
    int page = 1;

    int firstRow() const { return (page - 1) * rowsPerPage + 1; }
    int lastRow() const { return page * rowsPerPage; }
    bool holds(int row) const { return row >= firstRow() && row <= lastRow(); }
    // 1 .. rowsPerPage for a row of this page.
    int placeOnPage(int row) const { return row - firstRow() + 1; }
    // The page a row falls on.
    int pageOf(int row) const { return row < 1 ? 1 : (row - 1) / rowsPerPage + 1; }
    // Pages needed for that many rows; at least one, for the empty page.
    int pageCount(int rows) const { return rows < 1 ? 1 : (rows - 1) / rowsPerPage + 1; }
};
