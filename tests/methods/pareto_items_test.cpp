// The entry pages of the Pareto items: which item a row holds, when the
// page buttons work, and which stored items a page shows.
#include "methods/core/pareto_items.h"

#include <gtest/gtest.h>

namespace {

using namespace pareto;

// Item number is (page - 1) * 10 + row + 1: page 3, row 4 gives 20 + 4 + 1 = 25.
TEST(ParetoPages, RowsHoldTenItemsAPage)
{
    const std::tuple<int, int, int> cases[] = {{1, 0, 1}, {1, 9, 10}, {2, 0, 11}, {3, 4, 25}, {10, 9, 100}};
    for (const auto &[page, row, item] : cases) EXPECT_EQ(itemNumber(page, row), item) << page << "/" << row;
}

TEST(ParetoPages, PageButtonsFollowTheCountAndStopAtPageTen)
{
    EXPECT_FALSE(previousEnabled(1));
    EXPECT_TRUE(previousEnabled(2));
    // Next needs a count beyond the items of the pages so far (page 1 with count 11, not 10) and
    // is off on page 10 whatever the count.
    const std::tuple<int, int, bool> next[] = {
        {1, 10, false}, {1, 11, true}, {2, 20, false}, {2, 25, true}, {9, 100, true}, {10, 150, false},
    };
    for (const auto &[page, count, enabled] : next) EXPECT_EQ(nextEnabled(page, count), enabled) << page;
}

TEST(ParetoPages, NextPageNeedsMoreItemsAndAFilledLastRow)
{
    // ChangeCount when the count does not reach past this page or when this is page 10; EmptyCells
    // when the last row's frequency is negative; a 0 in that row still counts as filled.
    const std::tuple<int, int, double, NextPageCheck> cases[] = {
        {1, 10, 5, NextPageCheck::ChangeCount}, {1, 5, 5, NextPageCheck::ChangeCount},
        {1, 20, -1, NextPageCheck::EmptyCells}, {1, 20, 0, NextPageCheck::Go},
        {9, 100, 3, NextPageCheck::Go},         {10, 32767, 3, NextPageCheck::ChangeCount},
    };
    for (const auto &[page, count, last, check] : cases)
        EXPECT_EQ(checkNextPage(page, count, last), check) << page << " " << count << " " << last;
}

TEST(ParetoPages, APageShowsDescribedItemsAndTypedFrequencies)
{
    ParetoItems items;
    items.ParetoFreq[1] = 5;
    items.ParetoDesc[1] = "Defects";
    items.ParetoFreq[2] = 0;  // an empty row stored with its page
    items.ParetoFreq[3] = 4;  // a frequency typed without a name
    items.ParetoDesc[4] = "Never counted";
    items.ParetoFreq[5] = -2;
    items.ParetoDesc[5] = "Edited by hand";
    // Item 4 shows by its name alone and item 3 by its frequency alone; item 2's stored 0 without
    // a name hides it, item 5's -2 hides it despite its name, and items 0 and 101 lie outside the
    // table.
    const bool shows[] = {false, true, false, true, true, false, false};
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(showsOnPage(items, k), shows[k]) << k;
    EXPECT_FALSE(showsOnPage(items, 101));
}

// Storing a page: rows down to the first negative frequency, empty rows as
// frequency 0, and the count raised to the last item stored past it.
TEST(ParetoPages, StoringAPageTakesRowsDownToTheFirstNegativeOne)
{
    struct Case {
        const char *name;
        int page;
        int count;
        int negativeRow;  // -1: none
        int countAfter;
        bool raised;
        int lastStored;
    };
    // Rows 0 and 1 hold 2.5 and 5 named item, the rest 0 unnamed. Count 5 on page 1 rises to 10,
    // the page's last item; a -1 in row 3 stores rows 0 to 2 and raises 2 to 3; a -1 in row 0
    // stores nothing and the earlier description kept survives.
    const Case cases[] = {
        {"count 5, full page", 1, 5, -1, 10, true, 10},
        {"count 20, full page", 1, 20, -1, 20, false, 10},
        {"negative fourth row", 1, 2, 3, 3, true, 3},
        {"negative first row", 2, 5, 0, 5, false, 0},
        {"last page", 10, 100, -1, 100, false, 100},
    };
    for (const Case &c : cases) {
        ParetoItems items;
        items.ParetoItemCount = static_cast<qint16>(c.count);
        items.ParetoDesc[itemNumber(c.page, 0)] = "kept";
        std::array<PageRow, pareto::RowsPerPage> rows;
        for (int i = 0; i < pareto::RowsPerPage; ++i)
            rows[i] = {i == c.negativeRow ? -1.0 : (i < 2 ? 2.5 * (i + 1) : 0.0), i < 2 ? "item" : ""};
        EXPECT_EQ(storePage(items, c.page, rows), c.raised) << c.name;
        EXPECT_EQ(items.ParetoItemCount, c.countAfter) << c.name;
        for (int i = 0; i < pareto::RowsPerPage; ++i) {
            const int k = itemNumber(c.page, i);
            // No item is stored when the first row is the negative one, hence the lastStored > 0
            // guard.
            const bool stored = c.lastStored > 0 && k <= c.lastStored;
            EXPECT_EQ(items.ParetoFreq[k].has_value(), stored) << c.name << " item " << k;
        }
        if (c.lastStored > 0) {
            EXPECT_EQ(items.frequency(itemNumber(c.page, 1)), 5.0) << c.name;
            EXPECT_EQ(items.description(itemNumber(c.page, 0)), "item") << c.name;
        } else {
            EXPECT_EQ(items.description(itemNumber(c.page, 0)), "kept") << c.name;
        }
    }
}

TEST(ParetoItemTable, HoldsItemsOneToAHundred)
{
    ParetoItems items;
    items.ParetoFreq[100] = 3;
    items.ParetoDesc[100] = "Last";
    EXPECT_EQ(items.frequency(100), 3);
    // Items 0 and 101 fall outside the table and, like an absent item, read as frequency 0.
    EXPECT_EQ(items.frequency(101), 0);
    EXPECT_EQ(items.frequency(0), 0);
    EXPECT_EQ(items.frequency(7), 0);  // absent
    EXPECT_EQ(items.description(-1), "");
    EXPECT_TRUE(fitsItemTable(100));
    EXPECT_FALSE(fitsItemTable(101));
    items.ParetoTitle = "Kept";
    // clearItems empties frequencies and descriptions but leaves the title.
    items.clearItems();
    EXPECT_FALSE(items.ParetoFreq[100].has_value());
    EXPECT_EQ(items.ParetoDesc[100], "");
    EXPECT_EQ(items.ParetoTitle, "Kept");
}

}  // namespace
