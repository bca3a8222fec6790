#pragma once
// The fixed-pitch multiplier reports: each task's inputs beside the
// lifting equation's multipliers, and the limit and index of each end; the
// job report adds the analyst, the composite index and the verdict.

#include "lifting/core/task_items.h"

namespace lifting {

// The report of Tasks[CurrentTask] with the multipliers of LastComputed;
// the title alone without a current task.
QString singleTaskReport(const NioshAnalysis &analysis);

// The report of the job's tasks with their TaskMultipliers, then
// "CLI = " with the composite index and the verdict as the job results
// screen shows them.
QString jobReport(const NioshAnalysis &analysis);

// One task's block of either report.
QString taskBlock(const TaskItems &task, const MultiplierSet &multipliers, int unitIndex);

// What a saved report holds: an empty line, the banner, an empty line, the
// text, and the closing line with the full file name; CR LF line ends.
inline const QString ReportBanner = QStringLiteral("----------- Vostrik ------------");
inline const QString ReportEndBanner = QStringLiteral("--------- End of Result --------");
inline const QString ReportFileFilter = QStringLiteral("NIOSH Results (*.txt)|*.txt");
// 0, or the number of the run-time error.
int saveReportFile(const QString &path, const QString &reportText);

}  // namespace lifting
