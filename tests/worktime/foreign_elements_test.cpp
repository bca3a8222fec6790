// Foreign-element entries on the record alone: adding, removing and
// sorting them with their cells, the table's time from two readings and
// the values OK stores.
#include "worktime/core/foreign_elements.h"

#include <gtest/gtest.h>

#include "common/core/run_time_error.h"
#include "support/error_number.h"

namespace {

using namespace foreignElements;

// Builds the sample study for a fixed date, then sets it to 6 elements by 18 cycles.
// expectConsistent's loops use exactly these bounds, so changing the size here means changing them
// too.
TimeStudyRecord study()
{
    TimeStudyRecord rec;
    resetToSampleStudy(rec, QDate(2026, 3, 7));
    rec.NumElements = 6;
    rec.NumCycles = 18;
    return rec;
}

// One foreign entry read back from the record's parallel arrays. The defaulted == lets a whole
// list of entries be compared in one EXPECT_EQ.
struct Entry {
    int element, cycle;
    QString description;
    bool operator==(const Entry &) const = default;
};

// Reads slots 1 to NumForeign, because the record's entries are 1-based. Slot 0 is never read, and
// the returned list is 0-based.
std::vector<Entry> entries(const TimeStudyRecord &rec)
{
    std::vector<Entry> list;
    for (int k = 1; k <= rec.NumForeign; ++k)
        list.push_back({rec.ForeignElement[k], rec.ForeignCycle[k], rec.ForeignDesc[k]});
    return list;
}

// Every entry's cell points back to it, and only those cells are marked.
void expectConsistent(const TimeStudyRecord &rec)
{
    // Counts the cells of the 6 x 18 grid that carry a nonzero mark. When that count equals
    // NumForeign and every entry's cell holds its own slot number, no stray mark can exist.
    int marked = 0;
    for (int e = 1; e <= 6; ++e)
        for (int c = 1; c <= 18; ++c) marked += rec.CellForeign[e][c] != 0;
    EXPECT_EQ(marked, rec.NumForeign);
    for (int k = 1; k <= rec.NumForeign; ++k)
        EXPECT_EQ(rec.CellForeign[rec.ForeignElement[k]][rec.ForeignCycle[k]], k) << k;
}

// A slot past the last entry must have its readings, time and description zeroed, so that the next
// addEntry into that slot starts from a clear row.
void expectClear(const TimeStudyRecord &rec, int slot)
{
    EXPECT_EQ(rec.ForeignW1[slot], 0);
    EXPECT_EQ(rec.ForeignW2[slot], 0);
    EXPECT_EQ(rec.ForeignOT[slot], 0);
    EXPECT_TRUE(rec.ForeignDesc[slot].isEmpty());
}

// addEntry returns the new entry's 1-based slot and appends it after the last one without sorting:
// (3,2) then (1,5) take slots 1 and 2 in that order.
TEST(ForeignElementEntries, MarkingAddsAClearEntryAfterTheLast)
{
    TimeStudyRecord rec = study();
    EXPECT_EQ(addEntry(rec, 3, 2), 1);
    EXPECT_EQ(addEntry(rec, 1, 5), 2);
    EXPECT_EQ(rec.NumForeign, 2);
    EXPECT_EQ(entries(rec), (std::vector<Entry>{{3, 2, ""}, {1, 5, ""}}));
    EXPECT_EQ(rec.CellForeign[3][2], 1);
    EXPECT_EQ(rec.CellForeign[1][5], 2);
    expectClear(rec, 2);
    expectConsistent(rec);
}

TEST(ForeignElementEntries, SevenAtMost)
{
    TimeStudyRecord rec = study();
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(addEntry(rec, 1, c), c);
    // The eighth add is refused with nullopt, and the count and the cell's mark are left
    // untouched.
    EXPECT_EQ(addEntry(rec, 2, 1), std::nullopt);
    EXPECT_EQ(rec.NumForeign, 7);
    EXPECT_EQ(rec.CellForeign[2][1], 0);
    expectConsistent(rec);
    EXPECT_EQ(addEntry(rec, 0, 1), std::nullopt);
    EXPECT_EQ(addEntry(rec, 7, 19), std::nullopt);
}

TEST(ForeignElementEntries, UnmarkingMovesTheLaterEntriesDown)
{
    TimeStudyRecord rec = study();
    const std::pair<int, int> cells[] = {{1, 1}, {2, 4}, {5, 9}};
    for (const auto &[e, c] : cells) addEntry(rec, e, c);
    for (int k = 1; k <= 3; ++k) {
        // Each slot gets distinct values (W1 = 100k, OT = 10k) so every shifted value shows where
        // it came from. Old slot 2's W1 of 200 lands in slot 1, and old slot 3's OT of 30 lands in
        // slot 2.
        rec.ForeignW1[k] = qint16(100 * k);
        rec.ForeignOT[k] = qint16(10 * k);
        rec.ForeignDesc[k] = QStringLiteral("FE %1").arg(k);
    }
    rec.TimingMethod = 1;  // continuous: deriving the observed time took the foreign time off
    // The value 38 is chosen so that giving back entry 1's OT of 10 yields 48 once the entry is
    // removed.
    rec.CellOT[1][1] = 38;
    removeEntryOfCell(rec, 1, 1);
    EXPECT_EQ(rec.NumForeign, 2);
    EXPECT_EQ(entries(rec), (std::vector<Entry>{{2, 4, "FE 2"}, {5, 9, "FE 3"}}));
    EXPECT_EQ(rec.ForeignW1[1], 200);
    EXPECT_EQ(rec.ForeignOT[2], 30);
    EXPECT_EQ(rec.CellForeign[2][4], 1);
    EXPECT_EQ(rec.CellForeign[5][9], 2);
    EXPECT_EQ(rec.CellForeign[1][1], 0);
    EXPECT_EQ(rec.CellOT[1][1], 48);  // the foreign element's 10 returns
    expectClear(rec, 3);
    expectConsistent(rec);

    // The last entry goes without moving anything.
    removeEntryOfCell(rec, 5, 9);
    EXPECT_EQ(entries(rec), (std::vector<Entry>{{2, 4, "FE 2"}}));
    expectClear(rec, 2);
    // Removing the only remaining entry leaves the count at 0 and no cell marked.
    removeEntryOfCell(rec, 2, 4);
    EXPECT_EQ(rec.NumForeign, 0);
    expectConsistent(rec);
}

TEST(ForeignElementEntries, UnmarkingGivesBackOnlyWhatTheTimingTookOff)
{
    // Snapback observed times are typed as they stand; continuous ones were
    // derived from the readings less the foreign element's time.
    const struct {
        qint16 timing;
        qint16 observedAfter;
    } cases[] = {{0, 48}, {1, 78}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.timing);
        TimeStudyRecord rec = study();
        rec.TimingMethod = c.timing;
        addEntry(rec, 2, 3);
        rec.ForeignOT[1] = 30;
        rec.CellOT[2][3] = 48;
        removeEntryOfCell(rec, 2, 3);
        EXPECT_EQ(rec.CellOT[2][3], c.observedAfter);
        EXPECT_EQ(rec.NumForeign, 0);
        EXPECT_EQ(rec.CellForeign[2][3], 0);
    }
}

TEST(ForeignElementEntries, UnmarkingThatWouldOverflowChangesNothing)
{
    TimeStudyRecord rec = study();
    addEntry(rec, 1, 1);
    rec.TimingMethod = 1;
    rec.ForeignOT[1] = 12;
    // 32760 + 12 exceeds the qint16 maximum of 32767. The removal must therefore fail with
    // Overflow and leave the count, the mark and the observed time exactly as they were.
    rec.CellOT[1][1] = 32760;
    EXPECT_EQ(errorOf([&] { removeEntryOfCell(rec, 1, 1); }), err::Overflow);
    EXPECT_EQ(rec.NumForeign, 1);
    EXPECT_EQ(rec.CellForeign[1][1], 1);
    EXPECT_EQ(rec.CellOT[1][1], 32760);
}

TEST(ForeignElementEntries, DamagedNumbersAreCheckedBeforeUse)
{
    TimeStudyRecord rec = study();
    addEntry(rec, 1, 1);
    addEntry(rec, 1, 2);
    rec.ForeignOT[1] = 5;
    rec.ForeignOT[2] = 7;
    // A cell whose number names no entry in use only loses its mark.
    for (const qint16 mark : {qint16(3), qint16(8), qint16(-1), qint16(32767), qint16(-32768)}) {
        rec.CellForeign[4][4] = mark;
        rec.CellOT[4][4] = 20;
        EXPECT_EQ(entryOfCell(rec, 4, 4), 0);
        EXPECT_EQ(foreignTimeOfCell(rec, 4, 4), 0);
        removeEntryOfCell(rec, 4, 4);
        EXPECT_EQ(rec.CellForeign[4][4], 0);
        EXPECT_EQ(rec.CellOT[4][4], 20);
        EXPECT_EQ(rec.NumForeign, 2);
    }
    // An entry whose cell lies outside the arrays is moved without
    // renumbering anything; one whose cell does not point back is not
    // renumbered either.
    addEntry(rec, 2, 2);
    // Entry 2 now names a cell outside the grid, and entry 3 names (6,18), which carries no mark.
    // Removing entry 1 shifts both down, but neither cell is renumbered, so CellForeign[6][18]
    // stays 0.
    rec.ForeignElement[2] = 99;
    rec.ForeignCycle[2] = -4;
    rec.ForeignElement[3] = 6;
    rec.ForeignCycle[3] = 18;
    removeEntryOfCell(rec, 1, 1);
    EXPECT_EQ(rec.NumForeign, 2);
    EXPECT_EQ(rec.ForeignElement[1], 99);
    EXPECT_EQ(rec.ForeignElement[2], 6);
    EXPECT_EQ(rec.CellForeign[6][18], 0);
    // A count beyond the seven slots counts as seven.
    rec.NumForeign = 40;
    EXPECT_EQ(entryCount(rec), 7);
    rec.NumForeign = -3;
    EXPECT_EQ(entryCount(rec), 0);
    sortEntries(rec);
    EXPECT_EQ(addEntry(rec, 3, 3), 1);
}

TEST(ForeignElementSort, ByElementThenCycleWithTheCellsRenumbered)
{
    TimeStudyRecord rec = study();
    addEntry(rec, 3, 2);
    addEntry(rec, 1, 5);
    addEntry(rec, 1, 2);
    rec.ForeignDesc[1] = QStringLiteral("phone");
    rec.ForeignDesc[2] = QStringLiteral("talk");
    rec.ForeignDesc[3] = QStringLiteral("drop");
    rec.ForeignOT[1] = 31;
    // The sort key is element, then cycle, so (3,2), (1,5), (1,2) become (1,2), (1,5), (3,2).
    // Descriptions and ForeignOT move with their entries (the 31 goes from slot 1 to slot 3), and
    // each cell's mark is rewritten to its entry's new slot.
    sortEntries(rec);
    EXPECT_EQ(entries(rec), (std::vector<Entry>{{1, 2, "drop"}, {1, 5, "talk"}, {3, 2, "phone"}}));
    EXPECT_EQ(rec.ForeignOT[3], 31);
    EXPECT_EQ(rec.CellForeign[1][2], 1);
    EXPECT_EQ(rec.CellForeign[1][5], 2);
    EXPECT_EQ(rec.CellForeign[3][2], 3);
    expectConsistent(rec);
}

TEST(ForeignElementSort, EntriesInOrderStay)
{
    TimeStudyRecord rec = study();
    // Already ordered entries, including two with the same element and rising cycles, must come
    // back unchanged.
    const std::pair<int, int> cells[] = {{1, 3}, {2, 1}, {2, 7}, {6, 1}};
    for (const auto &[e, c] : cells) addEntry(rec, e, c);
    const auto before = entries(rec);
    sortEntries(rec);
    EXPECT_EQ(entries(rec), before);
    expectConsistent(rec);
}

TEST(ForeignElementSort, ReverseOrderOfSeven)
{
    TimeStudyRecord rec = study();
    // k from 0 to 6 gives (6,18), (5,17), (4,16), (3,15), (2,14), (1,13), (6,12). Because of k %
    // 6, element 6 appears twice, so the tie is broken on cycle.
    for (int k = 0; k < 7; ++k) addEntry(rec, 6 - k % 6, 18 - k);
    sortEntries(rec);
    for (int k = 1; k < 7; ++k) {
        // The comparison is strict, so two neighbouring entries with equal cells would also fail.
        const bool ordered = rec.ForeignElement[k] < rec.ForeignElement[k + 1] ||
                             (rec.ForeignElement[k] == rec.ForeignElement[k + 1] &&
                              rec.ForeignCycle[k] < rec.ForeignCycle[k + 1]);
        EXPECT_TRUE(ordered) << k;
    }
    expectConsistent(rec);
}

TEST(ForeignElementSort, CellsOutsideTheArraysAreNotTouched)
{
    TimeStudyRecord rec = study();
    addEntry(rec, 4, 4);
    addEntry(rec, 2, 2);
    rec.ForeignElement[1] = 300;  // sorts last, its cell is no cell
    rec.ForeignElement[2] = -20;
    rec.ForeignCycle[2] = 1000;
    // The sort swaps the two entries by element (-20 before 300). Neither names a cell inside the
    // grid, so the marks at [4][4] and [2][2] keep their old slot numbers even though the slots
    // changed.
    rec.CellForeign[4][4] = 1;
    sortEntries(rec);
    EXPECT_EQ(rec.ForeignElement[1], -20);
    EXPECT_EQ(rec.ForeignElement[2], 300);
    EXPECT_EQ(rec.CellForeign[4][4], 1);
    // Neither entry names a cell of the arrays, so no cell is renumbered.
    EXPECT_EQ(rec.CellForeign[2][2], 2);
}

TEST(ForeignElementTable, TimeFromTwoReadings)
{
    const std::tuple<QString, QString, QString> cases[] = {
        {"120", "150", "30"}, {"150", "120", "0"}, {"12.5", "20", "7.5"}, {"", "", "0"},
        {"", "40", "40"},     {"-10", "5", "15"},  {"x", "3x", "3"},      {"20.25", "20.5", "0.25"},
    };
    for (const auto &[w1, w2, time] : cases)
        EXPECT_EQ(timeFromReadings(w1, w2), time) << w1.toStdString() << " " << w2.toStdString();
}

// With decimals the time keeps the readings' own, as on paper.
TEST(ForeignElementTable, TimeFromDecimalReadingsKeepsTheirDecimals)
{
    const std::tuple<QString, QString, std::string> cases[] = {
        {"98765.43", "99999.99", "1234.56"}, {"1234.55", "1234.56", "0.01"},
        {"100.1", "100.3", "0.2"},           {"0.7", "2.5", "1.8"},
        {"1.5e1", "20.25", "5.25"},
    };
    for (const auto &[w1, w2, time] : cases)
        EXPECT_EQ(timeFromReadings(w1, w2).toStdString(), time)
            << w1.toStdString() << " " << w2.toStdString();
}

TEST(ForeignElementTable, ValuesRoundedHalfToEvenWithinSixteenBits)
{
    // W1 12.5 rounds to 12 and the time 7.5 rounds to 8, both half to even. A value outside qint16
    // (40000 or -32769) makes the whole row refused as an empty optional.
    const auto values = entryValues({"12.5", "20", "7.5", "talking"});
    ASSERT_TRUE(values);
    EXPECT_EQ(values->w1, 12);
    EXPECT_EQ(values->w2, 20);
    EXPECT_EQ(values->time, 8);
    EXPECT_EQ(values->description, "talking");
    EXPECT_FALSE(entryValues({"40000", "1", "1", ""}));
    EXPECT_FALSE(entryValues({"1", "1", "-32769", ""}));
    // Empty, "0" and the non-numeric "none" all count as no time, while "0.2" counts as a time.
    EXPECT_TRUE(hasNoTime(""));
    EXPECT_TRUE(hasNoTime("0"));
    EXPECT_TRUE(hasNoTime("none"));
    EXPECT_FALSE(hasNoTime("0.2"));
}

}  // namespace
