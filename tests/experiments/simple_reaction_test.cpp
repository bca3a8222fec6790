// The reports of the reaction-time and line-judgment experiments at the
// ends of the trials range, and the simple reaction time's wait and colours.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "experiments/core/choice_reaction.h"
#include "experiments/core/line_length.h"
#include "experiments/core/simple_reaction.h"

TEST(SimpleReaction, WaitIsThreeSecondsPlusTheDrawAndColoursFollowTheButtons)
{
    // Three seconds plus the draw. 0.99999994 is the largest float below 1, so draws in [0, 1)
    // give waits from 3 s up to just under 4 s.
    EXPECT_EQ(simpleReaction::foreperiodSeconds(0.0f), 3.0f);
    EXPECT_EQ(simpleReaction::foreperiodSeconds(0.5f), 3.5f);
    EXPECT_EQ(simpleReaction::foreperiodSeconds(0.99999994f), 3.0f + 0.99999994f);
    struct Case {
        int index;
        QString caption;
        int red, green, blue;
    };
    const Case cases[] = {
        {0, "R", 255, 0, 0}, {1, "B", 0, 0, 255}, {2, "G", 0, 255, 0}, {3, "Y", 255, 255, 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(simpleReaction::colourCaption(c.index), c.caption);
        const simpleReaction::Rgb rgb = simpleReaction::colour(c.index);
        EXPECT_EQ(rgb.red, c.red);
        EXPECT_EQ(rgb.green, c.green);
        EXPECT_EQ(rgb.blue, c.blue);
    }
}

TEST(ExperimentReports, HaveOneRowPerTrialFromTwoToAHundred)
{
    // Slots 1 to MostTrials are filled and slot 0 stays 0. Odd trials get "Correct" and even
    // trials "Wrong", so trial 100 reads "Wrong".
    ResponseTimes times{};
    TrialWords words;
    for (int i = 1; i <= MostTrials; ++i) {
        times[i] = 0.5f;
        words[i] = i % 2 ? QStringLiteral("Correct") : QStringLiteral("Wrong");
    }
    struct Case {
        const char *name;
        std::function<QString(int)> report;
        int linesBesidesRows;
        QString lastRowOfAHundred;
    };
    const Case cases[] = {
        {"simple", [&](int n) { return simpleReaction::report(times, n); }, 6, "    100       0.5000"},
        {"choice", [&](int n) { return choiceReaction::report(times, words, n); }, 6,
         "    100       0.5000       Wrong"},
        {"line length", [&](int n) { return lineLength::report(times, words, n, n / 2, n - n / 2); }, 8,
         "    100       0.5000       Wrong"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (int n : {2, 100}) {
            const QStringList lines = c.report(n).split(QStringLiteral("\r\n"));
            // The text ends in CR LF, so the split yields one empty element after the last line.
            ASSERT_EQ(lines.size(), n + c.linesBesidesRows + 1);  // the text ends with CR LF
            EXPECT_TRUE(lines.last().isEmpty());
            // The rows begin at index 2, after the heading line and a blank line.
            EXPECT_EQ(lines.at(2).left(7), "      1");
            if (n == 100) {
                // Row 100 sits at index 101, since row 1 is at index 2.
                EXPECT_EQ(lines.at(101), c.lastRowOfAHundred);
            }
            // All the times are equal, so the second-to-last line shows a deviation of 0.0000 for
            // both n.
            EXPECT_EQ(lines.at(lines.size() - 2), "     Standard Deviation:       0.0000");
        }
    }
}
