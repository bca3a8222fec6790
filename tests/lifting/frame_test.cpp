// The ergonomics program's frame with its borrowed menus, the start-up
// dispatch and the switch between the two tools, the about box and the
// program's end, with the program's own windows.
#include "common/core/program_info.h"
#include "common/core/tool_request_file.h"
#include "common/form.h"
#include "lifting/frm_niosh.h"
#include "lifting/mdi_frm_ergo.h"
#include "programs/vostrik_windows.h"
#include "support/desktop_look.h"
#include "support/fake_platform.h"
#include "support/file_size_limit.h"
#include "support/immutable_file.h"
#include "support/legibility.h"
#include "support/program_folder_test.h"
#include "support/ui.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Keeps a file from being rewritten for as long as it lives: immutable where
// the file system allows it, otherwise no file may grow past a few bytes.
class UnwritableFile {
public:
    explicit UnwritableFile(const QString &path) : m_immutable(path)
    {
        if (!m_immutable.held()) m_limit.emplace(4);
    }

private:
    ImmutableFile m_immutable;
    std::optional<FileSizeLimit> m_limit;
};

class ErgonomicsFrame : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        registerVostrikWindows();
        ProgramFolderTest::SetUp();
        setProgramInfo({QStringLiteral("Vostrik"), 2, 0, 0});
    }
    void TearDown() override
    {
        setProgramInfo(savedInfo);
        ProgramFolderTest::TearDown();
    }

    void start(const QByteArray &request = "Niosh\r\n")
    {
        ASSERT_TRUE(writeFileBytes(requestPath(), request));
        forms::show("frmNIOSH");
        ui::settle();
    }
    mdifrmergo *frame() const { return forms::find<mdifrmergo>(mdifrmergo::name()); }
    QStringList frameMenus() const
    {
        QStringList captions;
        for (QAction *a : frame()->menuBar()->actions()) captions << a->text();
        return captions;
    }
    QMdiSubWindow *placeOf(const QString &window) const
    {
        return qobject_cast<QMdiSubWindow *>(forms::find(window)->parentWidget());
    }

    // The tool as the user finds it: the frame's one child, shown, active
    // and painted where it stands, with its menus in the frame's menu bar;
    // the other tool is gone.
    void expectOnlyTool(const QString &shown, const QString &gone)
    {
        ASSERT_NE(frame(), nullptr);
        EXPECT_TRUE(frame()->isVisible());
        Form *tool = forms::find(shown);
        ASSERT_NE(tool, nullptr) << shown.toStdString();
        EXPECT_TRUE(tool->isVisible());
        QMdiSubWindow *place = placeOf(shown);
        ASSERT_NE(place, nullptr);
        EXPECT_TRUE(place->isVisible());
        EXPECT_TRUE(frame()->area()->viewport()->rect().contains(place->geometry()));
        EXPECT_EQ(frame()->area()->subWindowList(), QList<QMdiSubWindow *>{place});
        EXPECT_EQ(frame()->area()->activeSubWindow(), place);
        EXPECT_TRUE(frame()->menuBar()->isVisible());
        EXPECT_EQ(frame()->menuBar()->actions(), tool->menuBar()->actions());
        EXPECT_EQ(frameMenus(), (QStringList{"&File", "&Applications", "A&bout"}));
        EXPECT_LT(workspaceShareWhere(place), 0.5)
            << "the frame's empty workspace shows where the tool stands";
        EXPECT_FALSE(forms::isLoaded(gone));
        EXPECT_FALSE(fakeDesktop().hourglass);
    }
    // How much of the place, as the frame paints it, is bare workspace.
    double workspaceShareWhere(QMdiSubWindow *place) const
    {
        const QImage painted = frame()->grab().toImage();
        const QRect at(place->mapTo(frame(), QPoint(0, 0)), place->size());
        const QRgb workspace = frame()->area()->background().color().rgb();
        int bare = 0;
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x) bare += painted.pixel(x, y) == workspace;
        return double(bare) / (at.width() * at.height());
    }
    // An item of the frame's menu bar, chosen as the user chooses it there.
    void chooseInFrame(const QString &item)
    {
        for (QAction *menu : frame()->menuBar()->actions())
            for (QAction *a : menu->menu() ? menu->menu()->actions() : QList<QAction *>())
                if (a->objectName() == item) {
                    ASSERT_TRUE(a->isEnabled()) << item.toStdString();
                    a->trigger();
                    ui::settle();
                    return;
                }
        FAIL() << item.toStdString() << " is not in the frame's menus";
    }

    ProgramInfo savedInfo = programInfo();
};

TEST_F(ErgonomicsFrame, MenuBarShowsTheActiveToolsMenus)
{
    start();
    EXPECT_EQ(frameMenus(), (QStringList{"&File", "&Applications", "A&bout"}));
    EXPECT_EQ(frame()->menuBar()->actions(), forms::find("frmNIOSH")->menuBar()->actions());
    EXPECT_FALSE(forms::find("frmNIOSH")->menuBar()->isVisible());

    ui::choose("frmNIOSH", "mnuworkstation");
    ui::settle();
    EXPECT_EQ(frame()->menuBar()->actions(), forms::find("frmanthro")->menuBar()->actions());
    // With the about box active, the tool's menus stay.
    ui::choose("frmanthro", "mnuabout");
    ui::settle();
    EXPECT_EQ(frame()->area()->activeSubWindow(), placeOf("frmERAbout"));
    EXPECT_EQ(frame()->menuBar()->actions(), forms::find("frmanthro")->menuBar()->actions());
}

TEST_F(ErgonomicsFrame, EachToolDisablesTheItemThatNamesItself)
{
    start();
    EXPECT_FALSE(ui::menuItem("frmNIOSH", "mnuniosh")->isEnabled());
    EXPECT_TRUE(ui::menuItem("frmNIOSH", "mnuworkstation")->isEnabled());
    ui::choose("frmNIOSH", "mnuworkstation");
    ui::settle();
    EXPECT_FALSE(ui::menuItem("frmanthro", "mnuworkstation")->isEnabled());
    EXPECT_TRUE(ui::menuItem("frmanthro", "nmuniosh")->isEnabled());
}

// A menu item as the user chooses it on the tool window shown.
struct Choice {
    const char *window;
    const char *item;
};

struct SwitchCase {
    const char *label;
    std::optional<QByteArray> request;  // nullopt: no request file
    std::vector<Choice> choices;
    const char *shown;
    const char *gone;
};
void PrintTo(const SwitchCase &x, std::ostream *os)
{
    *os << x.label;
}

class ToolShown : public ErgonomicsFrame, public ::testing::WithParamInterface<SwitchCase> {};

// Whichever way the user came to a tool, it is the one window shown in the
// frame, the frame's active child, and its menus are the frame's menus.
TEST_P(ToolShown, IsTheFramesOnlyVisibleActiveChildWithItsMenus)
{
    if (GetParam().request) {
        ASSERT_TRUE(writeFileBytes(requestPath(), *GetParam().request));
    }
    forms::show(frmNIOSH::name());
    ui::settle();
    for (const Choice &c : GetParam().choices) {
        ui::choose(c.window, c.item);
        ui::settle();
    }
    expectOnlyTool(GetParam().shown, GetParam().gone);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ToolShown,
    ::testing::Values(SwitchCase{"StartOnAnthro", QByteArray("Anthro\r\n"), {}, "frmanthro", "frmNIOSH"},
                      SwitchCase{"StartOnNiosh", QByteArray("Niosh\r\n"), {}, "frmNIOSH", "frmanthro"},
                      SwitchCase{"StartWithoutRequest", std::nullopt, {}, "frmNIOSH", "frmanthro"},
                      SwitchCase{"CalculatorToAnthropometry",
                                 QByteArray("Niosh\r\n"),
                                 {{"frmNIOSH", "mnuworkstation"}},
                                 "frmanthro",
                                 "frmNIOSH"},
                      SwitchCase{"AnthropometryToCalculator",
                                 QByteArray("Anthro\r\n"),
                                 {{"frmanthro", "nmuniosh"}},
                                 "frmNIOSH",
                                 "frmanthro"},
                      SwitchCase{"CalculatorToAnthropometryAndBack",
                                 std::nullopt,
                                 {{"frmNIOSH", "mnuworkstation"}, {"frmanthro", "nmuniosh"}},
                                 "frmNIOSH",
                                 "frmanthro"},
                      SwitchCase{"AnthropometryToCalculatorAndBack",
                                 QByteArray("Anthro\r\n"),
                                 {{"frmanthro", "nmuniosh"}, {"frmNIOSH", "mnuworkstation"}},
                                 "frmanthro",
                                 "frmNIOSH"}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(ErgonomicsFrame, SwitchingThereAndBackLeavesOneFreshCalculator)
{
    start();
    auto *calculator = forms::find<frmNIOSH>(frmNIOSH::name());
    ui::typeInto(calculator->txttasks, "Boxes");
    ui::click(calculator->cmdAddTasks);
    ASSERT_EQ(calculator->analysis().TaskCount, 1);
    ui::choose("frmNIOSH", "mnuworkstation");
    ui::settle();
    ui::choose("frmanthro", "nmuniosh");
    ui::settle();
    const lifting::NioshAnalysis &analysis = forms::find<frmNIOSH>("frmNIOSH")->analysis();
    EXPECT_EQ(analysis.TaskCount, 0);
    EXPECT_EQ(analysis.UnitIndex, lifting::English);
    EXPECT_EQ(ui::control<QListWidget>("frmNIOSH", "lsttasks")->count(), 0);
    // Hourglass on for each switch, off once the new tool has loaded.
    EXPECT_EQ(fakeDesktop().hourglassCalls, (QList<bool>{false, true, false, true, false}));
    EXPECT_EQ(requestFile(), std::optional<QByteArray>("Niosh\r\n"));
}

TEST_F(ErgonomicsFrame, AboutBoxFromEitherToolShowsTheVersionAndClosesOnOk)
{
    for (const char *request : {"Niosh\r\n", "Anthro\r\n"}) {
        start(request);
        const QString tool = QString(request).startsWith("Anthro") ? "frmanthro" : "frmNIOSH";
        ui::choose(tool, "mnuabout");
        ui::settle();
        ASSERT_TRUE(forms::isLoaded("frmERAbout")) << request;
        EXPECT_EQ(ui::window("frmERAbout")->windowTitle(), "About ");
        EXPECT_EQ(ui::text("frmERAbout", "lblVersion"), "Version 2.0.0");
        EXPECT_EQ(ui::text("frmERAbout", "Label2"), "Kestrovania: Ergonomics Analysis");
        EXPECT_EQ(placeOf("frmERAbout")->pos(), QPoint(twips(200), twips(200)));
        expectLegibleOnLightAndDark(ui::window("frmERAbout"));
        ui::click("frmERAbout", "cmdok");
        ui::settle();
        EXPECT_FALSE(forms::isLoaded("frmERAbout"));
        EXPECT_TRUE(forms::isLoaded(tool));
        forms::discardAll();
        ui::settle();
    }
}

TEST_F(ErgonomicsFrame, AboutBoxGoesWhenTheToolWindowIsActivated)
{
    start();
    ui::choose("frmNIOSH", "mnuabout");
    ui::settle();
    ASSERT_TRUE(forms::isLoaded("frmERAbout"));
    frame()->area()->setActiveSubWindow(placeOf("frmNIOSH"));
    ui::settle();
    EXPECT_FALSE(forms::isLoaded("frmERAbout"));
    EXPECT_TRUE(forms::isLoaded("frmNIOSH"));
}

TEST_F(ErgonomicsFrame, ExitEndsTheProgramWithTheAboutBoxAndAReportWindowOpen)
{
    ui::registerPlainWindow("frmNioshRes");
    for (const char *tool : {"frmNIOSH", "frmanthro"}) {
        exitCodes.clear();
        start(QString(tool) == "frmanthro" ? "Anthro\r\n" : "Niosh\r\n");
        forms::show("frmNioshRes");
        ui::choose(tool, "mnuabout");
        ui::settle();
        ui::choose(tool, "mnuexit");
        ui::settle();
        EXPECT_EQ(exitCodes, QList<int>{0}) << tool;
        EXPECT_TRUE(forms::loadedNames().isEmpty()) << tool;
    }
}

TEST_F(ErgonomicsFrame, EveryChildLiesInsideTheFrame)
{
    start();
    ui::choose("frmNIOSH", "mnuabout");
    ui::settle();
    const QRect inside = frame()->area()->viewport()->rect();
    for (QMdiSubWindow *sub : frame()->area()->subWindowList())
        EXPECT_TRUE(inside.contains(sub->geometry())) << sub->objectName().toStdString();
    // The about box's texts fit their labels.
    for (const char *name : {"Label2", "lblVersion", "lblTitle", "lblReferences"}) {
        auto *label = ui::control<QLabel>("frmERAbout", name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << name;
    }
}

// A request file that cannot be rewritten: the tests may run as root, whom
// a read-only mark does not stop.
TEST_F(ErgonomicsFrame, RequestThatCannotBeRewrittenDecidesOnlyTheFirstTool)
{
    ASSERT_TRUE(writeFileBytes(requestPath(), "Anthro\r\n"));
    const UnwritableFile unwritable(requestPath());
    forms::show("frmNIOSH");
    ui::settle();
    expectOnlyTool("frmanthro", "frmNIOSH");

    // Every switch the user asks for ends with that tool, however often.
    for (int round = 0; round < 2; ++round) {
        chooseInFrame("nmuniosh");
        expectOnlyTool("frmNIOSH", "frmanthro");
        chooseInFrame("mnuworkstation");
        expectOnlyTool("frmanthro", "frmNIOSH");
    }
    chooseInFrame("nmuniosh");
    expectOnlyTool("frmNIOSH", "frmanthro");
    EXPECT_EQ(requestFile(), std::optional<QByteArray>("Anthro\r\n"));
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_TRUE(exitCodes.isEmpty());
}

// The main program asks for the anthropometry tool again, for a second
// start, while this one runs.
TEST_F(ErgonomicsFrame, AnthroWrittenAgainMeanwhileLeavesTheSwitchToTheCalculator)
{
    start("Anthro\r\n");
    ASSERT_EQ(requestFile(), std::optional<QByteArray>("Niosh\r\n"));
    ASSERT_EQ(toolRequest::write(folder.path(), toolRequest::Anthro), 0);

    chooseInFrame("nmuniosh");
    expectOnlyTool("frmNIOSH", "frmanthro");
    // The request stays for the start it was written for.
    EXPECT_EQ(requestFile(), std::optional<QByteArray>("Anthro\r\n"));
}

// The bare workspace around the tool is the desktop's dark shade, and
// follows the desktop's scheme as it switches while the frame is up.
TEST_F(ErgonomicsFrame, WorkspaceTakesTheDesktopsDarkShadeAsTheSchemeSwitches)
{
    start();
    // Room beside and below the tool, as a user makes it.
    frame()->resize(frame()->size() + QSize(120, 120));
    ui::settle();
    const auto bareColours = [this] {
        const QImage painted = frame()->grab().toImage();
        QWidget *viewport = frame()->area()->viewport();
        QRegion bare = QRect(viewport->mapTo(frame(), QPoint(0, 0)), viewport->size());
        for (QMdiSubWindow *sub : frame()->area()->subWindowList())
            bare -= QRect(sub->mapTo(frame(), QPoint(0, 0)), sub->size());
        QSet<QRgb> colours;
        for (const QRect &r : bare)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) colours.insert(painted.pixel(x, y) & 0xffffff);
        return colours;
    };
    const QSet<QRgb> before = bareColours();
    ASSERT_EQ(before.size(), 1);
    {
        DesktopPalette dark(darkDesktopPalette());
        ui::settle();
        EXPECT_EQ(bareColours(), QSet<QRgb>{0x302f2e});
    }
    ui::settle();
    EXPECT_EQ(bareColours(), before);
}

}  // namespace
