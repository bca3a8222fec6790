// The default printer's drawing written to a PDF file and read back: the
// page's orientation, an image shown whole on its page, and the words of
// the printed lines.
#include "common/platform/platform.h"
#include "support/printed_pages.h"

#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PdfPrinter : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("printed.pdf");
    std::unique_ptr<Printer> printer = makePdfPrinter(path);
};

// A black frame on white, so the printed ink's box is the image's place.
QImage framedImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::black);
    painter.fillRect(image.rect().adjusted(20, 20, -20, -20), Qt::white);
    return image;
}

TEST_F(PdfPrinter, ImagePrintsWholeOnAPageOfTheOrientationAsked)
{
    struct Case {
        const char *name;
        QSize image;
        PageOrientation orientation;
        bool landscape;
    };
    const Case cases[] = {
        {"small portrait", {300, 200}, PageOrientation::Portrait, false},
        {"wide landscape", {1400, 700}, PageOrientation::Landscape, true},
        {"tall portrait", {500, 2000}, PageOrientation::Portrait, false},
        {"wide on portrait", {1400, 700}, PageOrientation::Portrait, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(printer->printImage(framedImage(c.image.width(), c.image.height()), c.orientation), 0);
        const QList<PrintedPage> pages = readPrintedPages(path);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(pages[0].isLandscape(), c.landscape);
        const QImage page = renderPrintedPage(path, 0);
        const QRect ink = inkBox(page);
        ASSERT_FALSE(ink.isEmpty());
        // The frame is whole: its four black edges all lie inside the page.
        EXPECT_GT(ink.left(), 0);
        EXPECT_GT(ink.top(), 0);
        EXPECT_LT(ink.right(), page.width() - 1);
        EXPECT_LT(ink.bottom(), page.height() - 1);
        EXPECT_NEAR(double(ink.width()) / ink.height(), double(c.image.width()) / c.image.height(), 0.03);
    }
}

TEST_F(PdfPrinter, WideImageShowsLargerOnALandscapePage)
{
    const QImage image = framedImage(1400, 700);
    ASSERT_EQ(printer->printImage(image, PageOrientation::Portrait), 0);
    const int portraitWidth = inkBox(renderPrintedPage(path, 0)).width();
    ASSERT_EQ(printer->printImage(image, PageOrientation::Landscape), 0);
    const int landscapeWidth = inkBox(renderPrintedPage(path, 0)).width();
    EXPECT_GT(landscapeWidth, portraitWidth * 5 / 4);
}

TEST_F(PdfPrinter, LinesPrintAsTheirWordsInsideThePage)
{
    printer->setFontName("Courier New");
    ASSERT_EQ(printer->printLine("LINE BALANCING RESULT"), 0);
    ASSERT_EQ(printer->printLine("Cycle time 1234567.89"), 0);
    ASSERT_EQ(printer->endDocument(), 0);
    const QList<PrintedPage> pages = readPrintedPages(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_FALSE(pages[0].isLandscape());
    EXPECT_EQ(pages[0].lineTexts(), QStringList({"LINE BALANCING RESULT", "Cycle time 1234567.89"}));
    EXPECT_EQ(wordsOutsideTheirPages(pages), QStringList());
}

// A report row carries a user's text, isolated, beside the report's own
// figures: the figures print readable and in their columns' order whatever
// the text's script, one no installed font draws included.
TEST_F(PdfPrinter, ARowsFiguresPrintBesideAUsersTextOfAnyScript)
{
    printer->setFontName("Courier New");
    const QString noFont = QStringLiteral("     39   593604715926      \u2068उत्पादन \U00013000\u2069          12");
    const QString rightToLeft = QStringLiteral("     87        0371482     \u2068خط التجميع\u2069          7");
    ASSERT_EQ(printer->printLine(noFont), 0);
    ASSERT_EQ(printer->printLine(rightToLeft), 0);
    ASSERT_EQ(printer->endDocument(), 0);
    const QStringList lines = readPrintedPages(path).value(0).lineTexts();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("39 593604715926"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" 12"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("87 0371482 "))) << lines[1].toStdString();
}

}  // namespace
