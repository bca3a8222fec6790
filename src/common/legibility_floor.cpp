/*
 * Each step down is a pixel, or three quarters of a point, and is refused once the stepped font's
 * pixel size would fall below LegibleTextPixels; stepFontDown repeats steps until fits holds or a
 * step is refused.
 */
#include "common/legibility_floor.h"

#include <QFontInfo>

std::optional<QFont> smallerLegibleFont(const QFont &font)
{
    QFont smaller = font;
    if (font.pixelSize() > 0)
        smaller.setPixelSize(font.pixelSize() - 1);
    else
        smaller.setPointSizeF(font.pointSizeF() - 0.75);
    if (QFontInfo(smaller).pixelSize() < LegibleTextPixels) return std::nullopt;
    return smaller;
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
