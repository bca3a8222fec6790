// The look of a window's image on its printed page.
#include "support/printed_paper.h"

#include "common/platform/platform.h"
#include "common/printed_window.h"
#include "support/pdf_printout.h"
#include "support/pixels.h"
#include "support/printed_image.h"
#include "support/printed_pages.h"
#include "support/text_contrast.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <QWidget>

DarkDesktopScheme::DarkDesktopScheme()
{
    if (lightness(QApplication::palette().color(QPalette::Window).rgb()) >= 128)
        m_palette = std::make_unique<DesktopPalette>(darkDesktopPalette());
}

int lightness(QRgb colour)
{
    return qGray(colour);
}

PrintedWindowPage::PrintedWindowPage(const PdfPrintout &printout, QWidget *printed) : m_printed(printed)
{
    const QList<PrintedPage> pages = printout.pages();
    if (pages.isEmpty()) return;
    // Drawn finer than the page's points, so that a letter's stem shows its
    // ink whole rather than blurred into the paper.
    constexpr int Dpi = 216;
    constexpr qreal PixelsPerPoint = Dpi / 72.0;
    m_page =
        renderPrintedPage(printout.path(), int(pages.size()) - 1, Dpi).convertToFormat(QImage::Format_RGB32);
    // The image sent is the window's, with the room of its notes below it.
    const QSize sent = printedImage(printed).size();
    const QRectF whole = pdfImagePlace(
        sent, pages.last().isLandscape() ? PageOrientation::Landscape : PageOrientation::Portrait);
    m_scale = whole.width() * PixelsPerPoint / sent.width();
    m_image = QRectF(whole.topLeft() * PixelsPerPoint, QSizeF(printed->size()) * m_scale);
}

QRgb PrintedWindowPage::paper() const
{
    return mostCommonColour(m_page, QRegion(m_image.toAlignedRect().adjusted(1, 1, -1, -1)));
}

QRectF PrintedWindowPage::placeOf(const QWidget *control) const
{
    const QPointF at = QPointF(control->mapTo(m_printed, QPoint(0, 0))) * m_scale;
    return QRectF(m_image.topLeft() + at, QSizeF(control->size()) * m_scale);
}

QRect PrintedWindowPage::placeOnPage(const QWidget *control) const
{
    return placeOf(control).toAlignedRect();
}

PrintedInk PrintedWindowPage::inkOf(const QWidget *control) const
{
    // Inside the control's frame: its edge is no ink.
    const int frame = qCeil(3 * m_scale);
    const QRect place = placeOnPage(control).adjusted(frame, frame, -frame, -frame);
    PrintedInk found;
    found.paper = mostCommonColour(m_page, QRegion(place));
    found.ink = found.paper;
    for (const auto &[colour, count] : coloursByFrequency(m_page, QRegion(place))) {
        const double c = contrast(colour, found.paper);
        if (c > found.contrast) found = {found.paper, colour, c};
    }
    return found;
}

void expectDarkInkOnLightPaper(const PrintedWindowPage &page, const QList<QWidget *> &controls)
{
    ASSERT_FALSE(page.isNull());
    // Mostly light: the grid's unused cells are a light grey of its own.
    EXPECT_GE(lightness(page.paper()), 176)
        << "the window's image is " << QColor(page.paper()).name().toStdString();
    for (const QWidget *control : controls) {
        ASSERT_NE(control, nullptr);
        SCOPED_TRACE(control->objectName().toStdString());
        const PrintedInk ink = page.inkOf(control);
        EXPECT_GE(lightness(ink.paper), 200) << "face " << QColor(ink.paper).name().toStdString();
        EXPECT_LT(lightness(ink.ink), lightness(ink.paper) - 100)
            << "ink " << QColor(ink.ink).name().toStdString();
        EXPECT_GE(ink.contrast, 4.5);
    }
}
