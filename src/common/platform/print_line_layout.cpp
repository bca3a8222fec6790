// Laying a report line out on print lines.
#include "common/platform/print_line_layout.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace {

constexpr QChar Tab = QLatin1Char('\t');
constexpr QChar Blank = QLatin1Char(' ');

// A continuation line starts four characters right of where its line's text
// starts, so it reads as the rest of the line above and not as a line of its
// own; never past the middle of the page, so it keeps room for its words.
qreal continuationIndent(const QString &line, const QFontMetricsF &metrics, qreal width)
{
    qsizetype blanks = 0;
    while (blanks < line.size() && line[blanks] == Blank) ++blanks;
    const qreal indent = metrics.horizontalAdvance(line.left(blanks)) + 4 * metrics.averageCharWidth();
    return qMin(indent, width / 2);
}

// The length of the longest start of `text` that is no wider than `room`
// and ends where a whole character does (a letter with its accents, both
// halves of a character beyond the basic plane): a line breaks only there.
qsizetype fittingLength(const QString &text, const QFontMetricsF &metrics, qreal room)
{
    QList<qsizetype> ends;  // of the characters that fit, one by one
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    qreal used = 0;
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        used += metrics.horizontalAdvance(text.mid(from, end - from));
        if (used > room) break;
        ends << end;
        from = end;
    }
    // Pairs of letters may kern apart from their single widths: measure the
    // whole start once more.
    while (!ends.isEmpty() && metrics.horizontalAdvance(text.left(ends.last())) > room) ends.removeLast();
    return ends.isEmpty() ? 0 : ends.last();
}

// The length of the text's first whole character.
qsizetype firstCharacterLength(const QString &text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    return std::max<qsizetype>(characters.toNextBoundary(), 0);
}

// Only blanks may be dropped where a line breaks: other white space (a
// no-break space, a figure space) was put there to be printed.
bool onlyBlanks(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == Blank; });
}

qsizetype skipBlanks(const QString &text, qsizetype from)
{
    while (from < text.size() && text[from] == Blank) ++from;
    return from;
}

}  // namespace

QList<PrintRow> layOutPrintLine(const QString &line, const QFontMetricsF &metrics, qreal width)
{
    const qreal zone = PrintZoneColumns * metrics.averageCharWidth();
    const qreal indent = continuationIndent(line, metrics, width);
    QList<PrintRow> rows;
    qreal start = 0;  // where this print line's text starts
    qsizetype at = 0;
    do {
        PrintRow row;
        qreal x = start;
        bool broken = false;
        while (at < line.size() && !broken) {
            qsizetype end = line.indexOf(Tab, at);
            if (end < 0) end = line.size();
            const QString segment = line.mid(at, end - at);
            const qreal segmentWidth = metrics.horizontalAdvance(segment);
            if (x + segmentWidth <= width) {
                if (!segment.isEmpty()) row << PrintRun{x, segment};
                x += segmentWidth;
                at = end;
                if (at < line.size()) {  // a tab: on to the next zone
                    ++at;
                    x = start + (std::floor((x - start) / zone) + 1) * zone;
                    broken = x >= width && at < line.size();
                }
                continue;
            }
            qsizetype length = fittingLength(segment, metrics, width - x);
            const qsizetype blank = segment.left(length + 1).lastIndexOf(Blank);
            if (blank > 0 && !onlyBlanks(segment.left(blank)))
                length = blank;
            else if (!row.isEmpty() || x > start)
                length = 0;  // the word starts the next line whole
            else
                length = qMax(length, firstCharacterLength(segment));  // a word wider than the line
            const QString part = segment.left(length);
            if (!onlyBlanks(part)) row << PrintRun{x, part};
            at = skipBlanks(line, at + length);
            broken = true;
        }
        rows << row;
        start = indent;
    } while (at < line.size());
    return rows;
}
