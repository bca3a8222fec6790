#pragma once
// The flow process chart file (.fpz): the product header, the unit line
// (current files only), the row count, one line per row that has a symbol
// and the quoted end line. The chart reader replaces the rows of a chart;
// the summary reader (flow_process_summary.h) takes only counts and totals.

#include <QString>

#include "methods/core/flow_process_chart.h"

namespace flowProcess {

inline const QString FileFilter = QStringLiteral("FPZ Files(*.fpz)|*.fpz");
inline const QString ForeignFileMessage = QStringLiteral("Error: This is not a Data file for this package!!");

// Writes the chart in the given unit: 0, or the number of the failure. The
// file appears only when written in full.
int saveChart(const QString &path, const Chart &chart, int unit);

struct ChartFileResult {
    enum Outcome { Read, Foreign, Failed };
    Outcome outcome = Read;
    int error = 0;
    // Set once the rows were replaced: the chart then holds the file's row
    // count and the rows read so far.
    bool rowsReplaced = false;
    // Set once the unit line of a current file was read, also when a later
    // read fails: unit then holds the file's unit, which is in force from
    // there on.
    bool unitRead = false;
    int unit = English;
};

// Reads the file into the chart's rows. The page state is left to the
// caller; nothing of the chart changes before the header, the unit and the
// row count were read and found usable. A row count beyond the 90 rows is
// refused (9) with nothing taken from the file, not even its unit.
ChartFileResult openChart(const QString &path, Chart &chart);

// The header test of both readers, on the first field of the file.
enum class Header { Current, Older, Foreign };
Header headerKind(const QString &firstField);

}  // namespace flowProcess
