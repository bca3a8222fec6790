// Colour counts of a grab's places.
#include "support/pixels.h"

#include <QHash>

#include <algorithm>

QRegion imagePixels(const QImage &image, const QRegion &region)
{
    // Each rectangle is scaled by the image's pixel ratio and widened to whole pixels, then
    // clipped to the image: at ratio 2, a rectangle at 1,1 sized 3 by 3 covers image pixels at 2,2
    // sized 6 by 6.
    const qreal ratio = image.devicePixelRatio();
    QRegion pixels;
    for (const QRect &r : region)
        pixels +=
            QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio).toAlignedRect() & image.rect();
    return pixels;
}

QList<QPair<QRgb, int>> coloursByFrequency(const QImage &image, const QRegion &region)
{
    QHash<QRgb, int> counts;
    for (const QRect &r : imagePixels(image, region))
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000];
    QList<QPair<QRgb, int>> colours;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) colours << qMakePair(it.key(), it.value());
    // Ties go to the lower colour value, so the order never depends on the hash.
    std::sort(colours.begin(), colours.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    return colours;
}

QRgb mostCommonColour(const QImage &image, const QRegion &region)
{
    const auto colours = coloursByFrequency(image, region);
    // An empty region, or one lying wholly off the image, has no colours and gives black.
    return colours.isEmpty() ? qRgb(0, 0, 0) : colours.first().first;
}
