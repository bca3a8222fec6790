#pragma once
// Registers the main program's own windows: the start-up window, the main
// menu, the about box and the help windows, and takes the names of the tool
// windows the main menu opens. registerToolPlaceholders()
// (tool_placeholders.h) fills in the tools that are not built yet.

#include "shell/tool_windows.h"

namespace shell {

void registerShellForms(const ToolWindows &tools);

}  // namespace shell
