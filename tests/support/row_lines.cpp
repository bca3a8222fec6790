/*
 * Checks, on one grab of the window, whether each visible, non-empty label of a table shows its
 * text whole between its row lines. The upper line is the label's own top, or the bottom of the
 * nearest visible label above when that reaches into this one. The lower line is the label's own
 * bottom, or the top of the nearest visible label below when that overlaps it. The inked rows
 * strictly between the lines must number as many as wholeTextRows gives, and each line row must be
 * one colour across the label's contents.
 */
#include "support/row_lines.h"

#include "support/painted_text.h"
#include "support/pixels.h"

#include <QImage>
#include <QLabel>

namespace {

QRect placeIn(const QWidget *w, const QWidget *window)
{
    // Maps the widget's origin into window coordinates, so places match the window grab's pixels.
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// The row of the first pixel of the line unlike the line's own colour, or -1.
int brokenAt(const QImage &image, int y, int left, int right)
{
    const QRgb line = mostCommonColour(image, QRect(left, y, right - left + 1, 1));
    for (int x = left; x <= right; ++x)
        if ((image.pixel(x, y) | 0xff000000) != line) return x;
    return -1;
}

}  // namespace

QStringList textsCutAtRowLines(QWidget *window, const QList<QLabel *> &rows)
{
    const QImage image = window->grab().toImage();
    QStringList problems;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QLabel *label = rows[i];
        if (!label->isVisibleTo(window) || label->text().isEmpty()) continue;
        const QRect place = placeIn(label, window);
        const QRect contents = label->contentsRect().translated(place.topLeft());
        // A label above that reaches below this one's top draws its own
        // foot there: that is the line above the text.
        int top = place.top();
        // Only the nearest visible label above counts; the loop stops at it whether or not it
        // reaches in.
        for (qsizetype j = i - 1; j >= 0; --j)
            if (rows[j]->isVisibleTo(window)) {
                const QRect above = placeIn(rows[j], window);
                if (above.bottom() > top && above.bottom() < place.bottom()) top = above.bottom();
                break;
            }
        int bottom = place.bottom();
        for (qsizetype j = i + 1; j < rows.size(); ++j)
            if (rows[j]->isVisibleTo(window)) {
                const QRect below = placeIn(rows[j], window);
                if (below.top() <= bottom && below.intersects(place.adjusted(0, 0, 0, 1)))
                    bottom = below.top();
                break;
            }
        const QString name = label->objectName();
        // The rows strictly between the lines: with top 10 and bottom 30, rows 11 to 29, a height
        // of 19.
        const QRect between(contents.left(), top + 1, contents.width(), bottom - top - 1);
        const auto [first, last] = inkedRows(image, between);
        // A negative first row means no ink was found, so zero rows are painted.
        const int painted = first < 0 ? 0 : last - first + 1;
        const int whole = wholeTextRows(label);
        if (painted != whole)
            problems << QStringLiteral(
                            "%1 \"%2\" shows %3 of its %4 pixel rows between its lines (rows %5 to %6)")
                            .arg(name, label->text())
                            .arg(painted)
                            .arg(whole)
                            .arg(top)
                            .arg(bottom);
        for (const int y : {top, bottom})
            if (const int x = brokenAt(image, y, contents.left(), contents.right()); x >= 0)
                problems << QStringLiteral("%1 \"%2\": its line at row %3 is broken at column %4")
                                .arg(name, label->text())
                                .arg(y)
                                .arg(x);
    }
    return problems;
}
