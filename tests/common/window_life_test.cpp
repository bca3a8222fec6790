// Window life, the window-event rules and the platform fakes, shown on a
// small window built for the test.
#include "common/controls.h"
#include "common/form.h"
#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "support/fake_platform.h"
#include "support/ui.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window with two boxes, two options, a button and a menu, counting its events.
class frmSample : public Form {
    Q_OBJECT
public:
    // Control names match what the ui helpers look up: "txtA", "cmdOpen", and the array names with
    // an index.
    frmSample() : Form(QStringLiteral("frmSample"))
    {
        auto *central = new QWidget(this);
        setCentralWidget(central);
        txtA = makeControl<QLineEdit>(central, QStringLiteral("txtA"));
        placeTwips(txtA, 120, 120, 1500, 300);
        // An array element is named with its index, so this box is found as "txtB(1)".
        txtB = txtArray.add(central, 1);
        placeTwips(txtB, 120, 600, 1500, 300);
        // Both options share the array "optX" and so the names "optX(0)" and "optX(1)".
        opt0 = optArray.add(central, 0);
        opt1 = optArray.add(central, 1);
        placeTwips(opt0, 120, 1000, 1500, 300);
        placeTwips(opt1, 120, 1400, 1500, 300);
        // opt0 starts selected, so selecting opt1 is a change that runs its click handler.
        opt0->setChecked(true);
        cmdOpen = makeControl<QPushButton>(central, QStringLiteral("cmdOpen"));
        placeTwips(cmdOpen, 120, 1800, 1500, 400);
        // The menu item is named so that ui::choose can find it as "mnuOpen".
        QAction *open = menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Open"));
        open->setObjectName(QStringLiteral("mnuOpen"));

        // Records the text at each change. Typing "ab" logs "a" and then "ab".
        formEvents::onChange(txtA, [this] { changes << txtA->text(); });
        formEvents::onLostFocus(txtA, [this] { ++lostFocus; });
        // Only opt1 has a handler, so selecting opt0 is never counted.
        formEvents::onOptionClick(opt1, [this] { ++optionClicks; });
        formEvents::onClick(cmdOpen, [this] { openFile(); });
        formEvents::onClick(open, [this] { openFile(); });
    }

    // An empty name from the file dialog shows a BadFileName message with no title and the
    // Question icon. The fake dialog gives an empty name while no name is queued.
    void openFile()
    {
        const QString name = platform().files->openFileName(QStringLiteral("Sample Files (*.smp)|*.smp"));
        if (name.isEmpty()) showMessage(errorBoxText(err::BadFileName), QString(), MsgIcon::Question);
    }

    QStringList changes;
    int lostFocus = 0;
    int optionClicks = 0;
    QLineEdit *txtA;
    QLineEdit *txtB;
    QRadioButton *opt0;
    QRadioButton *opt1;
    QPushButton *cmdOpen;
    ControlArray<QLineEdit> txtArray{QStringLiteral("txtB")};
    ControlArray<QRadioButton> optArray{QStringLiteral("optX")};
    // Static, because an unload discards the window and the next use builds a new one. SetUp sets
    // both back to 0.
    static inline int loads = 0;
    static inline int unloads = 0;

protected:
    // Runs once for each window created, not for each show.
    void formLoad() override { ++loads; }
    void formUnload() override
    {
        ++unloads;
        // Each unload also hands back to the main menu with Enable.
        handOff::backToMainMenu(handOff::Enable);
    }
};

class WindowLife : public ::testing::Test {
protected:
    void SetUp() override
    {
        forms::registerForm(QStringLiteral("frmSample"), [] { return new frmSample; });
        frmSample::loads = frmSample::unloads = 0;
    }
    // Gives the window now loaded under the name. The tests call it only after show.
    frmSample *sample() { return forms::find<frmSample>(QStringLiteral("frmSample")); }
    WindowsCleanup cleanup;
};

TEST_F(WindowLife, ASecondRegistrationOfOneNameIsRefused)
{
    // The refused factory never runs. The load count of 1 shows the frmSample factory still builds
    // the window.
    EXPECT_THROW(forms::registerForm(QStringLiteral("frmSample"), [] { return new Form("frmSample"); }),
                 forms::DuplicateRegistration);
    forms::show("frmSample");
    EXPECT_EQ(frmSample::loads, 1);  // the first registration still holds
}

TEST_F(WindowLife, IsCreatedOnFirstUseAndLoadedOnce)
{
    EXPECT_FALSE(forms::isLoaded("frmSample"));
    forms::show("frmSample");
    forms::show("frmSample");
    EXPECT_EQ(frmSample::loads, 1);
    EXPECT_TRUE(ui::isShown("frmSample"));
}

TEST_F(WindowLife, HiddenWindowKeepsTypedTextWhileUnloadedOneComesBackFresh)
{
    forms::show("frmSample");
    ui::typeInto("frmSample", "txtA", "kept");
    forms::hide("frmSample");
    forms::show("frmSample");
    EXPECT_EQ(ui::text("frmSample", "txtA"), "kept");

    // Unload discards the window, so the next show builds a new one: the box is empty and loads
    // reaches 2.
    forms::unload("frmSample");
    ui::settle();
    EXPECT_EQ(frmSample::unloads, 1);
    EXPECT_FALSE(forms::isLoaded("frmSample"));
    forms::show("frmSample");
    EXPECT_EQ(ui::text("frmSample", "txtA"), "");
    EXPECT_EQ(frmSample::loads, 2);
}

TEST_F(WindowLife, CloseBoxRunsTheUnloadHandler)
{
    // Closing by the window's close box runs formUnload, as unload does.
    forms::show("frmSample")->close();
    EXPECT_EQ(frmSample::unloads, 1);
    EXPECT_FALSE(forms::isLoaded("frmSample"));
}

TEST_F(WindowLife, ProgramEndDiscardsWindowsWithoutUnloadHandler)
{
    forms::show("frmSample");
    // Ending the program discards the windows, but formUnload never runs.
    forms::discardAll();
    EXPECT_EQ(frmSample::unloads, 0);
    EXPECT_FALSE(forms::isLoaded("frmSample"));
}

TEST_F(WindowLife, ArrayElementsAreNamedWithTheirIndex)
{
    forms::show("frmSample");
    EXPECT_EQ(ui::control<QLineEdit>("frmSample", "txtB(1)"), sample()->txtB);
    EXPECT_EQ(ui::control<QRadioButton>("frmSample", "optX(1)"), sample()->opt1);
}

TEST_F(WindowLife, ChangeRunsOnTypingAndOnProgramChangeButNotOnTheSameText)
{
    forms::show("frmSample");
    ui::typeInto("frmSample", "txtA", "ab");
    // The second setText with the same text sends no change, so "xyz" is logged once.
    sample()->txtA->setText("xyz");
    sample()->txtA->setText("xyz");
    EXPECT_EQ(sample()->changes, (QStringList{"a", "ab", "xyz"}));
}

TEST_F(WindowLife, OptionClickRunsWhenSelectedAlsoByCode)
{
    forms::show("frmSample");
    // Selecting from code counts as a click. Setting opt0 back and then clicking opt1 counts a
    // second time.
    sample()->opt1->setChecked(true);
    EXPECT_EQ(sample()->optionClicks, 1);
    sample()->opt0->setChecked(true);
    ui::click("frmSample", "optX(1)");
    EXPECT_EQ(sample()->optionClicks, 2);
}

TEST_F(WindowLife, LostFocusRunsOnlyForAnotherControlOfTheSameWindow)
{
    forms::show("frmSample");
    ui::focus("frmSample", "txtA");
    ui::focus("frmSample", "txtB(1)");
    EXPECT_EQ(sample()->lostFocus, 1);

    // Activating a window outside the form moves no focus to another control of it, so lostFocus
    // stays at 1.
    ui::focus("frmSample", "txtA");
    QWidget other;
    other.show();
    ui::activate(&other);
    EXPECT_EQ(sample()->lostFocus, 1);
}

// A command that takes what a box shows runs the box's lost-focus handler
// where it stands; a control without one, or none, runs nothing.
TEST_F(WindowLife, LeavingABoxRunsItsLostFocusHandlerWhereTheFocusStays)
{
    forms::show("frmSample");
    ui::focus("frmSample", "txtA");
    // Runs txtA's handler while the focus stays in txtA. txtB has no handler, and nullptr runs
    // nothing.
    formEvents::leaveBox(sample()->txtA);
    EXPECT_EQ(sample()->lostFocus, 1);
    EXPECT_EQ(QApplication::focusWidget(), sample()->txtA);
    formEvents::leaveBox(sample()->txtB);
    formEvents::leaveBox(nullptr);
    EXPECT_EQ(sample()->lostFocus, 1);
    ui::focus("frmSample", "txtB(1)");
    EXPECT_EQ(sample()->lostFocus, 2);
}

TEST_F(WindowLife, LostFocusDoesNotRunWhenAMenuOpens)
{
    forms::show("frmSample");
    ui::activate(sample());
    ui::focus("frmSample", "txtA");
    QMenuBar *bar = sample()->menuBar();
    // Alt+F, Escape, then Alt alone and Escape all leave the focus in txtA, so none of them counts
    // as leaving it.
    QTest::keyClick(bar, Qt::Key_F, Qt::AltModifier);  // opens "&File" from the keyboard
    ui::settle();
    // Escape goes to the popup if Alt+F opened one, else to the bar.
    QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : bar,
                    Qt::Key_Escape);
    ui::settle();
    QTest::keyPress(sample(), Qt::Key_Alt);  // the menu bar alone, keyboard mode
    QTest::keyRelease(sample(), Qt::Key_Alt);
    ui::settle();
    QTest::keyClick(bar, Qt::Key_Escape);
    ui::settle();
    EXPECT_EQ(sample()->lostFocus, 0);
    ui::focus("frmSample", "txtB(1)");
    EXPECT_EQ(sample()->lostFocus, 1);
}

TEST_F(WindowLife, FakesAnswerDialogsAndRecordMessageBoxes)
{
    forms::show("frmSample");
    // No name is queued, so the fake dialog gives an empty name and one message is recorded. The
    // fake also keeps the filter it was given.
    ui::choose("frmSample", "mnuOpen");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "Error:52 Bad file name or number");
    EXPECT_EQ(fakeMessages().shown[0].title, "");
    EXPECT_EQ(fakeMessages().shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(fakeFiles().filters, QStringList{"Sample Files (*.smp)|*.smp"});

    // With a name queued, the button's openFile shows no message, so the count stays at 1.
    fakeFiles().names.enqueue("/tmp/a.smp");
    ui::click("frmSample", "cmdOpen");
    EXPECT_EQ(fakeMessages().shown.size(), 1);
}

TEST_F(WindowLife, HelpKindUnloadsWhenAnotherWindowOfTheProgramActivates)
{
    forms::registerForm("frmHelpSample", [] {
        auto *f = new Form("frmHelpSample");
        unloadWhenAnotherWindowActivates(f);
        return f;
    });
    forms::show("frmSample");
    // The help-kind window stays loaded while it is itself the active one. It unloads only once
    // another window of the program activates.
    ui::activate(forms::show("frmHelpSample"));
    EXPECT_TRUE(forms::isLoaded("frmHelpSample"));
    ui::activate(sample());
    EXPECT_FALSE(forms::isLoaded("frmHelpSample"));
}

// A window whose load or whose own button unloads it, as a start-up
// dispatch or a "Go Back" does.
class frmSelfUnload : public Form {
    Q_OBJECT
public:
    frmSelfUnload() : Form(QStringLiteral("frmSelfUnload"))
    {
        cmdBack = makeControl<QPushButton>(this, QStringLiteral("cmdBack"));
        formEvents::onClick(cmdBack, [this] {
            forms::unload(this);
            // Read after its own unload: the window is still there while its handler runs.
            afterUnload = isUnloading();  // the handler goes on safely after its own unload
        });
    }
    QPushButton *cmdBack;
    static inline bool unloadInLoad = false;
    static inline bool afterUnload = false;
    static inline QStringList events;

protected:
    void formLoad() override
    {
        events << "load";
        // Unloading inside formLoad runs formUnload before formLoad goes on, hence the order
        // "load", "unload", "load ends".
        if (unloadInLoad) forms::unload(this);
        events << "load ends";
    }
    void formUnload() override { events << "unload"; }
};

class WindowLifeSelfUnload : public ::testing::Test {
protected:
    void SetUp() override
    {
        forms::registerForm(QStringLiteral("frmSelfUnload"), [] { return new frmSelfUnload; });
        frmSelfUnload::unloadInLoad = frmSelfUnload::afterUnload = false;
        frmSelfUnload::events.clear();
    }
    WindowsCleanup cleanup;
};

TEST_F(WindowLifeSelfUnload, UnloadFromItsOwnHandler)
{
    QPointer<Form> f = forms::show("frmSelfUnload");
    ui::click("frmSelfUnload", "cmdBack");
    EXPECT_TRUE(frmSelfUnload::afterUnload);
    EXPECT_EQ(frmSelfUnload::events, (QStringList{"load", "load ends", "unload"}));
    EXPECT_FALSE(forms::isLoaded("frmSelfUnload"));
    // The window is deleted later, not at unload, so the QPointer turns null only after settle.
    ui::settle();
    EXPECT_TRUE(f.isNull());
    // The next use creates it afresh.
    EXPECT_NE(forms::show("frmSelfUnload"), nullptr);
    EXPECT_EQ(frmSelfUnload::events.count("load"), 2);
}

TEST_F(WindowLifeSelfUnload, UnloadDuringLoadLeavesNoWindow)
{
    frmSelfUnload::unloadInLoad = true;
    // A window unloaded during its load is not kept, so show gives nullptr.
    EXPECT_EQ(forms::show("frmSelfUnload"), nullptr);
    EXPECT_EQ(frmSelfUnload::events, (QStringList{"load", "unload", "load ends"}));
    EXPECT_FALSE(forms::isLoaded("frmSelfUnload"));
    EXPECT_TRUE(forms::loadedNames().isEmpty());
    forms::setEnabled("frmSelfUnload", false);  // no crash on a window that will not stay
    forms::hide("frmSelfUnload");
}

TEST_F(WindowLifeSelfUnload, ProgramEndRunsNoHandlerAndKeepsNothing)
{
    forms::show("frmSelfUnload");
    forms::registerForm("frmHelpSample", [] {
        auto *f = new Form("frmHelpSample");
        unloadWhenAnotherWindowActivates(f);
        return f;
    });
    ui::activate(forms::show("frmHelpSample"));
    // No unload handler runs for either window, the help window included, and no name stays
    // loaded.
    forms::discardAll();
    ui::settle();
    EXPECT_EQ(frmSelfUnload::events, (QStringList{"load", "load ends"}));
    EXPECT_TRUE(forms::loadedNames().isEmpty());
}

TEST(Twips, FifteenTwipsMakeOnePixel)
{
    // Fifteen twips to a pixel: 1440 / 15 = 96. The rect is 120/15 = 8, 240/15 = 16, 1500/15 = 100
    // and 300/15 = 20.
    EXPECT_EQ(twips(1440), 96);
    EXPECT_EQ(twipsRect(120, 240, 1500, 300), QRect(8, 16, 100, 20));
}

}  // namespace

#include "window_life_test.moc"
