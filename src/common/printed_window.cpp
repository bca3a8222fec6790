// The printed image of a window.
#include "common/printed_window.h"

#include "common/box_text_room.h"
#include "common/cell_text.h"
#include "common/classic_look.h"
#include "common/core/laid_out_text.h"
#include "common/core/one_line_text.h"
#include "common/core/run_time_error.h"
#include "common/elided_text.h"
#include "common/label_indent.h"
#include "common/legibility_floor.h"

#include <QAbstractScrollArea>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

// What a line box shows of its text, to put back after the image is taken.
struct LineBoxView {
    QPointer<QLineEdit> box;
    int cursor = 0;
    int selectionStart = -1;
    int selectionLength = 0;

    void restore() const
    {
        if (!box) return;
        if (selectionStart < 0) {
            box->setCursorPosition(cursor);
            return;
        }
        // Selecting from the far end leaves the cursor where it was.
        if (cursor == selectionStart)
            box->setSelection(selectionStart + selectionLength, -selectionLength);
        else
            box->setSelection(selectionStart, selectionLength);
    }
};

template <class TextBox>
struct TextBoxView {
    QPointer<TextBox> box;
    QTextCursor cursor;
    int horizontal = 0;
    int vertical = 0;

    void restore() const
    {
        if (!box) return;
        box->setTextCursor(cursor);
        box->horizontalScrollBar()->setValue(horizontal);
        box->verticalScrollBar()->setValue(vertical);
    }
};

template <class TextBox>
QList<TextBoxView<TextBox>> unselectTextBoxes(QWidget *widget)
{
    QList<TextBoxView<TextBox>> views;
    for (TextBox *box : widget->findChildren<TextBox *>()) {
        if (!box->textCursor().hasSelection()) continue;
        views << TextBoxView<TextBox>{box, box->textCursor(), box->horizontalScrollBar()->value(),
                                      box->verticalScrollBar()->value()};
        QTextCursor plain = box->textCursor();
        plain.clearSelection();
        box->setTextCursor(plain);
        box->horizontalScrollBar()->setValue(views.last().horizontal);
        box->verticalScrollBar()->setValue(views.last().vertical);
    }
    return views;
}

// A text the user typed and the room its place gives it on the image.
struct TypedText {
    QString text;
    QRect place;  // the control's, to number the notes as the page is read
    QRect face;   // inside its frame: blanked, the text left out
    QRect room;   // where its lines go
    QFont font;
    Qt::Alignment alignment;
    QColor colour;
};

// A font sized in pixels, as the image's texts are.
QFont inPixels(const QFont &font)
{
    QFont sized = font;
    sized.setPixelSize(QFontInfo(font).pixelSize());
    return sized;
}

QColor textColour(const QWidget *widget, QPalette::ColorRole role)
{
    return widget->palette().color(widget->isEnabled() ? QPalette::Active : QPalette::Disabled, role);
}

QRect placeOn(const QWidget *control, const QWidget *window, const QRect &rect)
{
    return rect.translated(control->mapTo(window, QPoint(0, 0)));
}

QList<TypedText> typedTexts(QWidget *widget)
{
    QList<TypedText> found;
    const auto shows = [widget](const QWidget *control) {
        return control == widget || control->isVisibleTo(widget);
    };
    QList<QLineEdit *> boxes = widget->findChildren<QLineEdit *>();
    if (auto *self = qobject_cast<QLineEdit *>(widget)) boxes << self;
    for (const QLineEdit *box : boxes) {
        // A box shows its text on one line, a line break as a blank.
        const QString text = oneLineText(wholeTextOf(box));
        if (!shows(box) || text.isEmpty() || box->echoMode() != QLineEdit::Normal) continue;
        // A box writes its line 2 pixels in from its contents' sides.
        QStyleOptionFrame option;
        option.initFrom(box);
        option.rect = box->rect();
        option.lineWidth =
            box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        const QRect contents = box->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                                   .marginsRemoved(box->textMargins());
        const QRect room(contents.left() + 2, contents.top(), boxTextRoom(box), contents.height());
        found << TypedText{text,
                           placeOn(box, widget, box->rect()),
                           placeOn(box, widget, contents),
                           placeOn(box, widget, room),
                           inPixels(box->font()),
                           box->alignment() & Qt::AlignHorizontal_Mask,
                           textColour(box, QPalette::Text)};
    }
    QList<QAbstractScrollArea *> textBoxes;
    for (QPlainTextEdit *box : widget->findChildren<QPlainTextEdit *>()) textBoxes << box;
    for (QTextEdit *box : widget->findChildren<QTextEdit *>()) textBoxes << box;
    for (const QAbstractScrollArea *box : textBoxes) {
        const auto *plain = qobject_cast<const QPlainTextEdit *>(box);
        const auto *rich = qobject_cast<const QTextEdit *>(box);
        const QTextDocument *document = plain ? plain->document() : rich->document();
        const QString text = document->toPlainText();
        if (!shows(box) || text.isEmpty()) continue;
        const int margin = qRound(document->documentMargin());
        const QRect viewport = box->viewport()->geometry();
        found << TypedText{text,
                           placeOn(box, widget, viewport),
                           placeOn(box, widget, viewport),
                           placeOn(box, widget, viewport.adjusted(margin, margin, -margin, -margin)),
                           inPixels(box->font()),
                           Qt::AlignLeft | Qt::AlignTop,
                           textColour(box, QPalette::Text)};
    }
    for (const QLabel *label : widget->findChildren<QLabel *>()) {
        const QString whole = wholeTextOf(label);
        if (!shows(label) || whole == label->text()) continue;
        const Qt::Alignment alignment = label->alignment();
        const int margin = label->margin();
        const int indent = labelIndent(label, label->font());
        QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        if (alignment & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (alignment & Qt::AlignRight) room.setRight(room.right() - indent);
        found << TypedText{whole,
                           placeOn(label, widget, label->contentsRect()),
                           placeOn(label, widget, label->contentsRect()),
                           placeOn(label, widget, room),
                           inPixels(label->font()),
                           alignment,
                           textColour(label, label->foregroundRole())};
    }
    // Notes are numbered as the page is read: top to bottom, left to right.
    std::stable_sort(found.begin(), found.end(), [](const TypedText &a, const TypedText &b) {
        return a.place.top() != b.place.top() ? a.place.top() < b.place.top() : a.place.left() < b.place.left();
    });
    return found;
}

// The text's lines in the room at that font, or none where they do not fit.
std::optional<QStringList> linesThatFit(const TypedText &typed, const QFont &font)
{
    const QFontMetricsF metrics(font);
    if (!typed.text.contains(QLatin1Char('\n')) && metrics.horizontalAdvance(typed.text) <= typed.room.width())
        return QStringList{typed.text};
    QStringList lines;
    for (const WrappedLine &line : wrappedLines(typed.text, font, typed.room.width())) lines << line.text;
    if (lines.size() * metrics.height() <= typed.room.height()) return lines;
    return std::nullopt;
}

// The lines in the room at the control's own font: those that fit, the
// last ended in "…" and the note's mark.
QStringList linesToTheMark(const TypedText &typed, const QString &mark)
{
    const QFontMetricsF metrics(typed.font);
    const QString text = QString(typed.text).remove(QLatin1Char('\r'));
    const QList<WrappedLine> wrapped = text.contains(QLatin1Char('\n')) || typed.room.height() >= 2 * metrics.height()
                                           ? wrappedLines(text, typed.font, typed.room.width())
                                           : QList<WrappedLine>{{0, text}};
    const qsizetype kept =
        std::clamp<qsizetype>(qFloor(typed.room.height() / metrics.height()), 1, wrapped.size());
    QStringList lines;
    for (qsizetype i = 0; i + 1 < kept; ++i) lines << wrapped[i].text;
    const QString last =
        startEndedInEllipsis(text.mid(wrapped[kept - 1].start).simplified(), [&](const QString &line) {
            return metrics.horizontalAdvance(line + mark) <= typed.room.width();
        });
    return lines << last + mark;
}

// The lines as texts to print: one under another, the block in the middle
// of a one-line room or at the top of a taller one, each line aligned as
// the control aligns its text.
void placeLines(const TypedText &typed, const QStringList &lines, const QFont &font, QList<PrintedText> &texts)
{
    const QFontMetricsF metrics(font);
    const qreal height = lines.size() * metrics.height();
    qreal top = typed.room.top();
    if (!(typed.alignment & Qt::AlignTop)) top += (typed.room.height() - height) / 2;
    for (const QString &line : lines) {
        const qreal width = metrics.horizontalAdvance(line);
        qreal left = typed.room.left();
        if (typed.alignment & Qt::AlignRight) left = typed.room.left() + typed.room.width() - width;
        if (typed.alignment & Qt::AlignHCenter) left = typed.room.left() + (typed.room.width() - width) / 2;
        texts << PrintedText{line, QPointF(left, top + metrics.ascent()), font, typed.colour};
        top += metrics.height();
    }
}

// The place's own face where the text is not: the colour most of it
// shows. Its first pixel may be the frame's shading, a style's inner shadow.
void blank(QImage &image, const QRect &place)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels =
        QRectF(QPointF(place.topLeft()) * ratio, QSizeF(place.size()) * ratio).toAlignedRect() & image.rect();
    if (pixels.isEmpty()) return;
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) ++counts[image.pixel(x, y)];
    const auto face = std::max_element(counts.cbegin(), counts.cend());
    QPainter painter(&image);
    painter.fillRect(place, QColor::fromRgba(face.key()));
}

// The notes, for the printer to set below the image, in the window's font
// (not below the floor); each is a line of the program's own layout, its
// mark and the user's text isolated in it.
QList<PrintedText> notesBelow(const QStringList &notes, const QFont &windowFont)
{
    QFont font = inPixels(windowFont);
    if (font.pixelSize() < LegibleTextPixels) font.setPixelSize(LegibleTextPixels);
    QList<PrintedText> texts;
    for (qsizetype n = 0; n < notes.size(); ++n)
        texts << PrintedText{QStringLiteral("[%1] ").arg(n + 1) + isolatedText(notes[n]), QPointF(), font,
                             Qt::black, true};
    return texts;
}

}  // namespace

WindowPrint windowPrint(QWidget *widget)
{
    if (!widget) return {};
    // Paper is white: the image and the typed texts' colours are taken as
    // on a light desktop.
    const ClassicLook light(widget);
    QList<QLineEdit *> lineBoxes = widget->findChildren<QLineEdit *>();
    if (auto *self = qobject_cast<QLineEdit *>(widget)) lineBoxes << self;
    QList<LineBoxView> lineViews;
    for (QLineEdit *box : lineBoxes)
        lineViews << LineBoxView{box, box->cursorPosition(), box->selectionStart(),
                                 static_cast<int>(box->selectedText().size())};

    // Taking the focus away with no widget to take it runs no lost-focus
    // handler, and giving it back runs none either.
    QPointer<QWidget> focused = widget->window()->focusWidget();
    if (focused && focused != widget && !widget->isAncestorOf(focused)) focused = nullptr;
    if (focused) focused->clearFocus();

    for (QLineEdit *box : lineBoxes) {
        box->deselect();
        box->setCursorPosition(0);
    }
    const auto plainViews = unselectTextBoxes<QPlainTextEdit>(widget);
    const auto richViews = unselectTextBoxes<QTextEdit>(widget);

    QImage image = widget->grab().toImage();

    if (focused) focused->setFocus(Qt::OtherFocusReason);
    for (const auto &view : richViews) view.restore();
    for (const auto &view : plainViews) view.restore();
    for (const LineBoxView &view : lineViews) view.restore();

    QList<PrintedText> texts;
    QStringList notes;
    for (const TypedText &typed : typedTexts(widget)) {
        blank(image, typed.face);
        std::optional<QFont> font = typed.font;
        std::optional<QStringList> lines;
        for (; font && !(lines = linesThatFit(typed, *font)); font = smallerLegibleFont(*font)) {}
        if (lines) {
            placeLines(typed, *lines, *font, texts);
            continue;
        }
        const QString mark = QStringLiteral("[%1]").arg(notes.size() + 1);
        placeLines(typed, linesToTheMark(typed, mark), typed.font, texts);
        notes << QString(typed.text).remove(QLatin1Char('\r'));
    }
    return {image, texts + notesBelow(notes, widget->font())};
}

PageOrientation orientationFor(const QSize &image)
{
    return image.width() > image.height() ? PageOrientation::Landscape : PageOrientation::Portrait;
}

int printWindowImage(QWidget *widget, std::optional<PageOrientation> orientation)
{
    const WindowPrint print = windowPrint(widget);
    if (!platform().printer) return err::PrinterError;
    return platform().printer->printImage(print.image, orientation.value_or(orientationFor(print.image.size())),
                                          print.texts);
}
