// The about box: its texts, how it closes, and the lookup of the
// system-information tool behind "&System Info...".
#include "common/core/run_time_error.h"
#include "shell/frm_about.h"
#include "shell/core/system_info_lookup.h"
#include "support/error_number.h"
#include "shell_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <QTest>

namespace {

// The two keys the System Info lookup reads. Under ToolKey the PATH value names the tool itself.
// Under FolderKey the MSINFO value names a folder, in which MSINFO32.EXE is looked for.
const QString ToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const QString FolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
// The one message shown whenever the lookup ends with nothing started.
const QString Unavailable = "System Information Is Unavailable At This Time";

class AboutBox : public ShellTest {
protected:
    // Opens the box the way the user does, through the main menu's item. Activation puts focus
    // inside it for the key cases. Callers check the result against null.
    frmAbout *openAbout()
    {
        showMainMenu();
        ui::choose("frmGNMain", "mnuAbout");
        auto *about = forms::find<frmAbout>("frmAbout");
        ui::activate(about);
        return about;
    }
};

TEST_F(AboutBox, ShowsNameClientAndVersionAndLeavesTheMainMenuAsItWas)
{
    frmAbout *about = openAbout();
    ASSERT_NE(about, nullptr);
    // The trailing space is part of the expected caption.
    EXPECT_EQ(about->windowTitle(), "About ");
    EXPECT_EQ(ui::text("frmAbout", "Label2"), "KESTROVANIA");
    EXPECT_EQ(ui::text("frmAbout", "lblTitle"), "for Olvenmark");
    EXPECT_EQ(ui::text("frmAbout", "lblVersion"), "Version 3.0.0");
    EXPECT_EQ(ui::text("frmAbout", "cmdOK"), "OK");
    EXPECT_EQ(ui::text("frmAbout", "cmdSysInfo"), "&System Info...");
    // Unlike the tool items, the about item leaves the main menu shown and enabled.
    EXPECT_TRUE(ui::isShown("frmGNMain"));
    EXPECT_TRUE(ui::isEnabled("frmGNMain"));
}

TEST_F(AboutBox, IsAFixedDialogOwnedByTheMainMenu)
{
    frmAbout *about = openAbout();
    ASSERT_NE(about, nullptr);
    // The size is given in twips. Equal minimum and maximum sizes keep the user from resizing the
    // box.
    EXPECT_EQ(about->size(), QSize(twips(5730), twips(4155)));
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMaximizeButtonHint);
    // An owned window has no task-bar button of its own.
    ASSERT_NE(about->windowHandle(), nullptr);
    EXPECT_EQ(about->windowHandle()->transientParent(), ui::window("frmGNMain")->windowHandle());
    const QFont name = ui::control<QLabel>("frmAbout", "Label2")->font();
    EXPECT_EQ(name.family(), "Courier New");
    EXPECT_EQ(name.pointSizeF(), 9.75);
    EXPECT_TRUE(name.bold());
    // OK is the default button, which is why Enter closes the box in the close cases.
    EXPECT_TRUE(about->cmdOK->isDefault());
}

// One way of closing the box: a label that becomes the test name, and the action run on the open
// box.
struct CloseCase {
    const char *label;
    std::function<void(frmAbout *)> act;
};
// Lets gtest print a case by its label instead of by its raw bytes.
void PrintTo(const CloseCase &x, std::ostream *os)
{
    *os << x.label;
}

class AboutBoxCloses : public AboutBox, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AboutBoxCloses, AndTheMainMenuStaysShownAndEnabled)
{
    frmAbout *about = openAbout();
    ASSERT_NE(about, nullptr);
    GetParam().act(about);
    // Lets deferred closes and unloads finish before the box is checked as unloaded.
    ui::settle();
    EXPECT_FALSE(forms::isLoaded("frmAbout"));
    EXPECT_TRUE(ui::isShown("frmGNMain"));
    EXPECT_TRUE(ui::isEnabled("frmGNMain"));
}

// Keys go where the user's keys go: to the control that has the focus.
void pressKey(frmAbout *about, Qt::Key key)
{
    // Falls back to the box itself when no widget has focus, so the key still reaches the dialog.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : about;
    QTest::keyClick(target, key);
}

// Six ways to close: the OK button, Enter, Escape with the default focus, Escape with System Info
// focused, activating the main menu, and the close box.
INSTANTIATE_TEST_SUITE_P(
    Ways, AboutBoxCloses,
    ::testing::Values(CloseCase{"OkButton", [](frmAbout *) { ui::click("frmAbout", "cmdOK"); }},
                      CloseCase{"Enter", [](frmAbout *a) { pressKey(a, Qt::Key_Return); }},
                      CloseCase{"Escape", [](frmAbout *a) { pressKey(a, Qt::Key_Escape); }},
                      CloseCase{"EscapeWithSysInfoFocused",
                                [](frmAbout *a) {
                                    // Moving focus off OK shows that Escape does not depend on the
                                    // default button having focus.
                                    ui::focus(a->cmdSysInfo);
                                    pressKey(a, Qt::Key_Escape);
                                }},
                      CloseCase{"MainMenuActivated",
                                [](frmAbout *) { ui::activate(ui::window("frmGNMain")); }},
                      CloseCase{"CloseBox", [](frmAbout *a) { a->close(); }}),
    [](const auto &info) { return std::string(info.param.label); });

// With the fake registry empty, the click shows the message once, with no title and only OK.
// Nothing starts and the box stays open.
TEST_F(AboutBox, SystemInfoWithoutRegistryShowsTheMessageAndStaysOpen)
{
    openAbout();
    ui::click("frmAbout", "cmdSysInfo");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, Unavailable);
    EXPECT_EQ(fakeMessages().shown[0].title, "");
    EXPECT_EQ(fakeMessages().shown[0].buttons, MsgButtons::Ok);
    ui::settle();
    EXPECT_TRUE(ui::isShown("frmAbout"));
    EXPECT_TRUE(fakeProcesses().started.isEmpty());
}

// The registry values a case puts in place, and what the lookup does.
struct LookupCase {
    const char *label;
    // Registry values by key path and value name, copied into the fake registry before the click.
    std::map<std::pair<QString, QString>, RegistryValue> values;
    // Paths the fake desktop reports as existing. The folder fallback starts MSINFO32.EXE only
    // when it is listed here.
    QStringList existingFiles;
    // The error number the fake process start returns, where 0 lets the start succeed.
    int startFailsWith;
    QStringList started;  // empty: the message is shown instead
};
void PrintTo(const LookupCase &x, std::ostream *os)
{
    *os << x.label;
}

class SysInfoLookup : public AboutBox, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(SysInfoLookup, StartsTheToolOrShowsTheMessage)
{
    fakeRegistry().values = GetParam().values;
    fakeDesktop().existingFiles = GetParam().existingFiles;
    fakeProcesses().failWith = GetParam().startFailsWith;
    openAbout();
    ui::click("frmAbout", "cmdSysInfo");
    EXPECT_EQ(fakeProcesses().started, GetParam().started);
    // Exactly one outcome is allowed. Either the tool starts and no message appears, or nothing
    // starts and the single Unavailable message appears. In both cases the box stays loaded.
    if (GetParam().started.isEmpty()) {
        ASSERT_EQ(fakeMessages().shown.size(), 1);
        EXPECT_EQ(fakeMessages().shown[0].text, Unavailable);
    } else {
        EXPECT_TRUE(fakeMessages().shown.isEmpty());
    }
    EXPECT_TRUE(forms::isLoaded("frmAbout"));
}

// Wraps bytes as a registry value of type 1, the type the lookup reads as text.
RegistryValue text(const QByteArray &bytes)
{
    return {1, bytes};
}

// Explicit lengths keep a trailing zero in the data. C:\Tools\msinfo32.exe is 21 characters, so 22
// bytes carry the zero, and the lookup cuts it off before starting. The folder cases add
// \MSINFO32.EXE to the folder. A start failing with 53 leaves nothing started and brings the
// message, even with a usable folder entry present.
INSTANTIATE_TEST_SUITE_P(
    Cases, SysInfoLookup,
    ::testing::Values(
        LookupCase{"PathWithTerminatingZero",
                   {{{ToolKey, "PATH"}, text(QByteArray("C:\\Tools\\msinfo32.exe\0", 22))}},
                   {},
                   0,
                   {"C:\\Tools\\msinfo32.exe"}},
        LookupCase{
            "PathWithoutZero", {{{ToolKey, "PATH"}, text("C:\\msinfo32.exe")}}, {}, 0, {"C:\\msinfo32.exe"}},
        LookupCase{"PathThatFailsToStart",
                   {{{ToolKey, "PATH"}, text(QByteArray("C:\\gone.exe\0", 12))},
                    {{FolderKey, "MSINFO"}, text(QByteArray("C:\\Tools\0", 9))}},
                   {"C:\\Tools\\MSINFO32.EXE"},
                   53,
                   {}},
        LookupCase{"FolderWithTheTool",
                   {{{FolderKey, "MSINFO"}, text(QByteArray("C:\\Tools\0", 9))}},
                   {"C:\\Tools\\MSINFO32.EXE"},
                   0,
                   {"C:\\Tools\\MSINFO32.EXE"}},
        LookupCase{
            "FolderWithoutTheTool", {{{FolderKey, "MSINFO"}, text(QByteArray("C:\\Tools\0", 9))}}, {}, 0, {}},
        // A value without data ends the whole lookup, the second key untried.
        LookupCase{"PathWithoutDataBytes",
                   {{{ToolKey, "PATH"}, text(QByteArray())},
                    {{FolderKey, "MSINFO"}, text(QByteArray("C:\\Tools\0", 9))}},
                   {"C:\\Tools\\MSINFO32.EXE"},
                   0,
                   {}},
        // Data that would not fit into the 1024-byte buffer count as unreadable.
        LookupCase{"PathTooLongThenFolder",
                   {{{ToolKey, "PATH"}, text(QByteArray(1025, 'x'))},
                    {{FolderKey, "MSINFO"}, text(QByteArray("C:\\Tools\0", 9))}},
                   {"C:\\Tools\\MSINFO32.EXE"},
                   0,
                   {"C:\\Tools\\MSINFO32.EXE"}},
        // A value of another type leaves the path empty, which cannot start.
        LookupCase{"PathOfBinaryType",
                   {{{ToolKey, "PATH"}, RegistryValue{3, QByteArray("\x01\x02", 2)}}},
                   {},
                   0,
                   {}},
        LookupCase{"NothingInTheRegistry", {}, {}, 0, {}}),
    [](const auto &info) { return std::string(info.param.label); });

// A stored registry value and the text GetKeyValue should leave in the string passed to it.
struct KeyValueCase {
    const char *label;
    RegistryValue stored;
    QString expected;
};
void PrintTo(const KeyValueCase &x, std::ostream *os)
{
    *os << x.label;
}

class KeyValue : public ::testing::TestWithParam<KeyValueCase> {};

TEST_P(KeyValue, ReadsTextAndNumbersAndLeavesOtherTypesAsPassed)
{
    fakeRegistry().values[{"K", "V"}] = GetParam().stored;
    // The string starts as "as passed", so a case expecting that text shows GetKeyValue returned
    // true without writing to it.
    QString value = "as passed";
    EXPECT_TRUE(shell::GetKeyValue(shell::MachineRoot, "K", "V", value));
    EXPECT_EQ(value, GetParam().expected);
}

// Text loses at most one trailing zero, so ab followed by two zeros keeps the second zero. Type 4
// reads four bytes low byte first and writes them in hex after &h without leading zeros, so 2a 01
// 00 00 gives &h12A. Other types succeed but leave the string as passed.
INSTANTIATE_TEST_SUITE_P(
    Types, KeyValue,
    ::testing::Values(KeyValueCase{"TextCutAtTerminatingZero", {1, QByteArray("abc\0", 4)}, "abc"},
                      KeyValueCase{"TextWithoutZero", {1, QByteArray("abc")}, "abc"},
                      KeyValueCase{
                          "OnlyOneZeroIsCut", {1, QByteArray("ab\0\0", 4)}, QString("ab") + QChar(0)},
                      KeyValueCase{"NumberInHex", {4, QByteArray("\x2a\x01\x00\x00", 4)}, "&h12A"},
                      KeyValueCase{"LargeNumber", {4, QByteArray("\xef\xbe\xad\xde", 4)}, "&hDEADBEEF"},
                      KeyValueCase{"OtherType", {3, QByteArray("\x01\x02", 2)}, "as passed"}),
    [](const auto &info) { return std::string(info.param.label); });

// A missing value name and a root other than MachineRoot both return false and empty the string.
TEST(KeyValueFailures, MissingValueOrOtherRootEmptiesTheValue)
{
    fakeRegistry().values[{"K", "V"}] = {1, QByteArray("abc")};
    QString value = "as passed";
    EXPECT_FALSE(shell::GetKeyValue(shell::MachineRoot, "K", "missing", value));
    EXPECT_EQ(value, "");
    value = "as passed";
    EXPECT_FALSE(shell::GetKeyValue(0x80000001u, "K", "V", value));
    EXPECT_EQ(value, "");
}

TEST(KeyValueFailures, ValueWithoutDataCannotBeCut)
{
    fakeRegistry().values[{"K", "V"}] = {1, QByteArray()};
    QString value;
    // Empty text data has no last byte to cut, so the read raises InvalidCall rather than
    // returning.
    EXPECT_EQ(errorOf([&] { shell::GetKeyValue(shell::MachineRoot, "K", "V", value); }), err::InvalidCall);
}

}  // namespace
