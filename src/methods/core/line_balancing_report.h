#pragma once
// The lines of the line-balancing report, each ended by CR LF unless said
// otherwise: the positional weight matrix, the ranking, the initial task
// pool, the station blocks and the totals, in fixed columns.

#include <QList>
#include <QString>

#include "methods/core/line_balancing_records.h"

namespace lbreport {

QString matrixHeading();  // starts with an empty line
QString matrixRow(int task, const QList<int> &cells, float positionalWeight);
QString rankingHeading();
QString rankLine(int rank, int task, float positionalWeight);
QString poolHeading();
QString poolLine(int task);
QString solutionHeading();
// The station's number line; its first task's line continues it.
QString stationOpening(int station);
QString stationTaskLine(int task, float time, bool firstAtStation);
QString stationSummary(const WorkStation &station, float cycleTime);
QString completion(int stations, int workers, double balanceDelay);

}  // namespace lbreport
