/*
 * A framed label without its own indent falls back to half an "x" less its margin; the result is
 * never negative.
 */
#include "common/label_indent.h"

#include <QLabel>

#include <algorithm>

int labelIndent(const QLabel *label, const QFont &font)
{
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    return std::max(indent, 0);
}
