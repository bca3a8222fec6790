// The rows of a flow process chart: typed fields, the symbol list's
// choices (symbol, delete, insert) and the paging over 15-row pages.
#include <gtest/gtest.h>

#include <QList>

#include "methods/core/flow_process_chart.h"

using namespace flowProcess;

namespace {

// A chart with rows 1 to n chosen as symbols (codes 1 to 5 in turn) and the
// row number typed as each row's distance.
Chart chartOf(int n)
{
    // Row r sits on page (r-1)/RowsPerPage+1 at on-page index (r-1)%RowsPerPage; with 15 rows a
    // page, row 16 is index 0 on page 2. The chart is turned back to page 1 at the end.
    Chart chart;
    for (int r = 1; r <= n; ++r) {
        chart.curPage = (r - 1) / RowsPerPage + 1;
        chart.pageCount = qMax(chart.pageCount, chart.curPage);
        const int onPage = (r - 1) % RowsPerPage;
        chart.choose(onPage, (r - 1) % SymbolCount);
        chart.setDistance(onPage, QString::number(r));
    }
    chart.curPage = 1;
    return chart;
}

QList<double> distances(const Chart &chart, int upTo)
{
    QList<double> out;
    // row takes the row number counted from 1 over the whole chart; -1 marks a row whose distance
    // was never set.
    for (int r = 1; r <= upTo; ++r) out << chart.row(r).distance.value_or(-1);
    return out;
}

}  // namespace

TEST(FlowProcessChart, TypedFieldsAreReadLeniently)
{
    struct Case {
        const char *typed;
        double stored;
    };
    // Index 2 on page 1 is row 3. A leading number is kept and trailing text dropped, text with no
    // number and the empty field give 0, a leading blank is skipped and 1.5e1 reads as 15.
    const Case cases[] = {{"abc", 0}, {"-4", -4}, {"12abc", 12}, {"1.5e1", 15}, {"", 0}, {" .5", 0.5}};
    for (const Case &c : cases) {
        Chart chart;
        chart.setDistance(2, QString::fromLatin1(c.typed));
        EXPECT_TRUE(chart.setTime(2, QString::fromLatin1(c.typed)));
        EXPECT_EQ(chart.row(3).distance, c.stored) << c.typed;
        EXPECT_FLOAT_EQ(chart.row(3).time, static_cast<float>(c.stored)) << c.typed;
        EXPECT_FALSE(chart.row(3).hasSymbol());
        EXPECT_EQ(chart.rowCount, 0) << "typing never counts a row";
    }
}

TEST(FlowProcessChart, ATimeBeyondTheSingleRangeIsRefusedAndTheOldTimeStays)
{
    Chart chart;
    ASSERT_TRUE(chart.setTime(0, "2.5"));
    // 1e39 is beyond the float range, so setTime answers false and the earlier 2.5 stays.
    EXPECT_FALSE(chart.setTime(0, "1e39"));
    EXPECT_FLOAT_EQ(chart.row(1).time, 2.5f);
}

TEST(FlowProcessChart, ChoosingASymbolStoresItsCodeAndRaisesTheRowCount)
{
    Chart chart;
    // On-page index 9 is row 10 and code 3 is Delay. The row count rises to the highest row given
    // a symbol, curRow holds the on-page index and curAbsRow the row number.
    EXPECT_EQ(chart.choose(9, 3), Chart::Choice::Symbol);
    EXPECT_EQ(chart.row(10).symbol, Delay);
    EXPECT_EQ(chart.rowCount, 10);
    EXPECT_EQ(chart.curRow, 9);
    EXPECT_EQ(chart.curAbsRow, 10);
    chart.choose(1, 0);
    EXPECT_EQ(chart.rowCount, 10) << "a lower row leaves the count";
}

TEST(FlowProcessChart, CancelMovesTheLaterRowsUp)
{
    Chart chart = chartOf(5);
    // Deleting row 2 moves rows 3 to 5 up one: distances become 1, 3, 4, 5, row 2 holds the former
    // row 3's code 2, Storage, and row 5 is left empty.
    EXPECT_EQ(chart.choose(1, CancelChoice), Chart::Choice::Deleted);
    EXPECT_EQ(chart.rowCount, 4);
    EXPECT_EQ(distances(chart, 5), QList<double>({1, 3, 4, 5, -1}));
    EXPECT_EQ(chart.row(2).symbol, Storage);
    EXPECT_FALSE(chart.row(5).hasSymbol());
}

TEST(FlowProcessChart, CancelOnAnEmptyRowFirstRaisesTheCount)
{
    Chart chart = chartOf(3);
    // Index 9 is row 10, past the 3 counted rows; the count first rises to 10 and the deletion
    // brings it back to 9, with rows 4 to 9 empty.
    chart.choose(9, CancelChoice);
    EXPECT_EQ(chart.rowCount, 9);
    for (int r = 4; r <= 9; ++r) EXPECT_FALSE(chart.row(r).hasSymbol()) << r;
}

TEST(FlowProcessChart, CancelOnTheOnlyRowOfTheLastPageKeepsThePage)
{
    Chart chart = chartOf(16);
    chart.pageCount = 2;
    chart.curPage = 2;
    // Deleting row 16, the only row on page 2, leaves 15 rows, which fill page 1 exactly, and page
    // 2 stays.
    chart.choose(0, CancelChoice);
    EXPECT_EQ(chart.rowCount, 15);
    EXPECT_EQ(chart.pageCount, 2);
}

TEST(FlowProcessChart, CancelDropsAPageOnlyWhenTheRowsDidNotFillThePagesBefore)
{
    Chart chart = chartOf(3);
    chart.pageCount = 3;  // two empty pages added, then back to page 1
    // 3 rows do not fill page 1, so deleting one drops the page count from 3 to 2.
    chart.choose(0, CancelChoice);
    EXPECT_EQ(chart.pageCount, 2);
}

TEST(FlowProcessChart, InsertOpensAnEmptyRowAndCountsThePages)
{
    Chart chart = chartOf(15);
    // Inserting at row 3 of a full first page moves rows 3 to 15 down to rows 4 to 16, so 16 rows
    // need 2 pages.
    EXPECT_EQ(chart.choose(2, InsertChoice), Chart::Choice::Inserted);
    EXPECT_EQ(chart.rowCount, 16);
    EXPECT_EQ(chart.pageCount, 2);
    EXPECT_FALSE(chart.row(3).hasSymbol());
    EXPECT_FALSE(chart.row(3).distance.has_value());
    EXPECT_EQ(chart.row(4).distance, 3);
    EXPECT_EQ(chart.row(16).distance, 15);
}

TEST(FlowProcessChart, InsertThatWouldPushARowPastRowNinetyIsRefused)
{
    Chart chart = chartOf(90);
    chart.curPage = 6;
    chart.pageCount = 6;
    // Page 6, index 0 is row (6-1)*15+1 = 76; inserting there would move row 90 to 91, so nothing
    // moves. Below, index 14 on page 6 is row 90 itself and index 13 is row 89, whose insertion
    // brings the count to 90.
    EXPECT_EQ(chart.choose(0, InsertChoice), Chart::Choice::Refused);
    EXPECT_EQ(chart.rowCount, 90);
    EXPECT_EQ(chart.row(76).distance, 76);
    EXPECT_EQ(chart.row(90).distance, 90);

    Chart short89 = chartOf(2);
    short89.curPage = 6;
    short89.pageCount = 6;
    EXPECT_EQ(short89.choose(14, InsertChoice), Chart::Choice::Refused) << "row 90 itself";
    EXPECT_EQ(short89.rowCount, 2);
    EXPECT_EQ(short89.choose(13, InsertChoice), Chart::Choice::Inserted) << "row 89 moves to row 90";
    EXPECT_EQ(short89.rowCount, 90);
}

TEST(FlowProcessChart, NextPageNeedsEverySymbolOfThePage)
{
    Chart chart = chartOf(14);
    EXPECT_EQ(chart.nextPage(), Chart::Paging::Incomplete);
    EXPECT_EQ(chart.pageLabel(), "Page 1/1");
    chart.choose(14, 0);
    EXPECT_EQ(chart.nextPage(), Chart::Paging::Added);
    EXPECT_EQ(chart.pageLabel(), "Page 2/2");
    chart.previousPage();
    EXPECT_EQ(chart.pageLabel(), "Page 1/1") << "an unused last page drops out";
}

TEST(FlowProcessChart, NextPageStopsAddingAtThePageLimitButReachesLaterPages)
{
    Chart chart = chartOf(90);
    chart.pageCount = PageLimit;
    chart.curPage = PageLimit;
    EXPECT_EQ(chart.nextPage(), Chart::Paging::AtLimit);
    EXPECT_EQ(chart.curPage, PageLimit);

    chart.pageCount = 6;
    EXPECT_EQ(chart.nextPage(), Chart::Paging::Moved);
    EXPECT_EQ(chart.pageLabel(), "Page 6/6");
    EXPECT_EQ(chart.nextPage(), Chart::Paging::AtLimit);
}

TEST(FlowProcessChart, PagesForARowCount)
{
    const int cases[][2] = {{0, 1}, {1, 1}, {15, 1}, {16, 2}, {30, 2}, {31, 3}, {90, 6}};
    // Pages are the row count divided by 15 and rounded up, with at least one page: 0 rows give 1,
    // 16 give 2, 31 give 3 and 90 give 6.
    for (const auto &c : cases) EXPECT_EQ(Chart::pagesFor(c[0]), c[1]) << c[0];
}
