// Reading a text's contrast in a drawing of its window: the text's place is
// given as widgets place things, whatever the drawing's resolution.
#include "common/colours.h"
#include "support/text_contrast.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include <utility>

namespace {

// The window drawn at a number of image pixels to each of its own.
QImage drawing(QWidget *window, int ratio)
{
    QImage image(window->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    window->render(&image);
    return image;
}

}  // namespace

// A text in the lower right of its window, so that its place read as the
// image's own pixels at twice the resolution would be empty window: a
// caption, and a word of thin upright strokes that only letters drawn at
// the drawing's resolution find where they lie.
TEST(ContrastReading, FindsTheTextWhereWidgetsPlaceItAtEveryResolution)
{
    const std::pair<QFont, QString> texts[] = {
        {QFont(QStringLiteral("DejaVu Sans"), 12), QStringLiteral("Standard Time")},
        {QFont(QStringLiteral("DejaVu Serif"), 12), QStringLiteral("Ill")},
    };
    for (const auto &[font, text] : texts) {
        SCOPED_TRACE(text.toStdString());
        QWidget window;
        window.resize(300, 100);
        auto *label = new QLabel(text, &window);
        label->setGeometry(160, 60, 130, 30);
        label->setFont(font);
        // #767676 on white: luminance ((0x76/255 + 0.055) / 1.055)^2.4 = 0.1812,
        // (1 + 0.05) / (0.1812 + 0.05) = 4.54:1.
        setTextColour(label, QColor(0x76, 0x76, 0x76));
        setFaceColour(&window, Qt::white);
        window.show();
        ui::settle();
        for (const int ratio : {1, 2}) {
            SCOPED_TRACE(ratio);
            const TextContrast m =
                measureText(drawing(&window, ratio), label->geometry(), text, font, window.logicalDpiY());
            EXPECT_EQ(QColor(m.background).name().toStdString(), "#ffffff");
            EXPECT_EQ(QColor(m.text).name().toStdString(), "#767676");
            EXPECT_NEAR(m.ratio, 4.54, 0.01);
        }
    }
}
