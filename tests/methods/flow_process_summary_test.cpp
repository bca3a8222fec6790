// The flow process summary: the present column counted from the chart, the
// proposed counts and totals read from a file, and the savings.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "common/core/run_time_error.h"
#include "methods/core/flow_process_file.h"
#include "methods/core/flow_process_summary.h"
#include "support/error_number.h"
#include "support/temp_files.h"
#include "sample_files.h"

using namespace flowProcess;

namespace {

// Puts the items into indices 0, 1, 2 and onward in list order; any index past the list keeps what
// a default SummaryTexts holds.
SummaryTexts texts(std::initializer_list<const char *> items)
{
    SummaryTexts out;
    int k = 0;
    for (const char *item : items) out[k++] = QString::fromLatin1(item);
    return out;
}

// Rows given as (list position, distance, time) on page 1.
struct TypedRow {
    int position;
    // Null means the row gets no distance at all, because typedChartOf then skips setDistance for
    // it.
    const char *distance;
    const char *time;
};
// Entry i of the list becomes index i of the chart. Its list position is chosen first, then its
// distance, if any, and its time are set as text.
Chart typedChartOf(std::initializer_list<TypedRow> rows)
{
    Chart chart;
    int i = 0;
    for (const TypedRow &row : rows) {
        chart.choose(i, row.position);
        if (row.distance) chart.setDistance(i, QString::fromLatin1(row.distance));
        chart.setTime(i, QString::fromLatin1(row.time));
        ++i;
    }
    return chart;
}

}  // namespace

TEST(FlowProcessSummary, PresentColumnCountsTheSymbolsInSummaryOrder)
{
    const Chart chart = typedChartOf({{0, "5", "1"},
                                 {0, "2.5", "1"},
                                 {0, nullptr, "1"},
                                 {1, "6", "1.5"},
                                 {4, "0", "1"},
                                 {2, "3", "1"},
                                 {2, "2", "1"}});
    // List positions 0, 1, 4 and 2 land in cells 0, 1, 3 and 4, so the summary order is not the
    // list order, and cell 2, which no row reaches, stays empty. Distances 5 + 2.5 + 6 + 0 + 3 + 2
    // = 18.5 leave out the row with none; times are six of 1 plus 1.5, so 7.5.
    EXPECT_EQ(presentColumn(chart), texts({"3", "1", "", "1", "2", "18.5", "7.5"}));
}

TEST(FlowProcessSummary, PresentColumnOfAnEmptyChart)
{
    // With no rows, only cell 4 and the time total read "0". Every other cell stays empty, the
    // distance total included.
    EXPECT_EQ(presentColumn(Chart{}), texts({"", "", "", "", "0", "", "0"}));
}

TEST(FlowProcessSummary, RowsWithoutASymbolStillEnterTheTotals)
{
    Chart chart;
    // Row 0 has no symbol, yet its distance 4 and time 0.25 reach the totals while no count moves.
    chart.setDistance(0, "4");
    chart.setTime(0, "0.25");
    // List position 3 counts in cell 2, which no other row reaches here.
    chart.choose(1, 3);
    chart.setDistance(4, "100");  // above the row count: not read
    EXPECT_EQ(presentColumn(chart), texts({"", "", "1", "", "0", "4", "0.25"}));

    Chart noDistance;
    noDistance.choose(0, 0);
    // One symbol and no distance gives a distance total of "0", whereas a chart with no rows gives
    // an empty cell.
    EXPECT_EQ((*presentColumn(noDistance))[SumDistance], "0");
}

TEST(FlowProcessSummary, TotalsTooLargeForTheirNumbersGiveNoColumn)
{
    // Two distances of 1e308 sum past the largest double, about 1.8e308. Two times of 3e38 sum
    // past the largest float, about 3.4e38. In either case presentColumn returns no value instead
    // of a column.
    EXPECT_FALSE(presentColumn(typedChartOf({{0, "1e308", "1"}, {0, "1e308", "1"}})));
    EXPECT_FALSE(presentColumn(typedChartOf({{0, "1", "3e38"}, {0, "1", "3e38"}})));
}

// A column of typed times and distances sums to what it sums to on paper.
TEST(FlowProcessSummary, TotalsOfTypedDecimalsAreThePaperSums)
{
    struct Case {
        int rows;
        double distance;
        // Held as float because the cases assign it to a row's time, so each sum starts from the
        // float nearest the typed decimal.
        float time;
        const char *distanceTotal;
        const char *timeTotal;
    };
    // None of 0.1, 0.01, 1.1 or 2.675 is exact in binary, and 99999.99f is about 99999.992. Each
    // total must still read as the decimal product: 3 × 2.675 = 8.025 and 90 × 99999.99 =
    // 8999999.1.
    const Case cases[] = {
        {75, 0.1, 0.01f, "7.5", "0.75"},
        {90, 0.01, 0.1f, "0.9", "9"},
        {90, 0.1, 1.1f, "9", "99"},
        {3, 2.675, 0.3f, "8.025", "0.9"},
        {90, 0.01, 99999.99f, "0.9", "8999999.1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        Chart chart;
        // rowCount is set first and the rows are filled through rowAt from 1, so rows 1 to c.rows
        // each hold an operation.
        chart.rowCount = c.rows;
        for (int r = 1; r <= c.rows; ++r) {
            chart.rowAt(r)->symbol = Operation;
            chart.rowAt(r)->distance = c.distance;
            chart.rowAt(r)->time = c.time;
        }
        const std::optional<SummaryTexts> column = presentColumn(chart);
        ASSERT_TRUE(column);
        EXPECT_EQ((*column)[SumDistance].toStdString(), c.distanceTotal);
        EXPECT_EQ((*column)[SumTime].toStdString(), c.timeTotal);
    }
}

// The chart saved and read back as the proposed method: the same totals,
// and nothing saved in any row.
TEST(FlowProcessSummary, AChartSetAgainstItselfSavesNothing)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("same.fpz");
    Chart chart;
    chart.rowCount = 90;
    for (int r = 1; r <= 90; ++r) {
        // r % 5 + 1 cycles symbols 1 to 5, eighteen of each over 90 rows. Distances give 75 × 0.1
        // + 15 × 1.1 = 24 and times give 75 × 0.01 + 15 × 0.1 = 2.25.
        chart.rowAt(r)->symbol = r % 5 + 1;
        chart.rowAt(r)->distance = r <= 75 ? 0.1 : 1.1;
        chart.rowAt(r)->time = r <= 75 ? 0.01f : 0.1f;
    }
    // saveChart returns 0 once the file is written, and the proposed read below depends on that
    // file.
    ASSERT_EQ(saveChart(path, chart, English), 0);
    const std::optional<SummaryTexts> present = presentColumn(chart);
    ASSERT_TRUE(present);
    EXPECT_EQ(*present, texts({"18", "18", "18", "18", "18", "24", "2.25"}));
    const ProposedFileResult proposed = readProposed(path);
    ASSERT_EQ(proposed.outcome, ProposedFileResult::Read);
    const ComparedColumns columns = compareColumns(*present, proposed.values);
    // The proposed texts carry a leading space where the present ones have none. Each saving is a
    // present cell less the equal proposed value.
    EXPECT_EQ(columns.proposed, texts({" 18", " 18", " 18", " 18", " 18", " 24", " 2.25"}));
    EXPECT_EQ(columns.savings, texts({" 0", " 0", " 0", " 0", " 0", " 0", " 0"}));
}

TEST(FlowProcessSummary, ReadsTheProposedCountsAndTotals)
{
    const ProposedFileResult result = readProposed(flowProcessFixture("proposed.fpz"));
    ASSERT_EQ(result.outcome, ProposedFileResult::Read);
    // The values follow the seven cells of the present column: five counts, then the distance
    // total and the time total.
    EXPECT_EQ(result.values, (SummaryValues{2, 1, 0, 1, 1, 10, 5}));

    const ProposedFileResult older = readProposed(flowProcessFixture("older.fpz"));
    ASSERT_EQ(older.outcome, ProposedFileResult::Read);
    EXPECT_EQ(older.values, (SummaryValues{0, 0, 1, 1, 0, 7, 3.5}));
}

TEST(FlowProcessSummary, ProposedFileRefusals)
{
    QTemporaryDir dir;
    struct Case {
        QByteArray bytes;
        ProposedFileResult::Outcome outcome;
        int error;
    };
    // A header with zero rows, or a header differing by a trailing ".0", is Foreign with error 0.
    // An empty or cut-off file fails with InputPastEnd. A row count of 1E+6, or two distances of
    // 1E+308 whose sum passes the largest double, fails with Overflow.
    const Case cases[] = {
        {"Kestrovania ver 3.0\r\n 0 \r\n 0 \r\n0,0,0,\"The End of File....\"\r\n",
         ProposedFileResult::Foreign, 0},
        {"Kestrovania ver 3.0.0\r\n 0 \r\n 1 \r\n", ProposedFileResult::Foreign, 0},
        {"", ProposedFileResult::Failed, err::InputPastEnd},
        {"Kestrovania ver 3.0\r\n 0 \r\n 1 \r\n 1 , 2", ProposedFileResult::Failed, err::InputPastEnd},
        {"Kestrovania ver 3.0\r\n 0 \r\n 1E+6 \r\n", ProposedFileResult::Failed, err::Overflow},
        {"Kestrovania ver 3.0\r\n 0 \r\n 2 \r\n 1E+308 ,0,1,\"\"\r\n 1E+308 ,0,1,\"\"\r\n",
         ProposedFileResult::Failed, err::Overflow},
    };
    for (const Case &c : cases) {
        const QString path = QDir(dir.path()).filePath("p.fpz");
        ASSERT_TRUE(writeFileBytes(path, c.bytes));
        const ProposedFileResult result = readProposed(path);
        // The bytes go into the failure output so a failing case shows which file it was.
        EXPECT_EQ(result.outcome, c.outcome) << c.bytes.constData();
        EXPECT_EQ(result.error, c.error) << c.bytes.constData();
    }
}

TEST(FlowProcessSummary, CodesAreRoundedAndOthersCountNothing)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("p.fpz");
    ASSERT_TRUE(
        writeFileBytes(path,
                       "Kestrovania ver 3.0\r\n 0 \r\n 4 \r\n 1 , 1 , 1.4 ,\"\"\r\n 1 , 1 , 2.5 ,\"\"\r\n"
                       " 1 , 1 , 9 ,\"\"\r\n 1 , 1 , -1 ,\"\"\r\n"));
    // Each row is distance, time, code, then a quoted text. Codes 1.4 and 2.5 count in cells 0 and
    // 1, so 2.5 is taken as 2 and a half rounds to even. Codes 9 and -1 count nowhere, yet all
    // four rows still add 1 to each total, giving 4.
    EXPECT_EQ(readProposed(path).values, (SummaryValues{1, 1, 0, 0, 0, 4, 4}));
}

TEST(FlowProcessSummary, SavingsAreCutDownToThousandths)
{
    struct Case {
        const char *present;
        double proposed;
        const char *proposedText;
        const char *saving;
    };
    // Each saving is present less proposed, cut down to thousandths toward minus infinity: 0 -
    // 0.0004 gives -.001, while 0.0009 - 0 gives 0. Non-negative texts lead with a space and
    // negatives with the sign, and neither shows a zero before the point. An empty present cell
    // counts as 0.
    const Case cases[] = {
        {"3", 2, " 2", " 1"},
        {"", 0, " 0", " 0"},
        {"", 2, " 2", "-2"},
        {"18.5", 10, " 10", " 8.5"},
        {"0", 0.0004, " .0004", "-.001"},
        {"0.0009", 0, " 0", " 0"},
        // The two decimals differ by nothing, whatever the binary sum.
        {"0.3", 0.1 + 0.2, " .3", " 0"},
        {"0.3", 0.1, " .1", " .2"},
        {"1234.56", 1234.55, " 1234.55", " .01"},
        {"0.5", 0.25, " .25", " .25"},
    };
    for (const Case &c : cases) {
        SummaryTexts present;
        present[SumTime] = QString::fromLatin1(c.present);
        // Only the time cells are set; the other cells are left at their defaults and are not
        // checked.
        SummaryValues proposed{};
        proposed[SumTime] = c.proposed;
        const ComparedColumns columns = compareColumns(present, proposed);
        EXPECT_EQ(columns.proposed[SumTime], c.proposedText) << c.present;
        EXPECT_EQ(columns.savings[SumTime], c.saving) << c.present << " - " << c.proposed;
    }
}

TEST(FlowProcessSummary, ASavingTooLargeForItsNumberIsAnOverflow)
{
    SummaryTexts present;
    present[SumDistance] = QStringLiteral("1E+300");
    // compareColumns gives no result here: errorOf runs it, and the test expects the Overflow
    // error number it raises.
    EXPECT_EQ(errorOf([&] { compareColumns(present, SummaryValues{}); }), err::Overflow);
}

TEST(FlowProcessSummary, CaptionsFollowTheUnit)
{
    // The summary's caption and the entry window's heading both name feet or meters according to
    // the unit passed.
    EXPECT_EQ(distanceCaption(English), "Distance (ft)");
    EXPECT_EQ(distanceCaption(Metric), "Distance (m)");
    EXPECT_EQ(distanceHeading(English), "Dist. in Feet");
    EXPECT_EQ(distanceHeading(Metric), "Dist. in Meter");
}
