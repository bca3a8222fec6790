// The summary arithmetic: totals over valid cycles, the overall rating
// replacing the cells' normal times, standard times cut to thousandths,
// the time check, and studies the summary cannot hold.
#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>
#include <functional>
#include <limits>
#include <vector>

#include "common/core/run_time_error.h"
#include "worktime/core/study_summary.h"
#include "worktime/core/tsd_file.h"

namespace {

using namespace studySummary;

// One cell's inputs for study(): observed time ot in hundredths of a minute as the summary shows
// it (50 + 52 + 48 = 150 shows as 1.5), normal time nt, the outlier mark and the individual
// rating, all zero by default.
struct StudyCell {
    qint16 ot = 0;
    float nt = 0;
    bool outlier = false;
    qint16 rating = 0;
};

// A sample study with one element per list of cells, the given rating
// method, overall rating and total allowance, and a 60-minute study with
// 2 minutes before and 3 after.
TimeStudyRecord study(const std::vector<std::vector<StudyCell>> &elements, qint16 ratingMethod = 0,
                      qint16 overall = 110, qint16 allowance = 10)
{
    TimeStudyRecord rec;
    resetToSampleStudy(rec, QDate(2026, 3, 7));
    rec.NumElements = qint16(elements.size());
    rec.RatingMethod = ratingMethod;
    rec.OverallRating = overall;
    // Allowance[5] holds the total allowance; indexes 1 to 4 keep what the sample study gave them.
    rec.Allowance[5] = allowance;
    // Times are in minutes: 480 to 540 reads 8:00 to 9:00, and the elapsed 5 equals before 2 plus
    // after 3.
    rec.StartTime = 480;
    rec.FinishTime = 540;
    rec.StudyTime = 60;
    rec.BeforeTime = 2;
    rec.AfterTime = 3;
    rec.ElapsedTime = 5;
    int cycles = 0;
    // Cells are stored 1-based: list e, cell c goes to element e + 1, cycle c + 1, and index 0 is
    // never written here.
    for (size_t e = 0; e < elements.size(); ++e) {
        cycles = std::max(cycles, int(elements[e].size()));
        for (size_t c = 0; c < elements[e].size(); ++c) {
            const StudyCell &cell = elements[e][c];
            rec.CellOT[e + 1][c + 1] = cell.ot;
            rec.CellNT[e + 1][c + 1] = cell.nt;
            rec.CellOutlier[e + 1][c + 1] = cell.outlier;
            rec.CellRating[e + 1][c + 1] = cell.rating;
        }
    }
    rec.NumCycles = qint16(cycles);
    return rec;
}

// The cycle count is program-wide, shared by every record: a case keeps its
// inputs and builds its record when it is summarised.
struct Inputs {
    std::vector<std::vector<StudyCell>> cells;
    qint16 ratingMethod = 0;
    qint16 overall = 110;
    qint16 allowance = 10;
};

// One row of the element table: the inputs, the texts expected for element 1, its NoObs count and
// ExcludedOT, which stays in raw observed units (the outlier 52 gives 52, not 0.52).
struct ElementCase {
    const char *name;
    Inputs in;
    ElementTexts expected;  // of element 1
    int observations;
    double excludedOT;
};

TEST(StudySummary, ElementTotalsAveragesAndStandardTimes)
{
    // First case traced: 150 shows 1.5, times rating 1.10 gives 1.65, over 3 observations 0.55,
    // and with the 10 allowance 0.55 x 1.1 = 0.605. With the 52 left out, 98 x 1.1 = 1.078, / 2 =
    // 0.539, x 1.1 = 0.5929, cut to 0.592.
    const ElementCase cases[] = {
        {"overall rating 110, all valid",
         Inputs{{{{50, 55}, {52, 57.2f}, {48, 52.8f}}}},
         {"1", "1.5", "110", "1.65", "3", "0.55", "0.605"},
         3,
         0},
        {"the 52 marked as outlier",
         Inputs{{{{50, 55}, {52, 57.2f, true}, {48, 52.8f}}}},
         {"1", "0.98", "110", "1.078", "2", "0.539", "0.592"},
         2,
         52},
        {"observed times of 0 or less count nowhere, marked or not",
         Inputs{{{{50, 55}, {0, 0, true}, {-5, 0}, {48, 52.8f}, {0, 9}}}},
         {"1", "0.98", "110", "1.078", "2", "0.539", "0.592"},
         2,
         0},
        {"individual rating sums the cells' normal times, rounded when shown",
         Inputs{{{{45, 38.25f, false, 85}, {40, 44, false, 110}}}, 1},
         {"1", "0.85", "-   ", "0.823", "2", "0.411", "0.452"},
         2,
         0},
        {"standard time is cut: 0.60599 shows 0.605",
         Inputs{{{{55, 55.09f, false, 100}}}, 1},
         {"1", "0.55", "-   ", "0.551", "1", "0.551", "0.605"},
         1,
         0},
        {"Westinghouse applies the performance factor",
         Inputs{{{{40, 0, false}, {60, 0, false}}}, 2, 115, 15},
         {"1", "1", "115", "1.15", "2", "0.575", "0.661"},
         2,
         0},
        {"no valid cycle: no average and no standard time",
         Inputs{{{{30, 33, true}, {0, 0}}}},
         {"1", "0", "110", "0", "0", "", ""},
         0,
         30},
        {"negative allowance and rating are taken as they stand",
         Inputs{{{{100, 0}}}, 0, -50, -20},
         {"1", "1", "-50", "-0.5", "1", "-0.5", "-0.4"},
         1,
         0},
    };
    // Individual rating traced: normal times 38.25 + 44 = 82.25 show 0.823, average 0.41125 shows
    // 0.411, and 0.41125 x 1.1 = 0.452375 cuts to 0.452. Westinghouse: 100 x 1.15 = 1.15, / 2 =
    // 0.575, x 1.15 = 0.66125 gives 0.661.
    for (const ElementCase &c : cases) {
        const StudySummary s =
            summarizeStudy(study(c.in.cells, c.in.ratingMethod, c.in.overall, c.in.allowance));
        ASSERT_EQ(s.error, 0) << c.name;
        ASSERT_EQ(s.elements.size(), 1u) << c.name;
        const ElementTexts t = summaryTexts(s).elements[0];
        EXPECT_EQ(t.number, c.expected.number) << c.name;
        EXPECT_EQ(t.totalOT, c.expected.totalOT) << c.name;
        EXPECT_EQ(t.rating, c.expected.rating) << c.name;
        EXPECT_EQ(t.totalNT, c.expected.totalNT) << c.name;
        EXPECT_EQ(t.observations, c.expected.observations) << c.name;
        EXPECT_EQ(t.averageNT, c.expected.averageNT) << c.name;
        EXPECT_EQ(t.standardTime, c.expected.standardTime) << c.name;
        // NoObs counts only cycles that have an observed time above zero and no outlier mark.
        EXPECT_EQ(s.elements[0].NoObs, c.observations) << c.name;
        // ExcludedOT adds only marked cells with a positive observed time; the marked 0 in the
        // third case adds nothing.
        EXPECT_EQ(s.ExcludedOT, c.excludedOT) << c.name;
    }
}

TEST(StudySummary, TotalStandardTimeLeavesOutElementsWithoutValue)
{
    // Element 1 has three valid times, element 2 only an outlier, and element 3 the times 30 and
    // 31, whose 61 shows 0.61 and with rating 1.1 gives 0.671.
    TimeStudyRecord rec = study({{{50, 55}, {52, 57.2f}, {48, 52.8f}}, {{20, 0, true}}, {{30, 0}, {31, 0}}});
    const StudySummary s = summarizeStudy(rec);
    ASSERT_EQ(s.error, 0);
    const SummaryTexts t = summaryTexts(s);
    ASSERT_EQ(t.elements.size(), 3u);
    EXPECT_EQ(t.elements[1].standardTime, "");
    EXPECT_EQ(t.elements[2].standardTime, "0.369");  // 1.1 x 0.671 / 2 = 0.36905
    EXPECT_EQ(t.totalStandardTime, "0.974");         // 0.605 + 0.369
    EXPECT_EQ(s.EffTime, 2.11f);                     // 1.5 + 0 + 0.61
    // The first four allowances come from the sample study; the fifth is the total that study()
    // set.
    EXPECT_EQ(t.allowances, (std::array<QString, 5>{"5", "4", "1", "0", "10"}));
}

// One time-check case: study and elapsed times, element cells, and the observed times of foreign
// elements, which count as ineffective.
struct CheckCase {
    const char *name;
    float studyTime;
    float elapsed;
    std::vector<std::vector<StudyCell>> cells;
    std::vector<qint16> foreignOT;
    QStringList expected;  // check, effective, ineffective, recorded, unaccounted, error
};

TEST(StudySummary, TimeCheckWorksOnTheShownValues)
{
    // First case traced: effective 2000 + 3012 = 5012 shows 50.12, ineffective 400 + 30 + 20 = 450
    // shows 4.5, recorded 5 + 50.12 + 4.5 = 59.62, unaccounted 59.62 - 60 = -0.38, and -0.38 / 60
    // gives -0.63 %. In the last case check -1 plus effective 1 records 0, and a study time of 0
    // gets no percentage.
    const CheckCase cases[] = {
        {"foreign elements and outliers are ineffective; the error's whole part goes down",
         60,
         5,
         {{{2000, 0}, {3012, 0}, {400, 0, true}}},
         {30, 20},
         {"5", "50.12", "4.5", "59.62", "-0.38", "-0.63 %"}},
        {"ineffective time is cut to thousandths of a minute",
         45.25f,
         2.5f,
         {{{1234, 0}, {7, 0, true}}},
         {},
         {"2.5", "12.34", "0.07", "14.91", "-30.34", "-67.05 %"}},
        {"recorded longer than the study",
         10,
         0.25f,
         {{{1001, 0}}},
         {1},
         {"0.25", "10.01", "0.01", "10.27", "0.27", "2.7 %"}},
        {"study time 0: no recording error", 0, -1, {{{100, 0}}}, {}, {"-1", "1", "0", "0", "0", ""}},
    };
    for (const CheckCase &c : cases) {
        // study() sets a study time of 60 and elapsed 5; each case overrides both after the record
        // is built.
        TimeStudyRecord rec = study(c.cells);
        rec.StudyTime = c.studyTime;
        rec.ElapsedTime = c.elapsed;
        rec.NumForeign = qint16(c.foreignOT.size());
        for (size_t i = 0; i < c.foreignOT.size(); ++i) rec.ForeignOT[i + 1] = c.foreignOT[i];
        const StudySummary s = summarizeStudy(rec);
        ASSERT_EQ(s.error, 0) << c.name;
        const SummaryTexts t = summaryTexts(s);
        EXPECT_EQ(QStringList(
                      {t.checkTime, t.effective, t.ineffective, t.recorded, t.unaccounted, t.recordingError}),
                  c.expected)
            << c.name;
    }
}

TEST(StudySummary, CountsBeyondTheirTablesAreBounded)
{
    TimeStudyRecord rec = study({{{50, 55}}});
    // Counts above their tables: the summary reads at most MaxElements elements, whatever the
    // counts claim.
    rec.NumElements = 9;
    rec.NumCycles = 40;
    rec.NumForeign = 30;
    for (int i = 1; i <= TimeStudyRecord::MaxForeign; ++i) rec.ForeignOT[i] = 1;
    StudySummary s = summarizeStudy(rec);
    ASSERT_EQ(s.error, 0);
    EXPECT_EQ(s.elements.size(), size_t(TimeStudyRecord::MaxElements));
    // Each foreign slot holds 1 and IneffTime is kept in raw observed units, so 7 is the number of
    // slots the summary read.
    EXPECT_EQ(s.IneffTime, 7.0f);

    // Negative counts read nothing: no elements and no ineffective time.
    rec.NumElements = -3;
    rec.NumCycles = -1;
    rec.NumForeign = -2;
    s = summarizeStudy(rec);
    ASSERT_EQ(s.error, 0);
    EXPECT_TRUE(s.elements.empty());
    EXPECT_EQ(s.IneffTime, 0.0f);
}

TEST(StudySummary, ValuesBeyondTheSingleRangeAreAnOverflow)
{
    // 3e38 lies just under the largest float, about 3.4e38, so two of them overflow when added.
    const float huge = 3e38f;
    const float infinity = std::numeric_limits<float>::infinity();
    const std::function<TimeStudyRecord()> studies[] = {
        [huge] {
            // Individual rating with two cells of normal time 3e38: their sum passes the float
            // range.
            TimeStudyRecord rec = study({{{100, huge, false, 100}, {100, huge, false, 100}}}, 1, 100, 32767);
            return rec;
        },
        [infinity] {
            TimeStudyRecord rec = study({{{50, 55}}});
            rec.StudyTime = infinity;
            return rec;
        },
        [infinity] {
            TimeStudyRecord rec = study({{{50, 55}}});
            rec.ElapsedTime = -infinity;
            return rec;
        },
    };
    for (const auto &make : studies) {
        const StudySummary s = summarizeStudy(make());
        EXPECT_EQ(s.error, err::Overflow);
        EXPECT_TRUE(s.elements.empty());
    }
    // The largest normal times that still fit are shown.
    TimeStudyRecord largest = study({{{100, huge, false, 100}}}, 1, 100, 0);
    const StudySummary s = summarizeStudy(largest);
    ASSERT_EQ(s.error, 0);
    // Normal times show divided by 100, as 82.25 showed 0.823 above, so 3e38 shows as 3E+36 with
    // rating 100 and no allowance.
    EXPECT_EQ(summaryTexts(s).elements[0].standardTime, "3E+36");
}

TEST(StudySummary, StudyOpenedFromAFile)
{
    TimeStudyRecord rec;
    const StudyFileResult read =
        OpenStudyFile(QStringLiteral(KV_TEST_DATA "/summary/two_by_three.tsd"), rec, [](StudyField, int) {});
    ASSERT_EQ(read.outcome, StudyFileResult::Read);
    const StudySummary s = summarizeStudy(rec);
    ASSERT_EQ(s.error, 0);
    const SummaryTexts t = summaryTexts(s);
    ASSERT_EQ(t.elements.size(), 2u);
    const ElementTexts expected[] = {{"1", "0.98", "110", "1.078", "2", "0.539", "0.592"},
                                     {"2", "0.61", "110", "0.671", "2", "0.336", "0.369"}};
    for (int e = 0; e < 2; ++e) {
        const ElementTexts &shown = t.elements[size_t(e)];
        EXPECT_EQ(
            QStringList({shown.number, shown.totalOT, shown.rating, shown.totalNT, shown.observations,
                         shown.averageNT, shown.standardTime}),
            QStringList({expected[e].number, expected[e].totalOT, expected[e].rating, expected[e].totalNT,
                         expected[e].observations, expected[e].averageNT, expected[e].standardTime}));
    }
    // 0.592 + 0.369, the two elements' cut standard times.
    EXPECT_EQ(t.totalStandardTime, "0.961");
    EXPECT_EQ(s.IneffTime, 64.0f);  // foreign 12 and the 52 of the outlier
    // The file's study time is 60: recorded 5 + 1.59 + 0.64 = 7.23, 7.23 - 60 = -52.77, and -52.77
    // / 60 gives -87.95 %.
    EXPECT_EQ(
        QStringList({t.checkTime, t.effective, t.ineffective, t.recorded, t.unaccounted, t.recordingError}),
        QStringList({"5", "1.59", "0.64", "7.23", "-52.77", "-87.95 %"}));
}

}  // namespace
