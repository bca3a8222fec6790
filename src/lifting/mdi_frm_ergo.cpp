// The ergonomics program's frame window.
#include "lifting/mdi_frm_ergo.h"

#include "common/controls.h"
#include "common/program_life.h"

#include <QMdiArea>
#include <QMdiSubWindow>

mdifrmergo::mdifrmergo() : Form(QStringLiteral("mdifrmergo"))
{
    setWindowTitle(QStringLiteral("Kestrovania - Ergonomics "));
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(m_area);
    resize(twips(8460), twips(7140));
    move(twips(180), twips(450));
}

QMdiSubWindow *mdifrmergo::placeChild(Form *child)
{
    auto *frame = forms::load<mdifrmergo>(QStringLiteral("mdifrmergo"));
    if (!frame || !child) return nullptr;
    QMdiSubWindow *sub =
        frame->m_area->addSubWindow(child, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sub->setObjectName(child->objectName() + QStringLiteral("Frame"));
    sub->move(0, 0);
    // Unloading the tool window removes its place in the frame as well.
    QObject::connect(child, &QObject::destroyed, sub, &QObject::deleteLater);
    // The frame comes up with its first child; the child's own show shows
    // its place in the frame.
    frame->show();
    return sub;
}

void mdifrmergo::formUnload()
{
    // Closing the frame closes the program with every window in it.
    programLife::endProgram();
}
