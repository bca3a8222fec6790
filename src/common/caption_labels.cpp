#include "common/caption_labels.h"

#include <QLabel>

#include "common/core/caption_placement.h"

void keepLabelsApart(const QList<QLabel *> &captions, const QRect &graph)
{
    QList<QLabel *> shown;
    QList<QRect> rects;
    for (QLabel *l : captions) {
        if (l->isHidden()) continue;
        shown << l;
        rects << l->geometry();
    }
    const QList<QRect> placed = keepCaptionsApart(rects, graph);
    for (qsizetype i = 0; i < shown.size(); ++i) shown[i]->setGeometry(placed[i]);
}
