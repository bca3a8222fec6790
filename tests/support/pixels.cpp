// Colour counts of a grab's places.
#include "support/pixels.h"

#include <QHash>

#include <algorithm>

QList<QPair<QRgb, int>> coloursByFrequency(const QImage &image, const QRegion &region)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect bounds = image.rect();
    QHash<QRgb, int> counts;
    for (const QRect &r : region)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QPoint p(int(x * ratio), int(y * ratio));
                if (bounds.contains(p)) ++counts[image.pixel(p) | 0xff000000];
            }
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
    return colours.isEmpty() ? qRgb(0, 0, 0) : colours.first().first;
}
