#pragma once
// The names of the help windows of work measurement's tools, which its
// windows open from their "&Help" items. The main program hands the same
// names to the main menu, which builds the help windows.

#include <QString>

namespace worktimeHelp {

QString timeStudyDataEntry();
QString standardData();
QString workSampling();

}  // namespace worktimeHelp
