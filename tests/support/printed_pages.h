#pragma once
// Reading back what the real print path wrote: a PDF file's pages, their
// sizes, every word with its box (poppler's pdftotext), and a page drawn
// as an image (poppler's pdftoppm). Sizes and boxes are in points, 72 to
// the inch, as the page image's pixels at 72 dpi. pdftotext drops the
// letters that lie wholly off the page, so a line printed past the page's
// edge reads back cut: compare the texts read with the whole texts.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

struct PageWord {
    QString text;
    QRectF box;
};

// The words that stand on one printed line, left to right.
struct PageLine {
    QList<PageWord> words;
    QString text() const;  // the words joined by single blanks
    QRectF box() const;
};

struct PrintedPage {
    QSizeF size;
    QList<PageLine> lines;  // top to bottom
    QList<PageWord> words() const;
    QStringList lineTexts() const;
    bool isLandscape() const { return size.width() > size.height(); }
};

// The pages of the PDF at `path`; empty when it cannot be read (a test
// failure is recorded then, so a missing file never passes for a blank one).
QList<PrintedPage> readPrintedPages(const QString &path);

// Page `index` (from 0) drawn at 72 dpi, or the dots per inch given; a null
// image when it cannot be.
QImage renderPrintedPage(const QString &path, int index, int dpi = 72);

// Every page drawn at 72 dpi, with one run of the tool; empty images for
// the pages it could not draw.
QList<QImage> renderPrintedPages(const QString &path, int count);

// One line per word that does not lie wholly inside its page, naming the
// page, the word and its box; empty when every word is inside.
QStringList wordsOutsideTheirPages(const QList<PrintedPage> &pages);

// Every page's line texts, pages one after another.
QStringList printedLineTexts(const QList<PrintedPage> &pages);

// The box of the page's non-white pixels (the printed ink) on a page
// image; empty for a blank page.
QRect inkBox(const QImage &page);
