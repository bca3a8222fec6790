// Boxes on a printed window image.
#include "support/printed_boxes.h"

#include "common/printed_window.h"
#include "support/printed_image.h"
#include "support/ui.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Whether the part's place shows alike on both images of the widget.
bool samePlace(const QImage &printed, const QImage &wanted, QWidget *printedWidget, QWidget *part)
{
    // The part's rectangle is scaled by the printed image's pixel ratio, and the same rectangle is
    // cut from both images.
    const qreal ratio = printed.devicePixelRatio();
    const QRect place(part->mapTo(printedWidget, QPoint(0, 0)) * ratio, part->size() * ratio);
    const auto cut = [&place](const QImage &image) {
        // Both pieces are brought to one format and a ratio of 1, so only their pixels decide the
        // comparison.
        QImage piece = image.copy(place).convertToFormat(QImage::Format_RGB32);
        piece.setDevicePixelRatio(1);
        return piece;
    };
    return cut(printed) == cut(wanted);
}

}  // namespace

void expectBoxPrintedFromItsStart(const QImage &printed, QWidget *printedWidget, QLineEdit *box)
{
    // ASSERT returns from this function at once when the box is missing.
    ASSERT_NE(box, nullptr);
    // Focus, selection and cursor are reset before printedImage is called, so the wanted image
    // shows the box unfocused, with nothing selected and its text from the start; reordering these
    // would compare against the box's current state.
    box->clearFocus();
    box->deselect();
    box->setCursorPosition(0);
    EXPECT_TRUE(samePlace(printed, printedImage(printedWidget), printedWidget, box))
        << box->objectName().toStdString() << " did not print \"" << box->text().toStdString()
        << "\" from its start";
}

void expectPrintedAsShown(const QImage &printed, QWidget *printedWidget, QWidget *part)
{
    ASSERT_NE(part, nullptr);
    // The wanted image is taken now, so the part must print as the widget currently shows it.
    EXPECT_TRUE(samePlace(printed, printedImage(printedWidget), printedWidget, part))
        << part->objectName().toStdString() << " did not print as it shows";
}

void focusAndSelectPartOf(QLineEdit *box)
{
    ASSERT_NE(box, nullptr);
    ui::focus(box);
    const int length = static_cast<int>(box->text().size());
    // A negative length selects backwards from the end: a 10-character text has characters 5 to 9
    // selected.
    box->setSelection(length, -(length / 2));
}
