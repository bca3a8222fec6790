#include "common/caption_labels.h"

#include <QLabel>

#include "common/core/caption_placement.h"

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

void wrapWithin(QLabel *label, const QRect &room)
{
    constexpr qreal Step = 0.75;
    constexpr qreal Smallest = 6;
    label->setWordWrap(true);
    label->setGeometry(room);
    QFont font = label->font();
    // A word too long for a line makes the wrapped text wider than the room.
    const auto fits = [&] {
        const QRect inside = label->contentsRect();
        const QRect needed = QFontMetrics(font).boundingRect(inside, textFlags(label), label->text());
        return needed.width() <= inside.width() && needed.height() <= inside.height();
    };
    while (!fits() && font.pointSizeF() - Step >= Smallest) font.setPointSizeF(font.pointSizeF() - Step);
    label->setFont(font);
}
