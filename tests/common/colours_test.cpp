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
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

#include <functional>

namespace {

// The colours a control shows, most common first: its face, then its text.
QStringList shownColours(QWidget *control)
{
    // The grab is of the whole top-level window, so the control shows whatever its parents paint
    // behind it, as with the label on the green box.
    const QImage image = control->window()->grab().toImage();
    // The control's rectangle in window coordinates: for a control placed by bold, (10, 10) to
    // (129, 39), since a QRect's bottom-right is its last pixel.
    const QRect place(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    QStringList colours;
    // Two pixels come off each side so edges drawn on the border are not counted; the 120 by 30
    // control above is read from (12, 12) to (127, 37), 116 by 26 pixels.
    const QRect inside(place.topLeft() + QPoint(2, 2), place.bottomRight() - QPoint(2, 2));
    for (const auto &[colour, count] : coloursByFrequency(image, inside)) colours << QColor(colour).name();
    return colours;
}

// One control to check: make builds it into the given window, and the four names are the colours
// expected as the most common one (face) and among the rest (text), before and while the dark
// desktop palette is in force.
struct Case {
    const char *what;
    std::function<QWidget *(QWidget *)> make;
    const char *faceOnLight;
    const char *faceOnDark;
    const char *textOnLight;
    const char *textOnDark;
};

// Reparents the control, places it at (10, 10) in a 120 by 30 box and gives it a 14-point bold
// font, so its eight W's cover enough of the box for the text colour to show among the counted
// colours; it returns the pointer it was given.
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
    // The cast holds because bold hands back the QLabel it was given.
    return static_cast<QLabel *>(bold(new QLabel(QStringLiteral("WWWWWWWW")), parent));
}

// A label with no colour of its own on a box of the window's light green.
QWidget *labelOnAGreenBox(QWidget *parent)
{
    // The box spans 140 by 50, the whole of the windows these tests make, so its green, #80ff80,
    // is the face the label shows though the label itself has none.
    auto *box = new QWidget(parent);
    box->setGeometry(0, 0, 140, 50);
    setFaceColour(box, QColor(128, 255, 128));
    return label(box);
}

TEST(Colours, TextAndFaceComeFromOneHand)
{
    const Case cases[] = {
        {"own face, black text",
         [](QWidget *p) {
             QLabel *l = label(p);
             // Only a yellow face is set; with no text colour, the label is expected to write in
             // black on both schemes.
             setFaceColour(l, QColor(255, 255, 0));
             return l;
         },
         "#ffff00", "#ffff00", "#000000", "#000000"},
        {"own face and own text, text first",
         [](QWidget *p) {
             QLabel *l = label(p);
             // The text colour is set before the face; the expected #0000ff on both schemes means
             // the later face call keeps it.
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
        {"a label on an own-coloured box", labelOnAGreenBox, "#80ff80", "#80ff80", "#000000", "#000000"},
        {"highlighted-text page: classic white, black text",
         [](QWidget *p) {
             QLabel *l = label(p);
             // Unlike Base and Button below, this role is expected to look the same on the light
             // and the dark scheme.
             setSystemFace(l, QPalette::HighlightedText);
             return l;
         },
         "#ffffff", "#ffffff", "#000000", "#000000"},
        {"text-box colour: the desktop's pair",
         [](QWidget *p) {
             QLabel *l = label(p);
             // Base follows the desktop: white with black text on light, #3d3d3d with white text
             // on dark.
             setSystemFace(l, QPalette::Base);
             return l;
         },
         "#ffffff", "#3d3d3d", "#000000", "#ffffff"},
        {"button face: the desktop's pair",
         [](QWidget *p) {
             QLabel *l = label(p);
             setSystemFace(l, QPalette::Button);
             return l;
         },
         "#efefef", "#424245", "#000000", "#ffffff"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The control is made on the light scheme; the desktop then
        // switches to dark and back.
        QWidget window;
        window.resize(140, 50);
        // Every control is made before the window is shown, so the first grab already sees the
        // colours the helpers set.
        QWidget *control = c.make(&window);
        window.show();
        ui::settle();
        QStringList shown = shownColours(control);
        // A face and a text need at least two colours; ASSERT ends this case before shown[0] could
        // be read from a shorter list.
        ASSERT_GE(shown.size(), 2);
        EXPECT_EQ(shown[0].toStdString(), c.faceOnLight);
        // The text is checked only for being present, at any rank after the face.
        EXPECT_TRUE(shown.contains(QString::fromLatin1(c.textOnLight))) << shown.join(' ').toStdString();
        {
            // The dark palette is in force for this inner block only; the light checks above ran
            // before it was made.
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
    // The group box fills the 200 by 100 window, with the classic window colour as its face and
    // blue as its title.
    auto *frame = new QGroupBox(QStringLiteral("WWWWWWWW"), &window);
    frame->setGeometry(0, 0, 200, 100);
    frame->setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold));
    setFaceColour(frame, classicColour(QPalette::Window));
    setTitleColour(frame, QColor(0, 0, 255));
    QLabel *inside = label(frame);
    // At y = 50 the label sits below the 30 rows scanned for the title, so the blue count comes
    // from the title alone.
    inside->move(10, 50);
    window.show();
    ui::settle();
    const QImage image = window.grab().toImage();
    int blueInTitle = 0;
    // The top 30 rows of the 200-pixel grab, 6,000 pixels, must hold more than 20 blue ones.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 200; ++x) blueInTitle += QColor(image.pixel(x, y)).name() == "#0000ff";
    EXPECT_GT(blueInTitle, 20);
    // The title colour must not reach the frame's contents: the label still writes in black and
    // shows no blue.
    EXPECT_TRUE(shownColours(inside).contains("#000000"));
    EXPECT_FALSE(shownColours(inside).contains("#0000ff"));
    EXPECT_EQ(frame->styleSheet(), QString())
        << "a style sheet would give the frame's contents the desktop's font";
}

// Pixels of that colour where the frame's style writes its title.
int titlePixelsIn(QGroupBox *frame, const QString &colour)
{
    // The option is filled as the style expects for a group box, so subControlRect gives the
    // title's rectangle in the frame's own coordinates, which is why the frame rather than the
    // window is grabbed.
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    const QImage image = frame->grab().toImage();
    int count = 0;
    // Both bounds are inclusive, as QRect's bottom and right name the last row and column.
    for (int y = title.top(); y <= title.bottom(); ++y)
        for (int x = title.left(); x <= title.right(); ++x)
            count += QColor(image.pixel(x, y)).name() == colour;
    return count;
}

// Styles write a frame's title in different roles (Windows in the
// desktop's text-box text, white on a dark desktop); on a face a helper
// painted, the title is in that face's text colour under each, on both
// schemes, made before or after the face.
TEST(Colours, AFramesTitleIsInItsFacesHandUnderEachStyle)
{
    // enabled is applied before the window is shown; onLight and onDark name the title colour
    // expected on each scheme.
    struct TitleCase {
        const char *what;
        std::function<QGroupBox *(QWidget *)> make;
        bool enabled;
        const char *onLight;
        const char *onDark;
    };
    // Every frame gets the same 200 by 100 geometry and 14-point bold title, so the cases differ
    // only in how the face is set.
    const auto frameIn = [](QWidget *parent) {
        auto *frame = new QGroupBox(QStringLiteral("WWWWWWWW"), parent);
        frame->setGeometry(0, 0, 200, 100);
        frame->setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold));
        return frame;
    };
    // Paints the parent window first and makes the frame after it; the second case takes the same
    // two steps in the other order.
    const auto onClassicFace = [&](QWidget *p) {
        setFaceColour(p, classicColour(QPalette::Window));
        return frameIn(p);
    };
    const TitleCase cases[] = {
        {"on the window's classic face, made after it", onClassicFace, true, "#000000", "#000000"},
        {"on the window's classic face, made before it",
         [&](QWidget *p) {
             QGroupBox *frame = frameIn(p);
             setFaceColour(p, classicColour(QPalette::Window));
             return frame;
         },
         true, "#000000", "#000000"},
        {"on a face of its own, in the window's text colour",
         [&](QWidget *p) {
             QGroupBox *frame = frameIn(p);
             // Text before face again: the title must come out in that #000080, not black.
             setTextColour(frame, QColor(0, 0, 128));
             setFaceColour(frame, QColor(255, 255, 192));
             return frame;
         },
         true, "#000080", "#000080"},
        {"disabled, on the window's classic face", onClassicFace, false, "#6d6d6d", "#6d6d6d"},
        {"on the desktop's window face",
         [&](QWidget *p) {
             // The window takes the desktop's window face, so the title must turn from black to
             // white as the scheme switches.
             setSystemFace(p, QPalette::Window);
             return frameIn(p);
         },
         true, "#000000", "#ffffff"},
    };
    // All five cases run under both named styles; DesktopStyle holds the style for the rest of
    // this loop body.
    for (const char *styleName : {"Fusion", "Windows"}) {
        SCOPED_TRACE(styleName);
        const DesktopStyle style(QStyleFactory::create(QString::fromLatin1(styleName)));
        for (const TitleCase &c : cases) {
            SCOPED_TRACE(c.what);
            QWidget window;
            window.resize(200, 100);
            QGroupBox *frame = c.make(&window);
            // Disabling before show makes the first light grab the disabled one; its title is
            // expected in #6d6d6d whichever style draws it.
            frame->setEnabled(c.enabled);
            window.show();
            ui::settle();
            EXPECT_GT(titlePixelsIn(frame, QString::fromLatin1(c.onLight)), 20) << "light";
            // Not in a block of its own: the dark palette lasts to the end of this case's
            // iteration.
            const DesktopPalette dark(darkDesktopPalette());
            ui::settle();
            EXPECT_GT(titlePixelsIn(frame, QString::fromLatin1(c.onDark)), 20) << "dark";
        }
    }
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
    // Returns a maker that builds the control and then gives it the face; the inner lambda
    // captures make and face by value because it is called after own has returned.
    const auto own = [](QWidget *(*make)(QWidget *), QColor face) {
        return [=](QWidget *p) {
            QWidget *c = make(p);
            setFaceColour(c, face);
            return c;
        };
    };
    // The same wrapping, with a desktop role where own takes a colour.
    const auto desktops = [](QWidget *(*make)(QWidget *), QPalette::ColorRole role) {
        return [=](QWidget *p) {
            QWidget *c = make(p);
            setSystemFace(c, role);
            return c;
        };
    };
    // The label cases pass a captureless lambda returning QWidget *, because label returns QLabel
    // * and so would not convert to the QWidget *(*)(QWidget *) that own and desktops take.
    const DisabledCase cases[] = {
        {"button, own face", own(button, QColor(255, 255, 0)), "#000000", "#6d6d6d", "#000000", "#6d6d6d"},
        {"button, own face and text",
         [](QWidget *p) {
             QWidget *c = button(p);
             setFaceColour(c, QColor(255, 255, 192));
             // Here the face comes before the text, the reverse of the order in the colour tests
             // above; the enabled text is still expected in #0000ff.
             setTextColour(c, QColor(0, 0, 255));
             return c;
         },
         "#0000ff", "#6d6d6d", "#0000ff", "#6d6d6d"},
        {"button, the desktop's face", desktops(button, QPalette::Button), "#000000", "#bebebe", "#ffffff",
         "#808080"},
        {"text box, own face", own(textBox, QColor(212, 208, 200)), "#000000", "#6d6d6d", "#000000",
         "#6d6d6d"},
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
        {"a label on an own-coloured box", labelOnAGreenBox, "#000000", "#6d6d6d", "#000000", "#6d6d6d"},
    };
    for (const DisabledCase &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(140, 50);
        QWidget *control = c.make(&window);
        // Shown without settling here; expectText settles after each enabled change and before
        // each read.
        window.show();
        const auto expectText = [&](const char *enabled, const char *disabled) {
            // Disabled is checked first and enabled second, so the enabled read also shows the
            // control gets its text colour back after being disabled.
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
            // On dark, the enabled expectations change only for the desktop-face cases, white
            // instead of black; own faces keep black or their own text.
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
    // The box is coloured four times, from the desktop's Base to Button to an own yellow and back
    // to Base, with a title colour on another group box in between; the checks below expect the
    // last setting only.
    setSystemFace(box, QPalette::Base);
    setTitleColour(new QGroupBox(&window), QColor(0, 0, 255));
    setSystemFace(box, QPalette::Button);
    setFaceColour(box, QColor(255, 255, 0));
    setSystemFace(box, QPalette::Base);
    window.show();
    {
        const DesktopPalette dark(darkDesktopPalette());
        ui::settle();
        // Typing happens while the dark palette holds, so the text must survive the switch back
        // when this block ends.
        ui::typeInto(box, QStringLiteral("12.5"));
        // #3d3d3d is also the dark Base face expected for the text-box case in the first test.
        EXPECT_EQ(shownColours(box).first().toStdString(), "#3d3d3d");
    }
    ui::settle();
    EXPECT_EQ(box->text().toStdString(), "12.5");
    // Back on the light scheme, the face is Base's white again.
    EXPECT_EQ(shownColours(box).first().toStdString(), "#ffffff");
}

}  // namespace
