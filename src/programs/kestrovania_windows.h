#pragma once
// The tool windows the main program's main menu opens, by their own names.

#include "shell/tool_windows.h"

shell::ToolWindows kestrovaniaToolWindows();
