// The arithmetic and checks behind the time-study window's header boxes.
#include "worktime/core/time_study_header.h"

#include <gtest/gtest.h>

#include "common/core/run_time_error.h"
#include "support/error_number.h"

namespace {

// Examples: 480.5 rounds to 480 and reads 8:00, while 481.5 rounds to 482 and reads 8:02; 1500
// gives 25:00, since hours do not wrap at a day.
TEST(ClockOf, RoundsToWholeMinutesThenSplitsIntoHoursAndMinutes)
{
    const std::tuple<float, int, int> cases[] = {
        {480.5f, 8, 0},  // an exact half goes to the even neighbour
        {481.5f, 8, 2}, {539, 8, 59}, {0, 0, 0}, {1439.4f, 23, 59}, {1500, 25, 0},
    };
    for (const auto &[minutes, hours, rest] : cases) {
        SCOPED_TRACE(minutes);
        const ClockReading clock = clockOf(minutes);
        EXPECT_EQ(clock.hours, hours);
        EXPECT_EQ(clock.minutes, rest);
    }
    // A minute count too large for the clock raises Overflow, which errorOf catches.
    EXPECT_EQ(errorOf([] { clockOf(40000); }), err::Overflow);
}

// The cases show too long a typed value cut back: hours 25 and 24 keep "2", 9e9 keeps "9", minutes
// 150 keep "15" and 605 keep "60", while 23, -30, 75 and 5 stay as typed.
TEST(TimeBoxes, KeepOnlyWhatAClockCanShow)
{
    const std::pair<QString, QString> hours[] = {{"25", "2"}, {"24", "2"},  {"23", "23"},
                                                 {"8", "8"},  {"9e9", "9"}, {"-30", "-30"}};
    for (const auto &[typed, kept] : hours) EXPECT_EQ(keptHoursText(typed), kept) << typed.toStdString();
    const std::pair<QString, QString> minutes[] = {
        {"150", "15"}, {"75", "75"}, {"605", "60"}, {"59", "59"}, {"5", "5"}};
    for (const auto &[typed, kept] : minutes) EXPECT_EQ(keptMinutesText(typed), kept) << typed.toStdString();
}

// Start is h0 x 60 + m0 and finish likewise: 8:45.257 gives 525.257 and a study of 45.257, whose
// caption is cut to 45.25. A study of zero or less gets an empty caption.
TEST(StudyPeriod, GivesTheTimesAndTheCutCaption)
{
    struct Case {
        double h0, m0, h1, m1;
        float start, finish, study;
        QString caption;
    };
    const Case cases[] = {
        {8, 0, 9, 0, 480, 540, 60, "Study 60 Min."},
        // The difference of the typed minutes as on paper, cut (not
        // rounded) to two decimals.
        {8, 0, 8, 45.257, 480, 525.257f, 45.257f, "Study 45.25 Min."},
        {8, 10.1, 9, 40.3, 490.1f, 580.3f, 90.2f, "Study 90.2 Min."},
        {7, 59.9, 8, 0.7, 479.9f, 480.7f, 0.8f, "Study 0.8 Min."},
        {8, 0, 8, 0.5, 480, 480.5f, 0.5f, "Study 0.5 Min."},
        {9, 0, 8, 0, 540, 480, -60, ""},
        {0, 0, 0, 0, 0, 0, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        const auto period = studyPeriod(c.h0, c.m0, c.h1, c.m1);
        ASSERT_TRUE(period);
        EXPECT_EQ(period->StartTime, c.start);
        EXPECT_EQ(period->FinishTime, c.finish);
        EXPECT_EQ(period->StudyTime, c.study);
        EXPECT_EQ(studyTimeCaption(period->StudyTime), c.caption);
    }
    // Hours of 1e37 make more minutes than a float holds, and -1e39 minutes is beyond it already,
    // so no period results.
    EXPECT_FALSE(studyPeriod(1e37, 0, 0, 0));
    EXPECT_FALSE(studyPeriod(0, 0, 0, -1e39));
}

// Elapsed is before plus after, 10.3 + 2.71 = 13.01; a zero or negative sum gets no caption.
TEST(ElapsedTimes, AddBeforeAndAfterWithTheirCaption)
{
    const std::tuple<double, double, float, QString> cases[] = {
        {2, 3, 5, "Elapsed 5 Min."},
        {0.5, 0.25, 0.75f, "Elapsed 0.75 Min."},
        {10.3, 2.71, 13.01f, "Elapsed 13.01 Min."},
        {0, 0, 0, ""},
        {-2, 1, -1, ""},
    };
    for (const auto &[before, after, elapsed, caption] : cases) {
        const auto times = elapsedTimes(before, after);
        ASSERT_TRUE(times);
        EXPECT_EQ(times->ElapsedTime, elapsed);
        EXPECT_EQ(elapsedTimeCaption(times->ElapsedTime), caption);
    }
    EXPECT_FALSE(elapsedTimes(3e38, 3e38));  // each fits a single, the sum does not
    EXPECT_FALSE(elapsedTimes(1e39, 0));
}

// The text shows the exact sum, 1.1 + 2.2 as 3.3; the whole number rounds halves to even, 2.5 to 2
// and 3.5 to 4.
TEST(AllowanceTotal, IsThePlainSumAndItsWholeNumber)
{
    const std::tuple<std::array<double, 4>, QString, qint16> cases[] = {
        {{5, 4, 1, 0}, "10", 10},   {{1.1, 2.2, 0, 0}, "3.3", 3},          {{2.5, 0, 0, 0}, "2.5", 2},
        {{3.5, 0, 0, 0}, "3.5", 4}, {{-32768, 0, 0, 0}, "-32768", -32768},
    };
    for (const auto &[values, text, whole] : cases) {
        const auto total = allowanceTotal(values);
        ASSERT_TRUE(total) << text.toStdString();
        EXPECT_EQ(total->text, text);
        EXPECT_EQ(total->whole, whole);
    }
    // 60000 does not fit a qint16 and 1e308 + 1e308 is beyond a double, so neither gives a total.
    EXPECT_FALSE(allowanceTotal({30000, 30000, 0, 0}));
    EXPECT_FALSE(allowanceTotal({1e308, 1e308, 0, 0}));
}

// Accepted values lie above zero and up to the limit before rounding: 0.3 is taken and rounds to
// 0, 2.5 rounds to 2, and 7 against a limit of 6 is refused.
TEST(CountInRange, TakesAboveZeroUpToTheLimitRounded)
{
    const std::tuple<double, int, std::optional<qint16>> cases[] = {
        {3, 6, 3},   {6, 6, 6},   {7, 6, std::nullopt}, {0, 6, std::nullopt},   {-1, 6, std::nullopt},
        {2.5, 6, 2}, {0.3, 6, 0}, {18, 18, 18},         {19, 18, std::nullopt},
    };
    for (const auto &[value, max, count] : cases) EXPECT_EQ(countInRange(value, max), count) << value;
}

// Month and day of one or two digits, then a two-digit year, with slashes or dashes; a four-digit
// year, month 0 or 13, day 32 or a letter is refused.
TEST(StudyDate, TakesTheLabelsFormAndTheFixedPositions)
{
    const std::pair<QString, bool> cases[] = {
        {"1/15/99", true}, {"12/15/99", true},    {"01/15/99", true},  {"1/5/99", true},   {"12-25-99", true},
        {"1-15-99", true}, {"03-07-2026", false}, {"13/15/99", false}, {"0/12/99", false}, {"2/32/99", false},
        {"2/x/99", false}, {"abc", false},        {"", false},
    };
    for (const auto &[text, taken] : cases) EXPECT_EQ(acceptsStudyDate(text), taken) << text.toStdString();
}

// The second case is wrong in every field yet reports RatingEmpty, so the rating is checked first,
// then the counts, a study under one minute, a negative elapsed time and a study no longer than
// elapsed. Rating method 1 needs no overall rating, method 2 does.
TEST(ObservationCheck, RefusesInTheOrderOfItsChecks)
{
    struct Case {
        const char *what;
        qint16 ratingMethod, rating, elements, cycles;
        float study, elapsed;
        ObservationCheck check;
    };
    const Case cases[] = {
        {"ready", 0, 100, 3, 4, 60, 5, ObservationCheck::Ready},
        {"no overall rating", 0, 0, 0, 0, 0, -1, ObservationCheck::RatingEmpty},
        {"Westinghouse without rating", 2, 0, 3, 4, 60, 5, ObservationCheck::RatingEmpty},
        {"individual rating needs none", 1, 0, 3, 4, 60, 5, ObservationCheck::Ready},
        {"no cycles", 0, 100, 3, 0, 60, 5, ObservationCheck::NoCyclesOrElements},
        {"no elements", 0, 100, 0, 4, 0, -1, ObservationCheck::NoCyclesOrElements},
        {"under a minute", 0, 100, 3, 4, 0.99f, -1, ObservationCheck::StudyTimeTooShort},
        {"negative elapsed", 0, 100, 3, 4, 60, -1, ObservationCheck::ElapsedNegative},
        {"elapsed as long as the study", 0, 100, 3, 4, 45, 45, ObservationCheck::StudyNotLongerThanElapsed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TimeStudyRecord rec;
        rec.RatingMethod = c.ratingMethod;
        rec.OverallRating = c.rating;
        rec.NumElements = c.elements;
        rec.NumCycles = c.cycles;
        rec.StudyTime = c.study;
        rec.ElapsedTime = c.elapsed;
        EXPECT_EQ(checkObservationData(rec), c.check);
    }
}

TEST(TimeStudyHeaderRecord, TakesWhatTheBoxesPassed)
{
    TimeStudyRecord rec;
    resetToSampleStudy(rec, QDate(2026, 3, 7));
    rec.ElementDesc[1] = "Pick";
    rec.ElementDesc[4] = "kept";
    // takeElementCount names descriptions 1 to n "Element n", replacing typed ones, and leaves
    // those above n alone.
    takeElementCount(rec, 3);
    EXPECT_EQ(rec.NumElements, 3);
    EXPECT_EQ(rec.ElementDesc[1], "Element 1");
    EXPECT_EQ(rec.ElementDesc[3], "Element 3");
    EXPECT_EQ(rec.ElementDesc[4], "kept");

    // takeAllowance stores a box's value at its index and the total's whole number in
    // Allowance[5]; index 5 itself is ignored.
    takeAllowance(rec, 2, 7, {"13", 13});
    EXPECT_EQ(rec.Allowance[2], 7);
    EXPECT_EQ(rec.Allowance[5], 13);
    takeAllowance(rec, 5, 99, {"99", 99});  // the total is no box of its own
    EXPECT_EQ(rec.Allowance[5], 13);

    // Each take function copies its three values into the record.
    takeStudyPeriod(rec, {480, 540.5f, 60.5f});
    EXPECT_EQ(rec.StartTime, 480);
    EXPECT_EQ(rec.FinishTime, 540.5f);
    EXPECT_EQ(rec.StudyTime, 60.5f);
    takeElapsedTimes(rec, {0.5f, 2, 2.5f});
    EXPECT_EQ(rec.BeforeTime, 0.5f);
    EXPECT_EQ(rec.AfterTime, 2);
    EXPECT_EQ(rec.ElapsedTime, 2.5f);
}

}  // namespace
