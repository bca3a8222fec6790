/*
 * Copies the text and turns each of the four line-break characters into a blank, keeping its
 * length.
 */
#include "common/core/one_line_text.h"

QString oneLineText(const QString &text)
{
    QString line = text;
    for (QChar &c : line)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return line;
}
