// The real printer writing PDF files for a test.
#include "support/pdf_printout.h"

#include "common/platform/platform.h"
#include "support/fake_platform.h"

#include <QFile>
#include <gtest/gtest.h>

PdfPrintout::PdfPrintout()
{
    // m_dir is built before this body runs, so the PDF's path already names a file in the scratch
    // folder; every document printed goes to that one file.
    platform().printer = makePdfPrinter(path());
}

PdfPrintout::~PdfPrintout()
{
    // A new fake printer is put in place rather than the one the constructor replaced.
    platform().printer = std::make_unique<FakePrinter>();
}

QString PdfPrintout::path() const
{
    // The file name is fixed, so each print overwrites the last and only the latest document is
    // read back.
    return m_dir.filePath(QStringLiteral("printed.pdf"));
}

QList<PrintedPage> PdfPrintout::pages() const
{
    return readPrintedPages(path());
}

QImage PdfPrintout::page(int index) const
{
    return renderPrintedPage(path(), index);
}

QStringList PdfPrintout::words() const
{
    QStringList all;
    for (const PrintedPage &page : pages())
        for (const PageWord &word : page.words()) all << word.text;
    return all;
}

void PdfPrintout::savePagesForALook(const QString &name) const
{
    const QString folder = qEnvironmentVariable("KV_PRINTED_PAGES");
    if (folder.isEmpty()) return;
    // QFile::copy does not overwrite an existing file, so an earlier copy under the same name is
    // removed first.
    QFile::remove(QStringLiteral("%1/%2.pdf").arg(folder, name));
    QFile::copy(path(), QStringLiteral("%1/%2.pdf").arg(folder, name));
    // Each page is rendered on its own, numbered from 1 in its file name.
    const qsizetype count = pages().size();
    for (int i = 0; i < count; ++i)
        page(i).save(QStringLiteral("%1/%2-page%3.png").arg(folder, name).arg(i + 1));
}

void expectEveryWordInsideItsPage(const QList<PrintedPage> &pages)
{
    // Comparing with an empty list makes a failure print every word found outside its page.
    EXPECT_EQ(wordsOutsideTheirPages(pages), QStringList());
}

void expectImageWholeOnItsPage(const PdfPrintout &printout, bool landscape, const QSize &imageSize)
{
    const QList<PrintedPage> pages = printout.pages();
    // ASSERT ends the test here, since page 0 is read next.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].isLandscape(), landscape);
    const QImage page = printout.page(0);
    const QRect ink = inkBox(page);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(page.rect().adjusted(1, 1, -1, -1).contains(ink))
        << "ink at " << ink.x() << ", " << ink.y() << " size " << ink.width() << " x " << ink.height()
        << " on a " << page.width() << " x " << page.height() << " page";
    // The ink's width-to-height ratio may differ from the image's by 0.03: a 400 by 300 image
    // (1.333) allows ink between 1.303 and 1.363.
    if (imageSize.isValid())
        EXPECT_NEAR(double(ink.width()) / ink.height(), double(imageSize.width()) / imageSize.height(), 0.03);
}
