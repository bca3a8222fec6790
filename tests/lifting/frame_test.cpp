// The ergonomics program's frame with its borrowed menus, the switch
// between the two tools, the about box and the program's end.
#include "common/controls.h"
#include "common/core/program_info.h"
#include "common/form.h"
#include "common/form_events.h"
#include "common/platform/platform.h"
#include "lifting/frm_niosh.h"
#include "lifting/lifting_forms.h"
#include "lifting/mdi_frm_ergo.h"
#include "support/fake_platform.h"
#include "support/program_folder_test.h"
#include "support/ui.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The anthropometry window as far as the frame sees it: its menus and its
// way back to the calculator.
class AnthropometryStandIn : public Form {
public:
    AnthropometryStandIn() : Form(QStringLiteral("frmanthro"))
    {
        QMenu *file = addNamedMenu(menuBar(), QStringLiteral("mnufile"), QStringLiteral("&File"));
        QAction *exit = addMenuItem(file, QStringLiteral("mnuexit"), QStringLiteral("E&xit"));
        QMenu *apps = addNamedMenu(menuBar(), QStringLiteral("mnuapplications"), QStringLiteral("&Applications"));
        addMenuItem(apps, QStringLiteral("mnuworkstation"), QStringLiteral("&Pellorine"))->setEnabled(false);
        QAction *niosh = addMenuItem(apps, QStringLiteral("nmuniosh"), QStringLiteral("&NIOSH Lifting Calculator"));
        QAction *about = addMenuBarItem(menuBar(), QStringLiteral("mnuabout"), QStringLiteral("A&bout"));
        formEvents::onClick(exit, [] { forms::unload(mdifrmergo::name()); });
        formEvents::onClick(about, [] { forms::show(QStringLiteral("frmERAbout")); });
        formEvents::onClick(niosh, [this] {
            platform().desktop->setHourglass(true);
            forms::load(QStringLiteral("frmNIOSH"));
            forms::unload(this);
        });
        setFixedSize(twips(8400), twips(6800));
    }

protected:
    void formLoad() override { platform().desktop->setHourglass(false); }
};

class ErgonomicsFrame : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        registerLiftingForms();
        forms::registerForm(QStringLiteral("frmanthro"), [] {
            auto *tool = new AnthropometryStandIn;
            mdifrmergo::placeChild(tool);
            return tool;
        });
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
    QStringList toolsInFrame() const
    {
        QStringList names;
        for (QMdiSubWindow *sub : frame()->area()->subWindowList())
            if (sub->widget()) names << sub->widget()->objectName();
        return names;
    }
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

TEST_F(ErgonomicsFrame, SwitchingThereAndBackLeavesOneFreshCalculator)
{
    start();
    ui::choose("frmNIOSH", "mnuworkstation");
    ui::settle();
    EXPECT_EQ(toolsInFrame(), QStringList{"frmanthro"});
    EXPECT_FALSE(forms::isLoaded("frmNIOSH"));
    ui::choose("frmanthro", "nmuniosh");
    ui::settle();
    EXPECT_EQ(toolsInFrame(), QStringList{"frmNIOSH"});
    EXPECT_FALSE(forms::isLoaded("frmanthro"));
    const lifting::NioshAnalysis &analysis = forms::find<frmNIOSH>("frmNIOSH")->analysis();
    EXPECT_EQ(analysis.TaskCount, 0);
    EXPECT_EQ(analysis.UnitIndex, lifting::English);
    // Hourglass on for each switch, off once the new tool has loaded.
    EXPECT_EQ(fakeDesktop().hourglassCalls, (QList<bool>{false, true, false, true, false}));
    EXPECT_FALSE(fakeDesktop().hourglass);
    EXPECT_TRUE(frame()->isVisible());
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

// A request file that cannot be rewritten: made immutable, since the tests
// may run with rights that ignore a read-only mark.
TEST_F(ErgonomicsFrame, RequestThatCannotBeRewrittenStillOpensTheAnthropometryWindow)
{
    ASSERT_TRUE(writeFileBytes(requestPath(), "Anthro\r\n"));
    QFile::setPermissions(requestPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    bool immutable = false;
    if (QFileInfo(requestPath()).isWritable()) {
        immutable = QProcess::execute("chattr", {"+i", requestPath()}) == 0;
        if (!immutable) GTEST_SKIP() << "no way to make a file unwritable here";
    }
    forms::show("frmNIOSH");
    ui::settle();
    if (immutable) QProcess::execute("chattr", {"-i", requestPath()});
    EXPECT_EQ(toolsInFrame(), QStringList{"frmanthro"});
    EXPECT_EQ(requestFile(), std::optional<QByteArray>("Anthro\r\n"));
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    EXPECT_TRUE(exitCodes.isEmpty());
}

}  // namespace
