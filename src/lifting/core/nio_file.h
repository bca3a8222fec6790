#pragma once
// The lifting analysis file (.nio): header, analyst names, task count,
// unit, duration, one record per entered task, the end line and the
// closing line. Only inputs are stored; results are computed again.

#include "lifting/core/task_items.h"

#include <functional>

namespace lifting {

inline const QString NioFileFilter = QStringLiteral("NIOSH Data Files(*.nio)|*.nio");
inline const QString NotADataFileMessage = QStringLiteral("Error: This is not a Data file for this package!!");
inline const QString NoTaskDataMessage = QStringLiteral("There is No Task Data to SAVE. Please Check the Data.");
inline const QString NoTaskDataTitle = QStringLiteral("No Data");

// Writes the analysis (entered tasks of slots 0 to TaskCount - 1) to the
// file. 0, or the number of the run-time error; a failed save leaves the
// file that was there whole.
int saveNioFile(const QString &path, const NioshAnalysis &analysis);

struct NioFileRead {
    enum Status { Read, NotADataFile, Failed };
    Status status = Failed;
    int error = 0;              // the run-time error when Failed
    bool unitRead = false;      // UnitIndex came from the file: run the unit switch
    bool durationRead = false;  // DurationCode came from the file
    bool destinationRead = false;  // a task with a destination was read
};

// Reads a file into an analysis the caller has just reset. On a failure the
// analysis keeps what was read before it: the analyst names, unit and
// duration, and the tasks read in full; TaskCount always equals the number
// of tasks read. A count above 10, a unit other than 0 and 1, a coupling
// outside 0 to 2 or a duration that is no small whole number fails with
// error 9; inputs beyond their bars' ends are clamped to the ends, a
// destination flag other than 1 reads as 0. onUnit, when given, runs as
// soon as the unit is known and before any task is read, so that a window's
// unit switch cannot write over the tasks read.
NioFileRead readNioFile(const QString &path, NioshAnalysis &analysis,
                        const std::function<void(int unitIndex)> &onUnit = {});

}  // namespace lifting
