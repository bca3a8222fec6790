#pragma once
// The help windows the methods tools open. They belong to the program's
// shell, which registers them; the tools reach them by name only.

#include <QString>

namespace methodsHelp {

inline const QString FlowProcessChart = QStringLiteral("frmhlpFPC1");
inline const QString LineBalancing = QStringLiteral("frmhlpLB");

}  // namespace methodsHelp
