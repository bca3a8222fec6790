// Counting and totalling a flow process chart for its summary, reading the
// proposed method's file and the savings between the two.
#include "methods/core/flow_process_summary.h"

#include <cmath>
#include <limits>

#include "common/core/decimal_sums.h"
#include "common/core/number_text.h"
#include "common/core/run_time_error.h"
#include "common/core/text_file.h"
#include "methods/core/flow_process_file.h"

namespace flowProcess {

int summarySymbol(int summaryRow)
{
    static const int Codes[] = {Operation, Transportation, Delay, Inspection, Storage};
    if (summaryRow < SumOperation || summaryRow > SumStorage) return NoSymbol;
    return Codes[summaryRow];
}

namespace {

int summaryRowOf(int symbol)
{
    for (int k = SumOperation; k <= SumStorage; ++k)
        if (summarySymbol(k) == symbol) return k;
    return -1;
}

}  // namespace

// The totals are added as on paper, the way the proposed column adds the
// same rows read from a file: a chart set against its own file saves 0.
std::optional<SummaryTexts> presentColumn(const Chart &chart)
{
    std::array<int, SummaryRows> counts{};
    numtext::DecimalSum distanceSum;
    numtext::DecimalSum timeSum;
    for (int r = 1; r <= chart.rowCount; ++r) {
        const Row &row = chart.row(r);
        if (const int k = summaryRowOf(row.symbol); k >= 0) ++counts[k];
        distanceSum.add(row.distance.value_or(0.0));
        timeSum.addSingle(row.time);
    }
    const double distance = distanceSum.value();
    const double time = timeSum.value();
    // The times are singles: a total beyond their range is too large.
    if (!std::isfinite(distance) || !std::isfinite(time) ||
        std::fabs(time) > double(std::numeric_limits<float>::max()))
        return std::nullopt;

    SummaryTexts texts;
    // Symbols that do not occur leave their cell empty, but for Storage.
    for (int k = SumOperation; k <= SumStorage; ++k)
        if (counts[k] > 0 || k == SumStorage) texts[k] = numtext::plainDouble(counts[k]);
    if (chart.rowCount > 0) texts[SumDistance] = numtext::plainDouble(distance);
    // Kept whole: 12345.67 and 0.01234 total 12345.68234, not 12345.68.
    texts[SumTime] = numtext::plainDouble(time);
    return texts;
}

ProposedFileResult readProposed(const QString &path)
{
    ProposedFileResult result;
    try {
        TextFileReader file(path);
        file.open();
        const Header header = headerKind(file.readText());
        if (header == Header::Foreign) {
            result.outcome = ProposedFileResult::Foreign;
            return result;
        }
        // The proposed file's distances are taken in whatever unit it has.
        if (header == Header::Current) file.readText();
        if (file.readWhole16() == 0) {
            result.outcome = ProposedFileResult::Foreign;
            return result;
        }
        SummaryValues values{};
        numtext::DecimalSum distance;
        numtext::DecimalSum time;
        while (!file.atEnd()) {
            distance.add(file.readDouble());
            time.add(file.readDouble());
            const double code = numtext::roundHalfEven(file.readDouble());
            file.readText();
            for (int k = SumOperation; k <= SumStorage; ++k)
                if (code == summarySymbol(k)) values[k] += 1;
        }
        values[SumDistance] = distance.value();
        values[SumTime] = time.value();
        if (!std::isfinite(values[SumDistance]) || !std::isfinite(values[SumTime]))
            throw RunTimeError(err::Overflow);
        result.values = values;
    } catch (const RunTimeError &e) {
        result.outcome = ProposedFileResult::Failed;
        result.error = e.number();
    }
    return result;
}

ComparedColumns compareColumns(const SummaryTexts &present, const SummaryValues &proposed)
{
    ComparedColumns columns;
    for (int k = 0; k < SummaryRows; ++k) {
        const double presentValue = numtext::lenientValue(present[k]);
        // The difference of the two columns' decimals, cut down to
        // thousandths toward minus infinity: a chart set against itself
        // saves nothing.
        const double difference = numtext::decimalDifference(presentValue, proposed[k]);
        const double cut = numtext::wholePart(difference * 1000.0) / 1000.0;
        if (!std::isfinite(cut)) throw RunTimeError(err::Overflow);
        columns.proposed[k] = numtext::strDouble(proposed[k]);
        columns.savings[k] = numtext::strSingle(numtext::toSingle(cut));
    }
    return columns;
}

QString distanceCaption(int unit)
{
    return unit == Metric ? QStringLiteral("Distance (m)") : QStringLiteral("Distance (ft)");
}

}  // namespace flowProcess
