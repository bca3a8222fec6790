#pragma once
// The tool windows the main program's main menu opens, by their own names,
// and the registration of every window of the main program.

#include "shell/tool_windows.h"

shell::ToolWindows kestrovaniaToolWindows();

// Registers every window of the main program: the shell's, told the tool
// windows above, the tools' own, and stand-ins for any tool not built.
void registerKestrovaniaWindows();
// The tools' own windows alone.
void registerKestrovaniaTools();
