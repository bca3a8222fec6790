#include "support/painted_text.h"

#include "support/pixels.h"
#include "support/whole_texts.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>

int paintedTextWidth(QLineEdit *box)
{
    const QImage image = box->grab().toImage();
    const QRect room = lineBoxRoom(box);
    const QRgb face = mostCommonColour(image, room);
    // A focused box draws its cursor a pixel wide at the middle of its rectangle.
    const int cursor =
        box->hasFocus() ? box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() : -10;
    int first = -1;
    int last = -1;
    for (int x = room.left(); x <= room.right(); ++x) {
        if (x >= cursor - 1 && x <= cursor + 1) continue;
        for (int y = room.top(); y <= room.bottom(); ++y) {
            if (image.pixel(x, y) == face) continue;
            if (first < 0) first = x;
            last = x;
            break;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

int letterWidth(const QLineEdit *box)
{
    return box->fontMetrics().boundingRect(box->text()).width();
}

namespace {

// The first and last line (column or row) of `within` holding a pixel other
// than its face.
std::pair<int, int> inkedLines(const QImage &image, const QRect &within, Qt::Orientation lines)
{
    const QRgb face = mostCommonColour(image, within);
    const bool columns = lines == Qt::Vertical;
    const int firstLine = columns ? within.left() : within.top();
    const int lastLine = columns ? within.right() : within.bottom();
    const int firstAlong = columns ? within.top() : within.left();
    const int lastAlong = columns ? within.bottom() : within.right();
    int first = -1;
    int last = -1;
    for (int line = firstLine; line <= lastLine; ++line)
        for (int along = firstAlong; along <= lastAlong; ++along) {
            const QRgb pixel = columns ? image.pixel(line, along) : image.pixel(along, line);
            if ((pixel | 0xff000000) == face) continue;
            if (first < 0) first = line;
            last = line;
            break;
        }
    return {first, last};
}

}  // namespace

std::pair<int, int> inkedColumns(const QImage &image, const QRect &within)
{
    return inkedLines(image, within, Qt::Vertical);
}

std::pair<int, int> inkedRows(const QImage &image, const QRect &within)
{
    return inkedLines(image, within, Qt::Horizontal);
}

int wholeTextRows(const QLabel *label)
{
    // Alone, unframed, three times its height: nothing cuts its letters.
    QLabel whole;
    whole.setFont(label->font());
    whole.setPalette(label->palette());
    whole.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    whole.setText(label->text());
    const int width = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 20;
    whole.resize(std::max(width, label->width()), 3 * std::max(label->height(), whole.sizeHint().height()));
    QImage image(whole.size(), QImage::Format_RGB32);
    image.fill(QColor(1, 254, 3));
    whole.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const auto [first, last] = inkedRows(image, image.rect());
    return first < 0 ? 0 : last - first + 1;
}

int wholeTextColumns(const QLabel *label)
{
    // A label of its own with room to spare on both sides writes the text
    // where the label does to the fraction of a pixel, so its letters cover
    // the same columns where the label does not cut them.
    const int spare = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 20;
    QLabel whole;
    whole.setFont(label->font());
    // In the label's colours, so even its faintest smoothed pixels match.
    whole.setPalette(label->palette());
    whole.setAutoFillBackground(label->autoFillBackground());
    whole.setEnabled(label->isEnabled());
    whole.setAlignment(label->alignment());
    whole.setIndent(spare);
    whole.setTextFormat(label->textFormat());
    whole.setText(label->text());
    whole.resize(label->contentsRect().width() + 2 * spare, label->contentsRect().height());
    const PaintedGaps gaps = paintedTextGaps(&whole);
    return std::max(0, whole.width() - gaps.left - gaps.right);
}

int paintedTextColumns(QLabel *label)
{
    const PaintedGaps gaps = paintedTextGaps(label);
    return std::max(0, label->contentsRect().width() - gaps.left - gaps.right);
}

PaintedGaps paintedTextGaps(QLabel *label)
{
    // Painted alone on a colour no window uses (or on its own face, where
    // it fills it), its letters are what is unlike the most of its contents.
    QImage image(label->size(), QImage::Format_RGB32);
    image.fill(QColor(1, 254, 3));
    label->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const QRect contents = label->contentsRect();
    const auto [first, last] = inkedColumns(image, contents);
    if (first < 0) return {contents.width(), contents.width()};
    return {first - contents.left(), contents.right() - last};
}
