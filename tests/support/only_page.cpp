/*
 * Checks that a printed PDF is one page of the wanted orientation and returns where its ink lies.
 */
#include "support/only_page.h"

#include "support/printed_pages.h"

#include <QImage>
#include <gtest/gtest.h>

QRect inkOfTheOnlyPage(const QString &path, bool landscape)
{
    const QList<PrintedPage> pages = readPrintedPages(path);
    EXPECT_EQ(pages.size(), 1);
    // EXPECT rather than ASSERT keeps a return value; with no single page, the first page is never
    // read.
    if (pages.size() != 1) return {};
    EXPECT_EQ(pages[0].isLandscape(), landscape);
    const QImage printed = renderPrintedPage(path, 0);
    const QRect ink = inkBox(printed);
    EXPECT_FALSE(ink.isEmpty());
    // The page shrunk by a pixel on each side must still hold the ink, so no ink touches the
    // page's outermost rows or columns.
    EXPECT_TRUE(printed.rect().adjusted(1, 1, -1, -1).contains(ink));
    return ink;
}
