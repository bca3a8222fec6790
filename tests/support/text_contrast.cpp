// Reading a text's colours in a grab: where its letters lie, how far they
// stand out from the background.
#include "support/text_contrast.h"

#include "support/pixels.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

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
// in black on white, as a window draws them on its opaque face, at the
// image's resolution.
struct Letters {
    QList<QPoint> solid;
    QList<double> coverage;  // of each solid pixel, from 0 to 1
    QSize size;
    QList<int> perColumn;  // solid pixels in each column
};

Letters lettersOf(const QString &sample, bool rich, const QFont &font, int dpi, qreal ratio)
{
    QTextDocument page;
    page.setDocumentMargin(0);
    page.setDefaultFont(font);
    if (rich) page.setHtml(sample);
    const QRect bounds = rich ? QRect(QPoint(0, 0), page.size().toSize())
                              : QFontMetrics(font).boundingRect(sample).adjusted(-1, -1, 1, 1);
    QImage ink((QSizeF(bounds.size()) * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    ink.setDevicePixelRatio(ratio);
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
// (contrast less one); nothing outside the region, in the image's pixels.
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

}  // namespace

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}


// The text's contrast in the grab: the most common colour of its place is
// the background; the text is read where the letters of one of its words
// lie, or, for marks too small to tell from a stray pixel (a full stop, a
// dash), by the place's most contrasting colour.
TextContrast measureText(const QImage &image, const QRegion &region, const QString &text, const QFont &font, int dpi)
{
    const auto colours = coloursByFrequency(image, region);
    if (colours.isEmpty()) return {};
    const QRgb background = colours.first().first;
    const Place place(image, imagePixels(image, region), background);
    const bool rich = Qt::mightBeRichText(text);
    Reading best{0, 0};
    for (const QString &sample : rich ? QStringList{text} : sampleWords(text)) {
        const Letters letters = lettersOf(sample, rich, font, dpi, image.devicePixelRatio());
        if (letters.solid.size() < FewestLetterPixels) continue;
        if (const Reading r = readLetters(place, letters); r.ratio > best.ratio) best = r;
    }
    if (best.ratio == 0) {
        for (const auto &[colour, count] : colours)
            if (const double ratio = contrast(colour, background); ratio > best.ratio) best = Reading{ratio, colour};
    }
    TextContrast m{background, best.text, best.ratio};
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
