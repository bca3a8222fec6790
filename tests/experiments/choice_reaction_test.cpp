// The choice reaction time rules: digit ranges, the shown digit's draw with
// its half-to-even rounding, the digit an answer names and its score.
#include <gtest/gtest.h>

#include "experiments/core/choice_reaction.h"

#include <QList>
#include <QMap>

using namespace choiceReaction;

namespace {

// Hands out the listed draws in order and counts how many were taken.
struct Draws {
    QList<float> values;
    int taken = 0;
    std::function<float()> source()
    {
        return [this] { return values.at(taken++); };
    }
};

}  // namespace

TEST(ChoiceReaction, AlternativesGiveTheirDigitRangesAndButtons)
{
    struct Case {
        int option;
        QString caption;
        int low, high;
        QList<int> enabledButtons;
    };
    const Case cases[] = {
        {0, "Two (4 and 5)", 4, 5, {3, 4}},
        {1, "Four (3 to 6)", 3, 6, {2, 3, 4, 5}},
        {2, "Eight (1 to 8)", 1, 8, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        const DigitRange range = alternatives(c.option);
        EXPECT_EQ(alternativesCaption(c.option), c.caption);
        EXPECT_EQ(range.low, c.low);
        EXPECT_EQ(range.high, c.high);
        QList<int> enabled;
        for (int i = 0; i < DigitButtons; ++i)
            if (buttonInRange(i, range)) enabled << i;
        EXPECT_EQ(enabled, c.enabledButtons);
    }
}

TEST(ChoiceReaction, ShownDigitRoundsHalvesToEvenAndRedrawsAboveTheRange)
{
    struct Case {
        int option;
        QList<float> draws;
        int digit;
        int drawsTaken;
    };
    const Case cases[] = {
        {0, {0.0f}, 4, 1},        {0, {0.25f}, 4, 1},        // 4.5 goes to the even 4
        {0, {0.26f}, 5, 1},       {0, {0.75f, 0.1f}, 4, 2},  // 5.5 goes to 6, above the range: drawn again
        {1, {0.125f}, 4, 1},                                 // 3.5 goes to 4
        {1, {0.375f}, 4, 1},                                 // 4.5 goes to 4
        {1, {0.625f}, 6, 1},                                 // 5.5 goes to 6
        {2, {0.0625f}, 2, 1},                                // 1.5 goes to 2
        {2, {0.9375f}, 8, 1},                                // 8.5 goes to the even 8
        {2, {0.99f, 0.1f}, 2, 2},                            // 8.92 gives 9: drawn again
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << " " << c.draws.first());
        Draws draws{c.draws};
        EXPECT_EQ(drawDigit(alternatives(c.option), draws.source()), c.digit);
        EXPECT_EQ(draws.taken, c.drawsTaken);
    }
}

TEST(ChoiceReaction, LowestDigitComesUpHalfAsOftenAsEachOther)
{
    // Every draw of an even grid over [0, 1): with n alternatives the lowest
    // digit takes 1 share of 2n - 1 and every other digit 2.
    struct Case {
        int option;
        int alternatives;
    };
    for (const Case c : {Case{0, 2}, Case{1, 4}, Case{2, 8}}) {
        SCOPED_TRACE(c.option);
        const DigitRange range = alternatives(c.option);
        QMap<int, int> counts;
        const int grid = 4096;
        for (int k = 0; k < grid; ++k) {
            // A draw above the range is followed by one that lands on the low digit.
            QList<float> values{static_cast<float>(k) / grid, 0.0f};
            Draws draws{values};
            const int digit = drawDigit(range, draws.source());
            if (draws.taken == 1) ++counts[digit];
        }
        int accepted = 0;
        for (int n : counts) accepted += n;
        const double share = static_cast<double>(accepted) / (2 * c.alternatives - 1);
        EXPECT_NEAR(counts.value(range.low), share, 2.0);
        for (int d = range.low + 1; d <= range.high; ++d) EXPECT_NEAR(counts.value(d), 2 * share, 2.0) << d;
    }
}

TEST(ChoiceReaction, AnswerNamesTheTypedDigitAndIsScored)
{
    struct Case {
        QString typed;
        double digit;
        int shown;
        QString word;
    };
    const Case cases[] = {
        {"5", 5, 5, "Correct"}, {"4", 4, 5, "Wrong"}, {"8", 8, 8, "Correct"}, {"0", 0, 4, "Wrong"},
        {"a", 0, 4, "Wrong"},   {" ", 0, 1, "Wrong"}, {".", 0, 1, "Wrong"},   {"9", 9, 8, "Wrong"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(answeredDigit(c.typed), c.digit);
        EXPECT_EQ(responseWord(answeredDigit(c.typed), c.shown), c.word);
    }
}
