/*
 * Sizes and places labels for graphs and windows. keepLabelsApart passes the shown labels' boxes
 * through the shared caption rule and writes the results back. textPlace and shownPlaces report
 * where text really lies. narrowToItsLines shrinks a wrapped label pixel by pixel while its line
 * count holds. wrapWithin fits a label into a room by stepping its font down, then cutting its
 * text.
 */
#include "common/caption_labels.h"

#include <QLabel>

#include "common/core/caption_placement.h"
#include "common/elided_text.h"
#include "common/legibility_floor.h"
#include "common/text_height.h"

void keepLabelsApart(const QList<QLabel *> &captions, const QRect &graph, const QList<QRect> &fixed)
{
    QList<QLabel *> shown;
    QList<QRect> rects;
    for (QLabel *l : captions) {
        if (l->isHidden()) continue;
        shown << l;
        rects << l->geometry();
    }
    const QList<QRect> placed = keepCaptionsApart(rects, graph, fixed);
    // placed comes back in the order of shown, with hidden labels skipped on both sides, so result
    // i belongs to shown label i.
    for (qsizetype i = 0; i < shown.size(); ++i) shown[i]->setGeometry(placed[i]);
}

namespace {

int textFlags(const QLabel *label)
{
    return int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
}

}  // namespace

QRect textPlace(const QLabel *label)
{
    const QRect room = label->contentsRect();
    return label->fontMetrics().boundingRect(room, textFlags(label), label->text()).translated(label->pos());
}

QList<QRect> shownPlaces(const QList<QWidget *> &controls)
{
    QList<QRect> places;
    for (const QWidget *w : controls) {
        if (w->isHidden()) continue;
        const auto *label = qobject_cast<const QLabel *>(w);
        places << (label ? textPlace(label) : w->geometry());
    }
    return places;
}

void narrowToItsLines(QLabel *label)
{
    const auto needed = [label](int width) {
        return label->fontMetrics().boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX),
                                                 int(label->alignment()) | Qt::TextWordWrap, label->text());
    };
    // The height at the current width is the limit: a narrower width that would add a line fails.
    const int height = needed(label->width()).height();
    // A word wider than the width stands out past it on the same lines.
    const auto holds = [&](int width) {
        const QRect lines = needed(width);
        return lines.height() <= height && lines.width() <= width;
    };
    int width = label->width();
    while (width > 1 && holds(width - 1)) --width;
    label->resize(width, label->height());
}

void wrapWithin(QLabel *label, const QRect &room)
{
    label->setWordWrap(true);
    label->setGeometry(room);
    const QString whole = wholeTextOf(label);
    // A word too long for a line makes the wrapped text wider than the room.
    const auto fits = [label](const QFont &font, const QString &text) {
        const QRect inside = label->contentsRect();
        const QRect needed = QFontMetrics(font).boundingRect(inside, textFlags(label), text);
        return needed.width() <= inside.width() &&
               needed.height() + heightBeyondMetrics(font, text) <= inside.height();
    };
    const QFont font = stepFontDown(label->font(), [&](const QFont &f) { return fits(f, whole); });
    label->setFont(font);
    // The stepped-down font may still fail at the legibility floor, so the whole text is tested
    // again before it is shown uncut.
    if (fits(font, whole)) {
        showShortened(label, whole, whole);
        return;
    }
    // Trimming keeps leading and trailing blanks from using room before the ellipsis.
    const QString start =
        startEndedInEllipsis(whole.trimmed(), [&](const QString &t) { return fits(font, t); });
    showShortened(label, whole, start);
}
