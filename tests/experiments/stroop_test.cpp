// The Stroop test's colour and nonword rules, its key answers and its report.
#include <gtest/gtest.h>

#include "stroop_span_fitts_support.h"

#include <QStringList>

#include "experiments/core/stroop.h"

using namespace stroop;

namespace {

// A long, even spread of draws, for the rules that must hold for every draw.
Draw sweeping()
{
    auto n = std::make_shared<int>(0);
    return [n] { return float((*n)++ % 997) / 997.0f; };
}

}  // namespace

TEST(StroopStimulus, DrawsColourInkAndWordAsTheConditionSays)
{
    struct Case {
        int condition;
        QList<float> draws;
        int colour, ink;
        QString text;
    } const cases[] = {
        {0, {0.0f}, 0, 0, "RED"},
        {0, {0.99f}, 3, 3, "BLUE"},
        {1, {0.30f, 0.30f, 0.80f}, 1, 3, "AQUA"},   // the ink draw equal to the colour is drawn again
        {1, {0.999f, 0.999f, 0.0f}, 3, 0, "BLUE"},  // 0.999 x 3.99 is 3, BLUE itself: drawn again
        {2, {0.55f, 0.25f}, 2, 2, "ENGRE"},
        {3, {0.0f, 0.5f, 0.99f}, 0, 1, "DRE"},
    };
    for (const Case &c : cases) {
        const Stimulus s = drawStimulus(c.condition, playing(c.draws));
        EXPECT_EQ(s.colour, c.colour) << c.condition;
        EXPECT_EQ(s.ink, c.ink) << c.condition;
        EXPECT_EQ(s.text, c.text) << c.condition;
    }
}

TEST(StroopStimulus, InterferenceNeverInksAWordInItsOwnColourAndTheOthersAlwaysDo)
{
    const QString Names[] = {"RED", "AQUA", "GREEN", "BLUE"};
    for (int condition = 0; condition < ConditionCount; ++condition) {
        const Draw draw = sweeping();
        for (int i = 0; i < 2000; ++i) {
            const Stimulus s = drawStimulus(condition, draw);
            ASSERT_GE(s.colour, 0);
            ASSERT_LT(s.colour, ColourCount);
            if (condition == 1 || condition == 3)
                ASSERT_NE(s.ink, s.colour) << condition;
            else
                ASSERT_EQ(s.ink, s.colour) << condition;
            const QString name = Names[s.colour];
            if (condition < 2) {
                ASSERT_EQ(s.text, name);
            } else {
                // A scramble: the same letters, never the name itself.
                QString a = s.text, b = name;
                std::sort(a.begin(), a.end());
                std::sort(b.begin(), b.end());
                ASSERT_EQ(a, b);
                ASSERT_NE(s.text, name);
            }
        }
    }
}

TEST(StroopKeys, ZXCVAnswerTheirColoursInEitherCaseAndAnyOtherKeyAnswersRed)
{
    const struct {
        char key;
        int answer;
    } cases[] = {{'Z', 0}, {'z', 0}, {'X', 1}, {'x', 1}, {'C', 2}, {'c', 2},
                 {'V', 3}, {'v', 3}, {'a', 0}, {'1', 0}, {' ', 0}, {'\r', 0}};
    for (const auto &c : cases) EXPECT_EQ(answerForKey(QLatin1Char(c.key)), c.answer) << c.key;
}

TEST(StroopReport, ListsEveryTrialInItsColumnsAndSummarisesEachColour)
{
    stroop::Run run;
    run.start();
    // Ten trials: RED four times (one wrong), GREEN five times, AQUA once, BLUE never.
    const struct {
        int colour, answer;
        float time;
    } trials[] = {{0, 0, 0.5f}, {2, 2, 0.75f}, {0, 1, 1.0f}, {2, 2, 0.25f}, {1, 1, 0.625f},
                  {0, 0, 0.5f}, {2, 2, 0.5f},  {2, 2, 0.5f}, {2, 2, 0.5f},  {0, 0, 1.0f}};
    for (int i = 0; i < 10; ++i) run.record(i + 1, trials[i].colour, trials[i].answer, trials[i].time);

    const QStringList lines = report(run, 10, 3).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], "Condition: Color-Nonwords, Interference");
    EXPECT_EQ(lines[1], "Trial        Stimulus        Response        Errors(Y/N)      RT(sec)");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "    1        RED             RED                  N            0.5000");
    EXPECT_EQ(lines[5], "    3        RED             AQUA                 Y            1.0000");
    EXPECT_EQ(lines[12], "   10        RED             RED                  N            1.0000");
    EXPECT_EQ(lines[13], "");
    EXPECT_EQ(lines[14], QString(10, ' ') + "Average RT" + QString(43, ' ') + "0.6125");
    EXPECT_EQ(lines.mid(15, 5), QStringList({"", "", "     === SUMMARY ===", "", ""}));
    EXPECT_EQ(lines[20], "Stimulus Color       No of RTs       No of Errors     Mean RT (sec)    Std Dev RT");
    EXPECT_EQ(lines[21], "");
    // RED: 0.5, 1.0, 0.5, 1.0 -> mean 0.75, SD 0.2887.
    EXPECT_EQ(lines[22], "RED                        4               1            0.7500            0.2887");
    // AQUA came once: its time and a deviation of 0.
    EXPECT_EQ(lines[23], "AQUA                       1               0            0.6250            0.0000");
    EXPECT_EQ(lines[24], "GREEN                      5               0            0.5000            0.1768");
    EXPECT_EQ(lines[25], "BLUE                       0               0            0.0000            0.0000");
    EXPECT_EQ(lines[26], "");
    EXPECT_EQ(lines.size(), 27);
    // The columns: trial number ends in 5, names start in 14 and 30, flag in 51, time in 64.
    EXPECT_EQ(lines[3].indexOf("RED"), 13);
    EXPECT_EQ(lines[5].indexOf("AQUA"), 29);
    EXPECT_EQ(lines[5].indexOf("Y"), 50);
    EXPECT_EQ(lines[5].indexOf("1.0000"), 63);
    EXPECT_EQ(lines[22].indexOf("4"), 27);
}
