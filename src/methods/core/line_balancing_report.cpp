// The fixed-column lines of the line-balancing report.
#include "methods/core/line_balancing_report.h"

#include "common/core/number_text.h"

namespace lbreport {

namespace {

// Every report line ends with this.
const QString CrLf = QStringLiteral("\r\n");

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}
QString dashes(int n)
{
    return QString(n, QLatin1Char('-'));
}
QString plainWhole(int n)
{
    return numtext::plainDouble(n);
}
QString twoDecimals(float v)
{
    return numtext::formatSingle(v, QStringLiteral("##0.00"));
}
// Each item is followed by CR LF, so an empty string gives a blank line.
QString lines(std::initializer_list<QString> items)
{
    QString text;
    for (const QString &item : items) text += item + CrLf;
    return text;
}

}  // namespace

QString matrixHeading()
{
    return lines({QString(), QStringLiteral("Positional Weight Matrix"), QString()});
}

QString matrixRow(int task, const QList<int> &cells, float positionalWeight)
{
    // Tasks 1 to 9 get a leading blank so their colons line up with those of two-digit tasks.
    QString row =
        (task <= 9 ? blanks(1) : QString()) + numtext::strWhole(task) + QStringLiteral(":") + blanks(3);
    // Each cell is followed by " -", and the diagonal cell is included.
    for (int cell : cells) row += numtext::strWhole(cell) + QStringLiteral(" -");
    return row + QStringLiteral("  PW: ") + twoDecimals(positionalWeight) + CrLf;
}

QString rankingHeading()
{
    return lines({QString(), QStringLiteral("Sorted Work Elements on PW"), QString(),
                  QStringLiteral("PW Rank") + blanks(3) + QStringLiteral("Task No.") + blanks(3) +
                      QStringLiteral("  PW"),
                  QString()});
}

QString rankLine(int rank, int task, float positionalWeight)
{
    // Numbers below 10 get one blank more, keeping the rank and task columns aligned.
    return blanks(rank < 10 ? 3 : 2) + numtext::strWhole(rank) + blanks(task < 10 ? 8 : 7) +
           numtext::strWhole(task) + blanks(7) + twoDecimals(positionalWeight) + CrLf;
}

QString poolHeading()
{
    return lines({QString(), QStringLiteral("Initial Task Pool"), QString()});
}

QString poolLine(int task)
{
    return QStringLiteral("Task No: ") + plainWhole(task) + CrLf;
}

QString solutionHeading()
{
    return lines({QString(), QStringLiteral("Final Solution for Line Balancing"), QString(),
                  QStringLiteral("  Work    ") + blanks(2) + QStringLiteral("  Tasks  ") + blanks(33) +
                      QStringLiteral("Number of"),
                  QStringLiteral("Station No") + blanks(2) + QStringLiteral(" Assigned") + blanks(2) +
                      QStringLiteral("Task Time") + blanks(2) + QStringLiteral("Idle Time") +
                      QStringLiteral("  % Idle") + QStringLiteral("    Workers")});
}

QString stationOpening(int station)
{
    // The line is not ended: the station's first stationTaskLine continues it.
    return dashes(62) + CrLf + CrLf + blanks(station < 10 ? 5 : 4) + plainWhole(station) + blanks(9);
}

QString stationTaskLine(int task, float time, bool firstAtStation)
{
    QString lead;
    // The first task follows the station number on its line. Later tasks are indented 16 blanks
    // (15 for two-digit numbers) to reach the same column.
    if (firstAtStation)
        lead = task <= 9 ? blanks(1) : QString();
    else
        lead = blanks(task <= 9 ? 16 : 15);
    // Times of 10 or more take one blank less, so the decimal points line up.
    return lead + plainWhole(task) + blanks(time < 10 ? 8 : 7) + twoDecimals(time) + CrLf;
}

QString stationSummary(const WorkStation &station, float cycleTime)
{
    const float capacity = static_cast<float>(station.NoWorkers) * cycleTime;
    const float idle = station.WSTime;
    const float used = capacity - idle;
    // Capacity is at least one cycle time, which the balancing only takes above 0.
    const float idlePercent = capacity > 0 ? idle / capacity * 100.0f : 0.0f;
    // A total of 10 or less gets one extra blank after the label, balancing its narrower number.
    return blanks(12) + dashes(20) + CrLf + blanks(12) +
           (used > 10 ? QStringLiteral("Total Time: ") : QStringLiteral("Total Time:  ")) +
           twoDecimals(used) + blanks(8) + twoDecimals(idle) + blanks(idlePercent > 10 ? 4 : 5) +
           twoDecimals(idlePercent) + blanks(8) + numtext::format(station.NoWorkers, QStringLiteral("##")) +
           CrLf;
}

// The totals block is a blank line, a dashed rule, then the stations, operators and balance delay,
// each value starting eight blanks after its padded label.
QString completion(int stations, int workers, double balanceDelay)
{
    return lines(
        {QString(), dashes(62),
         QStringLiteral("Total Number of Workstations :") + blanks(8) + plainWhole(stations),
         QStringLiteral("Total Number of Operators :   ") + blanks(8) + plainWhole(workers),
         QStringLiteral("Balanced Delay (%) :          ") + blanks(8) + numtext::plainDouble(balanceDelay)});
}

}  // namespace lbreport
