#pragma once
// The real print path for one test: the default printer's own drawing,
// writing each printed document to a PDF file in a scratch folder, stands
// in for the fake printer while the printout lives; a fresh fake printer
// comes back after it.

#include "support/printed_pages.h"

#include <QTemporaryDir>

class PdfPrintout {
public:
    PdfPrintout();
    ~PdfPrintout();
    PdfPrintout(const PdfPrintout &) = delete;
    PdfPrintout &operator=(const PdfPrintout &) = delete;

    // The last printed document.
    QString path() const;
    QList<PrintedPage> pages() const;
    QImage page(int index) const;
    // Every word of every page, in reading order.
    QStringList words() const;

    // With KV_PRINTED_PAGES naming a folder, draws every page there as
    // NAME-pageN.png (from 1), beside a copy NAME.pdf, to look at; otherwise
    // does nothing.
    void savePagesForALook(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

// A test failure naming each word that lies outside its page.
void expectEveryWordInsideItsPage(const QList<PrintedPage> &pages);

// The printout is one page, of the orientation given, with its ink (the
// window's image) off the page's edges. `imageSize` given, the ink is as wide
// for its height as the image: for a window whose face is not white.
void expectImageWholeOnItsPage(const PdfPrintout &printout, bool landscape, const QSize &imageSize = QSize());
