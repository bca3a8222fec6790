// The anthropometry window.
#include "anthropometry/frm_anthro.h"

#include "common/controls.h"
#include "common/form_events.h"
#include "common/platform/platform.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

const QString ErgonomicsFrame = QStringLiteral("mdifrmergo");

// The frame belongs to the lifting side; the window finds it by name and
// takes its place in the frame's document area.
void placeInErgonomicsFrame(Form *window)
{
    Form *frame = forms::load(ErgonomicsFrame);
    QMdiArea *area = frame ? frame->findChild<QMdiArea *>() : nullptr;
    if (!area) return;
    QMdiSubWindow *sub =
        area->addSubWindow(window, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sub->setObjectName(window->objectName() + QStringLiteral("Frame"));
    sub->move(0, 0);
    QObject::connect(window, &QObject::destroyed, sub, &QObject::deleteLater);
    frame->show();
}

}  // namespace

frmanthro::frmanthro() : Form(QStringLiteral("frmanthro"))
{
    setWindowTitle(QStringLiteral("Pellorine"));
    QMenu *file = addNamedMenu(menuBar(), QStringLiteral("mnufile"), QStringLiteral("&File"));
    mnuexit = file->addAction(QStringLiteral("E&xit"));
    mnuexit->setObjectName(QStringLiteral("mnuexit"));
    // Closing the frame ends the program at once, whichever tool it holds.
    formEvents::onClick(mnuexit, [] { forms::unload(ErgonomicsFrame); });

    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *title = makeControl<QLabel>(central, QStringLiteral("lblTitle"));
    title->setText(QStringLiteral("Anthropometry"));
    title->setFont(namedFont(QStringLiteral("Arial"), 14, true));
    title->setAlignment(Qt::AlignCenter);
    placeTwips(title, 120, 240, 8040, 480);
    setFixedSize(twips(8400), twips(6800));

    placeInErgonomicsFrame(this);
}

void frmanthro::formLoad()
{
    platform().desktop->setHourglass(false);
}
