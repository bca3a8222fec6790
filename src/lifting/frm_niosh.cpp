// The calculator window: the request dispatch at its load, and its exit.
#include "lifting/frm_niosh.h"

#include "common/controls.h"
#include "common/form_events.h"
#include "common/platform/platform.h"
#include "common/program_life.h"
#include "lifting/core/tool_request_reader.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

frmNIOSH::frmNIOSH() : Form(QStringLiteral("frmNIOSH"))
{
    setWindowTitle(QStringLiteral("NIOSH Lifting Calculator"));
    QMenu *file = addNamedMenu(menuBar(), QStringLiteral("mnufile"), QStringLiteral("&File"));
    mnuexit = file->addAction(QStringLiteral("E&xit"));
    mnuexit->setObjectName(QStringLiteral("mnuexit"));
    formEvents::onClick(mnuexit, [] { programLife::endProgram(); });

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
    forms::show(QStringLiteral("frmanthro"));
    forms::unload(this);
    return true;
}
