#pragma once
// The line-balancing data file (.lbd): two header lines, the cycle time and
// task count, two lines per task, the zero end row and the trailer line.

#include <QList>
#include <QString>

#include <optional>

#include "methods/core/line_balancing_records.h"

inline const QString LineBalancingFileFilter = QStringLiteral("Line Balancing Data Files (*.lbd)|*.lbd");
inline const QString LineBalancingFileHeader = QStringLiteral("Olvenmark");
inline const QString LineBalancingFileTitle = QStringLiteral("Line Balancing Data File");

// Writes the cycle time, the count and tasks 1 to savedCount: 0, or the
// number of the failure. A failed write leaves an earlier file whole.
int saveLineBalancingFile(const QString &path, float cycleTime, qint16 taskCount, const TaskList &tasks,
                          int savedCount);

// What a read found, as far as it got: a failure part-way keeps what was
// read before it.
struct LineBalancingFileRead {
    enum Outcome {
        Read,
        NotADataFile,  // a header line is not the tool's
        Failed,        // a run-time failure; error holds its number
    };
    Outcome outcome = Read;
    int error = 0;
    std::optional<float> cycleTime;
    std::optional<qint16> taskCount;
    QList<LBTask> tasks;  // task 1, 2, 3, ... with time, description and predecessors

    // Both header lines were accepted: from here on the window's data give
    // way to the file's, also when the reading fails later.
    bool headerAccepted = false;
};

LineBalancingFileRead readLineBalancingFile(const QString &path);
