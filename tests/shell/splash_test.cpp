// The start-up window: its texts, which keys and clicks close it, and the
// main menu it hands over to.
#include "shell/frm_splash.h"
#include "shell_fixture.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

namespace {

// Adds to the shell fixture a way to show the start-up window on its own and a check that it has
// handed over to the main menu.
class Splash : public ShellTest {
protected:
    frmSplash *showSplash()
    {
        // qobject_cast gives null if the form registered under that name is not a frmSplash.
        auto *splash = qobject_cast<frmSplash *>(forms::show(QStringLiteral("frmSplash")));
        ui::activate(splash);
        return splash;
    }
    // The splash must be unloaded, not just hidden, and the main menu must be both shown and
    // enabled. Any one of the three failing counts as no hand-over.
    bool handedOver() const
    {
        return !forms::isLoaded(QStringLiteral("frmSplash")) && ui::isShown(QStringLiteral("frmGNMain")) &&
               ui::isEnabled(QStringLiteral("frmGNMain"));
    }
};

TEST_F(Splash, ShowsNameClientVersionAndPrompt)
{
    showSplash();
    EXPECT_EQ(ui::text("frmSplash", "lblSplash(0)"), "Kestrovania");
    EXPECT_EQ(ui::text("frmSplash", "lblSplash(1)"), "for Olvenmark");
    EXPECT_EQ(ui::text("frmSplash", "lblSplash(4)"), "Version 3.0.0");
    EXPECT_EQ(ui::text("frmSplash", "lblSplash(6)"), "CLICK mouse button or HIT any key to continue");
    // Showing the splash alone must not load the main menu yet.
    EXPECT_FALSE(forms::isLoaded("frmGNMain"));
}

TEST_F(Splash, LabelsUseTheirFonts)
{
    struct FontCase {
        const char *label;
        const char *family;
        double points;
        bool bold;
        bool italic;
    };
    // The point sizes 32.25 and 9.75 are exact in binary, so the exact comparison of pointSizeF
    // below does not trip on rounding.
    const QList<FontCase> cases = {{"lblSplash(0)", "Arial", 32.25, true, false},
                                   {"lblSplash(1)", "Garamond", 12, false, false},
                                   {"lblSplash(4)", "Arial", 12, true, false},
                                   {"lblSplash(6)", "Times New Roman", 9.75, false, true}};
    showSplash();
    for (const FontCase &c : cases) {
        // Names the label in every failure, since the loop checks four labels with the same
        // expectations.
        SCOPED_TRACE(c.label);
        const QFont font = ui::control<QLabel>("frmSplash", c.label)->font();
        EXPECT_EQ(font.family(), c.family);
        EXPECT_EQ(font.pointSizeF(), c.points);
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.italic(), c.italic);
    }
    // The prompt's blue is checked on its WindowText role, the colour a label draws its text with.
    EXPECT_EQ(ui::control<QLabel>("frmSplash", "lblSplash(6)")->palette().color(QPalette::WindowText),
              QColor(0, 0, 255));
    // Its window is the classic face, so the blue stands on it on any desktop.
    EXPECT_EQ(ui::window("frmSplash")->centralWidget()->palette().color(QPalette::Window),
              QColor(240, 240, 240));
}

TEST_F(Splash, VersionComesFromTheBuildsNumbers)
{
    // This replaces the 3.0.0 the fixture set. The splash is shown afterwards, so it reads the new
    // numbers: 4, 12 and 7 are joined with dots, without padding, into "Version 4.12.7".
    setProgramInfo({QStringLiteral("Kestrovania"), 4, 12, 7});
    showSplash();
    EXPECT_EQ(ui::text("frmSplash", "lblSplash(4)"), "Version 4.12.7");
}

// One key press to try: the key, its modifiers, whether it should close the splash, and a label
// that names the case.
struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool closes;
    const char *label;
};
// Lets gtest print the label in failure messages instead of the struct's raw bytes.
void PrintTo(const KeyCase &x, std::ostream *os)
{
    *os << x.label;
}

class SplashKeys : public Splash, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SplashKeys, OnlyAKeyThatTypesACharacterCloses)
{
    showSplash();
    // The key goes to the focused widget when there is one, as a real key press would, and
    // otherwise to the window itself.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : ui::window("frmSplash");
    QTest::keyClick(target, GetParam().key, GetParam().modifiers);
    ui::settle();
    // Both checks are needed: a key that closes must both hand over and unload, and a key that
    // doesn't must leave the splash loaded.
    EXPECT_EQ(handedOver(), GetParam().closes);
    EXPECT_EQ(forms::isLoaded("frmSplash"), !GetParam().closes);
}

// Letters (with or without Shift), a digit, Space, Return and Escape close the splash. A lone
// modifier, the arrows and F1 do not.
INSTANTIATE_TEST_SUITE_P(Keys, SplashKeys,
                         ::testing::Values(KeyCase{Qt::Key_A, Qt::NoModifier, true, "Letter"},
                                           KeyCase{Qt::Key_A, Qt::ShiftModifier, true, "CapitalLetter"},
                                           KeyCase{Qt::Key_7, Qt::NoModifier, true, "Digit"},
                                           KeyCase{Qt::Key_Space, Qt::NoModifier, true, "Space"},
                                           KeyCase{Qt::Key_Return, Qt::NoModifier, true, "Enter"},
                                           KeyCase{Qt::Key_Escape, Qt::NoModifier, true, "Escape"},
                                           KeyCase{Qt::Key_Shift, Qt::NoModifier, false, "Shift"},
                                           KeyCase{Qt::Key_Left, Qt::NoModifier, false, "LeftArrow"},
                                           KeyCase{Qt::Key_Down, Qt::NoModifier, false, "DownArrow"},
                                           KeyCase{Qt::Key_F1, Qt::NoModifier, false, "FunctionKey"},
                                           KeyCase{Qt::Key_Control, Qt::NoModifier, false, "Control"}),
                         [](const auto &info) { return std::string(info.param.label); });

// The parameter is either "window" for the splash itself or the object name of one of its parts.
class SplashClicks : public Splash, public ::testing::WithParamInterface<const char *> {};

TEST_P(SplashClicks, AClickAnywhereOnItCloses)
{
    frmSplash *splash = showSplash();
    const QString part = GetParam();
    // findChild searches all descendants by object name, so nested parts are found too.
    QWidget *target = part == "window" ? splash : splash->findChild<QWidget *>(part);
    ASSERT_NE(target, nullptr);
    // The point (2, 2) lies just inside the widget's top-left corner, so the click lands on that
    // part and not on a neighbour.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    ui::settle();
    EXPECT_TRUE(handedOver());
}

INSTANTIATE_TEST_SUITE_P(Parts, SplashClicks,
                         ::testing::Values("window", "Frame1", "imgLogo", "lblSplash(0)", "lblSplash(1)",
                                           "lblSplash(4)", "lblSplash(6)"),
                         [](const auto &info) {
                             // gtest allows only letters, digits and underscores in test names, so
                             // "lblSplash(4)" becomes "lblSplash4".
                             QString name = QString::fromLatin1(info.param);
                             return name.remove('(').remove(')').toStdString();
                         });

struct ButtonCase {
    Qt::MouseButton button;
    const char *part;
    const char *label;
};
void PrintTo(const ButtonCase &x, std::ostream *os)
{
    *os << x.label;
}

// Pairs a mouse button other than the left with the part it clicks.
class SplashButtons : public Splash, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SplashButtons, AClickOfTheOtherButtonsClosesToo)
{
    frmSplash *splash = showSplash();
    const QString part = GetParam().part;
    QWidget *target = part == "window" ? splash : splash->findChild<QWidget *>(part);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, GetParam().button, Qt::NoModifier, QPoint(2, 2));
    ui::settle();
    EXPECT_TRUE(handedOver());
}

INSTANTIATE_TEST_SUITE_P(Buttons, SplashButtons,
                         ::testing::Values(ButtonCase{Qt::RightButton, "window", "RightOnWindow"},
                                           ButtonCase{Qt::RightButton, "lblSplash(6)", "RightOnPrompt"},
                                           ButtonCase{Qt::RightButton, "imgLogo", "RightOnLogo"},
                                           ButtonCase{Qt::MiddleButton, "Frame1", "MiddleOnFrame"}),
                         [](const auto &info) { return std::string(info.param.label); });

TEST_F(Splash, WaitsWithoutATimeLimit)
{
    showSplash();
    // qWait keeps processing events for 300 ms. If the splash closed itself on a timer shorter
    // than that, it would be gone by now.
    QTest::qWait(300);
    EXPECT_TRUE(ui::isShown("frmSplash"));
    EXPECT_FALSE(forms::isLoaded("frmGNMain"));
}

TEST_F(Splash, MainMenuLoadMakesTheProgramFolderCurrentAndFindsVostrikThere)
{
    showSplash();
    // X is a character key, so it closes the splash and loads the main menu, which is what this
    // test needs.
    QTest::keyClick(ui::window("frmSplash"), Qt::Key_X);
    ui::settle();
    auto *menu = forms::find<frmGNMain>("frmGNMain");
    ASSERT_NE(menu, nullptr);
    // Canonical paths resolve links, so a scratch folder reached through a symbolic link still
    // compares equal.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(folder.path()).canonicalPath());
    // The path is the program folder with "/Vostrik" appended.
    EXPECT_EQ(menu->ErgonomicsProgramPath(), folder.path() + "/Vostrik");
}

}  // namespace
