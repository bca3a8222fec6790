// The Pareto chart: the sort, which items are charted, their shares and
// where every bar, line segment, number and table row stands.
#include "methods/core/pareto_chart.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/core/number_text.h"

namespace {

using namespace pareto;

struct Item {
    std::optional<double> frequency;
    QString description;
};

// Items fill slots from 1 in order. The count defaults to the list's size but can be set apart
// from it, to test what lies past the count.
ParetoItems itemsOf(const QList<Item> &list, int count = -1)
{
    ParetoItems items;
    items.ParetoItemCount = static_cast<qint16>(count < 0 ? list.size() : count);
    for (int k = 1; k <= list.size(); ++k) {
        items.ParetoFreq[k] = list[k - 1].frequency;
        items.ParetoDesc[k] = list[k - 1].description;
    }
    return items;
}

QStringList descriptions(const ParetoItems &items, int n)
{
    QStringList out;
    for (int k = 1; k <= n; ++k) out << items.ParetoDesc[k];
    return out;
}

// This reads through items.frequency(k), which in the mixed case gives 0 where the frequency is
// absent.
QList<double> frequencies(const ParetoItems &items, int n)
{
    QList<double> out;
    for (int k = 1; k <= n; ++k) out << items.frequency(k);
    return out;
}

TEST(ParetoSort, HighestFirstWithEqualFrequenciesNeverExchanged)
{
    struct Case {
        QList<Item> items;
        QStringList sorted;
    };
    // In the second case b and c, both 4, keep their order. In the third, c ends ahead of a though
    // both are 2.5, and the absent d sorts with the zeros, before f.
    const Case cases[] = {
        {{{2.5, "a"}, {2.5, "b"}, {2.5, "c"}}, {"a", "b", "c"}},
        {{{1, "a"}, {4, "b"}, {4, "c"}, {2, "d"}}, {"b", "c", "d", "a"}},
        // An exchange with a higher item further down can carry an item past
        // an equal one: "a" goes behind "c" here.
        {{{2.5, "a"}, {7, "b"}, {2.5, "c"}, {std::nullopt, "d"}, {7, "e"}, {0, "f"}},
         {"b", "e", "c", "a", "d", "f"}},
    };
    for (const Case &c : cases) {
        ParetoItems items = itemsOf(c.items);
        sortByFrequency(items, c.items.size());
        EXPECT_EQ(descriptions(items, c.items.size()), c.sorted);
    }
    ParetoItems items = itemsOf(cases[2].items);
    sortByFrequency(items, 6);
    EXPECT_EQ(frequencies(items, 6), QList<double>({7, 7, 2.5, 2.5, 0, 0}));
    // An absent frequency moves as it is.
    EXPECT_FALSE(items.ParetoFreq[5].has_value());
}

TEST(ParetoSort, SortsOnlyTheCountedItemsAndStaysInTheTable)
{
    ParetoItems items = itemsOf({{1, "a"}, {2, "b"}, {9, "c"}});
    // Only items 1 and 2 are sorted; c at 9 stays third until a count covers it.
    sortByFrequency(items, 2);
    EXPECT_EQ(descriptions(items, 3), QStringList({"b", "a", "c"}));
    sortByFrequency(items, 32767);  // bounded to item 100
    EXPECT_EQ(descriptions(items, 3), QStringList({"c", "b", "a"}));
    // A negative count sorts nothing.
    sortByFrequency(items, -5);
    EXPECT_EQ(descriptions(items, 3), QStringList({"c", "b", "a"}));
}

TEST(ParetoChartDrawing, ThreeEqualItemsCloseAtAHundredPercent)
{
    ParetoItems items = itemsOf({{1, "A"}, {1, "B"}, {1, "C"}});
    // A total of 3 over three bars: the chart's 4300 twips give bars 1433 wide. Cumulative shares
    // are kept in hundredths of a percent, 3333 and 6666, and the last is 10000, so C's own share
    // is 10000 - 6666, shown as 33.34.
    const ParetoChart chart = drawParetoChart(items);
    ASSERT_EQ(chart.refusal, ChartRefusal::None);
    EXPECT_EQ(chart.ParetoShown, 3);
    EXPECT_EQ(chart.ParetoTotal, 3);
    EXPECT_EQ(chart.ParetoBarWidth, 1433);
    EXPECT_EQ(chart.ParetoCum[0], 0);
    EXPECT_EQ(chart.ParetoCum[1], 3333);
    EXPECT_EQ(chart.ParetoCum[2], 6666);
    EXPECT_EQ(chart.ParetoCum[3], 10000);
    EXPECT_EQ(chart.itemHeading, "TOP  3 Items ");

    struct Expected {
        QString item, cum, ind;
        Rect cumBar, indBar;
        Segment segment;
    };
    // Rects read left, top, width, height, with the base at 3480. Heights come to 30 twips per
    // whole percent: 33.33 gives 990 and top 2490, 66.66 gives 1980, and 100 gives 3000. Each red
    // segment runs from its bar's left at the previous top to its right at its own top.
    const Expected expected[] = {
        {" 1. A",
         " 33.33",
         " 33.33",
         {1320, 2490, 1433, 990},
         {1320, 2490, 1433, 990},
         {1320, 3480, 2753, 2490}},
        {" 2. B",
         " 66.66",
         " 33.33",
         {2753, 1500, 1433, 1980},
         {2753, 2490, 1433, 990},
         {2753, 2490, 4186, 1500}},
        {" 3. C",
         " 100",
         " 33.34",
         {4186, 480, 1433, 3000},
         {4186, 2490, 1433, 990},
         {4186, 1500, 5619, 480}},
    };
    ASSERT_EQ(chart.items.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ChartedItem &item = chart.items[i];
        EXPECT_EQ(item.tableItem, expected[i].item);
        EXPECT_EQ(item.tableCum, expected[i].cum);
        EXPECT_EQ(item.tableInd, expected[i].ind);
        EXPECT_EQ(item.cumulativeBar, expected[i].cumBar);
        EXPECT_EQ(item.individualBar, expected[i].indBar);
        EXPECT_EQ(item.segment, expected[i].segment);
        EXPECT_EQ(item.number, numtext::strWhole(i + 1));
        // Each item's number sits below the base at 3520, stepped by the bar width.
        EXPECT_EQ(item.numberLabel, (Rect{1320 + i * 1433, 3520, 250, 255}));
    }
}

TEST(ParetoChartDrawing, OneItemFillsTheChart)
{
    ParetoItems items = itemsOf({{4, "Only"}});
    const ParetoChart chart = drawParetoChart(items);
    ASSERT_EQ(chart.items.size(), 1);
    // One item takes the whole 4300-twip width and the full 3000 height, and a whole 100 prints
    // without decimals.
    EXPECT_EQ(chart.ParetoBarWidth, 4300);
    EXPECT_EQ(chart.items[0].cumulativeBar, (Rect{1320, 480, 4300, 3000}));
    EXPECT_EQ(chart.items[0].individualBar, (Rect{1320, 480, 4300, 3000}));
    EXPECT_EQ(chart.items[0].tableCum, " 100");
    EXPECT_EQ(chart.items[0].tableInd, " 100");
    // The segment ends at 1320 + 4300 = 5620, while the three-item chart's last segment ends at
    // 5619 from its rounded widths.
    EXPECT_EQ(chart.items[0].segment, (Segment{1320, 3480, 5620, 480}));
    EXPECT_EQ(chart.itemHeading, "TOP  1 Items ");
}

TEST(ParetoChartDrawing, ChartsTheTwentyHighestAsSharesOfTheirOwnTotal)
{
    QList<Item> list;
    for (int f = 1; f <= 25; ++f) list << Item{double(f), QStringLiteral("Item %1").arg(f)};
    ParetoItems items = itemsOf(list);
    const ParetoChart chart = drawParetoChart(items);
    ASSERT_EQ(chart.refusal, ChartRefusal::None);
    // Of 25 items only the 20 highest are charted, so shares are of 310 rather than all 325, and
    // bars are 4300 / 20 = 215 twips wide.
    EXPECT_EQ(chart.ParetoShown, 20);
    EXPECT_EQ(chart.ParetoTotal, 310);  // 6 + 7 + ... + 25
    EXPECT_EQ(chart.ParetoBarWidth, 215);
    // The count fills two places, so one digit leaves two blanks, as in "TOP  3" against "TOP 20".
    EXPECT_EQ(chart.itemHeading, "TOP 20 Items ");
    ASSERT_EQ(chart.items.size(), 20);
    EXPECT_EQ(chart.items[0].tableItem, " 1. Item 25");
    EXPECT_EQ(chart.items[0].tableInd, " 8.06");  // Int(25 / 310 * 10000 + 0.5) = 806
    EXPECT_EQ(chart.items[19].tableItem, " 20. Item 6");
    EXPECT_EQ(chart.items[19].tableCum, " 100");
    // The sort stays in the items.
    EXPECT_EQ(items.ParetoDesc[1], "Item 25");
    EXPECT_EQ(items.ParetoDesc[25], "Item 1");
    // From item 10 on the number stands 50 twips left of its bar.
    for (int i : {0, 8}) EXPECT_EQ(chart.items[i].numberLabel.left, 1320 + i * 215) << i;
    for (int i : {9, 19}) EXPECT_EQ(chart.items[i].numberLabel.left, 1320 + i * 215 - 50) << i;
    // The red line runs through the top right corner of every cumulative bar.
    for (int i = 1; i < 20; ++i) {
        EXPECT_EQ(chart.items[i].segment.x1, chart.items[i - 1].segment.x2);
        EXPECT_EQ(chart.items[i].segment.y1, chart.items[i - 1].cumulativeBar.top);
    }
}

TEST(ParetoChartDrawing, AnUndescribedFrequencyTakesAPlaceWithAnEmptyName)
{
    // Only two described items, so two places: the first two of the sorted list.
    ParetoItems items = itemsOf({{3, "a"}, {5, ""}, {1, "b"}});
    const ParetoChart chart = drawParetoChart(items);
    ASSERT_EQ(chart.refusal, ChartRefusal::None);
    EXPECT_EQ(chart.ParetoShown, 2);
    EXPECT_EQ(chart.ParetoTotal, 8);
    ASSERT_EQ(chart.items.size(), 2);
    // The undescribed 5 ranks first with an empty name and b at 1 is left out, so the total is 5 +
    // 3 = 8 and the shares are 62.5 and 37.5.
    EXPECT_EQ(chart.items[0].tableItem, " 1. ");
    EXPECT_EQ(chart.items[0].tableInd, " 62.5");
    EXPECT_EQ(chart.items[1].tableItem, " 2. a");
    EXPECT_EQ(chart.items[1].tableInd, " 37.5");
}

TEST(ParetoChartDrawing, TheTotalIsRoundedAfterEveryAddition)
{
    ParetoItems items = itemsOf({{1.5, "a"}, {1.5, "b"}});
    const ParetoChart chart = drawParetoChart(items);
    EXPECT_EQ(chart.ParetoTotal, 4);  // 1.5 gives 2, then 3.5 gives 4
    // The cumulative share uses the rounded total: 1.5 of 4 is 3750, and the second item's own
    // share is 62.5, while the stored frequencies stay 1.5.
    EXPECT_EQ(chart.ParetoCum[1], 3750);
    EXPECT_EQ(chart.items[1].tableInd, " 62.5");
    EXPECT_EQ(items.ParetoFreq[1], 1.5);
}

TEST(ParetoChartDrawing, ATotalAboveTheSixteenBitRangeStillCharts)
{
    ParetoItems items = itemsOf({{30000, "a"}, {30000, "b"}});
    const ParetoChart chart = drawParetoChart(items);
    ASSERT_EQ(chart.refusal, ChartRefusal::None);
    // The total of 60000 passes 32767 and still charts, each item at 50 %.
    EXPECT_EQ(chart.ParetoTotal, 60000);
    EXPECT_EQ(chart.items[0].tableCum, " 50");
}

TEST(ParetoChartDrawing, RefusesWithoutAPositiveTotal)
{
    // None of these has a positive total: all zeros, only undescribed items, 0.4 which rounds to
    // 0, and no items at all with a count of 10.
    const QList<QList<Item>> cases = {
        {{0, "a"}, {0, "b"}},
        {{5, ""}, {3, ""}},
        {{0.4, "a"}},
        {},
    };
    for (const QList<Item> &list : cases) {
        ParetoItems items = itemsOf(list, 10);
        const ParetoChart chart = drawParetoChart(items);
        EXPECT_EQ(chart.refusal, ChartRefusal::NoTotal) << list.size();
        EXPECT_TRUE(chart.items.isEmpty());
    }
}

TEST(ParetoChartDrawing, RefusesATotalBeyondAWholeNumberAndLeavesTheItems)
{
    // Even the smallest case, 2e9 + 2e9 + 1, is refused. The refusal comes before the sort, so a,
    // b and c keep their order though b and c are larger.
    for (double big : {2.0e9, 1.0e300, std::numeric_limits<double>::max()}) {
        ParetoItems items = itemsOf({{1, "a"}, {big, "b"}, {big, "c"}});
        const ParetoChart chart = drawParetoChart(items);
        EXPECT_EQ(chart.refusal, ChartRefusal::TotalTooLarge) << big;
        EXPECT_EQ(descriptions(items, 3), QStringList({"a", "b", "c"}));
    }
}

TEST(ParetoChartDrawing, ItemsPastTheCountAreLeftOut)
{
    // A count of 2 leaves c's 50 out of both the chart and the total, 1 + 2 = 3, and c stays in
    // slot 3.
    ParetoItems items = itemsOf({{1, "a"}, {2, "b"}, {50, "c"}}, 2);
    const ParetoChart chart = drawParetoChart(items);
    EXPECT_EQ(chart.ParetoShown, 2);
    EXPECT_EQ(chart.ParetoTotal, 3);
    EXPECT_EQ(items.ParetoDesc[3], "c");
}

}  // namespace
