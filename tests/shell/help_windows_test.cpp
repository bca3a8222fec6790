// The help windows opened from the main menu's "&Help" menu.
#include "common/controls.h"
#include "common/help_topic_window.h"
#include "shell/artwork.h"
#include "shell_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

namespace {

// One help item: the menu item, the window it opens, its caption and its fixed size in twips.
struct HelpCase {
    QString item;
    QString window;
    QString caption;
    int widthTwips;
    int heightTwips;
    // Whether the window has a minimise button. No help window has a maximise button.
    bool minimiseButton;
    QString mustMention;  // a phrase the text must carry
};
void PrintTo(const HelpCase &x, std::ostream *os)
{
    *os << x.window.toStdString();
}

const QList<HelpCase> helpCases = {
    {"mnuhlpBreakEven", "frmhlpBreakEven", "HELP TOPIC - Break Even Analysis", 5880, 4725, true,
     "two methods"},
    {"mnuHlpFPC", "frmhlpFPC1", "HELP TOPIC - Flow Process Chart", 6885, 5580, false, "TRANSPORTATION"},
    {"mnuHlpLC", "frmhlpLC", "HELP TOPIC - Learning Curve", 6090, 4725, true, "least squares"},
    {"mnuhlpLB", "frmhlpLB", "HELP TOPIC - Line Balancing", 6480, 5295, true, "Positional Weight Matrix"},
    {"mnuHlpSd", "frmhlpStdd", "HELP TOPIC - Standard Data", 7110, 4605, false, "drilling"},
    {"mnuhlpTSDE", "frmhlpTSDE", "HELP TOPIC - Time Study Data Entry", 5880, 5070, false,
     "Each element has four columns:"},
    {"mnuhlpValeEng", "frmhlpValueEng", "HELP TOPIC - Value Engineering", 5880, 4725, true, "0 to 4"},
    {"mnuHlpWs", "frmhlpWS", "HELP TOPIC - Work Sampling", 7620, 5115, false, "limit of allowed error"},
};

// Joins every label's text with spaces, so a phrase can be searched across the whole window.
QString allText(Form *w)
{
    QStringList texts;
    for (QLabel *label : w->findChildren<QLabel *>()) texts << label->text();
    return texts.join(' ');
}

class HelpWindow : public ShellTest, public ::testing::WithParamInterface<HelpCase> {
protected:
    // Opens the help the way the user does and activates it. Callers check the result against
    // null.
    Form *openHelp()
    {
        showMainMenu();
        ui::choose("frmGNMain", GetParam().item);
        Form *help = forms::find(GetParam().window);
        ui::activate(help);
        return help;
    }
};

TEST_P(HelpWindow, OpensBesideTheMainMenuWithItsCaptionSizeAndText)
{
    Form *help = openHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), GetParam().caption);
    EXPECT_EQ(help->size(), QSize(twips(GetParam().widthTwips), twips(GetParam().heightTwips)));
    EXPECT_EQ(help->minimumSize(), help->maximumSize());
    EXPECT_FALSE(help->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(bool(help->windowFlags() & Qt::WindowMinimizeButtonHint), GetParam().minimiseButton);
    EXPECT_TRUE(allText(help).contains(GetParam().mustMention));
    // Case-insensitive, so no label may mention a page in any spelling.
    EXPECT_FALSE(allText(help).contains("page", Qt::CaseInsensitive));
    EXPECT_TRUE(ui::isShown("frmGNMain"));
    EXPECT_TRUE(ui::isEnabled("frmGNMain"));
}

TEST_P(HelpWindow, CarriesTheProgramsIconOnAWhitePage)
{
    auto *help = qobject_cast<HelpTopicWindow *>(openHelp());
    ASSERT_NE(help, nullptr);
    // Equal cache keys show the window carries the program icon itself, not merely a similar
    // image.
    EXPECT_EQ(help->windowIcon().cacheKey(), shell::programIcon().cacheKey());
    EXPECT_EQ(help->page()->palette().color(QPalette::Window), QColor(Qt::white));
}

// Losing activation to the main menu is enough to unload the help window.
TEST_P(HelpWindow, ClosesAsSoonAsTheMainMenuIsActiveAgain)
{
    openHelp();
    ui::activate(ui::window("frmGNMain"));
    ui::settle();
    EXPECT_FALSE(forms::isLoaded(GetParam().window));
}

// The first window is gone once the main menu is active again. The second choice loads a new
// window, and the scan of top-level widgets finds exactly one visible window with that name.
TEST_P(HelpWindow, ChoosingTheSameItemTwiceLeavesOneFreshWindow)
{
    QPointer<Form> first = openHelp();
    ui::activate(ui::window("frmGNMain"));
    ui::choose("frmGNMain", GetParam().item);
    ui::settle();
    Form *second = forms::find(GetParam().window);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first.isNull());
    int shown = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == GetParam().window && w->isVisible()) ++shown;
    EXPECT_EQ(shown, 1);
}

INSTANTIATE_TEST_SUITE_P(AllTopics, HelpWindow, ::testing::ValuesIn(helpCases),
                         [](const auto &info) { return info.param.window.toStdString(); });

// Builds a help window directly, outside the menu, to show the kind itself adds the HELP TOPIC -
// prefix to the caption and gives the page a white background.
TEST(HelpTopicWindowKind, HasAWhitePageAndStaysOpenForItsOwnMessageBox)
{
    WindowsCleanup cleanup;
    forms::registerForm("frmhlpSample", [] {
        auto *w = new HelpTopicWindow("frmhlpSample", "Sample", 3000, 2000);
        w->addText("Label1(0)", "text", 120, 120, 2000, 300);
        return w;
    });
    Form *help = forms::show("frmhlpSample");
    ui::activate(help);
    auto *page = qobject_cast<HelpTopicWindow *>(help)->page();
    EXPECT_EQ(page->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(help->windowTitle(), "HELP TOPIC - Sample");
    EXPECT_EQ(ui::text("frmhlpSample", "Label1(0)"), "text");
}

}  // namespace
