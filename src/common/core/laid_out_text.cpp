// The two forms of a line that carries the user's texts, and the column
// rule of such lines.
#include "common/core/laid_out_text.h"

#include <algorithm>

LaidOutText::LaidOutText(const QString &own) : m_filed(own), m_shown(own) {}

LaidOutText &LaidOutText::operator+=(const LaidOutText &more)
{
    m_filed += more.m_filed;
    m_shown += more.m_shown;
    return *this;
}

LaidOutText &LaidOutText::operator+=(const QString &own)
{
    m_filed += own;
    m_shown += own;
    return *this;
}

LaidOutText &LaidOutText::addTyped(const QString &typed)
{
    m_filed += typed;
    m_shown += isolatedText(typed);
    return *this;
}

LaidOutText operator+(LaidOutText text, const LaidOutText &more)
{
    text += more;
    return text;
}

QString isolatedText(const QString &typed)
{
    // An empty text has no direction to keep in.
    if (typed.isEmpty()) return typed;
    return QChar(0x2068) + typed + QChar(0x2069);
}

int characterCount(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())) ++count;
    return count;
}

QString blanksBefore(const QString &text, int width)
{
    return QString(std::max(1, width - characterCount(text)), QLatin1Char(' '));
}
