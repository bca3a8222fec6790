#pragma once
// The help windows the economic analyses open. They belong to the program's
// shell, which registers them; the tools reach them by name only.

#include <QString>

namespace economicsHelp {

inline const QString BreakEven = QStringLiteral("frmhlpBreakEven");
inline const QString LearningCurve = QStringLiteral("frmhlpLC");
inline const QString ValueEngineering = QStringLiteral("frmhlpValueEng");

}  // namespace economicsHelp
