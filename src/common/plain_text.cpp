/*
 * Keeps text from being read as markup: labels are switched to plain text, and a tool tip Qt would
 * take for rich text is escaped and wrapped in a paragraph that keeps whitespace, which
 * textOfPlainToolTip strips and unescapes again.
 */
#include "common/plain_text.h"

#include <QLabel>
#include <QTextDocument>

namespace {

const QLatin1StringView ParagraphStart("<p style=\"white-space:pre-wrap\">");
const QLatin1StringView ParagraphEnd("</p>");

}  // namespace

void showTextPlain(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control)) label->setTextFormat(Qt::PlainText);
}

QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text)) return text;
    return ParagraphStart + text.toHtmlEscaped() + ParagraphEnd;
}

QString textOfPlainToolTip(const QString &toolTip)
{
    // A tool tip without exactly this wrapper was never escaped, so it comes back unchanged.
    if (!toolTip.startsWith(ParagraphStart) || !toolTip.endsWith(ParagraphEnd)) return toolTip;
    QString text = toolTip.sliced(ParagraphStart.size(), toolTip.size() - ParagraphStart.size() - ParagraphEnd.size());
    // The reverse of toHtmlEscaped, "&amp;" last so an escaped "&lt;" stays.
    text.replace(QLatin1StringView("&lt;"), QLatin1StringView("<"))
        .replace(QLatin1StringView("&gt;"), QLatin1StringView(">"))
        .replace(QLatin1StringView("&quot;"), QLatin1StringView("\""))
        .replace(QLatin1StringView("&amp;"), QLatin1StringView("&"));
    return text;
}
