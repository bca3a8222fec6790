// The calculator window: the request dispatch at its load, the switch to
// the anthropometry window, the about box and the program's exit.
#include "lifting/frm_niosh.h"

#include "common/controls.h"
#include "common/form_events.h"
#include "common/platform/platform.h"
#include "common/program_life.h"
#include "lifting/core/tool_request_reader.h"
#include "lifting/frm_er_about.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {
const QString AnthropometryWindow = QStringLiteral("frmanthro");
}  // namespace

frmNIOSH::frmNIOSH() : Form(QStringLiteral("frmNIOSH"))
{
    setWindowTitle(QStringLiteral("NIOSH Lifting Calculator"));
    mnufile = addNamedMenu(menuBar(), QStringLiteral("mnufile"), QStringLiteral("&File"));
    mnuexit = addMenuItem(mnufile, QStringLiteral("mnuexit"), QStringLiteral("E&xit"));
    mnuapplications = addNamedMenu(menuBar(), QStringLiteral("mnuapplications"), QStringLiteral("&Applications"));
    mnuworkstation = addMenuItem(mnuapplications, QStringLiteral("mnuworkstation"), QStringLiteral("&Pellorine"));
    mnuapplications->addSeparator();
    mnuniosh = addMenuItem(mnuapplications, QStringLiteral("mnuniosh"), QStringLiteral("&NIOSH Lifting Calculator"));
    // It names this window itself.
    mnuniosh->setEnabled(false);
    mnuabout = addMenuBarItem(menuBar(), QStringLiteral("mnuabout"), QStringLiteral("A&bout"));
    formEvents::onClick(mnuexit, [] { programLife::endProgram(); });
    formEvents::onClick(mnuworkstation, [this] { switchToAnthropometry(); });
    formEvents::onClick(mnuabout, [] { forms::show(frmERAbout::name()); });

    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *title = makeControl<QLabel>(central, QStringLiteral("lblTitle"));
    title->setText(QStringLiteral("NIOSH Lifting Calculator"));
    title->setFont(namedFont(QStringLiteral("Arial"), 14, true));
    title->setAlignment(Qt::AlignCenter);
    placeTwips(title, 120, 240, 8040, 480);
    setFixedSize(twips(8400), twips(6800));
}

void frmNIOSH::formLoad()
{
    if (DispatchToolRequest()) return;
    ResetAnalysis();
    // The calculator's own start ends any hourglass a switch left on.
    platform().desktop->setHourglass(false);
}

bool frmNIOSH::DispatchToolRequest()
{
    const QString folder = programLife::programFolder();
    QDir::setCurrent(folder);
    if (!lifting::anthropometryRequested(folder)) return false;

    // The request is served once: later starts open the calculator. A file
    // that cannot be rewritten does not keep the anthropometry window
    // from opening.
    lifting::resetToolRequest(folder);
    platform().desktop->setHourglass(true);
    forms::show(AnthropometryWindow);
    forms::unload(this);
    return true;
}

void frmNIOSH::switchToAnthropometry()
{
    platform().desktop->setHourglass(true);
    ResetAnalysis();
    forms::show(AnthropometryWindow);
    forms::unload(this);
}

void frmNIOSH::ResetAnalysis()
{
    m_analysis.ResetAnalysis();
}
