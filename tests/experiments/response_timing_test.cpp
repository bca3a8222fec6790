// Response times, their checks, ResponseStatistics and the report lines the
// experiments share.
#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <limits>
#include <vector>

#include "experiments/core/response_timing.h"

namespace {

struct StatisticsCase {
    std::vector<float> times;
    QString mean;
    QString deviation;
};

// The first row traces the sample deviation: the times sum to 1.25, so the mean is 0.3125. The
// squares sum to 0.46875, and 4 × 0.3125² is 0.390625. The difference, 0.078125, divided by N − 1
// = 3 is 0.0260417, whose root 0.16137 prints as "0.1614".
TEST(ResponseStatisticsTest, MeanAndSampleDeviationAsReported)
{
    // The one-time rows show that N − 1 = 0 yields a deviation of 0.0000 rather than a division by
    // zero. The empty row shows that a count of 0 yields 0.0000 for both the mean and the
    // deviation.
    const StatisticsCase cases[] = {
        {{0.25f, 0.5f, 0.375f, 0.125f}, "0.3125", "0.1614"},
        {{0.25f}, "0.2500", "0.0000"},
        {{10.0f}, "10.0000", "0.0000"},
        {{0.3f, 0.3f, 0.3f}, "0.3000", "0.0000"},
        // Two times: the root of (x1² + x2² − 2 × mean²).
        {{0.2f, 0.4f}, "0.3000", "0.1414"},
        {{}, "0.0000", "0.0000"},
    };
    for (const StatisticsCase &c : cases) {
        // This overload takes a pointer and a count and reads elements 0 to count − 1, unlike the
        // ResponseTimes overload, which starts at slot 1. An empty vector may hand over a null
        // pointer here, with a count of 0.
        const ResponseSummary s = responseStatistics(c.times.data(), int(c.times.size()));
        // The number of times is streamed into the failure message so that a failing row can be
        // told apart.
        EXPECT_EQ(reportSeconds(s.mean), c.mean) << c.times.size();
        EXPECT_EQ(reportSeconds(s.standardDeviation), c.deviation) << c.times.size();
    }
}

// A square root of a negative float gives NaN, which would not print as 0.0000. The exact
// comparison with 0.0 therefore requires the function to turn such a radicand into zero.
TEST(ResponseStatisticsTest, NegativeRadicandFromRoundingGivesZero)
{
    // Equal times whose single-precision sums leave (sum of squares − N ×
    // mean²) just below zero.
    struct Case {
        float time;
        int count;
    };
    const Case cases[] = {{0.1f, 7}, {0.3f, 2}, {0.7f, 50}, {1.1f, 3}, {0.2f, 100}};
    for (const Case &c : cases) {
        // {} zeroes every slot first. fill then sets every slot to the same time, including slot 0
        // and the slots past count, so only count decides how many enter the statistics.
        ResponseTimes times{};
        times.fill(c.time);
        const ResponseSummary s = responseStatistics(times, c.count);
        EXPECT_EQ(s.standardDeviation, 0.0) << c.time << " x" << c.count;
        EXPECT_EQ(reportSeconds(s.standardDeviation), "0.0000");
    }
}

TEST(ResponseStatisticsTest, RunOverSlotsOneToCount)
{
    ResponseTimes times{};
    times[0] = 99.0f;  // never used
    times[1] = 0.25f;
    times[2] = 0.5f;
    times[3] = 7.0f;  // beyond the run
    // The mean is over slots 1 and 2 only: (0.25 + 0.5) / 2 = 0.375. Taking in slot 0 or slot 3
    // would push it well above 1.
    const ResponseSummary s = responseStatistics(times, 2);
    EXPECT_EQ(reportSeconds(s.mean), "0.3750");
}

// The reading minus the onset, in nanoseconds, is turned into float seconds, and a reading before
// the onset gives 0. For example, 10'000'001'000 − 1'000 = 10'000'000'000 ns gives 10.0f.
// EXPECT_EQ compares exactly, so each float must match bit for bit.
TEST(ResponseTimeTest, DifferenceOfReadingsInSinglePrecision)
{
    struct Case {
        qint64 onset, reading;
        float seconds;
    };
    const Case cases[] = {
        {5'000'000'000, 5'000'000'000, 0.0f},
        {5'000'000'000, 4'000'000'000, 0.0f},  // never negative
        {0, 250'000'000, 0.25f},
        {1'000, 10'000'001'000, 10.0f},
        {0, 1, 1e-9f},
    };
    for (const Case &c : cases) EXPECT_EQ(responseSeconds(c.onset, c.reading), c.seconds) << c.reading;
}

// The start plus the wait in nanoseconds: 1'000 + 3 × 10⁹ = 3'000'001'000. A negative wait and a
// NaN wait both leave the start unchanged.
TEST(ResponseTimeTest, ForeperiodEndIsStartPlusTheWait)
{
    EXPECT_EQ(foreperiodEnd(1'000, 3.0f), 3'000'001'000);
    EXPECT_EQ(foreperiodEnd(0, 0.5f), 500'000'000);
    EXPECT_EQ(foreperiodEnd(7, -1.0f), 7);
    EXPECT_EQ(foreperiodEnd(7, std::numeric_limits<float>::quiet_NaN()), 7);
}

TEST(ResponseCheckTest, VerdictsAtTheLimits)
{
    // This is the smallest float above 10, so 10.0 itself is accepted and the very next float is
    // rejected as too slow.
    const float justOverTen = std::nextafter(10.0f, 11.0f);
    struct Case {
        float seconds;
        ResponseCheck check;
        ResponseVerdict verdict;
    };
    // Plain and PressSpace reject exactly 0 as TooFast and anything above 10 s as TooSlow, while
    // 1e-9 already passes. Stroop rejects below 0.001 and accepts 60 s. None accepts even 0.
    const Case cases[] = {
        {0.0f, ResponseCheck::Plain, ResponseVerdict::TooFast},
        {1e-9f, ResponseCheck::Plain, ResponseVerdict::Accepted},
        {10.0f, ResponseCheck::Plain, ResponseVerdict::Accepted},
        {justOverTen, ResponseCheck::Plain, ResponseVerdict::TooSlow},
        {0.0f, ResponseCheck::PressSpace, ResponseVerdict::TooFast},
        {justOverTen, ResponseCheck::PressSpace, ResponseVerdict::TooSlow},
        {0.0009f, ResponseCheck::Stroop, ResponseVerdict::TooFast},
        {0.001f, ResponseCheck::Stroop, ResponseVerdict::Accepted},
        {60.0f, ResponseCheck::Stroop, ResponseVerdict::Accepted},
        {0.0f, ResponseCheck::None, ResponseVerdict::Accepted},
    };
    // The check is cast to int for the message because an enum class has no stream operator.
    for (const Case &c : cases)
        EXPECT_EQ(judgeResponse(c.seconds, c.check), c.verdict) << c.seconds << " " << int(c.check);
}

// The sentences are joined with no space between them ("ZERO.Please"). PressSpace appends "Press
// <Space>." to the Plain text. Stroop uses its own title and text and no stop icon.
TEST(ResponseCheckTest, BoxTextsJoinTheirSentencesWithNothingBetween)
{
    struct Case {
        ResponseVerdict verdict;
        ResponseCheck check;
        const char *title;
        const char *text;
        bool stopIcon;
    };
    const Case cases[] = {
        {ResponseVerdict::TooFast, ResponseCheck::Plain, "TOO FAST", "Reaction Time is ZERO.Please Try Again.", true},
        {ResponseVerdict::TooSlow, ResponseCheck::Plain, "TOO SLOW",
         "Reaction Time is greater than 10 seconds.Please Try Again.", true},
        {ResponseVerdict::TooFast, ResponseCheck::PressSpace, "TOO FAST",
         "Reaction Time is ZERO.Please Try Again.Press <Space>.", true},
        {ResponseVerdict::TooSlow, ResponseCheck::PressSpace, "TOO SLOW",
         "Reaction Time is greater than 10 seconds.Please Try Again.Press <Space>.", true},
        {ResponseVerdict::TooFast, ResponseCheck::Stroop, "Error",
         "You responded before the stimulus showed. Please try again", false},
    };
    for (const Case &c : cases) {
        const RejectionBox box = rejectionBox(c.verdict, c.check);
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.stopIcon, c.stopIcon) << c.title;
    }
}

// The trial number is right-aligned in 7 characters, followed by 7 spaces and the seconds to four
// decimals. A word, when given, follows after 7 more spaces. Each row ends with CR LF. Rounding:
// 0.31234 gives 0.3123 and 1.23456 gives 1.2346. A time of 10 or more simply runs one column
// further right.
TEST(ReportLayoutTest, TrialNumbersEndInColumnSevenAndTimesStartInFifteen)
{
    struct Case {
        int trial;
        float seconds;
        QString word;
        const char *row;
    };
    const Case cases[] = {
        {1, 0.25f, QString(), "      1       0.2500\r\n"},
        {9, 10.0f, QString(), "      9       10.0000\r\n"},
        {10, 0.31234f, QString(), "     10       0.3123\r\n"},
        {99, 0.0f, QString(), "     99       0.0000\r\n"},
        {100, 1.23456f, QString(), "    100       1.2346\r\n"},
        {3, 0.5f, "Correct", "      3       0.5000       Correct\r\n"},
    };
    // An empty word leaves out the third column entirely. At 167, trialRow is called with two
    // arguments, so the word has a default.
    for (const Case &c : cases) EXPECT_EQ(trialRow(c.trial, c.seconds, c.word), c.row) << c.trial;
}

TEST(ReportLayoutTest, HeadingGapAndTailLines)
{
    const ResponseSummary s = responseStatistics(std::vector<float>{0.25f, 0.5f, 0.375f, 0.125f}.data(), 4);
    // reportHeading adds a blank line after the heading, reportGap is two CR LFs, and the mean and
    // deviation lines each end in CR LF.
    const QString report = reportHeading("Heading") + trialRow(1, 0.25f) + reportGap() +
                           meanAndDeviationLines(AverageResponseTime, s);
    EXPECT_EQ(report,
              "Heading\r\n\r\n"
              "      1       0.2500\r\n"
              "\r\n\r\n"
              "     Average Response Time:    0.3125\r\n"
              "     Standard Deviation:       0.1614\r\n");
    // Both numbers start in column 32 under the response label, the mean in
    // 31 under the tapping label.
    const QStringList lines = report.split("\r\n");
    // After the split, index 5 holds the average line and index 6 the deviation line: 0 is the
    // heading, 1 is blank, 2 is the row, and 3 and 4 are the gap. Index 31 is column 32.
    EXPECT_EQ(lines[5].indexOf("0.3125"), 31);
    EXPECT_EQ(lines[6].indexOf("0.1614"), 31);
    // The tapping label is one letter shorter than the response label, so its mean starts one
    // place earlier.
    EXPECT_EQ(meanAndDeviationLines(AverageTappingTime, s).indexOf("0.3125"), 30);
}

TEST(ReportLayoutTest, TrialsLabels)
{
    // At the start there is a single space before the 0. trialsDoneText pads the count to two
    // characters.
    EXPECT_EQ(trialsDoneAtStartText(), "Number of Trials Done: 0");
    EXPECT_EQ(trialsDoneText(3), "Number of Trials Done:  3");
    // trialsLeftText copies its argument as given, so any padding comes from the caller.
    EXPECT_EQ(trialsLeftText("25"), "Number of Trials Left: 25");
    EXPECT_EQ(trialsLeftText(" 10"), "Number of Trials Left:  10");
}

}  // namespace
