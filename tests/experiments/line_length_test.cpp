// The line-length judgment's rules: line lengths for a difference, the draw
// of a pair, the answer letters and the score lines.
#include <gtest/gtest.h>

#include "experiments/core/line_length.h"

#include <QList>

using namespace lineLength;

// Each difference makes the shorter line that percentage shorter than the 2000-long one: 23 %
// gives 2000 × 0.77 = 1540, and 0 % gives two equal lines.
TEST(LineLength, DifferenceSetsTheShorterLine)
{
    struct Case {
        int percent;
        double longLength, shortLength;
        QString caption;
    };
    const Case cases[] = {
        {0, 2000, 2000, " 0 %"},
        {10, 2000, 1800, " 10 %"},
        {50, 2000, 1000, " 50 %"},
        {23, 2000, 1540, " 23 %"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.percent);
        // Each line takes the longer role in turn, so the shorter length is checked on both sides.
        for (int longer : {0, 1}) {
            QList<float> draws{longer ? 0.5f : 0.25f, 0.0f, 0.5f};
            const LinePair pair = drawPair(shortRatio(c.percent), [&] { return draws.takeFirst(); });
            EXPECT_EQ(pair.longer, longer);
            EXPECT_DOUBLE_EQ(pair.lines[longer].length(), c.longLength);
            EXPECT_DOUBLE_EQ(pair.lines[1 - longer].length(), c.shortLength);
        }
        // The caption puts one blank before the number, for one digit and for two alike.
        EXPECT_EQ(percentCaption(c.percent), c.caption);
    }
}

// With a 10 % difference the lines are 2000 and 1800 long. Each start is 1000 plus the draw times
// 2000, with the fraction dropped, so 0.12345 gives 1246 and 0.9999999 gives 2999, not 3000.
TEST(LineLength, PairDrawsTheLongerLineThenEachStart)
{
    struct Case {
        QList<float> draws;
        int longer;
        double upperStart, upperEnd, bottomStart, bottomEnd;
    };
    const Case cases[] = {
        // Which line, the longer line's start, the shorter line's start.
        {{0.0f, 0.0f, 0.9999999f}, 0, 1000, 3000, 2999, 4799},
        {{0.4999999f, 0.25f, 0.5f}, 0, 1500, 3500, 2000, 3800},
        {{0.5f, 0.25f, 0.0005f}, 1, 1001, 2801, 1500, 3500},
        {{0.9999999f, 0.9999999f, 0.12345f}, 1, 1246, 3046, 2999, 4999},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.draws.first());
        QList<float> draws = c.draws;
        const LinePair pair = drawPair(shortRatio(10), [&] { return draws.takeFirst(); });
        // Exactly three draws are taken: the longer line, its start, then the shorter line's
        // start.
        EXPECT_TRUE(draws.isEmpty());
        EXPECT_EQ(pair.longer, c.longer);
        // lines[0] is the upper line and lines[1] the bottom one, whichever of them is longer.
        EXPECT_DOUBLE_EQ(pair.lines[0].x1, c.upperStart);
        EXPECT_DOUBLE_EQ(pair.lines[0].x2, c.upperEnd);
        EXPECT_DOUBLE_EQ(pair.lines[1].x1, c.bottomStart);
        EXPECT_DOUBLE_EQ(pair.lines[1].x2, c.bottomEnd);
    }
}

TEST(LineLength, UAndBInEitherCaseNameALineAndOtherKeysNone)
{
    struct Case {
        QString typed;
        int line;
    };
    // Only U and B, in either case, name a line: 0 for the upper and 1 for the bottom. Digits,
    // other letters, a blank and a carriage return all give -1.
    const Case cases[] = {{"U", 0},  {"u", 0},  {"B", 1},  {"b", 1},
                          {"1", -1}, {"x", -1}, {" ", -1}, {"\r", -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(answeredLine(c.typed), c.line);
    }
    // Equal line numbers give Correct and differing ones Wrong.
    EXPECT_EQ(responseWord(0, 0), "Correct");
    EXPECT_EQ(responseWord(1, 0), "Wrong");
}

TEST(LineLength, ScoreLinesCountAndGiveThePercentage)
{
    struct Case {
        int correct, wrong, trials;
        QString text;
    };
    // The percentage is correct over trials with one decimal, so 2 of 3 gives 66.7. Each of the
    // two lines ends in CR LF.
    const Case cases[] = {
        {7, 3, 10, "     Correct Response:  7     Incorrect Response:  3\r\n     % Correct:    70.0 %\r\n"},
        {0, 2, 2, "     Correct Response:  0     Incorrect Response:  2\r\n     % Correct:    0.0 %\r\n"},
        {100, 0, 100,
         "     Correct Response:  100     Incorrect Response:  0\r\n     % Correct:    100.0 %\r\n"},
        {2, 1, 3, "     Correct Response:  2     Incorrect Response:  1\r\n     % Correct:    66.7 %\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.correct);
        EXPECT_EQ(scoreLines(c.correct, c.wrong, c.trials), c.text);
    }
}
