// The ergonomics program's frame window and its borrowed menu bar.
#include "lifting/mdi_frm_ergo.h"

#include "common/controls.h"
#include "common/program_life.h"
#include "lifting/lifting_artwork.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>

namespace {

// A child that brings menus: its menu bar, else nullptr.
QMenuBar *menusOf(QMdiSubWindow *sub)
{
    auto *window = qobject_cast<QMainWindow *>(sub ? sub->widget() : nullptr);
    auto *bar = qobject_cast<QMenuBar *>(window ? window->menuWidget() : nullptr);
    return bar && !bar->actions().isEmpty() ? bar : nullptr;
}

}  // namespace

mdifrmergo::mdifrmergo() : Form(name())
{
    setWindowTitle(QStringLiteral("Kestrovania - Ergonomics "));
    setWindowIcon(lifting::programIcon());
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("mdiArea"));
    showWorkspace();
    setCentralWidget(m_area);
    menuBar()->setObjectName(QStringLiteral("frameMenuBar"));
    resize(twips(8460), twips(7140));
    move(twips(180), twips(450));

    connect(m_area, &QMdiArea::subWindowActivated, this, [this] { showToolMenus(); });
    // Children that place themselves in the area come and go through its viewport.
    m_area->viewport()->installEventFilter(this);
}

QMdiSubWindow *mdifrmergo::placeChild(Form *child, Qt::WindowFlags extra)
{
    auto *frame = forms::load<mdifrmergo>();
    if (!frame || !child) return nullptr;
    QMdiSubWindow *sub = frame->m_area->addSubWindow(
        child, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | extra);
    sub->setObjectName(child->objectName() + QStringLiteral("Frame"));
    sub->move(0, 0);
    // Unloading the window removes its place in the frame as well.
    QObject::connect(child, &QObject::destroyed, sub, &QObject::deleteLater);
    frame->showToolMenus();
    // The frame comes up with its first child; the child's own show shows
    // its place in the frame.
    frame->show();
    return sub;
}

mdifrmergo *mdifrmergo::frameOf(const QWidget *child)
{
    for (const QWidget *w = child; w; w = w->parentWidget())
        if (auto *sub = qobject_cast<const QMdiSubWindow *>(w))
            return sub->mdiArea() ? qobject_cast<mdifrmergo *>(sub->mdiArea()->window()) : nullptr;
    return nullptr;
}

void mdifrmergo::showToolMenus()
{
    QMenuBar *tool = menusOf(m_area->activeSubWindow());
    if (!tool) {
        for (QMdiSubWindow *sub : m_area->subWindowList())
            if ((tool = menusOf(sub))) break;
    }
    const QList<QAction *> wanted = tool ? tool->actions() : QList<QAction *>();
    QMenuBar *bar = menuBar();
    if (bar->actions() != wanted) {
        for (QAction *shown : bar->actions()) bar->removeAction(shown);
        bar->addActions(wanted);
    }
    // The tool's own bar stays as the home of its menus, out of sight.
    if (tool) tool->hide();
    fitChildren();
}

void mdifrmergo::fitChildren()
{
    const int bar = menuBar()->isVisible() ? menuBar()->height() : menuBar()->sizeHint().height();
    int width = this->width();
    int height = this->height();
    for (QMdiSubWindow *sub : m_area->subWindowList()) {
        const QRect place = sub->geometry();
        const int frameWidth = m_area->frameWidth() * 2;
        width = qMax(width, place.right() + 1 + frameWidth);
        height = qMax(height, bar + place.bottom() + 1 + frameWidth);
    }
    if (width != this->width() || height != this->height()) resize(width, height);
}

// The workspace in the desktop's dark shade, again whenever the desktop's
// scheme switches (the area paints a brush it was handed, not a role).
void mdifrmergo::showWorkspace()
{
    m_area->setBackground(palette().brush(QPalette::Dark));
}

void mdifrmergo::changeEvent(QEvent *event)
{
    Form::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) showWorkspace();
}

bool mdifrmergo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area->viewport() &&
        (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved))
        QTimer::singleShot(0, this, [this] { showToolMenus(); });
    return Form::eventFilter(watched, event);
}

void mdifrmergo::formUnload()
{
    // Closing the frame closes the program with every window in it.
    programLife::endProgram();
}
