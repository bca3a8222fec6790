// The three standard-data windows together: their window menus, switching
// between them, going back to the main menu with the values kept, and the
// close box that drops the values and hands the main menu back enabled.
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>

#include "standard_data_fixture.h"
#include "support/desktop_look.h"
#include "support/whole_texts.h"

namespace {

const QString Main = handOff::MainMenu;

struct Window {
    QString name;
    QString firstBox;
    QStringList items;  // mnuWItem(1) to (4); "" for the separator
    QStringList targets;
    bool showsBeforeHiding;  // shows where it goes before hiding itself
};
void PrintTo(const Window &w, std::ostream *os)
{
    *os << w.name.toStdString();
}

const QString Back = QStringLiteral("Go &Back To Main");

const QList<Window> windows = {
    {"frmDrill", "txtDrill(0)", {"&Lathe Work", "&Milling Work", "", Back}, {"frmLathe", "frmMill"}, true},
    {"frmLathe",
     "txtLathe(0)",
     {"&Drill Press Work", "&Milling Work", "", Back},
     {"frmDrill", "frmMill"},
     false},
    {"frmMill",
     "txtMilling(0)",
     {"&Drill Press Work", "&Lathe Work", "", Back},
     {"frmDrill", "frmLathe"},
     false},
};

// Notes whether another window was already shown when the watched one hid.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget *watched, QString other) : m_other(std::move(other))
    {
        watched->installEventFilter(this);
    }
    std::optional<bool> otherShownAtHide;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && !otherShownAtHide) otherShownAtHide = ui::isShown(m_other);
        return false;
    }

private:
    QString m_other;
};

class StandardDataWindows : public StandardDataTest, public ::testing::WithParamInterface<Window> {
protected:
    QString name() const { return GetParam().name; }
    void typeValue() { enter(name(), GetParam().firstBox, "7"); }
    QString value() const { return text(name(), GetParam().firstBox); }
};

TEST_P(StandardDataWindows, WindowMenuListsTheOtherTwoAndTheWayBack)
{
    open(name());
    auto *menu = ui::window(name())->findChild<QMenu *>("mnuWind");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "&Window");
    for (int i = 1; i <= 4; ++i) {
        QAction *item = ui::menuItem(name(), QStringLiteral("mnuWItem(%1)").arg(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isSeparator(), GetParam().items[i - 1].isEmpty());
        EXPECT_EQ(item->text(), GetParam().items[i - 1]);
        EXPECT_EQ(menu->actions().value(i - 1), item);
    }
    // Only the drilling window has a help menu.
    EXPECT_EQ(ui::window(name())->findChild<QAction *>("mnuHlp") != nullptr, name() == "frmDrill");
}

TEST_P(StandardDataWindows, SwitchingShowsTheOtherWindowAndKeepsBothAsTheyWere)
{
    for (int i = 0; i < 2; ++i) {
        const QString target = GetParam().targets[i];
        SCOPED_TRACE(target.toStdString());
        open(name());
        typeValue();
        HideWatcher watcher(ui::window(name()), target);
        ui::choose(name(), QStringLiteral("mnuWItem(%1)").arg(i + 1));
        EXPECT_EQ(watcher.otherShownAtHide, GetParam().showsBeforeHiding);
        EXPECT_FALSE(ui::isShown(name()));
        EXPECT_TRUE(ui::isShown(target));
        EXPECT_FALSE(ui::isShown(Main));

        // Back through the other window's own menu: the value is still there.
        const Window *other = nullptr;
        for (const Window &w : windows)
            if (w.name == target) other = &w;
        ASSERT_NE(other, nullptr);
        enter(target, other->firstBox, "5");
        ui::choose(target, QStringLiteral("mnuWItem(%1)").arg(other->targets.indexOf(name()) + 1));
        EXPECT_TRUE(ui::isShown(name()));
        EXPECT_FALSE(ui::isShown(target));
        EXPECT_EQ(value(), "7");
        ui::choose(name(), QStringLiteral("mnuWItem(%1)").arg(i + 1));
        EXPECT_EQ(text(target, other->firstBox), "5");
        forms::discardAll();
        ui::settle();
        ui::activate(forms::show(Main));
    }
}

TEST_P(StandardDataWindows, GoBackToMainHidesTheWindowWithItsValues)
{
    open(name());
    typeValue();
    QPointer<Form> tool = ui::window(name());
    // Disabled by hand, the main menu shows that going back leaves it so.
    forms::setEnabled(Main, false);
    HideWatcher watcher(tool, Main);
    ui::choose(name(), "mnuWItem(4)");
    EXPECT_EQ(watcher.otherShownAtHide, GetParam().showsBeforeHiding);
    ASSERT_FALSE(tool.isNull());
    EXPECT_FALSE(tool->isVisible());
    EXPECT_TRUE(ui::isShown(Main));
    EXPECT_FALSE(ui::isEnabled(Main));

    forms::setEnabled(Main, true);
    open(name());
    EXPECT_EQ(forms::find(name()), tool.data());
    EXPECT_EQ(value(), "7");
}

TEST_P(StandardDataWindows, CloseBoxDropsTheValuesAndHandsBackTheMainMenuEnabled)
{
    open(name());
    typeValue();
    QPointer<Form> tool = ui::window(name());
    forms::setEnabled(Main, false);
    tool->close();
    ui::settle();
    EXPECT_TRUE(tool.isNull());
    EXPECT_TRUE(ui::isShown(Main));
    EXPECT_TRUE(ui::isEnabled(Main));

    open(name());
    EXPECT_EQ(value(), "");
}

// A standard time wider than its result's place widens it and keeps the
// framed result's inner margin (half an "x" of its font, 4 or 5 px) inside
// the frame on both sides, on the light and the dark scheme.
using StandardTimeResult = StandardDataTest;

TEST_F(StandardTimeResult, AWidenedStandardTimeKeepsClearOfItsFrame)
{
    const struct {
        const char *window;
        const char *time;       // the cutting time's box
        const char *allowance;  // the allowance's box
    } cases[] = {
        {"frmLathe", "txtLathe(5)", "txtLathe(6)"},
        {"frmDrill", "txtDrill(5)", "txtDrill(6)"},
        {"frmMill", "txtMilling(7)", "txtMilling(8)"},
    };
    for (const DesktopScheme &scheme : LightAndDarkSchemes) {
        SCOPED_TRACE(scheme.name);
        DesktopPalette desktop(scheme.palette());
        for (const auto &c : cases) {
            SCOPED_TRACE(c.window);
            const QString window = QString::fromLatin1(c.window);
            open(window);
            enter(window, QString::fromLatin1(c.time), QStringLiteral("12345.67"));
            enter(window, QString::fromLatin1(c.allowance), QStringLiteral("18045.3"));
            auto *result = ui::control<QLabel>(window, QStringLiteral("Label1"));
            EXPECT_EQ(result->text(), " 2240158.859");
            expectClearOfItsSides(result, 4);
            expectFits(ui::window(window));
            forms::unload(window);
            ui::settle();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachWindow, StandardDataWindows, ::testing::ValuesIn(windows),
                         [](const auto &info) { return info.param.name.toStdString(); });

}  // namespace
