// The learning-curve hub's layout and handlers.
#include "economics/frm_lc_main.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "common/controls.h"
#include "common/form_events.h"
#include "common/hand_off.h"
#include "economics/help_windows.h"
#include "economics/frm_lc_reg.h"
#include "economics/frm_lc_tpt.h"

namespace {

// Every note gets the same fixed width and height, so callers give only the position; word wrap
// breaks a long description into lines inside that box instead of letting it run past the edge.
QLabel *note(QWidget *parent, const QString &name, const QString &text, int left, int top)
{
    QLabel *label = makeTextControl<QLabel>(parent, name, text, left, top, 3375, 735);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The window has a fixed border, so its size does not change. Each method is reachable from a
// button and from a menu item, and both are bound to the same handler, so the two ways in behave
// alike.
frmLCMain::frmLCMain() : Form(name(), FormBorder::Fixed)
{
    setWindowTitle(QStringLiteral("Learning Curve"));
    move(twips(3855), twips(1770));
    auto *central = new QWidget(this);
    // The content area gets a fixed size, so the controls placed below keep their layout.
    central->setFixedSize(twips(6495 - 90), twips(5205 - 750));
    setCentralWidget(central);

    FrameLCDef = makeControl<QGroupBox>(central, QStringLiteral("FrameLCDef"));
    FrameLCDef->setTitle(QStringLiteral("Definition"));
    FrameLCDef->setFont(namedFont(QStringLiteral("Garamond"), 9.75, true));
    // The frame is taller than designed: the definition takes two lines in
    // the stand-in font.
    placeTwips(FrameLCDef, 120, 360, 5775, 975);
    LblLCDef = makeTextControl<QLabel>(
        FrameLCDef, QStringLiteral("LblLCDef"),
        QStringLiteral("The more a worker performs a task, the quicker the worker becomes"), 120, 240, 5535,
        675);
    // Wrapping lets the definition break over lines inside the frame.
    LblLCDef->setWordWrap(true);

    cmdTPT = makeTextControl<QPushButton>(central, QStringLiteral("cmdTPT"),
                                          QStringLiteral("Two-Point Method"), 480, 1560, 2175, 495);
    LblTPT = note(central, QStringLiteral("LblTPT"),
                  QStringLiteral("Calculates a learning curve  equation using two data points (see text)"),
                  2880, 1560);
    cmdLCRG = makeTextControl<QPushButton>(central, QStringLiteral("cmdLCRG"),
                                           QStringLiteral("Regression Method"), 480, 2760, 2175, 495);
    LblLCRG = note(central, QStringLiteral("LblLCRG"),
                   QStringLiteral("Estimates a learning curve equation from series of data using the least "
                                  "squares method"),
                   2880, 2760);
    cmdGoBack = makeTextControl<QPushButton>(central, QStringLiteral("cmdGoBack"),
                                             QStringLiteral("Go Back to Main Screen"), 480, 3960, 2175, 495);

    // The Methods menu repeats the three buttons in the same order, with a separator before the
    // way back.
    mnuWind = addNamedMenu(menuBar(), QStringLiteral("mnuWind"), QStringLiteral("&Methods"));
    mnuTP = addMenuItem(mnuWind, QStringLiteral("mnuTP"), QStringLiteral("&Two-Point Method"));
    mnuReg = addMenuItem(mnuWind, QStringLiteral("mnuReg"), QStringLiteral("&Regression Method"));
    mnuWind->addSeparator();
    mnuGoBack = addMenuItem(mnuWind, QStringLiteral("mnuGoBack"), QStringLiteral("&Go Back to Main"));
    // A top-level item without sub-items: choosing it opens the help at once.
    mnuHlp = addMenuBarItem(menuBar(), QStringLiteral("mnuHlp"), QStringLiteral("&Help"));

    // The method window names are fetched once and captured by value in the handlers, because
    // openMethod opens a window by its name.
    const QString twoPoint = frmLCTpt::name();
    const QString regression = frmLCReg::name();
    formEvents::onClick(cmdTPT, [this, twoPoint] { openMethod(twoPoint); });
    formEvents::onClick(mnuTP, [this, twoPoint] { openMethod(twoPoint); });
    formEvents::onClick(cmdLCRG, [this, regression] { openMethod(regression); });
    formEvents::onClick(mnuReg, [this, regression] { openMethod(regression); });
    // Going back unloads the hub itself; formUnload then returns control to the main menu.
    formEvents::onClick(cmdGoBack, [this] { forms::unload(this); });
    formEvents::onClick(mnuGoBack, [this] { forms::unload(this); });
    // Help needs nothing from the hub, so this handler captures nothing.
    formEvents::onClick(mnuHlp, [] { forms::show(economicsHelp::LearningCurve); });
}

// The hub is disabled before the method window is shown, so it stays visible but cannot be used
// meanwhile. It is enabled again when that window unloads: frmLCTpt does this directly and
// frmLCReg does it through handOff::backToOwner with Enable.
void frmLCMain::openMethod(const QString &window)
{
    setEnabled(false);
    forms::show(window);
}

// Runs whenever the hub unloads, whether from the Go Back button, from its menu item or otherwise.
// It asks the hand-off to return to the main menu and enable it.
void frmLCMain::formUnload()
{
    handOff::backToMainMenu(handOff::Enable);
}
