/*
 * Reads back the text a label or tool tip shows, and checks that a label paints its text as plain
 * text would. Text judged rich goes through a QTextDocument, so markup becomes the words a reader
 * sees, while plain text passes through unchanged. For the paint checks, a hidden twin label with
 * the same look but plain text format is grabbed, and both images become masks of the pixels
 * unlike their most common colour. The masks are then compared with a small tolerance.
 */
#include "support/shown_text.h"

#include "support/pixels.h"

#include <QBitArray>
#include <QImage>
#include <QLabel>
#include <QTextDocument>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

QString asQtShowsIt(const QString &text, bool rich)
{
    // Plain text is shown literally, markup characters included.
    if (!rich) return text;
    QTextDocument document;
    document.setHtml(text);
    // For example "<b>bold</b> part" reads back as "bold part".
    return document.toPlainText();
}

// The pixels of the image unlike its most common colour, row by row.
QList<QBitArray> ink(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // The face is the most common colour; every other pixel counts as ink.
    const QRgb face = mostCommonColour(rgb, QRect(QPoint(0, 0), rgb.deviceIndependentSize().toSize()));
    QList<QBitArray> rows;
    for (int y = 0; y < rgb.height(); ++y) {
        QBitArray row(rgb.width());
        for (int x = 0; x < rgb.width(); ++x) row.setBit(x, rgb.pixel(x, y) != face);
        rows << row;
    }
    return rows;
}

// The label's twin, beside it in its parent so it takes the same style,
// showing the label's text plain; never shown, only painted.
std::unique_ptr<QLabel> plainTwin(const QLabel *label)
{
    // Sharing the label's parent gives the twin the same inherited style; hidden, it never appears
    // yet still paints for grab().
    auto twin = std::make_unique<QLabel>(label->parentWidget());
    twin->hide();
    // Same geometry gives both grabs one size, which expectSameInk asserts.
    twin->setGeometry(label->geometry());
    twin->setFont(label->font());
    twin->setPalette(label->palette());
    twin->setForegroundRole(label->foregroundRole());
    twin->setBackgroundRole(label->backgroundRole());
    twin->setAutoFillBackground(label->autoFillBackground());
    twin->setEnabled(label->isEnabled());
    twin->setFrameShape(label->frameShape());
    twin->setFrameShadow(label->frameShadow());
    twin->setLineWidth(label->lineWidth());
    twin->setContentsMargins(label->contentsMargins());
    twin->setAlignment(label->alignment());
    twin->setMargin(label->margin());
    twin->setIndent(label->indent());
    twin->setWordWrap(label->wordWrap());
    // Forced plain, so any markup shows as its literal characters.
    twin->setTextFormat(Qt::PlainText);
    twin->setText(label->text());
    return twin;
}

// The ink of the two images, which are of one size, lies alike.
void expectSameInk(const QImage &shown, const QImage &plain, const QLabel *label, const char *where)
{
    // ASSERT_EQ returns from this function on a size mismatch, before the masks are indexed.
    ASSERT_EQ(shown.size(), plain.size()) << where;
    const QList<QBitArray> a = ink(shown);
    const QList<QBitArray> b = ink(plain);
    int differing = 0;
    int inked = 0;
    for (qsizetype y = 0; y < a.size(); ++y) {
        // XOR marks pixels inked in exactly one image.
        differing += (a[y] ^ b[y]).count(true);
        inked += b[y].count(true);
    }
    // Smoothing may tip a faint pixel or two either way.
    EXPECT_LE(differing, std::max(4, inked / 50))
        << label->objectName().toStdString() << " " << where << " shows \"" << label->text().toStdString()
        << "\" otherwise than as plain text (" << differing << " of " << inked << " pixels differ)";
}

}  // namespace

QString shownText(const QLabel *label)
{
    const Qt::TextFormat format = label->textFormat();
    // AutoText follows Qt::mightBeRichText, as QLabel itself decides.
    const bool rich =
        format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return asQtShowsIt(label->text(), rich);
}

QString shownToolTip(const QString &toolTip)
{
    // A tool tip has no format setting, so only the markup guess decides.
    return asQtShowsIt(toolTip, Qt::mightBeRichText(toolTip));
}

QString shownToolTip(const QWidget *control)
{
    return shownToolTip(control->toolTip());
}

void expectPaintsPlain(QLabel *label)
{
    // The twin lives only for this call and is deleted with the unique_ptr.
    const auto twin = plainTwin(label);
    expectSameInk(label->grab().toImage(), twin->grab().toImage(), label, "on screen");
}

void expectPrintedPlain(const QImage &printed, const QWidget *window, QLabel *label)
{
    const auto twin = plainTwin(label);
    const QImage plain = twin->grab().toImage();
    const qreal ratio = printed.devicePixelRatio();
    // Scaled by the printed image's pixel ratio: a label at (10,5), 40×12, at ratio 2 gives
    // (20,10,80,24).
    const QRect place(label->mapTo(window, QPoint(0, 0)) * ratio, label->size() * ratio);
    expectSameInk(printed.copy(place), plain, label, "on paper");
}
