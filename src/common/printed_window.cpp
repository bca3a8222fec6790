// The printed image of a window.
#include "common/printed_window.h"

#include "common/core/run_time_error.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>

namespace {

// What a line box shows of its text, to put back after the image is taken.
struct LineBoxView {
    QPointer<QLineEdit> box;
    int cursor = 0;
    int selectionStart = -1;
    int selectionLength = 0;

    void restore() const
    {
        if (!box) return;
        if (selectionStart < 0) {
            box->setCursorPosition(cursor);
            return;
        }
        // Selecting from the far end leaves the cursor where it was.
        if (cursor == selectionStart)
            box->setSelection(selectionStart + selectionLength, -selectionLength);
        else
            box->setSelection(selectionStart, selectionLength);
    }
};

template <class TextBox>
struct TextBoxView {
    QPointer<TextBox> box;
    QTextCursor cursor;
    int horizontal = 0;
    int vertical = 0;

    void restore() const
    {
        if (!box) return;
        box->setTextCursor(cursor);
        box->horizontalScrollBar()->setValue(horizontal);
        box->verticalScrollBar()->setValue(vertical);
    }
};

template <class TextBox>
QList<TextBoxView<TextBox>> unselectTextBoxes(QWidget *widget)
{
    QList<TextBoxView<TextBox>> views;
    for (TextBox *box : widget->findChildren<TextBox *>()) {
        if (!box->textCursor().hasSelection()) continue;
        views << TextBoxView<TextBox>{box, box->textCursor(), box->horizontalScrollBar()->value(),
                                      box->verticalScrollBar()->value()};
        QTextCursor plain = box->textCursor();
        plain.clearSelection();
        box->setTextCursor(plain);
        box->horizontalScrollBar()->setValue(views.last().horizontal);
        box->verticalScrollBar()->setValue(views.last().vertical);
    }
    return views;
}

}  // namespace

QImage printedImage(QWidget *widget)
{
    if (!widget) return QImage();
    QList<QLineEdit *> lineBoxes = widget->findChildren<QLineEdit *>();
    if (auto *self = qobject_cast<QLineEdit *>(widget)) lineBoxes << self;
    QList<LineBoxView> lineViews;
    for (QLineEdit *box : lineBoxes)
        lineViews << LineBoxView{box, box->cursorPosition(), box->selectionStart(),
                                 static_cast<int>(box->selectedText().size())};

    // Taking the focus away with no widget to take it runs no lost-focus
    // handler, and giving it back runs none either.
    QPointer<QWidget> focused = widget->window()->focusWidget();
    if (focused && focused != widget && !widget->isAncestorOf(focused)) focused = nullptr;
    if (focused) focused->clearFocus();

    for (QLineEdit *box : lineBoxes) {
        box->deselect();
        box->setCursorPosition(0);
    }
    const auto plainViews = unselectTextBoxes<QPlainTextEdit>(widget);
    const auto richViews = unselectTextBoxes<QTextEdit>(widget);

    const QImage image = widget->grab().toImage();

    if (focused) focused->setFocus(Qt::OtherFocusReason);
    for (const auto &view : richViews) view.restore();
    for (const auto &view : plainViews) view.restore();
    for (const LineBoxView &view : lineViews) view.restore();
    return image;
}

PageOrientation orientationFor(const QSize &image)
{
    return image.width() > image.height() ? PageOrientation::Landscape : PageOrientation::Portrait;
}

int printWindowImage(QWidget *widget)
{
    if (!platform().printer) return err::PrinterError;
    const QImage image = printedImage(widget);
    return platform().printer->printImage(image, orientationFor(image.size()));
}
