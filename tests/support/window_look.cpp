/*
 * Captures a window's look for equality checks. It grabs the window's pixels and writes, into one
 * byte array, the window's size and font key, followed by a record for each child widget in
 * findChildren order. Two looks are equal only when the images and the byte arrays are equal.
 */
#include "support/window_look.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDataStream>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QScrollBar>
#include <QWidget>

namespace {

// Each record starts with the widget's address, so the bytes also show which widget they describe.
// After the common state, the first matching type in the if/else chain adds its own fields. The
// list-widget and scroll-area blocks are separate ifs, so a QListWidget appends both its items and
// its scroll state.
void describe(QDataStream &out, QWidget *w, QWidget *window)
{
    out << quintptr(w) << w->metaObject()->className() << w->objectName() << w->isVisibleTo(window)
        << w->isEnabled() << w->geometry() << w->mapTo(window, QPoint(0, 0)) << w->contentsRect()
        << w->toolTip() << w->font().key() << w->hasFocus();
    if (auto *label = qobject_cast<QLabel *>(w))
        out << label->text() << int(label->textFormat()) << int(label->alignment()) << label->indent()
            << label->pixmap().cacheKey();
    else if (auto *box = qobject_cast<QLineEdit *>(w))
        out << box->text() << int(box->echoMode()) << box->isReadOnly() << box->maxLength()
            << box->cursorPosition();
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        out << button->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(w))
        out << frame->title();
    else if (auto *list = qobject_cast<QComboBox *>(w))
        out << list->count() << list->currentIndex() << list->currentText();
    if (auto *list = qobject_cast<QListWidget *>(w)) {
        out << list->count();
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text() << list->visualItemRect(list->item(i));
    }
    if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
        out << area->horizontalScrollBar()->isVisible() << area->horizontalScrollBar()->value()
            << area->verticalScrollBar()->isVisible() << area->verticalScrollBar()->value()
            << area->viewport()->size();
}

}  // namespace

WindowLook WindowLook::of(QWidget *window)
{
    WindowLook look;
    look.m_pixels = window->grab().toImage();
    // The stream writes into the empty byte array of the look being built.
    QDataStream out(&look.m_controls, QIODevice::WriteOnly);
    out << window->size() << window->font().key();
    for (QWidget *w : window->findChildren<QWidget *>()) describe(out, w, window);
    return look;
}
