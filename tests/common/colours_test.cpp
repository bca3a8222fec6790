// Each text and what it is painted on come from one hand, as the grab shows
// them on a light and on a dark desktop scheme: the window's own colours
// (with black where it names none), the classic light scheme for system
// colours no desktop pairs with a text, or the desktop's matching pair,
// followed as the desktop switches its scheme.
#include "common/colours.h"
#include "support/desktop_look.h"
#include "support/pixels.h"
#include "support/text_colour.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

// The colours a control shows, most common first: its face, then its text.
QStringList shownColours(QWidget *control)
{
    const QImage image = control->window()->grab().toImage();
    const QRect place(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    QStringList colours;
    const QRect inside(place.topLeft() + QPoint(2, 2), place.bottomRight() - QPoint(2, 2));
    for (const auto &[colour, count] : coloursByFrequency(image, inside)) colours << QColor(colour).name();
    return colours;
}

struct Case {
    const char *what;
    std::function<QWidget *(QWidget *)> make;
    const char *faceOnLight;
    const char *faceOnDark;
    const char *textOnLight;
    const char *textOnDark;
};

QWidget *bold(QWidget *control, QWidget *parent)
{
    control->setParent(parent);
    control->setGeometry(10, 10, 120, 30);
    control->setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold));
    return control;
}

QWidget *button(QWidget *p)
{
    return bold(new QPushButton(QStringLiteral("WWWWWWWW")), p);
}

QWidget *textBox(QWidget *p)
{
    return bold(new QLineEdit(QStringLiteral("WWWWWWWW")), p);
}

QLabel *label(QWidget *parent)
{
    return static_cast<QLabel *>(bold(new QLabel(QStringLiteral("WWWWWWWW")), parent));
}

// A label with no colour of its own on a box of the window's light green.
QWidget *labelOnAGreenBox(QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setGeometry(0, 0, 140, 50);
    setFaceColour(box, QColor(128, 255, 128));
    return label(box);
}

TEST(Colours, TextAndFaceComeFromOneHand)
{
    const Case cases[] = {
        {"own face, black text", [](QWidget *p) { QLabel *l = label(p); setFaceColour(l, QColor(255, 255, 0)); return l; },
         "#ffff00", "#ffff00", "#000000", "#000000"},
        {"own face and own text, text first",
         [](QWidget *p) {
             QLabel *l = label(p);
             setTextColour(l, QColor(0, 0, 255));
             setFaceColour(l, QColor(255, 255, 192));
             return l;
         },
         "#ffffc0", "#ffffc0", "#0000ff", "#0000ff"},
        {"own button face, black caption",
         [](QWidget *p) {
             QWidget *b = button(p);
             setFaceColour(b, QColor(0, 255, 0));
             return b;
         },
         "#00ff00", "#00ff00", "#000000", "#000000"},
        {"a label on an own-coloured box",
         labelOnAGreenBox,
         "#80ff80", "#80ff80", "#000000", "#000000"},
        {"highlighted-text page: classic white, black text",
         [](QWidget *p) { QLabel *l = label(p); setSystemFace(l, QPalette::HighlightedText); return l; },
         "#ffffff", "#ffffff", "#000000", "#000000"},
        {"text-box colour: the desktop's pair",
         [](QWidget *p) { QLabel *l = label(p); setSystemFace(l, QPalette::Base); return l; },
         "#ffffff", "#3d3d3d", "#000000", "#ffffff"},
        {"button face: the desktop's pair",
         [](QWidget *p) { QLabel *l = label(p); setSystemFace(l, QPalette::Button); return l; },
         "#efefef", "#424245", "#000000", "#ffffff"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The control is made on the light scheme; the desktop then
        // switches to dark and back.
        QWidget window;
        window.resize(140, 50);
        QWidget *control = c.make(&window);
        window.show();
        ui::settle();
        QStringList shown = shownColours(control);
        ASSERT_GE(shown.size(), 2);
        EXPECT_EQ(shown[0].toStdString(), c.faceOnLight);
        EXPECT_TRUE(shown.contains(QString::fromLatin1(c.textOnLight))) << shown.join(' ').toStdString();
        {
            const DesktopPalette dark(darkDesktopPalette());
            ui::settle();
            shown = shownColours(control);
            ASSERT_GE(shown.size(), 2);
            EXPECT_EQ(shown[0].toStdString(), c.faceOnDark);
            EXPECT_TRUE(shown.contains(QString::fromLatin1(c.textOnDark))) << shown.join(' ').toStdString();
        }
    }
}

TEST(Colours, ATitleColourLeavesTheFramesContentsAlone)
{
    QWidget window;
    window.resize(200, 100);
    auto *frame = new QGroupBox(QStringLiteral("WWWWWWWW"), &window);
    frame->setGeometry(0, 0, 200, 100);
    frame->setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold));
    setFaceColour(frame, classicColour(QPalette::Window));
    setTitleColour(frame, QColor(0, 0, 255));
    QLabel *inside = label(frame);
    inside->move(10, 50);
    window.show();
    ui::settle();
    const QImage image = window.grab().toImage();
    int blueInTitle = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 200; ++x) blueInTitle += QColor(image.pixel(x, y)).name() == "#0000ff";
    EXPECT_GT(blueInTitle, 20);
    EXPECT_TRUE(shownColours(inside).contains("#000000"));
    EXPECT_FALSE(shownColours(inside).contains("#0000ff"));
    EXPECT_EQ(frame->styleSheet(), QString()) << "a style sheet would give the frame's contents the desktop's font";
}

// A disabled control writes in the disabled text of its face's hand: the
// classic grey on a face of the window's own or the classic one, the
// desktop's disabled text on the desktop's face; enabled, in its text.
struct DisabledCase {
    const char *what;
    std::function<QWidget *(QWidget *)> make;
    const char *enabledOnLight;
    const char *disabledOnLight;
    const char *enabledOnDark;
    const char *disabledOnDark;
};

TEST(Colours, ADisabledTextIsTheDisabledTextOfItsFacesHand)
{
    const auto own = [](QWidget *(*make)(QWidget *), QColor face) {
        return [=](QWidget *p) {
            QWidget *c = make(p);
            setFaceColour(c, face);
            return c;
        };
    };
    const auto desktops = [](QWidget *(*make)(QWidget *), QPalette::ColorRole role) {
        return [=](QWidget *p) {
            QWidget *c = make(p);
            setSystemFace(c, role);
            return c;
        };
    };
    const DisabledCase cases[] = {
        {"button, own face", own(button, QColor(255, 255, 0)), "#000000", "#6d6d6d", "#000000", "#6d6d6d"},
        {"button, own face and text",
         [](QWidget *p) {
             QWidget *c = button(p);
             setFaceColour(c, QColor(255, 255, 192));
             setTextColour(c, QColor(0, 0, 255));
             return c;
         },
         "#0000ff", "#6d6d6d", "#0000ff", "#6d6d6d"},
        {"button, the desktop's face", desktops(button, QPalette::Button), "#000000", "#bebebe", "#ffffff",
         "#808080"},
        {"text box, own face", own(textBox, QColor(212, 208, 200)), "#000000", "#6d6d6d", "#000000", "#6d6d6d"},
        {"text box, the desktop's face", desktops(textBox, QPalette::Base), "#000000", "#bebebe", "#ffffff",
         "#808080"},
        {"label, own face", own([](QWidget *p) -> QWidget * { return label(p); }, QColor(255, 255, 255)),
         "#000000", "#6d6d6d", "#000000", "#6d6d6d"},
        {"label, own text on the classic face",
         [](QWidget *p) {
             QLabel *l = label(p);
             setTextColourOnClassicFace(l, QColor(0, 0, 128));
             return l;
         },
         "#000080", "#6d6d6d", "#000080", "#6d6d6d"},
        {"label, the desktop's face",
         desktops([](QWidget *p) -> QWidget * { return label(p); }, QPalette::Button), "#000000", "#bebebe",
         "#ffffff", "#808080"},
        {"label, the classic face of a system colour with no text of its own",
         desktops([](QWidget *p) -> QWidget * { return label(p); }, QPalette::HighlightedText), "#000000",
         "#6d6d6d", "#000000", "#6d6d6d"},
        {"a label on an own-coloured box",
         labelOnAGreenBox,
         "#000000", "#6d6d6d", "#000000", "#6d6d6d"},
    };
    for (const DisabledCase &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(140, 50);
        QWidget *control = c.make(&window);
        window.show();
        const auto expectText = [&](const char *enabled, const char *disabled) {
            control->setEnabled(false);
            ui::settle();
            EXPECT_EQ(shownTextColour(control).name().toStdString(), disabled);
            control->setEnabled(true);
            ui::settle();
            EXPECT_EQ(shownTextColour(control).name().toStdString(), enabled);
        };
        {
            SCOPED_TRACE("light");
            expectText(c.enabledOnLight, c.disabledOnLight);
        }
        {
            SCOPED_TRACE("dark");
            const DesktopPalette dark(darkDesktopPalette());
            expectText(c.enabledOnDark, c.disabledOnDark);
        }
    }
}

// A box has children of its own (its line control, ...): colouring it again
// and again, and switching the desktop's scheme, touches none of them.
TEST(Colours, ATextBoxColouredAgainKeepsWorking)
{
    QWidget window;
    window.resize(200, 50);
    auto *box = new QLineEdit(&window);
    box->setGeometry(10, 10, 180, 30);
    setSystemFace(box, QPalette::Base);
    setTitleColour(new QGroupBox(&window), QColor(0, 0, 255));
    setSystemFace(box, QPalette::Button);
    setFaceColour(box, QColor(255, 255, 0));
    setSystemFace(box, QPalette::Base);
    window.show();
    {
        const DesktopPalette dark(darkDesktopPalette());
        ui::settle();
        ui::typeInto(box, QStringLiteral("12.5"));
        EXPECT_EQ(shownColours(box).first().toStdString(), "#3d3d3d");
    }
    ui::settle();
    EXPECT_EQ(box->text().toStdString(), "12.5");
    EXPECT_EQ(shownColours(box).first().toStdString(), "#ffffff");
}

}  // namespace
