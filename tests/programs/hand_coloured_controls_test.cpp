// The check for colours set around the shared helpers: every colour set by
// hand is named, even where it matches what the control shows anyway or
// sits beside what a helper set; the helpers' own colours never are.
#include "common/colours.h"
#include "hand_colours.h"
#include "support/desktop_look.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <functional>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The check itself: a control coloured around the helpers is named, even
// where its colour is the grey its parent shows anyway.
TEST(ColouredByHand, NamesEveryColourNotSetByTheHelpers)
{
    QWidget window;
    window.setObjectName(QStringLiteral("frmTest"));
    // Each button is parented to the window, so it is deleted with the window, and it is named by
    // its own caption, which is what the expected messages show after the slash.
    const auto add = [&](const QString &name) {
        auto *button = new QPushButton(name, &window);
        button->setObjectName(name);
        return button;
    };
    QPushButton *sameGrey = add(QStringLiteral("cmdSameGrey"));
    // The window colour is set to the value it already has; the button should still be named,
    // because setPalette marks the role as set whatever the value.
    QPalette p = sameGrey->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Window));
    sameGrey->setPalette(p);
    // A style sheet that sets a colour counts as hand colouring, and the message quotes the
    // sheet's text.
    add(QStringLiteral("cmdSheet"))->setStyleSheet(QStringLiteral("QPushButton { color: blue; }"));
    // Both helper calls set colours of their own and must not appear among the names below.
    setFaceColour(add(QStringLiteral("cmdHelper")), QColor(255, 255, 0));
    setTextColour(add(QStringLiteral("cmdHelperText")), QColor(0, 0, 255));
    QPushButton *helperThenHand = add(QStringLiteral("cmdHelperThenHand"));
    setTextColour(helperThenHand, QColor(0, 0, 255));
    // The helper sets the text colour first and then Base is set by hand on top of it; only Base
    // should be named.
    p = helperThenHand->palette();
    p.setColor(QPalette::Base, QColor(255, 0, 0));
    helperThenHand->setPalette(p);
    // A button with no colour at all shows that plain controls stay unnamed.
    add(QStringLiteral("cmdPlain"));

    // The list comparison depends on order, so the expected names follow the order in which the
    // buttons were added.
    EXPECT_EQ(handColouredControls(&window),
              (QStringList{"/cmdSameGrey: coloured by hand (palette Window)",
                           "/cmdSheet: coloured by hand (style sheet QPushButton { color: blue; })",
                           "/cmdHelperThenHand: coloured by hand (palette Base)"}));
}

// Colours set by hand where the helpers' record once hid them, and the
// helpers' own in the same places, which stay unnamed: each case in a shown
// window of its own.
struct HandCase {
    // The case's label for SCOPED_TRACE.
    const char *what;
    // Builds and colours the controls inside a window that is already shown.
    std::function<void(QWidget *window)> colour;
    // The exact lines expected from handColouredControls; an empty list means nothing may be
    // named.
    QStringList faults;
};

template <class T>
T *add(QWidget *window, const char *name)
{
    // The control is default-constructed as a child of the window and is freed when the window is
    // freed.
    auto *control = new T(window);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// Copies the control's palette, changes one group and role, and sets the palette back, bypassing
// every helper; QPalette::All sets Active, Inactive and Disabled together.
void setByHand(QWidget *control, QPalette::ColorGroup group, QPalette::ColorRole role, const QColor &colour)
{
    QPalette p = control->palette();
    p.setColor(group, role, colour);
    control->setPalette(p);
}

TEST(ColouredByHand, NamesWhatTheHelpersRecordNoLongerHides)
{
    const QColor red(255, 0, 0);
    const HandCase cases[] = {
        {"a palette beside the helpers' style sheet",
         [&](QWidget *w) {
             auto *button = add<QPushButton>(w, "cmdFace");
             setFaceColour(button, QColor(255, 255, 0));
             setByHand(button, QPalette::All, QPalette::Highlight, red);
         },
         {"/cmdFace: coloured by hand (palette Highlight)"}},
        {"a palette beside a style sheet without colours",
         [&](QWidget *w) {
             auto *button = add<QPushButton>(w, "cmdFlat");
             // This sheet sets no colour, so only the palette's Button role should be named, not
             // the sheet.
             button->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
             setByHand(button, QPalette::All, QPalette::Button, red);
         },
         {"/cmdFlat: coloured by hand (palette Button)"}},
        {"another colour on a role the helpers set",
         [&](QWidget *w) {
             auto *label = add<QLabel>(w, "lblFace");
             setFaceColour(label, QColor(255, 255, 0));
             // The helper's own Window role is overwritten with red, so the role must be named
             // even though a helper set it first.
             setByHand(label, QPalette::All, QPalette::Window, red);
         },
         {"/lblFace: coloured by hand (palette Window)"}},
        {"another colour on the helpers' button face",
         [&](QWidget *w) {
             auto *button = add<QPushButton>(w, "cmdFace");
             setFaceColour(button, QColor(255, 255, 0));
             setByHand(button, QPalette::All, QPalette::Button, red);
         },
         {"/cmdFace: coloured by hand (palette Button)"}},
        {"a filled background in one colour group",
         [&](QWidget *w) {
             auto *label = add<QLabel>(w, "lblFilled");
             label->setAutoFillBackground(true);
             // Changing a single colour group, here Inactive only, is enough to be named.
             setByHand(label, QPalette::Inactive, QPalette::Window, red);
         },
         {"/lblFilled: coloured by hand (palette Window)"}},
        {"a background filled from a desktop role",
         [&](QWidget *w) {
             auto *label = add<QLabel>(w, "lblFilled");
             label->setAutoFillBackground(true);
             // No palette colour changes here; filling from a desktop role is reported as "filled
             // with Highlight".
             label->setBackgroundRole(QPalette::Highlight);
         },
         {"/lblFilled: coloured by hand (filled with Highlight)"}},
        {"a helpers' face filled from another role",
         [&](QWidget *w) {
             auto *label = add<QLabel>(w, "lblFace");
             setFaceColour(label, QColor(255, 255, 0));
             label->setBackgroundRole(QPalette::Base);
         },
         {"/lblFace: coloured by hand (filled with Base)"}},
        {"the window's own palette",
         [&](QWidget *w) { setByHand(w, QPalette::All, QPalette::Window, red); },
         {"frmTest: coloured by hand (palette Window)"}},
        {"every helper, enabled and disabled, on a switching desktop",
         [&](QWidget *w) {
             setFaceColour(w, QColor(255, 255, 192));
             setFaceColour(add<QPushButton>(w, "cmdFace"), QColor(255, 255, 0));
             auto *both = add<QPushButton>(w, "cmdFaceAndText");
             setTextColour(both, QColor(0, 0, 255));
             setFaceColour(both, QColor(255, 255, 0));
             setTextColour(add<QPushButton>(w, "cmdText"), QColor(0, 0, 255));
             setSystemFace(add<QPushButton>(w, "cmdDesktop"), QPalette::Button);
             setFaceColour(add<QLineEdit>(w, "txtFace"), QColor(212, 208, 200));
             setSystemFace(add<QLineEdit>(w, "txtDesktop"), QPalette::Base);
             setFaceColour(add<QLabel>(w, "lblFace"), QColor(255, 255, 0));
             setTextColourOnClassicFace(add<QLabel>(w, "lblText"), QColor(0, 0, 128));
             setSystemFace(add<QLabel>(w, "lblDesktop"), QPalette::Button);
             setFaceColour(add<QRadioButton>(w, "optFace"), QColor(255, 255, 0));
             setSystemFill(add<QFrame>(w, "linShade"), QPalette::Light);
             // This disables cmdFace, txtFace, lblFace and optFace; cmdFaceAndText ends in "Text"
             // and the window is "frmTest", so both stay enabled.
             for (QWidget *control : w->findChildren<QWidget *>())
                 if (control->objectName().endsWith(QLatin1String("Face"))) control->setEnabled(false);
             // dark is a local object, so settle runs while it exists, and it is destroyed when
             // the lambda returns, before the check runs.
             const DesktopPalette dark(darkDesktopPalette());
             ui::settle();
         },
         {}},
    };
    // Each case gets a fresh window on the stack, and that window and all its controls are
    // destroyed when the iteration ends.
    for (const HandCase &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setObjectName(QStringLiteral("frmTest"));
        window.resize(200, 100);
        // The window is shown before colour is called, so every control is added to a window that
        // is already on screen.
        window.show();
        c.colour(&window);
        ui::settle();
        // Both sides are joined into one string so that a failure prints the whole list in a
        // readable form.
        EXPECT_EQ(handColouredControls(&window).join('\n').toStdString(), c.faults.join('\n').toStdString());
    }
}

}  // namespace
