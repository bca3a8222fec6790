// The anthropometry window as drawn: every tab whole and readable on light
// and dark desktops, and its tab bar under whatever style the desktop or its
// theme gives: captions whole, the theme's own look kept, the focus frame on
// the focused tab.
#include "frm_anthro_fixture.h"

#include "support/desktop_look.h"
#include "support/pixels.h"
#include "support/theme_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QtPlugin>

// The theme styles join this program's style factory, so a ctest entry can
// hand one over as the desktop's style.
Q_IMPORT_PLUGIN(ThemeStylePlugin)

namespace {

// The design's example: "North America", 5th percentile female, on the
// Material Handling tab, whose limits, captions and point names lie on the
// white picture.
TEST_F(AnthroWindowTest, MaterialHandlingExampleReadsOnLightAndDarkDesktops)
{
    const struct {
        const char *units;
        const char *stature;
        const char *zone4;
    } cases[] = {{"mnumetric", " 1565", "(4)  16.8"}, {"mnuenglish", " 61.6", "(4)  37"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.units);
        steps({"tab:3", c.units});
        EXPECT_EQ(text("lblliftstature"), c.stature);
        EXPECT_EQ(text("lbl4"), c.zone4);
        expectLegibleOnLightAndDark(w);
    }
}

TEST_F(AnthroWindowTest, EveryTabIsWholeAndReadableWithTheLongestTexts)
{
    // The longest population name, the population range in millimetres.
    steps({"pop:3", "mnumetric", "optmonitor", "opt95pop"});
    for (int tab : {0, 1, 3, 2}) {
        chooseTab(tab);
        if (tab != 2) step("opt95pop");
        SCOPED_TRACE(tab);
        expectFits(w);
        expectLegibleOnLightAndDark(w);
    }
    chooseTab(0);
    step("optheight");
    expectFits(w);
    expectLegibleOnLightAndDark(w);
    // All four tabs in one row, none cut off.
    QTabBar *tabs = w->SSTab1->tabBar();
    for (int tab = 0; tab < 4; ++tab) {
        EXPECT_EQ(tabs->tabRect(tab).top(), tabs->tabRect(0).top());
        EXPECT_LE(tabs->tabRect(tab).right(), tabs->width()) << tab;
        EXPECT_GE(tabs->tabRect(tab).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab)))
            << tab;
    }
    EXPECT_LE(tabs->width(), w->SSTab1->width());
}

// Where a caption's ink lies: the first and last columns of the area in
// which the picture differs from the same picture without the caption.
struct Ink {
    int left = -1;
    int right = -1;
    int width() const { return left < 0 ? 0 : right - left + 1; }
};

Ink inkOf(const QImage &with, const QImage &without, const QRect &area)
{
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            ink.right = qMax(ink.right, x);
        }
    return ink;
}

// The caption's ink drawn alone, black on white, in the font given.
int inkWidthAlone(const QString &caption, const QFont &font)
{
    const QFontMetrics metrics(font);
    QImage blank(metrics.horizontalAdvance(caption) + 20, metrics.height() + 10, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QImage drawn = blank;
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, 5 + metrics.ascent(), caption);
    painter.end();
    return inkOf(drawn, blank, drawn.rect()).width();
}

// The tab bar as drawn with its captions in a clear ink: the same tabs
// and shading, no caption.
QImage withoutCaptions(QTabBar *bar)
{
    for (int tab = 0; tab < bar->count(); ++tab) bar->setTabTextColor(tab, Qt::transparent);
    const QImage drawn = bar->grab().toImage();
    for (int tab = 0; tab < bar->count(); ++tab) bar->setTabTextColor(tab, QColor());
    return drawn;
}

// The application's style as the desktop gives it, or as a desktop's theme
// could set it: a plain style, or a proxy style of the theme's own in front
// of one (nullptr: left as it is). A theme's case proves nothing unless the
// theme's style is the one in force.
struct AppStyleCase {
    const char *name;
    QStyle *(*make)();
    bool theme = false;
};

void PrintTo(const AppStyleCase &c, std::ostream *os)
{
    *os << c.name;
}

class AnthroTabCaptions : public AnthroWindowTest, public ::testing::WithParamInterface<AppStyleCase> {};

// Some desktops' themes put a proxy style of their own in front of the
// program's; the narrow tabs drew their captions cut at both ends there
// ("leight", "Vork-Reach Arc"). Each caption must show all its ink, clear
// of the tab's edges, with any tab chosen, on the light and dark schemes.
// The tabs are drawn by the application's style itself, so under the tests'
// theme the chosen tab wears its accent; a tab bar style that stands on a
// plain style of its own would drop it.
TEST_P(AnthroTabCaptions, AreDrawnWholeUnderTheApplicationsStyle)
{
    // A run on a desktop's theme names the style the theme hands over; the
    // checks below prove nothing about the theme unless it is in force.
    const std::string desktopStyle = qEnvironmentVariable("KV_DESKTOP_STYLE").toStdString();
    if (!desktopStyle.empty()) {
        ASSERT_EQ(QApplication::style()->name().toStdString(), desktopStyle)
            << "the theme's style did not load";
    }
    std::optional<DesktopStyle> style;
    if (GetParam().make) style.emplace(GetParam().make());
    const bool themed = qobject_cast<ThemeStyle *>(QApplication::style());
    const bool themeWanted =
        GetParam().theme ||
        (!GetParam().make && QString::fromStdString(desktopStyle).startsWith("theme-over-"));
    if (themeWanted) {
        ASSERT_TRUE(themed) << "the theme's style did not load";
    }
    open();
    const struct {
        const char *name;
        std::optional<QPalette> palette;
    } schemes[] = {{"as the desktop gives it", std::nullopt},
                   {"light", lightDesktopPalette()},
                   {"dark", darkDesktopPalette()}};
    for (const auto &scheme : schemes) {
        SCOPED_TRACE(scheme.name);
        std::optional<DesktopPalette> look;
        if (scheme.palette) look.emplace(*scheme.palette);
        ui::settle();
        QTabBar *bar = w->SSTab1->tabBar();
        for (int chosen = 0; chosen < 4; ++chosen) {
            chooseTab(chosen);
            const QImage drawn = bar->grab().toImage();
            const QImage bare = withoutCaptions(bar);
            if (themed) {
                // The theme's two rows along the top, 2 pixels in from each side.
                const QRect place = bar->tabRect(chosen);
                const QRect accent(place.left() + 2, place.top() + 2, place.width() - 4, 2);
                EXPECT_EQ(mostCommonColour(drawn, accent), 0xff3daee9) << "chosen tab " << chosen;
            }
            for (int tab = 0; tab < 4; ++tab) {
                SCOPED_TRACE(bar->tabText(tab).toStdString() + (tab == chosen ? " (chosen)" : ""));
                const QRect place = bar->tabRect(tab);
                const Ink ink = inkOf(drawn, bare, place);
                EXPECT_GE(ink.width(), inkWidthAlone(bar->tabText(tab), bar->font()) - 1);
                // Clear of the tab's outline and shading at both ends.
                EXPECT_GE(ink.left, place.left() + 4);
                EXPECT_LE(ink.right, place.right() - 4);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , AnthroTabCaptions,
    ::testing::Values(AppStyleCase{"AsTheDesktopGives", nullptr},
                      AppStyleCase{"Fusion", [] { return QStyleFactory::create("Fusion"); }},
                      AppStyleCase{"Windows", [] { return QStyleFactory::create("Windows"); }},
                      AppStyleCase{"ThemeProxyOverFusion",
                                   [] { return QStyleFactory::create("theme-over-fusion"); }, true},
                      AppStyleCase{"ThemeProxyOverWindows",
                                   [] { return QStyleFactory::create("theme-over-windows"); }, true}),
    [](const auto &info) { return std::string(info.param.name); });

// Where a focused tab's frame lies: the columns and rows in which the bar
// drawn with the focus differs from the bar drawn without it.
QRect focusFrameOf(const QImage &focused, const QImage &unfocused)
{
    QRect frame;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) frame |= QRect(x, y, 1, 1);
    return frame;
}

class AnthroTabFocus : public AnthroWindowTest, public ::testing::WithParamInterface<AppStyleCase> {};

// The Windows style draws a dotted frame 4 pixels in from the sides of the
// focused tab; the narrow tabs drew it past the tab, onto its neighbours.
TEST_P(AnthroTabFocus, FrameStaysOnTheFocusedTab)
{
    DesktopStyle style(GetParam().make());
    if (GetParam().theme) {
        ASSERT_TRUE(qobject_cast<ThemeStyle *>(QApplication::style())) << "the theme's style did not load";
    }
    open();
    QTabBar *bar = w->SSTab1->tabBar();
    for (int chosen = 0; chosen < 4; ++chosen) {
        SCOPED_TRACE(bar->tabText(chosen).toStdString());
        chooseTab(chosen);
        ui::focus(frmanthro::name(), "lstpopulation");
        const QImage unfocused = bar->grab().toImage();
        ui::focus(frmanthro::name(), "SSTab1");
        ASSERT_TRUE(bar->hasFocus());
        const QImage focused = bar->grab().toImage();
        const QRect place = bar->tabRect(chosen);
        const QRect frame = focusFrameOf(focused, unfocused);
        EXPECT_EQ(frame.left(), place.left() + 4);
        EXPECT_EQ(frame.right(), place.right() - 4);
        EXPECT_GE(frame.top(), place.top());
        EXPECT_LE(frame.bottom(), place.bottom());
    }
}

INSTANTIATE_TEST_SUITE_P(
    , AnthroTabFocus,
    ::testing::Values(AppStyleCase{"Windows", [] { return QStyleFactory::create("Windows"); }},
                      AppStyleCase{"ThemeProxyOverWindows",
                                   [] { return QStyleFactory::create("theme-over-windows"); }, true}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
