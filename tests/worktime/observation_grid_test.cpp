// The observation grid's arithmetic on the record alone: box numbers and tab
// positions, normal times, previous readings and derived times.
#include "worktime/core/observation_grid.h"

#include <gtest/gtest.h>

#include "common/core/run_time_error.h"
#include "support/error_number.h"
#include "worktime/core/foreign_elements.h"

namespace {

using namespace observationGrid;

// A study of N elements and C cycles with everything else cleared.
TimeStudyRecord study(int elements, int cycles)
{
    // Starts from the sample study and sets only the element and cycle counts, cast to the
    // record's 16-bit fields.
    TimeStudyRecord rec;
    resetToSampleStudy(rec, QDate(2026, 3, 7));
    rec.NumElements = static_cast<qint16>(elements);
    rec.NumCycles = static_cast<qint16>(cycles);
    return rec;
}

TEST(ObservationGridBoxes, NumberAndTabPositionName)
{
    // The box number is element × 100 + cycle, so (3, 12) gives 312, and cellOfBox turns it back
    // into the cell.
    EXPECT_EQ(boxNumber({3, 12}), 312);
    EXPECT_EQ(cellOfBox(312), (Cell{3, 12}));
    // The expected positions fit 30 + 4 × ((cycle − 1) × 6 + element − 1) + kind. For (3, 12) that
    // is 30 + 4 × 68 = 302 for the rating, up to 305 for the normal time, with 30 as the first
    // grid position and 461 as the last.
    EXPECT_EQ(tabPosition({3, 12}, BoxKind::Rating), 302);
    EXPECT_EQ(tabPosition({3, 12}, BoxKind::Reading), 303);
    EXPECT_EQ(tabPosition({3, 12}, BoxKind::ObservedTime), 304);
    EXPECT_EQ(tabPosition({3, 12}, BoxKind::NormalTime), 305);
    EXPECT_EQ(tabPosition({1, 1}, BoxKind::Rating), FirstTabPosition);
    EXPECT_EQ(tabPosition({6, 18}, BoxKind::NormalTime), LastTabPosition);
    // The remarks box and position 462 both lie outside the grid's range.
    EXPECT_FALSE(isGridTabPosition(RemarksTabPosition));
    EXPECT_FALSE(isGridTabPosition(462));
    EXPECT_TRUE(isGridTabPosition(30));

    // Every box of the grid has its own position.
    QSet<int> positions;
    for (int e = 1; e <= 6; ++e)
        for (int c = 1; c <= 18; ++c)
            for (int k = 0; k < 4; ++k) positions.insert(tabPosition({e, c}, static_cast<BoxKind>(k)));
    // 6 elements × 18 cycles × 4 kinds give 432 distinct positions, so no two boxes share one.
    EXPECT_EQ(positions.size(), 432);
}

TEST(ObservationGridTyping, LeadingNumberRoundedHalfToEvenWithinSixteenBits)
{
    // typedWhole takes the leading number, such as 42 from " 42 min", or 0 when there is none. It
    // rounds halves to even, so 12.5 becomes 12 and 13.5 becomes 14. It gives nullopt when the
    // result leaves −32768..32767, while −32768.5 rounds to −32768 and fits.
    const std::pair<QString, std::optional<qint16>> cases[] = {
        {"35", 35},
        {"", 0},
        {"abc", 0},
        {"12.5", 12},
        {"13.5", 14},
        {"-7", -7},
        {" 42 min", 42},
        {"32767", 32767},
        {"32768", std::nullopt},
        {"-32768", -32768},
        {"1e9", std::nullopt},
        {"-32768.5", -32768},
    };
    for (const auto &[typed, stored] : cases) EXPECT_EQ(typedWhole(typed), stored) << typed.toStdString();
}

TEST(ObservationGridNormalTime, ObservedTimeTimesRatingOverOneHundred)
{
    struct Case {
        int ot, rating;
        float nt;
        QString rounded, cut;
    };
    // NT = OT × rating / 100, and the strings show ten times NT. For 382.5 the rounded form goes
    // up to 383 and the cut form down to 382; for −382.5 they give −382 and −383.
    const Case cases[] = {
        {35, 100, 35.0f, "350", "350"},
        {45, 85, 38.25f, "383", "382"},
        {400, 100, 400.0f, "4000", "4000"},
        {328, 120, 393.6f, "3936", "3936"},
        {0, 100, 0.0f, "0", "0"},
        {7, 110, 7.7f, "77", "77"},
        {-45, 85, -38.25f, "-382", "-383"},
        {32767, 300, 98301.0f, "983010", "983010"},
        // 28.05 is held as 28.0499992 and shown as it reads: 280.5 rounds up.
        {33, 85, 28.05f, "281", "280"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ot);
        TimeStudyRecord rec = study(1, 1);
        rec.OverallRating = static_cast<qint16>(c.rating);
        rec.CellOT[1][1] = static_cast<qint16>(c.ot);
        computeNormalTime(rec, {1, 1});
        EXPECT_FLOAT_EQ(rec.CellNT[1][1], c.nt);
        EXPECT_EQ(normalTimeRounded(rec.CellNT[1][1]), c.rounded);
        EXPECT_EQ(normalTimeCut(rec.CellNT[1][1]), c.cut);
    }
}

TEST(ObservationGridNormalTime, RatingByMethod)
{
    TimeStudyRecord rec = study(2, 2);
    rec.OverallRating = 110;
    rec.CellRating[2][2] = 90;
    rec.CellOT[2][2] = 50;
    // Methods 0 and 2 use the overall rating 110, so 50 × 110 / 100 = 55. Method 1 uses the cell's
    // own 90, giving 45.
    for (const auto &[method, nt] : {std::pair{0, 55.0f}, {1, 45.0f}, {2, 55.0f}}) {
        rec.RatingMethod = static_cast<qint16>(method);
        EXPECT_EQ(ratingOf(rec, {2, 2}), method == 1 ? 90 : 110);
        computeNormalTime(rec, {2, 2});
        EXPECT_FLOAT_EQ(rec.CellNT[2][2], nt) << method;
    }
}

TEST(ObservationGridPreviousReading, SameCycleThenTheCycleBefore)
{
    TimeStudyRecord rec = study(3, 4);
    rec.BeforeTime = 0.5f;
    // Cell (1, 1) has nothing before it, so the previous reading is BeforeTime × 100 = 50.
    EXPECT_EQ(previousReading(rec, {1, 1}), 50.0);  // no search
    rec.CellReading[1][1] = 75;
    rec.CellReading[3][1] = 140;
    EXPECT_EQ(previousReading(rec, {2, 1}), 75.0);
    EXPECT_EQ(previousReading(rec, {3, 1}), 75.0);   // element 2 has no reading
    // The first element of cycle 2 searches cycle 1 from its last element down, and element 3
    // holds 140.
    EXPECT_EQ(previousReading(rec, {1, 2}), 140.0);  // elements N down to 1 of cycle 1
    rec.CellReading[1][2] = 160;
    EXPECT_EQ(previousReading(rec, {3, 2}), 160.0);
    // Cycle 3 with every reading of cycle 2 empty: back to the start value,
    // not a reading of cycle 1.
    rec.CellReading[1][2] = 0;
    EXPECT_EQ(previousReading(rec, {1, 3}), 50.0);
    // Element 1 of cycle 2 is empty again, so element 2 of cycle 2 falls back to cycle 1, where
    // element 3 holds 140.
    EXPECT_EQ(previousReading(rec, {2, 2}), 140.0);
    // Readings of 0 or below are passed over.
    rec.CellReading[3][1] = -20;
    // Element 3's −20 is passed over and element 2 is empty, so element 1's 75 is found.
    EXPECT_EQ(previousReading(rec, {1, 2}), 75.0);
}

TEST(ObservationGridPreviousReading, StartValueIsUnrounded)
{
    TimeStudyRecord rec = study(2, 2);
    rec.BeforeTime = 0.125f;
    // 0.125 × 100 = 12.5 is kept as it is. Adding 21 gives 33.5, which rounds half to even up to
    // 34.
    EXPECT_EQ(previousReading(rec, {1, 1}), 12.5);
    // 12.5 + 20 = 32.5 gives 32, the even neighbour.
    EXPECT_EQ(readingFromObservedTime(rec, {1, 1}, 20), 32);
    EXPECT_EQ(readingFromObservedTime(rec, {1, 1}, 21), 34);
}

TEST(ObservationGridDerived, ReadingFromObservedTimeAddsTheForeignElement)
{
    TimeStudyRecord rec = study(2, 3);
    rec.BeforeTime = 0.5f;
    rec.CellReading[1][1] = 75;
    // 75 + 30 = 105, and with a foreign element of 12 on the cell it becomes 117.
    EXPECT_EQ(readingFromObservedTime(rec, {2, 1}, 30), 105);
    ASSERT_EQ(foreignElements::addEntry(rec, 2, 1), 1);
    rec.ForeignOT[1] = 12;
    EXPECT_EQ(readingFromObservedTime(rec, {2, 1}, 30), 117);
    // The rounding comes before the foreign time is added.
    rec.BeforeTime = 0.125f;
    rec.CellReading[1][1] = 0;
    rec.ForeignOT[1] = 1;
    // 12.5 + 20 = 32.5 rounds to 32, then the foreign 1 gives 33. Rounding after adding would give
    // 33.5 and so 34.
    EXPECT_EQ(readingFromObservedTime(rec, {2, 1}, 20), 33);

    rec.BeforeTime = 327.0f;
    // 327 × 100 = 32700, and adding 100 gives 32800, beyond 16 bits. The 1e300 case overflows as
    // well.
    EXPECT_EQ(errorOf([&] { readingFromObservedTime(rec, {1, 1}, 100); }), err::Overflow);
    EXPECT_EQ(errorOf([&] { readingFromObservedTime(rec, {1, 1}, 1e300); }), err::Overflow);
}

TEST(ObservationGridDerived, ObservedTimeFromTwoReadings)
{
    TimeStudyRecord rec = study(2, 3);
    rec.BeforeTime = 0.5f;
    rec.CellReading[1][1] = 75;
    // 75 − 50 = 25.
    ASSERT_EQ(observedTimeFromReading(rec, {1, 1}).outcome, ObservedFromReading::Derived);
    EXPECT_EQ(rec.CellOT[1][1], 25);

    // A reading not after the previous one changes nothing.
    rec.CellReading[2][1] = 75;
    rec.CellOT[2][1] = 9;
    // The reading equals the previous one, so the observed time keeps its 9.
    EXPECT_EQ(observedTimeFromReading(rec, {2, 1}).outcome, ObservedFromReading::NotAfterPrevious);
    EXPECT_EQ(rec.CellOT[2][1], 9);

    // A foreign element of 12 on cell (2, 3): previous 250, W 300.
    rec.CellReading[1][3] = 250;
    rec.CellReading[2][3] = 300;
    ASSERT_EQ(foreignElements::addEntry(rec, 2, 3), 1);
    rec.ForeignOT[1] = 12;
    EXPECT_EQ(observedTimeFromReading(rec, {2, 3}).outcome, ObservedFromReading::Derived);
    // 300 − 250 − 12 = 38. With a foreign time of 50 nothing is left, the outcome is
    // ForeignTooLong and the plain difference 50 is stored; with 49, 1 remains.
    EXPECT_EQ(rec.CellOT[2][3], 38);
    rec.ForeignOT[1] = 50;
    EXPECT_EQ(observedTimeFromReading(rec, {2, 3}).outcome, ObservedFromReading::ForeignTooLong);
    EXPECT_EQ(rec.CellOT[2][3], 50);
    rec.ForeignOT[1] = 49;
    EXPECT_EQ(observedTimeFromReading(rec, {2, 3}).outcome, ObservedFromReading::Derived);
    EXPECT_EQ(rec.CellOT[2][3], 1);

    // A difference beyond 16 bits.
    rec.BeforeTime = -10.0f;
    rec.CellReading[1][1] = 32767;
    // The previous reading is −10 × 100 = −1000, so 32767 − (−1000) = 33767, beyond 16 bits.
    EXPECT_EQ(errorOf([&] { observedTimeFromReading(rec, {1, 1}); }), err::Overflow);
}

TEST(ObservationGridDerived, AFailingForeignStepStoresAsFarAsItGot)
{
    // A reading from the OT box that fits, then a foreign time that takes it
    // beyond 16 bits: the failure leaves the first step's reading stored.
    struct Case {
        float before;  // minutes before the study: the previous reading / 100
        double observedBox;
        qint16 foreignTime;
        qint16 readingStored;
    };
    for (const Case &c :
         {Case{327.0f, 50, 100, 32750}, Case{0.0f, 1, 32767, 1}, Case{-327.0f, -60, -10, -32760}}) {
        SCOPED_TRACE(c.readingStored);
        TimeStudyRecord rec = study(2, 2);
        rec.BeforeTime = c.before;
        ASSERT_EQ(foreignElements::addEntry(rec, 1, 1), 1);
        rec.ForeignOT[1] = c.foreignTime;
        EXPECT_EQ(errorOf([&] { readingFromObservedTime(rec, {1, 1}, c.observedBox); }), err::Overflow);
        EXPECT_EQ(rec.CellReading[1][1], c.readingStored);
    }

    // Deriving the observed time traps nothing: a foreign time that takes it
    // beyond 16 bits changes nothing.
    TimeStudyRecord rec = study(2, 2);
    rec.CellReading[1][1] = 32000;
    ASSERT_EQ(foreignElements::addEntry(rec, 1, 1), 1);
    rec.ForeignOT[1] = -1000;
    rec.CellOT[1][1] = 7;
    // Subtracting a foreign time of −1000 pushes the result past 32767, and the stored 7 stays.
    EXPECT_EQ(errorOf([&] { observedTimeFromReading(rec, {1, 1}); }), err::Overflow);
    EXPECT_EQ(rec.CellOT[1][1], 7);
}

TEST(ObservationGridDerived, ForeignNumbersFromADamagedFileAreNoEntries)
{
    TimeStudyRecord rec = study(2, 3);
    rec.CellReading[1][1] = 100;
    rec.NumForeign = 1;
    rec.ForeignOT[1] = 30;
    // With one foreign entry, marks such as 2, 9, negatives and the 16-bit extremes point at no
    // entry. They are ignored, giving 150 − 100 = 50 both ways.
    for (const qint16 mark : {qint16(9), qint16(-3), qint16(2), qint16(32767), qint16(-32768)}) {
        SCOPED_TRACE(mark);
        rec.CellForeign[2][1] = mark;
        rec.CellReading[2][1] = 150;
        EXPECT_EQ(observedTimeFromReading(rec, {2, 1}).outcome, ObservedFromReading::Derived);
        EXPECT_EQ(rec.CellOT[2][1], 50);
        EXPECT_EQ(readingFromObservedTime(rec, {2, 1}, 50), 150);
    }
}

TEST(ObservationGridStudy, CountsKeptToTheGrid)
{
    TimeStudyRecord rec = study(9, 40);
    // The counts are capped at 6 elements and 18 cycles, and a negative count gives 0.
    EXPECT_EQ(elementCount(rec), 6);
    EXPECT_EQ(cycleCount(rec), 18);
    rec.NumElements = -1;
    EXPECT_EQ(elementCount(rec), 0);
    EXPECT_FALSE(isStudyCell(rec, {1, 1}));
    rec.NumElements = 2;
    // With 2 elements, (2, 18) is a study cell, while (3, 1) and (0, 0) are not.
    EXPECT_TRUE(isStudyCell(rec, {2, 18}));
    EXPECT_FALSE(isStudyCell(rec, {3, 1}));
    EXPECT_FALSE(isStudyCell(rec, {0, 0}));
}

TEST(ObservationGridMarks, OutlierAndForeignElement)
{
    TimeStudyRecord rec = study(2, 8);
    setOutlier(rec, {2, 3}, true);
    EXPECT_TRUE(rec.CellOutlier[2][3]);
    setOutlier(rec, {2, 3}, false);
    EXPECT_FALSE(rec.CellOutlier[2][3]);
    // A cell outside the study is ignored.
    setOutlier(rec, {9, 3}, true);  // no such cell: nothing happens

    EXPECT_EQ(markForeign(rec, {2, 3}), ForeignMarking::Marked);
    EXPECT_EQ(rec.CellForeign[2][3], 1);
    EXPECT_EQ(markForeign(rec, {2, 3}), ForeignMarking::AlreadyMarked);
    EXPECT_EQ(rec.NumForeign, 1);
    // These six marks bring the entries to seven. The next mark gets NoEntryLeft and leaves its
    // cell unmarked, so NumForeign stays at 7.
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(markForeign(rec, {1, c}), ForeignMarking::Marked);
    EXPECT_EQ(markForeign(rec, {1, 7}), ForeignMarking::NoEntryLeft);
    EXPECT_EQ(rec.NumForeign, 7);
    EXPECT_EQ(rec.CellForeign[1][7], 0);
}

}  // namespace
