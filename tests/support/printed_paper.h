#pragma once
// Paper is white: what a window's image looks like on its printed page, read
// from the page drawn from the PDF. The window's image lies where the print
// path puts it (pdfImagePlace); a control's place on the page follows from
// its place in the printed widget.

#include "support/desktop_look.h"

#include <QImage>
#include <QRectF>

#include <memory>

class PdfPrintout;
class QWidget;

// A dark desktop scheme while it lives: the desktop's own where it hands the
// program a dark one (the runs on the qt6ct theme), else the tests' dark
// palette as the application's.
class DarkDesktopScheme {
public:
    DarkDesktopScheme();

private:
    std::unique_ptr<DesktopPalette> m_palette;
};

// The ink of a place on the page: the colour most of it shows (the paper or
// the face it is printed on) and the colour that stands out most from it.
struct PrintedInk {
    QRgb paper = 0;
    QRgb ink = 0;
    double contrast = 1;
};

class PrintedWindowPage {
public:
    // The last page of the printout, which shows the image of `printed`.
    PrintedWindowPage(const PdfPrintout &printout, QWidget *printed);

    bool isNull() const { return m_page.isNull(); }
    // The colour most of the window's image shows on the page.
    QRgb paper() const;
    // The ink in the control's place.
    PrintedInk inkOf(const QWidget *control) const;
    // The control's place on the page image, in its pixels.
    QRect placeOnPage(const QWidget *control) const;
    const QImage &image() const { return m_page; }
    // The page image's pixels to one of the window's.
    qreal scale() const { return m_scale; }

private:
    QRectF placeOf(const QWidget *control) const;

    QWidget *m_printed;
    QImage m_page;
    QRectF m_image;  // the window's image on the page, without the notes below
    qreal m_scale = 1;
};

// 0 for black, 255 for white.
int lightness(QRgb colour);

// A test failure unless the window's image is light on the page and each
// control's place shows dark ink on a light face, at 4.5:1 or more.
void expectDarkInkOnLightPaper(const PrintedWindowPage &page, const QList<QWidget *> &controls);
