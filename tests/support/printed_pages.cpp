// Reading printed PDFs back with poppler's command-line tools.
#include "support/printed_pages.h"

#include <QDir>
#include <QProcess>
#include <algorithm>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The tool's standard output; empty, with a test failure, when it cannot
// run or fails.
QByteArray runTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // Waiting is capped at 30000 ms. A timeout, a crash or a nonzero exit code each record a
    // failure and give an empty result, so the caller goes on to parse nothing.
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed on " << arguments.join(' ').toStdString() << ": "
                      << tool.readAllStandardError().toStdString();
        return {};
    }
    return tool.readAllStandardOutput();
}

double number(const QXmlStreamAttributes &attributes, const char *name)
{
    return attributes.value(QLatin1String(name)).toDouble();
}

// pdftotext groups words into blocks and columns of its own; a printed line
// is the words that stand on one baseline, left to right, and lines go top
// to bottom.
void placeOnItsLine(QList<PageLine> &lines, const PageWord &word)
{
    const auto sameLine = [&word](const PageLine &line) {
        // Only the line's first word is compared. For a word 12 high, the tolerance is 4: bottoms
        // of 100 and 103.5 share a line, while 100 and 105 do not.
        return qAbs(line.words.first().box.bottom() - word.box.bottom()) < word.box.height() / 3;
    };
    auto line = std::find_if(lines.begin(), lines.end(), sameLine);
    if (line == lines.end()) {
        // A new line goes before the first line whose bottom lies lower on the page, or at the end
        // if there is none, which keeps lines sorted top to bottom.
        auto below = std::find_if(lines.begin(), lines.end(), [&word](const PageLine &l) {
            return l.words.first().box.bottom() > word.box.bottom();
        });
        lines.insert(below, PageLine{{word}});
        return;
    }
    // The word goes before the first word that starts further right, so a word with an equal left
    // edge lands after the existing ones.
    auto right = std::find_if(line->words.begin(), line->words.end(),
                              [&word](const PageWord &w) { return w.box.left() > word.box.left(); });
    line->words.insert(right, word);
}

// A font's ligature ("fi" drawn as one glyph) reads back as its letters.
QString withoutLigatures(const QString &text)
{
    // U+FB00 to U+FB06 are the Latin ligature characters; compatibility normalisation splits each
    // into its letters, so U+FB01 becomes "f" followed by "i".
    QString letters;
    for (const QChar c : text)
        letters += c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06
                       ? QString(c).normalized(QString::NormalizationForm_KC)
                       : QString(c);
    return letters;
}

}  // namespace

QString PageLine::text() const
{
    QStringList texts;
    for (const PageWord &word : words) texts << word.text;
    return texts.join(' ');
}

QRectF PageLine::box() const
{
    QRectF box;
    // Uniting with the starting null rectangle yields the other rectangle, so the result is the
    // bounding box of the words alone.
    for (const PageWord &word : words) box = box.united(word.box);
    return box;
}

QList<PageWord> PrintedPage::words() const
{
    QList<PageWord> all;
    for (const PageLine &line : lines) all << line.words;
    return all;
}

QStringList PrintedPage::lineTexts() const
{
    QStringList texts;
    for (const PageLine &line : lines) texts << line.text();
    return texts;
}

QList<PrintedPage> readPrintedPages(const QString &path)
{
    // With -bbox-layout, pdftotext writes XHTML whose page and word elements carry coordinates,
    // and "-" sends it to standard output.
    const QByteArray xhtml =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), path, QStringLiteral("-")});
    QList<PrintedPage> pages;
    QXmlStreamReader xml(xhtml);
    while (!xml.atEnd()) {
        // Only start elements matter; readElementText consumes the word's text up to its end
        // element.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView name = xml.name();
        const QXmlStreamAttributes a = xml.attributes();
        if (name == QLatin1String("page")) {
            pages << PrintedPage{QSizeF(number(a, "width"), number(a, "height")), {}};
        } else if (name == QLatin1String("word") && !pages.isEmpty()) {
            const QRectF box(QPointF(number(a, "xMin"), number(a, "yMin")),
                             QPointF(number(a, "xMax"), number(a, "yMax")));
            placeOnItsLine(pages.last().lines, PageWord{withoutLigatures(xml.readElementText()), box});
        }
    }
    if (xml.hasError())
        ADD_FAILURE() << "cannot read the words of " << path.toStdString() << ": "
                      << xml.errorString().toStdString();
    // A tool that failed yields no pages, so this records a second failure after runTool's.
    if (pages.isEmpty()) ADD_FAILURE() << "no printed page in " << path.toStdString();
    return pages;
}

QImage renderPrintedPage(const QString &path, int index, int dpi)
{
    // The temporary folder and the PNG in it are removed on return, after the image has been
    // loaded into memory.
    QTemporaryDir dir;
    // pdftoppm counts pages from 1, and -f and -l with the same number draw just that page;
    // -singlefile names the output prefix plus ".png" with no page number.
    const QString page = QString::number(index + 1);
    const QString prefix = dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-singlefile"), QStringLiteral("-f"), page,
                                         QStringLiteral("-l"), page, path, prefix});
    QImage image(prefix + QStringLiteral(".png"));
    if (image.isNull())
        ADD_FAILURE() << "page " << index + 1 << " of " << path.toStdString() << " was not drawn";
    return image;
}

QList<QImage> renderPrintedPages(const QString &path, int count)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"), path, prefix});
    // The tool numbers the pages with as many digits as the last one needs.
    QStringList files = QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    QList<QImage> pages;
    // Pages past the last file drawn get null images, so the list always holds count entries even
    // when the tool drew fewer.
    for (int i = 0; i < count; ++i) pages << (i < files.size() ? QImage(dir.filePath(files[i])) : QImage());
    if (files.size() != count)
        ADD_FAILURE() << path.toStdString() << ": " << files.size() << " of " << count << " pages drawn";
    return pages;
}

QStringList wordsOutsideTheirPages(const QList<PrintedPage> &pages)
{
    QStringList outside;
    for (int p = 0; p < pages.size(); ++p) {
        const QRectF page(QPointF(0, 0), pages[p].size);
        for (const PageWord &word : pages[p].words())
            if (!page.contains(word.box))
                outside << QStringLiteral("page %1: \"%2\" at (%3, %4)-(%5, %6) on a %7 x %8 page")
                               .arg(p + 1)
                               .arg(word.text)
                               .arg(word.box.left())
                               .arg(word.box.top())
                               .arg(word.box.right())
                               .arg(word.box.bottom())
                               .arg(pages[p].size.width())
                               .arg(pages[p].size.height());
    }
    return outside;
}

QStringList printedLineTexts(const QList<PrintedPage> &pages)
{
    QStringList texts;
    for (const PrintedPage &page : pages) texts << page.lineTexts();
    return texts;
}

QRect inkBox(const QImage &page)
{
    // Converting to RGB32 lets each scanline be read as an array of QRgb, one per pixel.
    const QImage image = page.convertToFormat(QImage::Format_RGB32);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A gray level of 250 or more counts as paper: (250,250,250) is skipped, while
            // (240,240,240) is ink.
            if (qGray(row[x]) >= 250) continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    // If no pixel was inked, right stays -1, and the result is a null rectangle.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}
