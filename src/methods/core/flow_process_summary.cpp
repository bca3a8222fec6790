// Counting and totalling a flow process chart for its summary, reading the
// proposed method's file and the savings between the two.
#include "methods/core/flow_process_summary.h"

#include <cmath>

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

std::optional<SummaryTexts> presentColumn(const Chart &chart)
{
    std::array<int, SummaryRows> counts{};
    double distance = 0.0;
    float time = 0.0f;
    for (int r = 1; r <= chart.rowCount; ++r) {
        const Row &row = chart.row(r);
        if (const int k = summaryRowOf(row.symbol); k >= 0) ++counts[k];
        distance += row.distance.value_or(0.0);
        time += row.time;
    }
    if (!std::isfinite(distance) || !std::isfinite(time)) return std::nullopt;

    SummaryTexts texts;
    // Symbols that do not occur leave their cell empty, but for Storage.
    for (int k = SumOperation; k <= SumStorage; ++k)
        if (counts[k] > 0 || k == SumStorage) texts[k] = numtext::plainDouble(counts[k]);
    if (chart.rowCount > 0) texts[SumDistance] = numtext::plainDouble(distance);
    texts[SumTime] = numtext::plainSingle(time);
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
        while (!file.atEnd()) {
            values[SumDistance] += file.readDouble();
            values[SumTime] += file.readDouble();
            const double code = numtext::roundHalfEven(file.readDouble());
            file.readText();
            for (int k = SumOperation; k <= SumStorage; ++k)
                if (code == summarySymbol(k)) values[k] += 1;
        }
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
        // Cut down to thousandths, toward minus infinity.
        const double cut = numtext::wholePart((presentValue - proposed[k]) * 1000.0) / 1000.0;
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
