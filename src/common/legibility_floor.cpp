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
