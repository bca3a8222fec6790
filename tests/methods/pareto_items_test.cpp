// The entry pages of the Pareto items: which item a row holds, when the
// page buttons work, and which stored items a page shows.
#include "methods/core/pareto_items.h"

#include <gtest/gtest.h>

namespace {

using namespace pareto;

TEST(ParetoPages, RowsHoldTenItemsAPage)
{
    const std::tuple<int, int, int> cases[] = {{1, 0, 1}, {1, 9, 10}, {2, 0, 11}, {3, 4, 25}, {10, 9, 100}};
    for (const auto &[page, row, item] : cases) EXPECT_EQ(itemNumber(page, row), item) << page << "/" << row;
}

TEST(ParetoPages, PageButtonsFollowTheCountAndStopAtPageTen)
{
    EXPECT_FALSE(previousEnabled(1));
    EXPECT_TRUE(previousEnabled(2));
    const std::tuple<int, int, bool> next[] = {
        {1, 10, false}, {1, 11, true}, {2, 20, false}, {2, 25, true}, {9, 100, true}, {10, 150, false},
    };
    for (const auto &[page, count, enabled] : next) EXPECT_EQ(nextEnabled(page, count), enabled) << page;
}

TEST(ParetoPages, NextPageNeedsMoreItemsAndAFilledLastRow)
{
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
    const bool shows[] = {false, true, false, true, true, false, false};
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(showsOnPage(items, k), shows[k]) << k;
    EXPECT_FALSE(showsOnPage(items, 101));
}

TEST(ParetoItemTable, HoldsItemsOneToAHundred)
{
    ParetoItems items;
    items.ParetoFreq[100] = 3;
    items.ParetoDesc[100] = "Last";
    EXPECT_EQ(items.frequency(100), 3);
    EXPECT_EQ(items.frequency(101), 0);
    EXPECT_EQ(items.frequency(0), 0);
    EXPECT_EQ(items.frequency(7), 0);  // absent
    EXPECT_EQ(items.description(-1), "");
    EXPECT_TRUE(fitsItemTable(100));
    EXPECT_FALSE(fitsItemTable(101));
    items.ParetoTitle = "Kept";
    items.clearItems();
    EXPECT_FALSE(items.ParetoFreq[100].has_value());
    EXPECT_EQ(items.ParetoDesc[100], "");
    EXPECT_EQ(items.ParetoTitle, "Kept");
}

}  // namespace
