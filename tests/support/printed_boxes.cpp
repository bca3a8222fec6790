// Boxes on a printed window image.
#include "support/printed_boxes.h"

#include "common/printed_window.h"
#include "support/ui.h"

#include <QLineEdit>
#include <gtest/gtest.h>

void expectBoxPrintedFromItsStart(const QImage &printed, QWidget *printedWidget, QLineEdit *box)
{
    ASSERT_NE(box, nullptr);
    box->clearFocus();
    box->deselect();
    box->setCursorPosition(0);
    const QImage wanted = printedImage(printedWidget);
    const qreal ratio = printed.devicePixelRatio();
    const QRect place(box->mapTo(printedWidget, QPoint(0, 0)) * ratio, box->size() * ratio);
    const auto cut = [&place](const QImage &image) {
        QImage part = image.copy(place).convertToFormat(QImage::Format_RGB32);
        part.setDevicePixelRatio(1);
        return part;
    };
    EXPECT_TRUE(cut(printed) == cut(wanted)) << box->objectName().toStdString() << " did not print \""
                                             << box->text().toStdString() << "\" from its start";
}

void focusAndSelectPartOf(QLineEdit *box)
{
    ASSERT_NE(box, nullptr);
    ui::focus(box);
    const int length = static_cast<int>(box->text().size());
    box->setSelection(length, -(length / 2));
}
