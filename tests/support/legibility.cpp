// The contrast check: text places by kind of control, colours from a grab.
#include "support/legibility.h"

#include "support/captions.h"
#include "support/desktop_look.h"
#include "support/pixels.h"
#include "support/shown_place.h"
#include "support/ui.h"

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
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <optional>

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

// A line box's text room as its style lays it out, inside the frame.
QRect lineBoxRoom(QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
}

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

// The text's contrast in the grab: the most common colour of its place is
// the background; the text is read where its letters are.
struct Measured {
    QRgb background = 0;
    QRgb text = 0;
    double ratio = 1;
};

// The words of a text to look for: its first and its last word of two or
// more characters (as written, without the mnemonic mark), since a wrapped,
// cut or scrolled text shows at least one of them whole; a single short
// word as it is.
QStringList sampleWords(const QString &text)
{
    QStringList words;
    for (QString word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        word.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        words << word.replace(QLatin1Char('\x01'), QLatin1Char('&')).left(16);
    }
    QStringList longer;
    for (const QString &word : words)
        if (word.size() >= 2) longer << word;
    if (longer.isEmpty()) return words.mid(0, 1);
    return longer.size() == 1 ? longer : QStringList{longer.first(), longer.last()};
}

// The pixels a sample's letters fill nearly whole, drawn alone in the font
// in black on white, as a window draws them on its opaque face.
struct Letters {
    QList<QPoint> solid;
    QList<double> coverage;  // of each solid pixel, from 0 to 1
    QSize size;
    QList<int> perColumn;  // solid pixels in each column
};

Letters lettersOf(const QString &sample, bool rich, const QFont &font, int dpi)
{
    QTextDocument page;
    page.setDocumentMargin(0);
    page.setDefaultFont(font);
    if (rich) page.setHtml(sample);
    const QRect bounds = rich ? QRect(QPoint(0, 0), page.size().toSize())
                              : QFontMetrics(font).boundingRect(sample).adjusted(-1, -1, 1, 1);
    QImage ink(bounds.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    ink.setDotsPerMeterX(qRound(dpi / 0.0254));
    ink.setDotsPerMeterY(qRound(dpi / 0.0254));
    ink.fill(Qt::white);
    QPainter painter(&ink);
    painter.setFont(font);
    painter.setPen(Qt::black);
    if (rich) page.drawContents(&painter);
    else painter.drawText(-bounds.left(), -bounds.top(), sample);
    painter.end();
    Letters letters{{}, {}, ink.size(), QList<int>(ink.width(), 0)};
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (const int grey = qGray(ink.pixel(x, y)); grey <= 96) {
                letters.solid << QPoint(x, y);
                letters.coverage << 1 - grey / 255.0;
                ++letters.perColumn[x];
            }
    return letters;
}

// Too few solid pixels to tell letters from a stray mark.
constexpr int FewestLetterPixels = 6;

// The pixels of a place and how far each stands out from the background
// (contrast less one); nothing outside the region.
class Place {
public:
    Place(const QImage &image, const QRegion &region, QRgb background)
        : m_rect(region.boundingRect() & image.rect()),
          m_background(background),
          m_colours(m_rect.width() * m_rect.height(), 0),
          m_standsOut(m_colours.size(), 0.0)
    {
        for (const QRect &r : region)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (m_rect.contains(x, y)) {
                        const int i = (y - m_rect.top()) * m_rect.width() + x - m_rect.left();
                        m_colours[i] = image.pixel(x, y) | 0xff000000;
                        m_standsOut[i] = contrast(m_colours[i], background) - 1;
                    }
    }
    QSize size() const { return m_rect.size(); }
    QRgb background() const { return m_background; }
    bool contains(const QPoint &p) const { return QRect(QPoint(0, 0), size()).contains(p) && colour(p); }
    QRgb colour(const QPoint &p) const { return m_colours[p.y() * m_rect.width() + p.x()]; }
    double standsOut(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_rect.width() || y >= m_rect.height()) return 0;
        return m_standsOut[y * m_rect.width() + x];
    }
    // A pixel with its neighbours to the left and right: a letter's stroke
    // drawn between two pixels spreads over both.
    double seen(const QPoint &p) const
    {
        return qMax(standsOut(p.x() - 1, p.y()), qMax(standsOut(p.x(), p.y()), standsOut(p.x() + 1, p.y())));
    }

private:
    QRect m_rect;
    QRgb m_background;
    QList<QRgb> m_colours;  // 0 outside the region
    QList<double> m_standsOut;
};

// Where the letters match the place's pixels best: first across (the
// columns' ink against the letters' columns), then within a pixel of that
// and all the way down the place.
QPoint bestFit(const Place &place, const Letters &letters)
{
    const QSize room = place.size();
    QList<double> columnInk(room.width(), 0.0);
    for (int x = 0; x < room.width(); ++x)
        for (int y = 0; y < room.height(); ++y) columnInk[x] += place.standsOut(x, y);
    const auto span = [](int room, int needed) {
        return std::pair{qMin(0, room - needed) - 2, qMax(0, room - needed) + 2};
    };
    const auto [firstX, lastX] = span(room.width(), letters.size.width());
    int column = firstX;
    double bestColumnScore = -1;
    for (int dx = firstX; dx <= lastX; ++dx) {
        double score = 0;
        for (int i = 0; i < letters.size.width(); ++i)
            if (dx + i >= 0 && dx + i < room.width()) score += letters.perColumn[i] * columnInk[dx + i];
        if (score > bestColumnScore) {
            bestColumnScore = score;
            column = dx;
        }
    }
    const auto [firstY, lastY] = span(room.height(), letters.size.height());
    QPoint best(column, firstY);
    double bestScore = -1;
    for (int dx = column - 1; dx <= column + 1; ++dx)
        for (int dy = firstY; dy <= lastY; ++dy) {
            double score = 0;
            for (const QPoint &p : letters.solid) score += place.seen(p + QPoint(dx, dy));
            if (score > bestScore) {
                bestScore = score;
                best = QPoint(dx, dy);
            }
        }
    return best;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The text's colour where the letters lie: each pixel a letter covers by
// a share shows that share of the text's colour over the background, so
// the colour is that share's worth of the pixel's difference from the
// background (the middle of all such readings, channel by channel).
QRgb unmixedColour(const Place &place, const Letters &letters, const QPoint &at)
{
    const QRgb b = place.background();
    QList<double> reds, greens, blues;
    for (int i = 0; i < letters.solid.size(); ++i) {
        const QPoint p = letters.solid[i] + at;
        if (!place.contains(p)) continue;
        const QRgb c = place.colour(p);
        const double share = letters.coverage[i];
        reds << qRed(b) + (qRed(c) - qRed(b)) / share;
        greens << qGreen(b) + (qGreen(c) - qGreen(b)) / share;
        blues << qBlue(b) + (qBlue(c) - qBlue(b)) / share;
    }
    if (reds.isEmpty()) return b;
    const auto channel = [](const QList<double> &values) { return qBound(0, qRound(median(values)), 255); };
    return qRgb(channel(reds), channel(greens), channel(blues));
}

struct Reading {
    double ratio = 1;
    QRgb text = 0;
};

// The text's contrast where its letters lie: the stronger of the colour
// the letter pixels show once the background's share is taken out, and
// the contrast a third of them reach. A rule, a text cursor or a frame
// line under a few letters, or a stray dark pixel, changes neither.
Reading readLetters(const Place &place, const Letters &letters)
{
    const QPoint at = bestFit(place, letters);
    QList<double> reached;
    for (const QPoint &p : letters.solid) reached << place.seen(p + at);
    std::sort(reached.begin(), reached.end(), std::greater<>());
    const QRgb unmixed = unmixedColour(place, letters, at);
    const double third = reached[reached.size() / 3] + 1;
    const double shown = contrast(unmixed, place.background());
    return shown >= third ? Reading{shown, unmixed} : Reading{third, 0};
}

// The text's contrast in the grab: the most common colour of its place is
// the background; the text is read where the letters of one of its words
// lie, or, for marks too small to tell from a stray pixel (a full stop, a
// dash), by the place's most contrasting colour.
Measured measure(const QImage &image, const QRegion &region, const QString &text, const QFont &font, int dpi)
{
    const auto colours = coloursByFrequency(image, region);
    if (colours.isEmpty()) return {};
    const QRgb background = colours.first().first;
    const Place place(image, region, background);
    const bool rich = Qt::mightBeRichText(text);
    Reading best{0, 0};
    for (const QString &sample : rich ? QStringList{text} : sampleWords(text)) {
        const Letters letters = lettersOf(sample, rich, font, dpi);
        if (letters.solid.size() < FewestLetterPixels) continue;
        if (const Reading r = readLetters(place, letters); r.ratio > best.ratio) best = r;
    }
    if (best.ratio == 0) {
        for (const auto &[colour, count] : colours)
            if (const double ratio = contrast(colour, background); ratio > best.ratio) best = Reading{ratio, colour};
    }
    Measured m{background, best.text, best.ratio};
    if (!best.text) {
        // Named by the place's colour nearest that contrast.
        double nearest = 1e9;
        for (const auto &[colour, count] : colours)
            if (const double off = qAbs(contrast(colour, background) - best.ratio); off < nearest) {
                nearest = off;
                m.text = colour;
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
        // A tab widget's tab bar is Qt's own part, but its captions are the window's.
        if ((isQtInternal(w) && !qobject_cast<QTabBar *>(w)) || w->window() != top || !w->isVisibleTo(top) ||
            !w->isEnabled())
            continue;
        for (const TextPlace &place : textPlaces(w)) {
            if (chosenBelowContrast(nameOf(w), windowName(w), place.text)) continue;
            const QRegion shown = shownPart(place.on, place.rect, top) -
                                  QRegion(place.cursor.translated(place.on->mapTo(top, QPoint(0, 0))));
            if (shown.isEmpty()) continue;
            const Measured m = measure(image, shown, place.text, place.font, top->logicalDpiY());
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
