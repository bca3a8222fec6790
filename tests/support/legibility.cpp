// The contrast check: text places by kind of control, colours from a grab.
#include "support/legibility.h"

#include "support/captions.h"
#include "support/desktop_look.h"
#include "support/shown_place.h"
#include "support/text_contrast.h"
#include "support/ui.h"
#include "support/whole_texts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextEdit>

#include <algorithm>
#include <optional>

namespace {

// Texts whose own colours, as their windows choose them, stay under 3:1
// even on the classic light scheme; they keep those colours on purpose.
// Each is named "window/control", or "window/\"caption\"" where the
// control has no name.
const QStringList ChosenColoursBelowContrast = {
    // The Stroop words in light green and aqua.
    QStringLiteral("frmStroop/lblGreen(0)"), QStringLiteral("frmStroop/lblGreen(1)"),
    QStringLiteral("frmStroop/lblGreen(2)"), QStringLiteral("frmStroop/lblGreen(3)"),
    QStringLiteral("frmStroop/lblPurple(0)"), QStringLiteral("frmStroop/lblPurple(1)"),
    QStringLiteral("frmStroop/lblPurple(2)"), QStringLiteral("frmStroop/lblPurple(3)"),
    // The light-green legend of the worker-machine chart.
    QStringLiteral("frmManMC/\"Working Time other than L (W)\""),
    // The black caption on the blue colour button.
    QStringLiteral("frmSRTExp/cmdColor(1)"),
    // The green element and cycle numbers of the foreign elements.
    QStringLiteral("frmTSFore/LblOENo(0)"), QStringLiteral("frmTSFore/LblOCNo(0)"),
    QStringLiteral("frmTSFore/LblOENo(1)"), QStringLiteral("frmTSFore/LblOCNo(1)"),
    QStringLiteral("frmTSFore/LblOENo(2)"), QStringLiteral("frmTSFore/LblOCNo(2)"),
    QStringLiteral("frmTSFore/LblOENo(3)"), QStringLiteral("frmTSFore/LblOCNo(3)"),
    QStringLiteral("frmTSFore/LblOENo(4)"), QStringLiteral("frmTSFore/LblOCNo(4)"),
    QStringLiteral("frmTSFore/LblOENo(5)"), QStringLiteral("frmTSFore/LblOCNo(5)"),
    QStringLiteral("frmTSFore/LblOENo(6)"), QStringLiteral("frmTSFore/LblOCNo(6)"),
};

bool chosenBelowContrast(const QString &name, const QString &window, const QString &text)
{
    return ChosenColoursBelowContrast.contains(name) ||
           ChosenColoursBelowContrast.contains(window + QStringLiteral("/\"") + text + QLatin1Char('"'));
}

QString describe(QRgb c)
{
    return QColor(c).name();
}

QString windowName(const QWidget *control)
{
    for (const QWidget *w = control->parentWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && (w->isWindow() || w->inherits("Form"))) return w->objectName();
    return {};
}

QString nameOf(const QWidget *control)
{
    // Qt's own part of a control goes by the control's name.
    if (isQtInternal(control) && control->parentWidget()) return nameOf(control->parentWidget());
    QString name = control->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(control->metaObject()->className());
    return windowName(control) + QLatin1Char('/') + name;
}

struct TextPlace {
    QString text;
    QRect rect;             // in the coordinates of `on`
    QWidget *on = nullptr;  // the control, or the scroll area's page the text is written on
    QFont font;
    QRect cursor;  // a focused box's text cursor, in on's coordinates: no part of the text
};

// The box's text cursor: a line a pixel wide in the middle of the rectangle
// the box gives input methods, with a pixel either side.
QRect cursorOf(QWidget *w)
{
    if (!w->hasFocus()) return {};
    const QRect around = w->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return QRect(around.center().x() - 1, around.top(), 3, around.height());
}

// The first line of a text page with something written on it, across the
// page, in the page's coordinates.
template <class Edit>
std::optional<TextPlace> firstWrittenLine(Edit *edit)
{
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed().isEmpty() || !block.layout() || block.layout()->lineCount() == 0) continue;
        // The block's first line, as the page wraps it.
        const QTextLine first = block.layout()->lineAt(0);
        const QRect line = edit->cursorRect(QTextCursor(block));
        const QRect rect(0, line.top(), edit->viewport()->width(), line.height());
        return TextPlace{block.text().mid(first.textStart(), first.textLength()), rect, edit->viewport(),
                         edit->font(), edit->hasFocus() ? edit->cursorRect() : QRect()};
    }
    return std::nullopt;
}

// Where each text of the control is drawn.
QList<TextPlace> textPlaces(QWidget *w)
{
    QList<TextPlace> places;
    const auto here = [w](const QString &text, const QRect &rect) { return TextPlace{text, rect, w, w->font(), {}}; };
    if (const auto caption = captionPlace(w)) {
        places << here(caption->text, caption->needed & caption->room);
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        if (!label->text().isEmpty() && label->pixmap().isNull()) places << here(label->text(), label->contentsRect());
    } else if (auto *frame = qobject_cast<QGroupBox *>(w)) {
        if (!frame->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            option.textAlignment = frame->alignment();
            places << here(frame->title(), frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                          QStyle::SC_GroupBoxLabel, frame));
        }
    } else if (auto *box = qobject_cast<QLineEdit *>(w)) {
        if (!box->text().isEmpty() && box->echoMode() == QLineEdit::Normal) {
            const int width = QFontMetrics(box->font()).horizontalAdvance(box->text());
            QRect r = lineBoxRoom(box);
            if (width + 4 < r.width()) {
                if (box->alignment() & Qt::AlignRight) r.setLeft(r.right() - width - 4);
                else if (box->alignment() & Qt::AlignHCenter) r.adjust((r.width() - width) / 2 - 2, 0, -(r.width() - width) / 2 + 2, 0);
                else r.setWidth(width + 4);
            }
            TextPlace place = here(box->text(), r);
            place.cursor = cursorOf(box);
            places << place;
        }
    } else if (auto *edit = qobject_cast<QTextEdit *>(w)) {
        if (const auto line = firstWrittenLine(edit)) places << *line;
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(w)) {
        if (const auto line = firstWrittenLine(edit)) places << *line;
    } else if (auto *list = qobject_cast<QListWidget *>(w)) {
        QWidget *page = list->viewport();
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem *item = list->item(i);
            const QRect r = list->visualItemRect(item);
            if (item->text().isEmpty() || !page->rect().intersects(r)) continue;
            // An item without a font of its own is written in the list's.
            const QVariant own = item->data(Qt::FontRole);
            places << TextPlace{item->text(), r & page->rect(), page, own.isValid() ? own.value<QFont>() : list->font(), {}};
        }
    } else if (auto *list = qobject_cast<QComboBox *>(w)) {
        if (!list->currentText().isEmpty() && !list->isEditable()) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = false;
            places << here(list->currentText(), list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                              QStyle::SC_ComboBoxEditField, list));
        }
    } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            if (!tabs->tabText(i).isEmpty()) places << here(tabs->tabText(i), tabs->tabRect(i).adjusted(2, 2, -2, -2));
    } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
        for (QAction *item : bar->actions())
            if (item->isVisible() && !item->text().isEmpty())
                places << here(item->text(), bar->actionGeometry(item).adjusted(2, 2, -2, -2));
    }
    return places;
}

}  // namespace

QStringList illegibleTexts(QWidget *window)
{
    if (!window) return {QStringLiteral("no window")};
    QWidget *top = window->window();
    const QImage image = top->grab().toImage();
    QStringList problems;
    QList<QWidget *> controls = window->findChildren<QWidget *>();
    controls.prepend(window);
    for (QWidget *w : controls) {
        // A tab widget's tab bar is Qt's own part, but its captions are the window's.
        if ((isQtInternal(w) && !qobject_cast<QTabBar *>(w)) || w->window() != top || !w->isVisibleTo(top) ||
            !w->isEnabled())
            continue;
        for (const TextPlace &place : textPlaces(w)) {
            if (chosenBelowContrast(nameOf(w), windowName(w), place.text)) continue;
            const QRegion shown = shownPart(place.on, place.rect, top) -
                                  QRegion(place.cursor.translated(place.on->mapTo(top, QPoint(0, 0))));
            if (shown.isEmpty()) continue;
            const TextContrast m = measureText(image, shown, place.text, place.font, top->logicalDpiY());
            if (m.ratio < 3.0)
                problems << QStringLiteral("%1 \"%2\": %3:1, %4 on %5")
                                .arg(nameOf(w), place.text.simplified().left(50))
                                .arg(m.ratio, 0, 'f', 1)
                                .arg(describe(m.text), describe(m.background));
        }
    }
    return problems;
}

void expectLegible(QWidget *window)
{
    for (const QString &p : illegibleTexts(window)) ADD_FAILURE() << p.toStdString();
}

void expectLegibleOnLightAndDark(QWidget *window)
{
    for (const DesktopScheme &scheme : LightAndDarkSchemes) {
        SCOPED_TRACE(scheme.name);
        const DesktopPalette desktop(scheme.palette());
        ui::settle();
        expectLegible(window);
    }
    ui::settle();
}
