#pragma once
// A text's contrast (WCAG 2) as a grab of its window shows it. The
// background is the colour most of the text's place shows. The text is
// read where the letters of one of its words lie, found by matching the
// word drawn alone in the text's font, so a line, a text cursor or a frame
// edge in its place is not taken for it; marks too small to tell from a
// stray pixel (a full stop) are read by their most contrasting pixel.

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>

// The contrast of two colours, from 1 to 21.
double contrast(QRgb a, QRgb b);

struct TextContrast {
    QRgb background = 0;
    QRgb text = 0;
    double ratio = 1;
};

// The text as written in the region of the image (in its device-independent
// pixels, as widgets place things), in the font at the given dots per inch.
TextContrast measureText(const QImage &image, const QRegion &region, const QString &text, const QFont &font, int dpi);
