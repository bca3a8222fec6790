#pragma once
// The summary of a flow process chart: the present column counted from the
// chart, the proposed column read from a second .fpz file, and the savings
// between them. Rows in the window's order: Operation, Transport, Delay,
// Inspection, Storage, Distance, Time.

#include <QString>
#include <array>
#include <optional>

#include "methods/core/flow_process_chart.h"

namespace flowProcess {

constexpr int SummaryRows = 7;
enum SummaryRow { SumOperation, SumTransport, SumDelay, SumInspection, SumStorage, SumDistance, SumTime };
using SummaryTexts = std::array<QString, SummaryRows>;
using SummaryValues = std::array<double, SummaryRows>;

// The symbol code counted in summary rows 0 to 4.
int summarySymbol(int summaryRow);

// The present column from rows 1 to the row count, as its labels show it;
// nullopt when the distance or time total is too large for its number. The
// totals are added as on paper (75 rows of 0.01 give 0.75); the time total
// keeps every decimal its rows have, as the proposed column does.
std::optional<SummaryTexts> presentColumn(const Chart &chart);

struct ProposedFileResult {
    enum Outcome { Read, Foreign, Failed };
    Outcome outcome = Read;
    int error = 0;
    SummaryValues values{};
};
// The counts and totals of a file read as the proposed method, the totals
// added as on paper.
ProposedFileResult readProposed(const QString &path);

struct ComparedColumns {
    SummaryTexts proposed;
    SummaryTexts savings;
};
// The proposed and savings columns against the present column's texts; a
// saving is the difference of the two decimals, so equal columns save 0.
// Throws RunTimeError(6) when a saving is too large for its number.
ComparedColumns compareColumns(const SummaryTexts &present, const SummaryValues &proposed);

QString distanceCaption(int unit);

}  // namespace flowProcess
