// The free-room check: each caption's letters against what every other
// control paints where they lie.
#include "support/free_room.h"

#include "support/name_patterns.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Where a window shows a caption on a graph's line or drawing by design.
// Names are object names; "*" stands for any run of characters, "#" for an
// index that caption and thing share.
struct Intended {
    const char *window;
    const char *caption;
    const char *thing;
    const char *reason;
};

const Intended IntendedMeetings[] = {
    {"frmRoomSample", "lblText", "drawing", "the free-room check's own sample of a formula on its curve"},
    {"frmIncent", "Label2", "Label4([34])",
     "the symbols Yw and Yc are written inside the axis title's brackets"},
    {"frmDrill", "LblDrill(#)", "Label2(#)", "each symbol is written inside its caption's brackets"},
    {"frmLathe", "LblLathe(#)", "Label2(#)", "each symbol is written inside its caption's brackets"},
    {"frmMill", "LblMilling(#)", "Label2(#)", "each symbol is written inside its caption's brackets"},
    {"frmWSMain", "lblSymbolCaption(#)", "symbol(#)", "each symbol is written inside its caption's brackets"},
    {"frmWSMain", "Frame#", "titleSymbol(#)", "each symbol is written inside its frame title's brackets"},
};

// The index a "#" of the pattern stands for in the name ("" where none).
std::optional<QString> matchIndex(const char *pattern, const QString &name)
{
    const QRegularExpressionMatch m = names::pattern(pattern).match(name);
    if (!m.hasMatch()) return std::nullopt;
    return m.lastCapturedIndex() >= 1 ? m.captured(1) : QString();
}

bool intendedOneWay(const Intended &i, const QWidget *caption, const QWidget *thing)
{
    const auto captionIndex = matchIndex(i.caption, caption->objectName());
    const auto thingIndex = matchIndex(i.thing, thing->objectName());
    return captionIndex && thingIndex && *captionIndex == *thingIndex;
}

// Either way round: where two captions meet, each is checked as the caption.
bool intended(const QWidget *window, const QWidget *caption, const QWidget *thing)
{
    for (const Intended &i : IntendedMeetings)
        if (names::matches(i.window, window->objectName()) &&
            (intendedOneWay(i, caption, thing) || intendedOneWay(i, thing, caption)))
            return true;
    return false;
}

// Faint edge pixels of smoothed letters and lines do not count as meeting.
constexpr int InkAlpha = 96;

// Letters of two captions closer than this many pixels read as one word:
// a touch is a meeting as much as a crossing.
constexpr int LetterGap = 2;

QRect placeIn(const QWidget *w, const QWidget *window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

bool holds(const QWidget *outer, const QWidget *inner)
{
    for (const QWidget *w = inner->parentWidget(); w; w = w->parentWidget())
        if (w == outer) return true;
    return false;
}

// Whether a paints over b: it lies inside b, or in a later (raised) branch
// of the nearest parent they share.
bool paintsOver(const QWidget *a, const QWidget *b)
{
    QList<const QWidget *> chainA, chainB;
    for (const QWidget *w = a; w; w = w->parentWidget()) chainA.prepend(w);
    for (const QWidget *w = b; w; w = w->parentWidget()) chainB.prepend(w);
    qsizetype i = 0;
    while (i < chainA.size() && i < chainB.size() && chainA[i] == chainB[i]) ++i;
    if (i == chainB.size()) return true;
    if (i == chainA.size() || i == 0) return false;
    const QObjectList &order = chainA[i - 1]->children();
    return order.indexOf(chainA[i]) > order.indexOf(chainB[i]);
}

// Controls that take input: a caption anywhere on them stands on them.
bool worked(const QWidget *w)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return !qobject_cast<const QRadioButton *>(button) && !qobject_cast<const QCheckBox *>(button);
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractScrollArea *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSlider *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w);
}

// The colour a control's own face is filled with, where it fills most of
// it (transparent where it paints only marks). Unlike the grabs' colour
// count (support/pixels.h), a rendering alone tells clear from black.
QRgb dominantColour(const QImage &image)
{
    // Every third pixel each way tells a face from marks on it.
    constexpr int Step = 3;
    QHash<QRgb, qsizetype> count;
    for (int y = 0; y < image.height(); y += Step)
        for (int x = 0; x < image.width(); x += Step) ++count[image.pixel(x, y)];
    QRgb most = 0;
    qsizetype best = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    const qsizetype sampled =
        qsizetype((image.width() + Step - 1) / Step) * ((image.height() + Step - 1) / Step);
    return best * 2 > sampled ? most : 0;
}

bool opaque(const QWidget *w)
{
    return w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent);
}

// A line drawn as a filled frame a pixel or two thick (a chart's
// separator): its face is all it shows, and all of it is ink.
bool filledLine(const QWidget *w)
{
    return w->autoFillBackground() && qMin(w->width(), w->height()) <= 2;
}

// What one control paints of its own and the user sees, in the window's
// pixels.
class Ink {
public:
    // Only what lies in the area is rendered, when first read.
    Ink(QWidget *w, QWidget *window, const QList<QWidget *> &opaqueShown, bool lettersOnly, const QRect &area)
        : m_widget(w),
          m_window(window),
          m_opaqueShown(opaqueShown),
          m_place(placeIn(w, window)),
          m_box(m_place & area)
    {
        // What its parents leave of it.
        m_clip = m_box;
        for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            m_clip &= placeIn(p, window);
        if (lettersOnly) m_clip &= w->contentsRect().translated(m_place.topLeft());
    }

    const QRect &clip() const { return m_clip; }

    bool at(const QPoint &p) const
    {
        if (!m_clip.contains(p)) return false;
        if (m_ink.empty()) read();
        return m_ink[indexOf(p)];
    }

private:
    // Which pixels of the clip are ink, read once: many controls a
    // caption's room reaches lie clear of its letters and are never read.
    void read() const
    {
        // A control the user works covers its whole place; elsewhere only
        // the marks on a control's own face count: its letters, lines and
        // borders.
        const bool allInk = worked(m_widget) || filledLine(m_widget);
        m_ink.assign(std::size_t(m_clip.width()) * m_clip.height(), allInk);
        if (!allInk) {
            QImage image(m_box.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            m_widget->render(&image, QPoint(), QRegion(m_box.translated(-m_place.topLeft())),
                             QWidget::RenderFlags());
            const QRgb face = dominantColour(image);
            for (int y = m_clip.top(); y <= m_clip.bottom(); ++y) {
                const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y - m_box.top()));
                for (int x = m_clip.left(); x <= m_clip.right(); ++x) {
                    const QRgb pixel = pixels[x - m_box.left()];
                    m_ink[indexOf({x, y})] = qAlpha(pixel) >= InkAlpha && pixel != face;
                }
            }
        }
        // What an opaque control above it covers.
        for (QWidget *other : m_opaqueShown)
            if (other != m_widget && !holds(other, m_widget) && paintsOver(other, m_widget)) {
                const QRect cover = placeIn(other, m_window) & m_clip;
                for (int y = cover.top(); y <= cover.bottom(); ++y)
                    for (int x = cover.left(); x <= cover.right(); ++x) m_ink[indexOf({x, y})] = false;
            }
    }

    std::size_t indexOf(const QPoint &p) const
    {
        return std::size_t(p.y() - m_clip.top()) * m_clip.width() + (p.x() - m_clip.left());
    }

    QWidget *m_widget;
    QWidget *m_window;
    const QList<QWidget *> &m_opaqueShown;
    QRect m_place;
    QRect m_box;  // what is rendered, in the window
    QRect m_clip;
    mutable std::vector<char> m_ink;  // by row, over the clip
};

// A caption's written lines: each run of pixel rows that hold its letters,
// from its first letter to its last. Whatever lies in a line's box stands
// among its letters, even where it passes between two of them.
QList<QRect> writtenLines(const Ink &letters)
{
    QList<QRect> lines;
    QRect line;
    const QRect r = letters.clip();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        int first = -1;
        int last = -1;
        for (int x = r.left(); x <= r.right(); ++x)
            if (letters.at({x, y})) {
                if (first < 0) first = x;
                last = x;
            }
        if (first >= 0) {
            const QRect row(first, y, last - first + 1, 1);
            line = line.isNull() ? row : line.united(row);
        } else if (!line.isNull()) {
            lines << line;
            line = QRect();
        }
    }
    if (!line.isNull()) lines << line;
    return lines;
}

// The first pixel within the areas that the other paints.
std::optional<QPoint> meets(const QList<QRect> &areas, const Ink &other)
{
    for (const QRect &area : areas) {
        const QRect both = area & other.clip();
        for (int y = both.top(); y <= both.bottom(); ++y)
            for (int x = both.left(); x <= both.right(); ++x)
                if (other.at({x, y})) return QPoint(x, y);
    }
    return std::nullopt;
}

// Whether the letters paint a pixel within the gap of this one.
bool near(const Ink &letters, const QPoint &p)
{
    for (int dy = -LetterGap; dy <= LetterGap; ++dy)
        for (int dx = -LetterGap; dx <= LetterGap; ++dx)
            if (letters.at(p + QPoint(dx, dy))) return true;
    return false;
}

// The first pixel of another caption's letters on one of the caption's
// written lines, or just beyond its ends, that lies closer to its letters
// than the gap.
std::optional<QPoint> touches(const QList<QRect> &lines, const Ink &other, const Ink &letters)
{
    for (const QRect &line : lines) {
        const QRect both = line.adjusted(-LetterGap, 0, LetterGap, 0) & other.clip();
        for (int y = both.top(); y <= both.bottom(); ++y)
            for (int x = both.left(); x <= both.right(); ++x)
                if (other.at({x, y}) && near(letters, {x, y})) return QPoint(x, y);
    }
    return std::nullopt;
}

QString nameOf(const QWidget *w)
{
    if (!w->objectName().isEmpty()) return w->objectName();
    const QWidget *parent = w->parentWidget();
    return QStringLiteral("%1 in %2")
        .arg(QString::fromLatin1(w->metaObject()->className()), parent ? parent->objectName() : QString());
}

const QLabel *caption(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    return label && !label->text().isEmpty() ? label : nullptr;
}

}  // namespace

QStringList crowdedCaptions(QWidget *window, const QStringList &captions)
{
    QList<QWidget *> shown, opaqueShown;
    QHash<const QWidget *, QRect> places;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (!w->isWindow() && w->isVisibleTo(window)) {
            shown << w;
            places.insert(w, placeIn(w, window));
            if (opaque(w)) opaqueShown << w;
        }

    // A caption's letters inside its frame, everything else whole; each
    // rendered where the caption lies and the gap around it, when first
    // needed there.
    QHash<QPair<const QWidget *, const QWidget *>, std::shared_ptr<Ink>> painted, written;
    const auto inkOf = [&](QWidget *w, bool lettersOnly, QWidget *where) -> const Ink & {
        auto &ink = (lettersOnly ? written : painted)[{w, where}];
        if (!ink)
            ink = std::make_shared<Ink>(
                w, window, opaqueShown, lettersOnly,
                places.value(where).adjusted(-LetterGap, -LetterGap, LetterGap, LetterGap));
        return *ink;
    };

    QStringList problems;
    using Pair = QPair<const QWidget *, const QWidget *>;
    QSet<Pair> reported;
    for (QWidget *c : shown) {
        const QLabel *label = caption(c);
        if (!label || (!captions.isEmpty() && !captions.contains(c->objectName()))) continue;
        const QRect room = places.value(c).adjusted(-LetterGap, -LetterGap, LetterGap, LetterGap);
        std::optional<QList<QRect>> lines;
        for (QWidget *thing : shown) {
            if (thing == c || holds(c, thing) || !places.value(thing).intersects(room)) continue;
            if (reported.contains(Pair(thing, c)) || intended(window, c, thing)) continue;
            const Ink &letters = inkOf(c, true, c);
            if (!lines) lines = writtenLines(letters);
            // Two captions meet where their letters come closer than the
            // gap: a symbol written in the blank of another caption's
            // brackets, clear of its letters, stands in its line.
            const auto at = caption(thing) ? touches(*lines, inkOf(thing, true, c), letters)
                                           : meets(*lines, inkOf(thing, false, c));
            if (!at) continue;
            reported.insert(Pair(c, thing));
            problems << QStringLiteral("caption %1 \"%2\" meets %3 at (%4,%5)")
                            .arg(nameOf(c), label->text(), nameOf(thing))
                            .arg(at->x())
                            .arg(at->y());
        }
    }
    return problems;
}

void expectFreeRoom(QWidget *window)
{
    for (const QString &problem : crowdedCaptions(window))
        ADD_FAILURE() << window->objectName().toStdString() << ": " << problem.toStdString();
}
