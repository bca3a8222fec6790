// Drawing the verdict signs and the lifting figure, and the side buttons
// with wrapped captions.
#include "lifting/lifting_pictures.h"

#include "common/controls.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// The side in pixels of every sign pixmap.
constexpr int SignSize = 72;

QLabel *pictureLabel(QWidget *parent, const QString &name, const QPixmap &pixmap)
{
    auto *picture = makeControl<QLabel>(parent, name);
    picture->setPixmap(pixmap);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

QPixmap sign(const QColor &colour, int corners, const QString &word)
{
    QPixmap pixmap(SignSize, SignSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(SignSize / 2.0, SignSize / 2.0);
    // The radius is 34, which keeps the shape 2 pixels inside the pixmap so the 3-pixel white
    // outline is not clipped.
    const double radius = SignSize / 2.0 - 2;
    QPainterPath outline;
    // Zero corners gives a circle (the go sign); any other count gives a regular polygon with that
    // many corners.
    if (corners == 0) {
        outline.addEllipse(centre, radius, radius);
    } else {
        for (int i = 0; i < corners; ++i) {
            // Vertices are offset by half a step. For 8 corners the first lies at 22.5 degrees, so
            // the octagon has flat edges at the top and bottom rather than points.
            const double angle = (i + 0.5) * 2 * M_PI / corners;
            const QPointF point = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
            if (i == 0)
                outline.moveTo(point);
            else
                outline.lineTo(point);
        }
        outline.closeSubpath();
    }
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(colour);
    painter.drawPath(outline);
    painter.setPen(Qt::white);
    painter.setFont(namedFont(QStringLiteral("Arial"), 11, true));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, word);
    return pixmap;
}

// A person at the origin of a lift, with H, V and A marked.
QPixmap figure(int width, int height)
{
    // Only the floor and ankle scale with the size; the pose offsets are fixed pixels from them,
    // so a small pixmap can cut the figure off.
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double floorY = height * 0.85;
    const double ankleX = width * 0.35;
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(10, floorY), QPointF(width - 10, floorY));
    // Body: legs bent, back leaning, arms reaching to the load.
    const QPointF ankle(ankleX, floorY);
    const QPointF knee(ankleX + 25, floorY - 60);
    const QPointF hip(ankleX - 5, floorY - 110);
    const QPointF shoulder(ankleX + 35, floorY - 200);
    const QPointF hand(ankleX + 90, floorY - 75);
    painter.drawPolyline(QPolygonF{ankle, knee, hip, shoulder, hand});
    painter.drawEllipse(shoulder + QPointF(8, -28), 16, 16);
    painter.setBrush(QColor(200, 160, 90));
    painter.drawRect(QRectF(hand.x() - 5, hand.y() - 10, 50, 40));
    // Measured quantities.
    painter.setPen(QPen(Qt::blue, 1, Qt::DashLine));
    // The H line runs 15 pixels below the floor from the ankle to the hand's x. The V line rises
    // from the floor to the hand.
    painter.drawLine(QPointF(ankleX, floorY + 15), QPointF(hand.x(), floorY + 15));
    painter.drawLine(QPointF(hand.x(), floorY), QPointF(hand.x(), hand.y()));
    painter.setPen(Qt::blue);
    painter.setFont(namedFont(QStringLiteral("Arial"), 10, true));
    painter.drawText(QPointF((ankleX + hand.x()) / 2 - 4, floorY + 32), QStringLiteral("H"));
    painter.drawText(QPointF(hand.x() + 6, (floorY + hand.y()) / 2), QStringLiteral("V"));
    // Qt arc angles are in sixteenths of a degree: the arc starts at 30 degrees and spans 60.
    painter.drawArc(QRectF(ankleX - 30, floorY - 30, 60, 60), 30 * 16, 60 * 16);
    painter.drawText(QPointF(ankleX + 30, floorY - 40), QStringLiteral("A"));
    painter.setPen(Qt::black);
    painter.setFont(namedFont(QStringLiteral("Arial"), 9));
    painter.drawText(QRectF(10, 10, width - 20, 60), Qt::AlignHCenter | Qt::TextWordWrap,
                     QStringLiteral("H: hands to ankles\nV: hands above the floor\nA: twist of the torso"));
    return pixmap;
}

// The column of side buttons is narrow for their large bold captions, so
// a caption breaks between words onto as many lines as it needs.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The style draws the button face with its text emptied, so no one-line caption appears. The
    // caption is then drawn wrapped and centred inside a 4-pixel margin, with mnemonics kept.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        // The caption in the button face's partner, as the style writes a
        // one-line caption.
        style()->drawItemText(&painter, rect().adjusted(4, 4, -4, -4),
                              Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(), isEnabled(),
                              text(), QPalette::ButtonText);
    }
};

}  // namespace

QLabel *goSign(QWidget *parent, const QString &name)
{
    return pictureLabel(parent, name, sign(QColor(0, 150, 0), 0, QStringLiteral("GO")));
}

QLabel *stopSign(QWidget *parent, const QString &name)
{
    return pictureLabel(parent, name, sign(QColor(250, 0, 0), 8, QStringLiteral("STOP")));
}

QLabel *liftingFigure(QWidget *parent)
{
    // The figure's size is given in twips (3495 by 6015) and converted to pixels.
    QLabel *picture = pictureLabel(parent, QStringLiteral("pictniosh"), figure(twips(3495), twips(6015)));
    picture->setFrameShape(QFrame::Box);
    return picture;
}

QPushButton *sideButton(QWidget *parent, const QString &name, const QString &caption, const QFont &font)
{
    QPushButton *button = makeControl<WrappingButton>(parent, name);
    // Tells a reader of the caption that it may take several lines.
    button->setProperty("wordWrap", true);
    button->setText(caption);
    button->setFont(font);
    return button;
}
