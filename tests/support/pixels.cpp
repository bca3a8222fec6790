// Colour counts of a grab's places.
#include "support/pixels.h"

#include <QHash>

#include <algorithm>

QList<QPair<QRgb, int>> coloursByFrequency(const QImage &image, const QRegion &region)
{
    // Every pixel of the image's own that the region covers.
    const int ratio = qMax(1, qRound(image.devicePixelRatio()));
    QHash<QRgb, int> counts;
    for (const QRect &r : region) {
        const QRect pixels = QRect(r.topLeft() * ratio, r.size() * ratio) & image.rect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000];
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
