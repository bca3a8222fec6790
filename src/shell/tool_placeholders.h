#pragma once
// Stand-in windows for tools that are not built yet: a plain window with
// the tool's caption and its return commands, coming back to the main menu
// (or the experiment hub) exactly as the hand-off table says. A tool's own
// window replaces its stand-in by registering under the same name first.

#include "common/form.h"
#include "shell/hand_off_table.h"

class QPushButton;

namespace shell {

class ToolPlaceholder : public Form {
    Q_OBJECT
public:
    explicit ToolPlaceholder(const ToolEntry &entry);

protected:
    void formUnload() override;

private:
    void returnCommand();
    const ToolEntry m_entry;
};

// The experiment hub: seven buttons that hide it and show an experiment,
// and "Go Back To Main Screen".
class ExperimentHubPlaceholder : public Form {
    Q_OBJECT
public:
    ExperimentHubPlaceholder();

protected:
    void formUnload() override;
};

// A factory for the window of a row, for the registry.
forms::Factory toolPlaceholderFactory(const ToolEntry &entry);

// Registers a stand-in for every tool window and the hub not registered yet.
void registerToolPlaceholders();

}  // namespace shell
