#pragma once
// Registers the main program's own windows: the start-up window, the main
// menu, the about box and the help windows. registerToolPlaceholders()
// (tool_placeholders.h) fills in the tools that are not built yet.

namespace shell {

void registerShellForms();

}  // namespace shell
