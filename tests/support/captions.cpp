// Caption places of labels and buttons, as their styles lay them out.
#include "support/captions.h"

#include "common/text_height.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

#include <algorithm>

namespace {

QRect buttonRoom(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    if (qobject_cast<QPushButton *>(button))
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    if (qobject_cast<QCheckBox *>(button))
        return button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    if (qobject_cast<QRadioButton *>(button))
        return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    return button->contentsRect();
}

// The full height of a line of the text (common/text_height.h), kept for
// each font and text: the walk asks it of every label of every window, many
// times over.
int fullHeight(const QFont &font, const QString &text)
{
    static QHash<QString, int> known;
    const QString key = font.key() + QLatin1Char('\n') + text;
    const auto found = known.constFind(key);
    if (found != known.cend()) return *found;
    const int height = fullTextHeight(font, text).height();
    known.insert(key, height);
    return height;
}

}  // namespace

int labelInnerMargin(const QLabel *label)
{
    const int margin = label->margin();
    if (label->indent() >= 0) return margin + label->indent();
    if (label->frameWidth() == 0) return margin;
    return std::max(margin, QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2);
}

std::optional<CaptionPlace> captionPlace(QWidget *w)
{
    const QFontMetrics fm(w->font());
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) return std::nullopt;
        if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) return std::nullopt;
        const int margin = label->margin();
        QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        // The label cuts its text at its inner margin from the side it is aligned to.
        const int indent = labelInnerMargin(label) - margin;
        if (indent > 0) {
            if (label->alignment() & Qt::AlignLeft) room.setLeft(room.left() + indent);
            if (label->alignment() & Qt::AlignRight) room.setRight(room.right() - indent);
            if (label->alignment() & Qt::AlignTop) room.setTop(room.top() + indent);
            if (label->alignment() & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
        }
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        QRect needed = fm.boundingRect(room, flags, label->text());
        // Its lines are as tall as their tallest characters: an accent above
        // a capital, a character of a taller fallback font.
        // Wrapped, the lines above its last stand a line's spacing apart.
        const int above = label->wordWrap() ? needed.height() - fm.height() : 0;
        const int taller = above + fullHeight(label->font(), label->text()) - needed.height();
        if (taller > 0) needed.adjust(0, -taller / 2, 0, taller - taller / 2);
        return CaptionPlace{label->text(), room, needed};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (button->text().isEmpty()) return std::nullopt;
        const QRect room = buttonRoom(button);
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        // A button drawn with wrapping lines carries the "wordWrap" property.
        const int wrap = button->property("wordWrap").toBool() ? Qt::TextWordWrap : 0;
        // A command button centres its caption; an option button or check
        // box writes it from the left, beside its mark.
        const int align =
            qobject_cast<QPushButton *>(button) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
        return CaptionPlace{button->text(), room,
                            fm.boundingRect(room, align | Qt::TextShowMnemonic | wrap, text)};
    }
    return std::nullopt;
}
