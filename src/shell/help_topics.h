#pragma once
// The eight help windows of the main program, registered by name so the
// main menu and the tools open them the same way.

namespace shell {

void registerHelpTopics();

}  // namespace shell
