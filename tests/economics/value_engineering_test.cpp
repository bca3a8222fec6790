// The value-engineering analysis: weighted-rating texts, totals, the best
// alternative, ties, and the sheets it refuses.
#include <gtest/gtest.h>

#include <map>

#include "economics/core/value_engineering.h"

namespace {

using valueEngineering::Analysis;
using valueEngineering::Sheet;

// Ratings of one factor row, A to E; -1 for a list without a selection.
using Ratings = std::array<int, 5>;
constexpr int No = valueEngineering::NoSelection;

// A sheet as the window holds it: weights 1 to 10 per row (0 for none),
// ratings 0 to 4, and the weighted-rating cells the window shows for them.
Sheet sheetOf(const std::map<int, int> &weights, const std::map<int, Ratings> &ratings)
{
    Sheet sheet;
    sheet.names = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"};
    for (const auto &[row, weight] : weights) sheet.weightPositions[row] = weight - 1;
    for (const auto &[row, rated] : ratings) {
        for (int k = 0; k < 5; ++k) {
            sheet.ratingPositions[k][row] = rated[k];
            if (rated[k] >= 0 && sheet.weightPositions[row] >= 0)
                sheet.weightedRatingCells[k][row] =
                    valueEngineering::weightedRatingText(rated[k], sheet.weightPositions[row]);
        }
    }
    return sheet;
}

TEST(ValueEngineeringAnalysis, CellTextsReserveThePlaceOfTheSign)
{
    EXPECT_EQ(valueEngineering::weightedRatingText(3, 3), " 12");
    EXPECT_EQ(valueEngineering::weightedRatingText(0, 9), " 0");
    EXPECT_EQ(valueEngineering::weightedRatingText(4, 9), " 40");
    EXPECT_EQ(valueEngineering::weightText(9), " 10");
    EXPECT_EQ(valueEngineering::ratingText(4), " 4");
}

TEST(ValueEngineeringAnalysis, TotalsAndTheBestAlternative)
{
    const QString tie = QStringLiteral(
        " alternatives having the same highest score.\r\n"
        "Please select more factors to be considered and try again.");
    struct Case {
        const char *name;
        std::map<int, Ratings> ratings;  // weights 5 and 10 in rows 0 and 1
        QString panel;
        std::array<double, 5> totals;
        std::array<bool, 5> active;
    };
    const Case cases[] = {
        {"three rated",
         {{0, {4, 2, 3, No, No}}, {1, {1, 4, 3, No, No}}},
         "Total Scores:     A= 30    B= 50    C= 45\r\nAlternative B, Beta, has the highest score.",
         {30, 50, 45, 0, 0},
         {true, true, true, false, false}},
        {"two rated",
         {{0, {4, 2, No, No, No}}, {1, {1, 4, No, No, No}}},
         "Total Scores:     A= 30    B= 50\r\nAlternative B, Beta, has a higher score.",
         {30, 50, 0, 0, 0},
         {true, true, false, false, false}},
        {"only A rated",
         {{0, {4, No, No, No, No}}, {1, {1, No, No, No, No}}},
         "Total Scores:     A= 30\r\n",
         {30, 0, 0, 0, 0},
         {true, false, false, false, false}},
        {"two equal highest",
         {{0, {2, 4, 1, No, No}}, {1, {2, 1, 2, No, No}}},
         "Total Scores:     A= 30    B= 30    C= 25\r\nThere are  2" + tie,
         {30, 30, 25, 0, 0},
         {true, true, true, false, false}},
        // All zero: every alternative, rated or not, ties.
        {"all ratings 0",
         {{0, {0, 0, No, No, No}}},
         "Total Scores:     A= 0    B= 0\r\nThere are  5" + tie,
         {0, 0, 0, 0, 0},
         {true, true, false, false, false}},
        // D is rated only in row 1: not in the totals line, yet the best.
        {"rated outside row 0",
         {{0, {2, 1, No, No, No}}, {1, {1, 0, No, 4, No}}},
         "Total Scores:     A= 20    B= 5\r\nAlternative D, Delta, has a higher score.",
         {20, 5, 0, 40, 0},
         {true, true, false, false, false}},
        // Without A the line opens with its heading.
        {"A not rated",
         {{0, {No, 2, 4, No, No}}},
         "Total Scores:    B= 10    C= 20\r\nAlternative C, Gamma, has a higher score.",
         {0, 10, 20, 0, 0},
         {false, true, true, false, false}},
        {"only E rated",
         {{0, {No, No, No, No, 3}}},
         "You have entered data values for ONLY ONE alternative.    E= 15\r\n",
         {0, 0, 0, 0, 15},
         {false, false, false, false, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Analysis a = valueEngineering::analyse(sheetOf({{0, 5}, {1, 10}}, c.ratings));
        ASSERT_FALSE(a.refused);
        EXPECT_EQ(a.panelText, c.panel);
        EXPECT_EQ(a.totals, c.totals);
        EXPECT_EQ(a.active, c.active);
        EXPECT_EQ(a.weightedFactorCount, 2);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(a.totalCells[k].has_value(), c.active[k]) << k;
            if (c.active[k]) {
                EXPECT_EQ(*a.totalCells[k], " " + QString::number(c.totals[k])) << k;
            }
        }
    }
}

TEST(ValueEngineeringAnalysis, NeedsAWeightAndAnAlternativeRatedInTheFirstRow)
{
    const std::pair<const char *, Sheet> cases[] = {
        {"new sheet", sheetOf({}, {})},
        {"weights, no rating", sheetOf({{0, 5}, {3, 2}}, {})},
        {"rated only below row 0", sheetOf({{0, 5}, {1, 2}}, {{1, {4, 2, No, No, No}}})},
        {"ratings, no weight", sheetOf({}, {{0, {4, 2, 3, 1, 0}}})},
    };
    for (const auto &[name, sheet] : cases) {
        SCOPED_TRACE(name);
        const Analysis a = valueEngineering::analyse(sheet);
        EXPECT_TRUE(a.refused);
        EXPECT_TRUE(a.panelText.isEmpty());
    }
}

TEST(ValueEngineeringAnalysis, TotalsComeFromTheCellsAsShown)
{
    // A rating chosen before its weight left its cell empty: it counts 0,
    // though the rating is selected.
    Sheet sheet = sheetOf({{0, 4}}, {{0, {2, 3, No, No, No}}});
    sheet.weightedRatingCells[0][0].clear();
    sheet.ratingPositions[0][5] = 4;  // row 5 has no weight and no cell
    const Analysis a = valueEngineering::analyse(sheet);
    EXPECT_EQ(a.totals[0], 0);
    EXPECT_EQ(a.totals[1], 12);
    EXPECT_EQ(a.panelText, "Total Scores:     A= 0    B= 12\r\nAlternative B, Beta, has a higher score.");
}

}  // namespace
