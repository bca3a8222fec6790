// Memory-span list orders, digit lists, positional scoring, the countdown
// of a trial and the report.
#include <gtest/gtest.h>

#include "stroop_span_fitts_support.h"

#include <QStringList>
#include <limits>
#include <map>
#include <memory>

#include "experiments/core/memory_span.h"

namespace {

// A small generator of its own, so the orders below are shuffled.
memorySpan::Draw shuffled()
{
    auto state = std::make_shared<quint32>(12345u);
    return [state] {
        *state = *state * 1103515245u + 12345u;
        return float((*state >> 8) & 0xFFFFu) / 65536.0f;
    };
}

}  // namespace

TEST(MemorySpanOrder, EveryLengthOccursTheSetNumberOfTimes)
{
    const struct {
        int longest, each, trials;
        const char *firstRow;
    } cases[] = {{5, 1, 1, "      1        5"},
                 {7, 3, 9, "      1        7"},
                 {10, 5, 30, "      1        10"},
                 {13, 10, 90, "      1        12"}};
    for (const auto &c : cases) {
        memorySpan::Run run;
        const QString lines = memorySpan::drawListOrder(run, c.longest, c.each, shuffled());
        ASSERT_EQ(memorySpan::trialCount(c.longest, c.each), c.trials);
        std::map<int, int> tally;
        for (int k = 1; k <= c.trials; ++k) ++tally[run.lengths[k]];
        EXPECT_EQ(int(tally.size()), c.longest - 4) << c.longest;
        for (const auto &[length, count] : tally) {
            EXPECT_GE(length, 5);
            EXPECT_LE(length, c.longest);
            EXPECT_EQ(count, c.each) << "length " << length;
        }
        const QStringList rows = lines.split("\r\n");
        ASSERT_EQ(rows.size(), c.trials + 1);
        EXPECT_EQ(rows[0], c.firstRow);
    }
}

TEST(MemorySpanOrder, DrawsAreTakenInOrderAndFullLengthsDrawnAgain)
{
    memorySpan::Run run;
    // Lengths 5 to 6, once each: 0.9 gives 6, 0.8 gives 6 again (full), 0.1 gives 5.
    const QString lines = memorySpan::drawListOrder(run, 6, 1, playing({0.9f, 0.8f, 0.1f}));
    EXPECT_EQ(run.lengths[1], 6);
    EXPECT_EQ(run.lengths[2], 5);
    EXPECT_EQ(lines, "      1        6\r\n      2        5\r\n");
}

TEST(MemorySpanOrder, DrawsThatNameNoLengthAreDiscarded)
{
    // Lengths 5 to 6, once each. NaN, the infinities, a draw far beyond any
    // whole number, one below 0 and 1 itself name no length; 0.9 gives 6, 0.1 gives 5.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const QList<float> draws = {nan, inf, -inf, 3e38f, -3e38f, -0.5f, 1.0f, 0.9f, nan, 2.0f, 0.1f};
    int taken = 0;
    memorySpan::Run run;
    const QString lines = memorySpan::drawListOrder(run, 6, 1, [&] { return draws.value(taken++, 0.5f); });
    EXPECT_EQ(lines, "      1        6\r\n      2        5\r\n");
    EXPECT_EQ(taken, 11);
}

TEST(MemorySpanDigits, EachDrawGivesOneDigit)
{
    EXPECT_EQ(memorySpan::drawDigits(5, playing({0.0f, 0.5f, 0.9999f, 0.101f, 0.909f})), "04908");
    EXPECT_EQ(memorySpan::drawDigits(0, playing({0.5f})), "");
}

TEST(MemorySpanDigits, DrawsOutsideZeroToOneGiveTheNearestDigit)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(memorySpan::drawDigits(8, playing({nan, inf, -inf, 3e38f, -3e38f, 1.5f, -0.5f, 1.0f})),
              "09090909");
}

TEST(MemorySpanScoring, CountsThePositionsThatDiffer)
{
    const struct {
        const char *shown, *typed;
        int errors;
    } cases[] = {
        {"12345", "12345", 0},    {"12345", "  12345 ", 0},  // blanks around are not scored
        {"12345", "", 5},         {"12345", "123", 2},       // missing positions differ
        {"12345", "1234599x", 0},                            // beyond the list: not counted
        {"12345", "21345", 2},    {"1234567", "1 34567", 1}, {"00000", "ooooo", 5},
    };
    for (const auto &c : cases)
        EXPECT_EQ(memorySpan::countErrors(QString::fromLatin1(c.shown), QString::fromLatin1(c.typed)),
                  c.errors)
            << c.typed;
}

TEST(MemorySpanCountdown, ShowsTheListForThreeTicksThenCountsTheRetention)
{
    using Step = memorySpan::Countdown::Step;
    memorySpan::Countdown countdown;
    EXPECT_EQ(countdown.tick(5), Step::Nothing);  // before any list
    countdown.beginList();
    EXPECT_EQ(countdown.caption(), "Time Left:  3 sec");
    const struct {
        Step step;
        const char *caption;
    } ticks[] = {
        {Step::Counted, "Time Left:  2 sec"},    {Step::Counted, "Time Left:  1 sec"},
        {Step::ListHidden, "Time Left:  5 sec"},  // the list goes at 0; the retention caption shows
        {Step::Counted, "Time Left:  5 sec"},     // and lags one tick
        {Step::Counted, "Time Left:  4 sec"},    {Step::Counted, "Time Left:  3 sec"},
        {Step::Counted, "Time Left:  2 sec"},    {Step::AnswerTime, "Time Left:  1 sec"},
        {Step::Nothing, "Time Left:  1 sec"},
    };
    for (const auto &t : ticks) {
        EXPECT_EQ(countdown.tick(5), t.step) << t.caption;
        EXPECT_EQ(countdown.caption(), t.caption);
    }
    // The next list starts at 3 again.
    countdown.beginList();
    EXPECT_EQ(countdown.caption(), "Time Left:  3 sec");
    EXPECT_EQ(countdown.phase(), memorySpan::Countdown::Phase::Memorise);
}

TEST(MemorySpanReport, ListsTrialsCountsRecalledListsAndDetailsByLength)
{
    memorySpan::Run run;
    for (int i = 1; i <= 12; ++i) {
        run.lengths[i] = i % 2 ? 5 : 7;
        run.shown[i] = i % 2 ? "12345" : "1234567";
        run.typed[i] = run.shown[i];
    }
    run.typed[2] = " 1234567";
    run.typed[3] = "123";
    run.errors[3] = 2;
    run.typed[4] = "12345678901234567890";
    run.errors[4] = 0;

    const QStringList lines = memorySpan::report(run, 12, 8).filed().split("\r\n");
    EXPECT_EQ(lines[0], "    Trial         List       Response       No of Error");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "      1          12345          12345          0");
    // Trial number ends in 7, list in 22, answer in 37; a typed answer keeps its blanks.
    EXPECT_EQ(lines[3], "      2        1234567        1234567          0");
    EXPECT_EQ(lines[4], "      3          12345            123          2");
    // An answer longer than its 15 columns: written whole, a blank before
    // and one after it.
    EXPECT_EQ(lines[5], "      4        1234567 12345678901234567890  0");
    EXPECT_EQ(lines[11], "     10        1234567        1234567          0");
    EXPECT_EQ(lines.mid(14, 3), QStringList({"", "", "     No of List Correctly Recalled:     11"}));
    EXPECT_EQ(lines.mid(17, 6),
              QStringList({"", "== Detail Information ==", "", "  Length      No of Correctly Recalled", "",
                           "      5" + QString(14, ' ') + " 5"}));
    EXPECT_EQ(lines.mid(23),
              QStringList({"      6" + QString(14, ' ') + " 0", "      7" + QString(14, ' ') + " 6",
                           "      8" + QString(14, ' ') + " 0", ""}));
}

TEST(MemorySpanReport, BeforeAnyRunHasOnlyTheHeadingsAndACountOfZero)
{
    const QString text = memorySpan::report(memorySpan::Run{}, 0, 0).filed();
    EXPECT_EQ(text,
              "    Trial         List       Response       No of Error\r\n\r\n\r\n\r\n"
              "     No of List Correctly Recalled:     0\r\n\r\n"
              "== Detail Information ==\r\n\r\n"
              "  Length      No of Correctly Recalled\r\n\r\n");
}

// An answer as long as its column or longer stands a blank apart from the
// list, whatever script it is typed in; a character beyond the basic plane
// takes one column like any other.
TEST(MemorySpanReport, AnAnswerAsLongAsItsColumnOrLongerStaysApartFromTheList)
{
    struct Case {
        const char *typed;
        const char *row;
    };
    const Case cases[] = {
        {"123456789012345", "      1          60801 123456789012345          5"},
        {"1234567890123456", "      1          60801 1234567890123456  5"},
        {"組立工程 検査組立工程 検査組立工程 検査", "      1          60801 組立工程 検査組立工程 検査組立工程 検査  5"},
        {"\U00020000\U00020000\U00020000\U00020000\U00020000\U00020000\U00020000\U00020000\U00020000"
         "\U00020000\U00020000\U00020000\U00020000\U00020000",
         "      1          60801 \U00020000\U00020000\U00020000\U00020000\U00020000\U00020000\U00020000"
         "\U00020000\U00020000\U00020000\U00020000\U00020000\U00020000\U00020000          5"},
    };
    for (const Case &c : cases) {
        memorySpan::Run run;
        run.lengths[1] = 5;
        run.shown[1] = "60801";
        run.typed[1] = QString::fromUtf8(c.typed);
        run.errors[1] = 5;
        EXPECT_EQ(memorySpan::report(run, 1, 5).filed().split("\r\n").value(2), QString::fromUtf8(c.row))
            << c.typed;
    }
}

// The file keeps the answer as typed; the box and the paper get it
// isolated in its row, so a right-to-left answer turns nothing around it.
TEST(MemorySpanReport, TheShownRowIsolatesTheAnswerAndTheFiledOneKeepsItAsTyped)
{
    memorySpan::Run run;
    run.lengths[1] = 5;
    run.shown[1] = "59869";
    run.typed[1] = QString::fromUtf8("خط التجميع, Drill");
    run.errors[1] = 5;
    const LaidOutText report = memorySpan::report(run, 1, 5);
    EXPECT_EQ(report.filed().split("\r\n").value(2), QString::fromUtf8("      1          59869 خط التجميع, Drill  5"));
    EXPECT_EQ(report.shown().split("\r\n").value(2),
              QString::fromUtf8("      1          59869 \u2068خط التجميع, Drill\u2069  5"));
    EXPECT_EQ(report.shown().split("\r\n").value(0), report.filed().split("\r\n").value(0));
}
