#include "common/caption_labels.h"

#include <QLabel>

#include "common/core/caption_placement.h"
#include "common/elided_text.h"
#include "common/legibility_floor.h"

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

QFont stepFontDown(QFont font, const std::function<bool(const QFont &)> &fits)
{
    while (!fits(font)) {
        const std::optional<QFont> smaller = smallerLegibleFont(font);
        if (!smaller) break;
        font = *smaller;
    }
    return font;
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
        return needed.width() <= inside.width() && needed.height() <= inside.height();
    };
    const QFont font = stepFontDown(label->font(), [&](const QFont &f) { return fits(f, whole); });
    label->setFont(font);
    if (fits(font, whole)) {
        showShortened(label, whole, whole);
        return;
    }
    const QChar ellipsis(0x2026);
    qsizetype kept = whole.size() - 1;
    while (kept > 0 && !fits(font, whole.left(kept).trimmed() + ellipsis)) --kept;
    showShortened(label, whole, whole.left(kept).trimmed() + ellipsis);
}
