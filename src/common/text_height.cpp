#include "common/text_height.h"

#include "common/label_indent.h"
#include "common/legibility_floor.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

TextHeight fullTextHeight(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    TextHeight height;
    if (!line.isValid()) return height;
    height.lineAscent = line.ascent();
    height.lineHeight = line.height();
    // The label's own font stands as high as its metrics say; a fallback
    // font's ascent and descent, rounded the same way, where they are more.
    // A character no installed font has runs in the toolkit's box font,
    // which has no family (its raw font must not be asked for one: the own
    // font's runs are known by its ascent and descent) and stands its box on
    // the baseline; a run with no font at all is measured as that box.
    const QFontMetrics metrics(font);
    const QRawFont own = QRawFont::fromFont(font);
    int above = metrics.ascent();
    int below = metrics.height() - metrics.ascent();
    qreal inkAbove = 0;
    qreal inkBelow = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        if (!raw.isValid()) {
            const int box = QFontInfo(font).pixelSize();
            above = std::max(above, box);
            inkAbove = std::max(inkAbove, qreal(box));
            continue;
        }
        if (raw.ascent() != own.ascent() || raw.descent() != own.descent()) {
            above = std::max(above, qRound(raw.ascent()));
            below = std::max(below, qRound(raw.ascent() + raw.descent()) - qRound(raw.ascent()));
        }
        const QList<quint32> glyphs = run.glyphIndexes();
        for (const quint32 glyph : glyphs) {
            const QRectF ink = raw.boundingRect(glyph);
            if (ink.isEmpty()) continue;
            inkAbove = std::max(inkAbove, -ink.top());
            inkBelow = std::max(inkBelow, ink.bottom());
        }
    }
    height.inkAbove = qCeil(inkAbove);
    height.inkBelow = qCeil(inkBelow);
    height.above = std::max(above, height.inkAbove);
    height.below = std::max(below, height.inkBelow);
    return height;
}

namespace {

const char *const DesignFont = "rowDesignFont";

// The rows between the label's lines, in its own coordinates: inside its
// frame and margin, above a framed label below that covers its foot and
// below one above that reaches into its top.
std::pair<int, int> rowsBetweenLines(const QLabel *label)
{
    const QRect contents = label->contentsRect();
    int top = contents.top() + label->margin();
    int bottom = contents.bottom() - label->margin();
    const QRect place = label->geometry();
    const QWidget *parent = label->parentWidget();
    if (!parent) return {top, bottom};
    for (const QObject *child : parent->children()) {
        const auto *other = qobject_cast<const QFrame *>(child);
        if (!other || other == label || other->frameWidth() == 0) continue;
        const QRect r = other->geometry();
        if (r.right() < place.left() || r.left() > place.right()) continue;
        if (r.top() > place.top() && r.top() <= place.top() + bottom)
            bottom = std::min(bottom, r.top() - place.top() - 1);
        if (r.bottom() < place.bottom() && r.bottom() >= place.top() + top)
            top = std::max(top, r.bottom() - place.top() + 1);
    }
    return {top, bottom};
}

// The row the label's baseline stands on: its text's full height between
// its lines where it fits there, else its ink; at the top or the foot, its
// indent kept from the line as the label keeps it, where there is room.
int baselineBetweenLines(const QLabel *label, const TextHeight &h)
{
    const auto [top, bottom] = rowsBetweenLines(label);
    const bool full = h.height() <= bottom - top + 1;
    const int above = full ? h.above : h.inkAbove;
    const int below = full ? h.below : h.inkBelow;
    const int spare = std::max(0, bottom - top + 1 - above - below);
    const int indent = std::min(spare, labelIndent(label, label->font()));
    const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
    if (vertical & Qt::AlignTop) return top + indent + above;
    if (vertical & Qt::AlignBottom) return bottom + 1 - indent - below;
    return top + above + spare / 2;
}

// Paints a label's frame, then its one line of text on the baseline
// between its lines; the label's own painting would centre the line by its
// font's ascent and cut what stands above it (an accent, a ring).
class BetweenRowLines : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *label = qobject_cast<QLabel *>(watched);
        if (event->type() != QEvent::Paint || !label || label->text().isEmpty() || label->wordWrap() ||
            label->text().contains(QLatin1Char('\n')) || !label->pixmap().isNull())
            return false;
        const Qt::TextFormat format = label->textFormat();
        if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return false;
        QPainter painter(label);
        QStyleOptionFrame frame;
        frame.initFrom(label);
        frame.rect = label->frameRect();
        frame.frameShape = label->frameShape();
        frame.lineWidth = label->lineWidth();
        frame.midLineWidth = label->midLineWidth();
        if (label->frameShadow() == QFrame::Sunken) frame.state |= QStyle::State_Sunken;
        if (label->frameShadow() == QFrame::Raised) frame.state |= QStyle::State_Raised;
        label->style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, label);

        const TextHeight h = fullTextHeight(label->font(), label->text());
        const int margin = label->margin();
        QRect line = label->contentsRect().adjusted(margin, 0, -margin, 0);
        const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
        const int indent = labelIndent(label, label->font());
        if (horizontal & Qt::AlignLeft) line.setLeft(line.left() + indent);
        if (horizontal & Qt::AlignRight) line.setRight(line.right() - indent);
        line.setTop(baselineBetweenLines(label, h) - qRound(h.lineAscent));
        line.setHeight(qCeil(h.lineHeight));
        label->style()->drawItemText(&painter, line, int(horizontal | Qt::AlignTop) | Qt::TextDontClip,
                                     label->palette(), label->isEnabled(), label->text(),
                                     label->foregroundRole());
        return true;
    }
};

}  // namespace

void placeTextBetweenRowLines(QLabel *label)
{
    // A label may hold other plain QObject children (its text control), so
    // the filter is known by a mark, not by its type.
    static const char *const Placed = "kvTextBetweenRowLines";
    if (label->property(Placed).toBool()) return;
    label->setProperty(Placed, true);
    label->installEventFilter(new BetweenRowLines(label));
    label->update();
}

void keepTextBetweenRowLines(QLabel *label)
{
    if (!label->property(DesignFont).isValid()) label->setProperty(DesignFont, label->font());
    placeTextBetweenRowLines(label);
    const auto [top, bottom] = rowsBetweenLines(label);
    const QString text = label->text();
    const auto fits = [&, top = top, bottom = bottom](const QFont &f) {
        return fullTextHeight(f, text).height() <= bottom - top + 1;
    };
    label->setFont(stepFontDown(label->property(DesignFont).value<QFont>(), fits));
    label->update();
}

int heightBeyondMetrics(const QFont &font, const QString &text)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return std::max(0, fullTextHeight(font, line).height() - QFontMetrics(font).height());
}
