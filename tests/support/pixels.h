#pragma once
// Counting the colours of a grab: which colour a place mostly shows.

#include <QImage>
#include <QList>
#include <QPair>
#include <QRegion>

// The image's own pixels that a region in its device-independent pixels
// covers.
QRegion imagePixels(const QImage &image, const QRegion &region);

// The colours the region of the image shows, each with the number of its
// pixels, most common first. The region is in the image's device-independent
// pixels, as widgets place things; a finer image counts each of its own
// pixels there.
QList<QPair<QRgb, int>> coloursByFrequency(const QImage &image, const QRegion &region);

// The colour most pixels of the region show (black for an empty region).
QRgb mostCommonColour(const QImage &image, const QRegion &region);
