// The work-reach picture as drawn: every arc, dimension line and label lies
// inside the picture's frame, whatever population, unit, percentile and
// reach frequency the user chose.
#include "frm_anthro_fixture.h"

#include "common/drawing_surface.h"
#include "common/line_control.h"

#include <QStyle>

namespace {

constexpr double TwipsPerPixel = 15;

QRectF inTwips(const QRect &pixels)
{
    return QRectF(QPointF(pixels.topLeft()) * TwipsPerPixel, QSizeF(pixels.size()) * TwipsPerPixel);
}

// Where a label's text stands in its picture, in twips.
QRectF textPlace(const QLabel *label)
{
    const QSize text = label->fontMetrics().size(0, label->text());
    return inTwips(QStyle::alignedRect(Qt::LeftToRight, label->alignment(), text, label->geometry()));
}

// What the picture's own drawing covers: its lines with their pen and its
// points, in twips.
QRectF drawingBounds(const DrawingSurface *picture)
{
    QRectF bounds;
    for (const DrawingSurface::DrawnLine &line : picture->lines()) {
        const double pen = line.width * TwipsPerPixel / 2;
        bounds |= QRectF(line.twips.p1(), line.twips.p2()).normalized().adjusted(-pen, -pen, pen, pen);
    }
    for (const DrawingSurface::DrawnPoint &point : picture->points()) {
        const double pen = point.width * TwipsPerPixel / 2;
        bounds |= QRectF(point.twips, point.twips).adjusted(-pen, -pen, pen, pen);
    }
    return bounds;
}

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2) to (%3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

TEST_F(AnthroWindowTest, ReachPictureKeepsEveryArcLineAndLabelInsideItsFrame)
{
    chooseTab(1);
    DrawingSurface *picture = w->pctreach;
    // The picture's frame as the window's design gives it, in twips.
    const QRectF frame(0, 0, 5160, 2790);
    ASSERT_EQ(QSizeF(picture->size()) * TwipsPerPixel, frame.size());
    ASSERT_FALSE(picture->lines().isEmpty());
    const QRectF drawn = drawingBounds(picture);
    EXPECT_TRUE(frame.contains(drawn)) << "arcs drawn over " << describe(drawn).toStdString();

    const char *units[] = {"mnuenglish", "mnumetric"};
    const char *percentiles[] = {"opt5th", "opt95th", "opt95pop"};
    const char *frequencies[] = {"optinfrequent", "optfrequent"};
    int labelsSeen = 0;
    for (const char *unit : units) {
        step(unit);
        for (int population = 0; population < 24; ++population) {
            choosePopulation(population);
            for (const char *percentile : percentiles) {
                step(percentile);
                for (const char *frequency : frequencies) {
                    step(frequency);
                    SCOPED_TRACE(QStringLiteral("%1, population %2, %3, %4")
                                     .arg(unit)
                                     .arg(population)
                                     .arg(percentile, frequency)
                                     .toStdString());
                    for (const LineControl *line : picture->findChildren<LineControl *>()) {
                        if (!line->isVisibleTo(picture)) continue;
                        EXPECT_TRUE(frame.contains(line->points().p1()) &&
                                    frame.contains(line->points().p2()))
                            << line->objectName().toStdString();
                    }
                    for (const QLabel *label : picture->findChildren<QLabel *>()) {
                        if (!label->isVisibleTo(picture) || label->text().isEmpty()) continue;
                        ++labelsSeen;
                        // The text shows where both its label and the frame let it.
                        const QRectF place = textPlace(label);
                        EXPECT_TRUE((frame & inTwips(label->geometry())).contains(place))
                            << label->objectName().toStdString() << " \"" << label->text().toStdString()
                            << "\" at " << describe(place).toStdString();
                    }
                }
            }
        }
    }
    // Shoulder, elbow and the value of the frequency chosen, each time.
    EXPECT_EQ(labelsSeen, 2 * 24 * 3 * 2 * 3);
}

}  // namespace
