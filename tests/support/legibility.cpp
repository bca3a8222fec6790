// The contrast check: text places by kind of control, colours from a grab.
#include "support/legibility.h"

#include "support/captions.h"
#include "support/desktop_look.h"
#include "support/shown_place.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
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
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextEdit>

#include <cmath>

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

double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QString windowName(const QWidget *control)
{
    for (const QWidget *w = control->parentWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && (w->isWindow() || w->inherits("Form"))) return w->objectName();
    return {};
}

QString nameOf(const QWidget *control)
{
    QString name = control->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(control->metaObject()->className());
    return windowName(control) + QLatin1Char('/') + name;
}

struct TextPlace {
    QString text;
    QRect rect;  // in the control's coordinates
};

// Where each text of the control is drawn.
QList<TextPlace> textPlaces(QWidget *w)
{
    QList<TextPlace> places;
    if (const auto caption = captionPlace(w)) {
        places << TextPlace{caption->text, caption->needed & caption->room};
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        if (!label->text().isEmpty() && label->pixmap().isNull())
            places << TextPlace{label->text(), label->contentsRect()};
    } else if (auto *frame = qobject_cast<QGroupBox *>(w)) {
        if (!frame->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            option.textAlignment = frame->alignment();
            places << TextPlace{frame->title(), frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                               QStyle::SC_GroupBoxLabel, frame)};
        }
    } else if (auto *box = qobject_cast<QLineEdit *>(w)) {
        if (!box->text().isEmpty() && box->echoMode() == QLineEdit::Normal) {
            const int width = QFontMetrics(box->font()).horizontalAdvance(box->text());
            QRect r = box->contentsRect().adjusted(2, 1, -2, -1);
            if (width + 4 < r.width()) {
                if (box->alignment() & Qt::AlignRight) r.setLeft(r.right() - width - 4);
                else if (box->alignment() & Qt::AlignHCenter) r.adjust((r.width() - width) / 2 - 2, 0, -(r.width() - width) / 2 + 2, 0);
                else r.setWidth(width + 4);
            }
            places << TextPlace{box->text(), r};
        }
    } else if (auto *edit = qobject_cast<QTextEdit *>(w)) {
        if (!edit->toPlainText().trimmed().isEmpty())
            places << TextPlace{edit->toPlainText().left(40), edit->viewport()->geometry()};
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(w)) {
        if (!edit->toPlainText().trimmed().isEmpty())
            places << TextPlace{edit->toPlainText().left(40), edit->viewport()->geometry()};
    } else if (auto *list = qobject_cast<QListWidget *>(w)) {
        const QPoint offset = list->viewport()->geometry().topLeft();
        for (int i = 0; i < list->count(); ++i) {
            const QRect r = list->visualItemRect(list->item(i)).translated(offset);
            if (!list->item(i)->text().isEmpty() && list->viewport()->geometry().intersects(r))
                places << TextPlace{list->item(i)->text(), r & list->viewport()->geometry()};
        }
    } else if (auto *list = qobject_cast<QComboBox *>(w)) {
        if (!list->currentText().isEmpty() && !list->isEditable()) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = false;
            places << TextPlace{list->currentText(), list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                                   QStyle::SC_ComboBoxEditField,
                                                                                   list)};
        }
    } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            if (!tabs->tabText(i).isEmpty())
                places << TextPlace{tabs->tabText(i), tabs->tabRect(i).adjusted(4, 3, -4, -3)};
    } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
        for (QAction *item : bar->actions())
            if (item->isVisible() && !item->text().isEmpty())
                places << TextPlace{item->text(), bar->actionGeometry(item).adjusted(2, 2, -2, -2)};
    }
    return places;
}

// The text's contrast in the grab: the most common colour of its place is
// the background, the pixel that differs from it most is the text.
struct Measured {
    QRgb background = 0;
    QRgb text = 0;
    double ratio = 1;
};

Measured measure(const QImage &image, const QRegion &region)
{
    QHash<QRgb, int> counts;
    const QRect bounds = image.rect();
    for (const QRect &r : region)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (bounds.contains(x, y)) ++counts[image.pixel(x, y) | 0xff000000];
    Measured m;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            m.background = it.key();
        }
    m.text = m.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrast(it.key(), m.background);
        if (ratio > m.ratio) {
            m.ratio = ratio;
            m.text = it.key();
        }
    }
    return m;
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
        if (isQtInternal(w) || w->window() != top || !w->isVisibleTo(top) || !w->isEnabled()) continue;
        for (const TextPlace &place : textPlaces(w)) {
            if (chosenBelowContrast(nameOf(w), windowName(w), place.text)) continue;
            const QRegion shown = shownPart(w, place.rect, top);
            if (shown.isEmpty()) continue;
            const Measured m = measure(image, shown);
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
    const struct {
        const char *name;
        QPalette palette;
    } schemes[] = {{"light scheme", lightDesktopPalette()}, {"dark scheme", darkDesktopPalette()}};
    for (const auto &scheme : schemes) {
        SCOPED_TRACE(scheme.name);
        const DesktopPalette desktop(scheme.palette);
        ui::settle();
        expectLegible(window);
    }
    ui::settle();
}
