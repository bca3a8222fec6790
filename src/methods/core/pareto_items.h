#pragma once
// The Pareto tool's items as typed: up to 100 frequencies and descriptions,
// the count and the title, and the rules of the ten-row entry pages that
// show them.

#include <QString>

#include <array>
#include <optional>

namespace pareto {

constexpr int MaxItems = 100;
constexpr int RowsPerPage = 10;
constexpr int MaxPages = MaxItems / RowsPerPage;
constexpr int MaxCharted = 20;

// Index 0 is never used; items are 1 to 100. A frequency is absent until its
// item's page is stored; wherever frequencies are compared or added, absent
// counts as 0.
struct ParetoItems {
    QString ParetoTitle;
    qint16 ParetoItemCount = 10;
    std::array<std::optional<double>, MaxItems + 1> ParetoFreq{};
    std::array<QString, MaxItems + 1> ParetoDesc{};

    // Every item absent with an empty description; title and count stay.
    void clearItems();
    // The frequency with absent as 0; 0 for a number outside 1 to 100.
    double frequency(int k) const;
    QString description(int k) const;
};

// True for the item numbers the table holds.
bool isItemNumber(int k);
// True when a count leaves every item inside the table.
bool fitsItemTable(int count);

// The item on a row (0 to 9) of a page (1 to 10).
int itemNumber(int page, int row);

// Whether an entry row shows its stored item. An item with a description
// shows when its frequency is 0 or more; one without a description only when
// its frequency is above 0, so the empty rows stored with a page stay empty
// while a frequency typed without a name is never hidden (and then lost when
// the page is stored again).
bool showsOnPage(const ParetoItems &items, int k);

// One entry row as typed: the frequency read from its box and the
// description.
struct PageRow {
    double frequency = 0;
    QString description;
};

// Stores the rows of a page into the items, from the top down to the first
// row with a negative frequency (the rows below keep their stored values).
// Empty rows are stored too, as frequency 0. Storing an item past the count
// raises the count to it; true when it did.
bool storePage(ParetoItems &items, int page, const std::array<PageRow, RowsPerPage> &rows);

bool previousEnabled(int page);
bool nextEnabled(int page, int count);

enum class NextPageCheck {
    Go,
    ChangeCount,  // the count ends on this page, or this is the last page
    EmptyCells,   // the last row holds a negative frequency
};
NextPageCheck checkNextPage(int page, int count, double lastRowFrequency);

}  // namespace pareto
