/*
 * Lays out a typed text in a fixed-size label. wrappedLines breaks each paragraph with QTextLayout
 * and records where each line starts in the text. showWrappedOrElided keeps lines while their
 * measured height fits the cell. When some do not fit, it rebuilds the last kept line from that
 * start onward as a single elided line, with the whole text as the tool tip.
 */
#include "common/cell_text.h"

#include "common/elided_text.h"
#include "common/text_height.h"

#include <QLabel>
#include <QStringList>
#include <QTextLayout>

namespace {

// As tall as their tallest characters stand (common/text_height.h).
int linesHeight(const QFont &font, const QStringList &lines)
{
    const QString text = lines.join(QLatin1Char('\n'));
    return QFontMetrics(font)
               .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), Qt::AlignLeft | Qt::AlignTop,
                             text)
               .height() +
           heightBeyondMetrics(font, text);
}

}  // namespace

QList<WrappedLine> wrappedLines(const QString &text, const QFont &font, int width)
{
    QList<WrappedLine> lines;
    int paragraphStart = 0;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        const qsizetype before = lines.size();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const QString part = paragraph.mid(line.textStart(), line.textLength());
            // Start offsets count from the whole text, so later lines can cut the source text at
            // the exact place.
            lines.append({paragraphStart + line.textStart(), part.trimmed()});
        }
        layout.endLayout();
        // An empty paragraph, as between two consecutive line ends, gives no layout line, so an
        // empty entry keeps the blank line.
        if (lines.size() == before) lines.append({paragraphStart, QString()});
        // The +1 covers the '\n' that split removed: in "ab\ncd" the second paragraph starts at 3.
        paragraphStart += paragraph.size() + 1;
    }
    return lines;
}

void showWrappedOrElided(QLabel *cell, const QString &text)
{
    // The cell's lines are laid out here, so the label draws them as given.
    cell->setWordWrap(false);
    // At least one pixel, so the layout never gets a zero or negative width.
    const int width = std::max(lineRoom(cell), 1);
    const int height = cell->contentsRect().height() - 2 * cell->margin();
    const QList<WrappedLine> lines =
        wrappedLines(QString(text).remove(QLatin1Char('\r')), cell->font(), width);

    QStringList shown;
    for (const WrappedLine &line : lines) {
        shown.append(line.text);
        // The first line is always kept, even when it alone is taller than the cell. Only from the
        // second line on can height stop the loop.
        if (shown.size() > 1 && linesHeight(cell->font(), shown) > height) {
            shown.removeLast();
            break;
        }
    }
    // A line alone is placed between the cell's lines, as a table row's.
    if (shown.size() == 1) placeTextBetweenRowLines(cell);
    if (shown.size() == lines.size()) {
        const QString whole = shown.join(QLatin1Char('\n'));
        showShortened(cell, whole, whole);
        return;
    }
    // The last line that fits takes the rest of the text, ended in "…".
    const QString rest = QString(text).remove(QLatin1Char('\r')).mid(lines[shown.size() - 1].start);
    shown.last() = startEndedInEllipsis(
        rest.simplified(), [&](const QString &line) { return fitsWidth(cell->font(), line, width); });
    showShortened(cell, text, shown.join(QLatin1Char('\n')));
}
