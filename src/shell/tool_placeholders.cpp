// The stand-in tool windows and the stand-in experiment hub.
#include "shell/tool_placeholders.h"

#include "common/controls.h"
#include "common/form_events.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

namespace {

// One row of the experiment hub: the button's object name, its caption, and the window name the
// button shows.
struct HubButton {
    QString name;
    QString caption;
    QString experiment;
};

// The rows are rebuilt on each call from toolWindows(), so each experiment name is whatever
// registerShellForms handed in, and it is empty before that.
QList<HubButton> hubButtons()
{
    const ToolWindows &w = toolWindows();
    return {
        {"cmdSR", "Simple Reaction Time ", w.simpleReactionTime},
        {"cmdCR", "Choice Reaction Time ", w.choiceReactionTime},
        {"cmdPsychoPhysics", "Psychophysics", w.psychophysics},
        {"cmdFittsTask", "Fitt's Tapping Task", w.fittsTapping},
        {"cmdMemorySpan", "Short Term Memory Span", w.memorySpan},
        {"cmdStroopTest", "Stroop Test: Color-Word Concentration", w.stroopTest},
        {"cmdInspection", "Visual Inspection", w.visualInspection},
    };
}

// Returns the first top-level menu whose text equals the caption, else appends a new menu, so
// commands with the same menu caption share one menu.
QMenu *menuOf(QMenuBar *bar, const QString &caption)
{
    for (QAction *a : bar->actions())
        if (a->menu() && a->text() == caption) return a->menu();
    return bar->addMenu(caption);
}

}  // namespace

// Builds the window from its hand-off row: a centred caption label, then one button or menu item
// per return command in row order, each calling returnCommand(). The row is kept as m_entry
// because returnCommand() and formUnload() read it later.
ToolPlaceholder::ToolPlaceholder(const ToolEntry &entry) : Form(entry.windowName), m_entry(entry)
{
    setWindowTitle(entry.caption);
    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *layout = new QVBoxLayout(central);
    auto *note = makeControl<QLabel>(central, QStringLiteral("lblPlaceholder"));
    note->setText(entry.caption.trimmed());
    note->setAlignment(Qt::AlignCenter);
    note->setFont(namedFont(QStringLiteral("Arial"), 14, true));
    layout->addWidget(note);

    for (const ReturnCommand &command : entry.returnCommands) {
        if (command.kind == ReturnCommand::Button) {
            auto *button = makeControl<QPushButton>(central, command.name);
            button->setText(command.caption);
            layout->addWidget(button, 0, Qt::AlignCenter);
            formEvents::onClick(button, [this] { returnCommand(); });
        } else {
            QAction *item = menuOf(menuBar(), command.menuCaption)->addAction(command.caption);
            item->setObjectName(command.name);
            formEvents::onClick(item, [this] { returnCommand(); });
        }
    }
    resize(twips(6000), twips(3600));
}

// Each case name gives the order of its two steps, and the case keeps that order.
// ShowHubThenUnload shows the hub before unloading, while UnloadThenShowEnableMain unloads first
// and then enables the main menu.
void ToolPlaceholder::returnCommand()
{
    switch (m_entry.onReturn) {
    case ToolReturn::Unload:
        forms::unload(this);
        break;
    case ToolReturn::UnloadThenShowEnableMain:
        forms::unload(this);
        handOff::backToMainMenu(handOff::Enable);
        break;
    case ToolReturn::ShowHubThenUnload:
        handOff::backToExperimentHub();
        forms::unload(this);
        break;
    case ToolReturn::ShowMainThenHide:
        handOff::backToMainMenu(handOff::ShowOnly);
        hide();
        break;
    case ToolReturn::HideThenShowMain:
        hide();
        handOff::backToMainMenu(handOff::ShowOnly);
        break;
    }
}

// Chooses the return from the row's onUnload. The last case first unloads value engineering's
// print layout by the name handed in, then enables the main menu.
void ToolPlaceholder::formUnload()
{
    switch (m_entry.onUnload) {
    case ToolUnload::ShowMain:
        handOff::backToMainMenu(handOff::ShowOnly);
        break;
    case ToolUnload::ShowEnableMain:
        handOff::backToMainMenu(handOff::Enable);
        break;
    case ToolUnload::ShowHub:
        handOff::backToExperimentHub();
        break;
    case ToolUnload::UnloadPrintLayoutThenShowEnableMain:
        forms::unload(toolWindows().valueEngineeringPrintLayout);
        handOff::backToMainMenu(handOff::Enable);
        break;
    }
}

// The hub is a fixed-size blue window with one column of buttons, 495 twips high and 720 apart.
// The seven hub rows sit at 240, 960 … 4560, so cmdBack lands at 5280 and ends at 5775, inside the
// 5895 height.
ExperimentHubPlaceholder::ExperimentHubPlaceholder() : Form(handOff::ExperimentHub)
{
    setWindowTitle(QStringLiteral("Cognitive Module "));
    // CustomizeWindowHint keeps only the listed hints: title, system menu and close button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto *central = new QWidget(this);
    setFaceColour(central, QColor(0, 0, 255));
    setCentralWidget(central);
    setFixedSize(twips(9225), twips(5895));

    int top = 240;
    for (const HubButton &b : hubButtons()) {
        auto *button = makeControl<QPushButton>(central, b.name);
        button->setText(b.caption);
        placeTwips(button, 240, top, 3015, 495);
        top += 720;
        // Copied because b refers into the list hubButtons() returned, which is gone once the
        // constructor ends.
        const QString experiment = b.experiment;
        // The hub is hidden before the experiment is shown.
        formEvents::onClick(button, [experiment] {
            forms::hide(handOff::ExperimentHub);
            forms::show(experiment);
        });
    }
    auto *back = makeControl<QPushButton>(central, QStringLiteral("cmdBack"));
    back->setText(QStringLiteral("Go Back To Main Screen"));
    placeTwips(back, 240, top, 3015, 495);
    formEvents::onClick(back, [this] { forms::unload(this); });
}

void ExperimentHubPlaceholder::formUnload()
{
    // The main menu was only hidden on the way to the experiments.
    handOff::backToMainMenu(handOff::ShowOnly);
}

// The row is copied into the lambda, and each call builds a new ToolPlaceholder from that copy.
forms::Factory toolPlaceholderFactory(const ToolEntry &entry)
{
    return [entry]() -> Form * { return new ToolPlaceholder(entry); };
}

// Names already registered are skipped, so any window registered under a row's name keeps it; the
// hub is handled the same way.
void registerToolPlaceholders()
{
    for (const ToolEntry &entry : toolHandOffTable())
        if (!forms::isRegistered(entry.windowName))
            forms::registerForm(entry.windowName, toolPlaceholderFactory(entry));
    if (!forms::isRegistered(handOff::ExperimentHub))
        forms::registerForm(handOff::ExperimentHub, [] { return new ExperimentHubPlaceholder; });
}

}  // namespace shell
