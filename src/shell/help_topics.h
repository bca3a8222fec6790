#pragma once
// The eight help windows of the main program, registered by name so the
// main menu and the tools open them the same way.

#include <QString>

namespace shell {

void registerHelpTopics();

// The help windows' names, for the main menu's "&Help" items.
namespace helpWindows {
QString breakEven();
QString flowProcessChart();
QString learningCurve();
QString lineBalancing();
QString standardData();
QString timeStudy();
QString valueEngineering();
QString workSampling();
}  // namespace helpWindows

}  // namespace shell
