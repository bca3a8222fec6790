// Writing and reading the rows of a flow process chart file (.fpz).
#include "methods/core/flow_process_file.h"

#include "common/core/file_lines.h"
#include "common/core/number_text.h"
#include "common/core/run_time_error.h"
#include "common/core/text_file.h"

namespace flowProcess {

namespace {

// Paired with a code of 0, this description ends openChart's row loop before the end of the file
// is reached.
const QString EndMarker = QStringLiteral("The End of File....");

}  // namespace

Header headerKind(const QString &firstField)
{
    // Only leading spaces are skipped before the comparisons, so " header" and "header" are taken
    // alike.
    int start = 0;
    while (start < firstField.size() && firstField[start] == QLatin1Char(' ')) ++start;
    const QString header = firstField.mid(start);
    if (header == fileLines::productHeader()) return Header::Current;
    // An older file is known by its first four characters alone, and this test comes after the
    // exact match, so the current header is never taken for an older one.
    if (header.left(4) == fileLines::legacyHeader().left(4)) return Header::Older;
    return Header::Foreign;
}

int saveChart(const QString &path, const Chart &chart, int unit)
{
    try {
        TextFileWriter file(path);
        file.open();
        file.line(fileLines::productHeader());
        file.whole(unit).endLine();
        // The count is the chart's row count, though rows without a symbol are skipped below, so
        // the file can hold fewer row lines than its count says.
        file.whole(chart.rowCount).endLine();
        for (int r = 1; r <= chart.rowCount; ++r) {
            const Row &row = chart.row(r);
            // A skipped row is not kept as a gap: a chart with symbols in rows 1 and 3 is read
            // back with them in rows 1 and 2.
            if (!row.hasSymbol()) continue;
            if (row.distance) file.dbl(*row.distance);
            file.text(QStringLiteral(",")).single(row.time).text(QStringLiteral(","));
            file.whole(row.symbol).text(QStringLiteral(",")).quoted(row.description.value_or(QString()));
            file.endLine();
        }
        file.line(fileLines::quotedEndOfFileLine());
        file.commit();
    } catch (const RunTimeError &e) {
        // Any failure from opening, writing or committing comes back as its number; 0 means the
        // commit was reached.
        return e.number();
    }
    return 0;
}

ChartFileResult openChart(const QString &path, Chart &chart)
{
    ChartFileResult result;
    try {
        TextFileReader file(path);
        file.open();
        const Header header = headerKind(file.readText());
        if (header == Header::Foreign) {
            result.outcome = ChartFileResult::Foreign;
            return result;
        }
        // Older files have no unit line, so the unit now in force is reported and unitRead stays
        // false.
        result.unit = flowProcess::unit();
        if (header == Header::Current) {
            result.unit = numtext::toWhole16(numtext::lenientValue(file.readText()));
            result.unitRead = true;
        }
        const int rowCount = file.readWhole16();
        // The rows hold 90 entries; a count beyond them has no page to show.
        if (rowCount < 0 || rowCount > MaxRows) {
            // The unit was already read, but a refused count drops it too.
            result.unitRead = false;
            throw RunTimeError(err::SubscriptOutOfRange);
        }

        // Rows are cleared only here, after the header, unit and count have passed, so a refused
        // file leaves the chart's rows as they were.
        chart.clearRows();
        chart.rowCount = rowCount;
        result.rowsReplaced = true;

        // Rows are read until the end of the file or the end marker, not up to rowCount.
        for (int r = 1; !file.atEnd(); ++r) {
            const double distance = file.readDouble();
            const float time = file.readSingle();
            const double code = file.readDouble();
            const QString description = file.readText();
            if (code == 0.0 && description == EndMarker) break;
            Row *row = chart.rowAt(r);
            const int symbol = numtext::toWhole16(code);
            // A row past the chart or a symbol above SymbolCount fails with 9; the rows filled
            // before it stay, since rowsReplaced is already set.
            if (!row || symbol > SymbolCount) throw RunTimeError(err::SubscriptOutOfRange);
            row->distance = distance;
            row->time = time;
            row->symbol = symbol;
            row->description = description;
        }
    } catch (const RunTimeError &e) {
        result.outcome = ChartFileResult::Failed;
        result.error = e.number();
    }
    return result;
}

}  // namespace flowProcess
