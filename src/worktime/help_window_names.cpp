// The work-measurement help windows by name.
#include "worktime/help_window_names.h"

namespace worktimeHelp {

QString timeStudyDataEntry()
{
    return QStringLiteral("frmhlpTSDE");
}

QString standardData()
{
    return QStringLiteral("frmhlpStdd");
}

QString workSampling()
{
    return QStringLiteral("frmhlpWS");
}

}  // namespace worktimeHelp
