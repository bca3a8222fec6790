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
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        const QRect inside = label->contentsRect();
        const QRect needed = metrics.boundingRect(inside, textFlags(label), label->text());
        bool wordsFit = true;
        for (const QString &word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            wordsFit = wordsFit && metrics.horizontalAdvance(word) <= inside.width();
        return wordsFit && needed.height() <= inside.height();
    };
    while (!fits() && font.pointSizeF() - Step >= Smallest) font.setPointSizeF(font.pointSizeF() - Step);
    label->setFont(font);
}
