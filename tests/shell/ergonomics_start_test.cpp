// Starting the ergonomics program from the main menu: the request file in
// the program's folder, the program start, and the error box on failure.
#include "shell_fixture.h"
#include "support/file_size_limit.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Fixture for the two ergonomics items. expectMainMenuUntouched checks that starting the program
// neither hides nor disables the main menu, and that it loads no other form.
class ErgonomicsStart : public ShellTest {
protected:
    void expectMainMenuUntouched()
    {
        EXPECT_TRUE(ui::isShown("frmGNMain"));
        EXPECT_TRUE(ui::isEnabled("frmGNMain"));
        EXPECT_EQ(forms::loadedNames(), QStringList{"frmGNMain"});
    }
};

// Notes what the request file holds at the moment the program is started.
class StarterReadingTheRequest : public ProcessStarter {
public:
    explicit StarterReadingTheRequest(QString requestPath) : m_requestPath(std::move(requestPath)) {}
    // Reads the request file at the moment of the start call, so the test sees what the started
    // program would read. It records <missing> when the file is absent and reports success with 0.
    int startDetached(const QString &programPath) override
    {
        requestAtStart << fileBytes(m_requestPath).value_or("<missing>");
        started << programPath;
        return 0;
    }
    QList<QByteArray> requestAtStart;
    QStringList started;

private:
    QString m_requestPath;
};

TEST_F(ErgonomicsStart, EachItemWritesItsRequestLineThenStartsVostrikFromTheProgramFolder)
{
    // The raw pointer stays usable after the move, because services() now owns the starter for the
    // rest of the test.
    auto starter = std::make_unique<StarterReadingTheRequest>(requestPath());
    StarterReadingTheRequest *seen = starter.get();
    services().processes = std::move(starter);
    showMainMenu();

    ui::choose("frmGNMain", "mnuNiosh");
    expectMainMenuUntouched();
    ui::choose("frmGNMain", "mnuAnthro");
    expectMainMenuUntouched();

    // Each item writes its own name and CRLF before the start, and every start runs the same
    // Vostrik program from the program folder.
    EXPECT_EQ(seen->requestAtStart, (QList<QByteArray>{"Niosh\r\n", "Anthro\r\n"}));
    const QString vostrik = folder.path() + "/Vostrik";
    EXPECT_EQ(seen->started, (QStringList{vostrik, vostrik}));
    // Eight bytes is Anthro plus CRLF, so the second request replaced the first rather than being
    // added to it.
    EXPECT_EQ(requestFile().value_or(QByteArray()).size(), 8);
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
}

// A second choice starts a second copy, and the request file still holds a single line.
TEST_F(ErgonomicsStart, TwoClicksStartTwoCopies)
{
    showMainMenu();
    ui::choose("frmGNMain", "mnuNiosh");
    ui::choose("frmGNMain", "mnuNiosh");
    EXPECT_EQ(fakeProcesses().started.size(), 2);
    EXPECT_EQ(requestFile(), "Niosh\r\n");
}

TEST_F(ErgonomicsStart, RequestGoesToTheProgramFolderWhateverFolderIsCurrent)
{
    showMainMenu();
    QTemporaryDir elsewhere;
    // Moving the current folder elsewhere shows the request path comes from the program folder,
    // not from a relative name.
    QDir::setCurrent(elsewhere.path());
    ui::choose("frmGNMain", "mnuAnthro");
    EXPECT_EQ(requestFile(), "Anthro\r\n");
    EXPECT_FALSE(QFile::exists(elsewhere.filePath("temp.ott")));
    EXPECT_EQ(fakeProcesses().started, QStringList{folder.path() + "/Vostrik"});
}

TEST_F(ErgonomicsStart, ReplacesAnEarlierLongerRequestAsAWhole)
{
    // An earlier, longer two-line file must give way entirely to the new single line, leaving none
    // of its tail.
    ASSERT_TRUE(writeFileBytes(requestPath(), "Anthro,some earlier text\r\nsecond line\r\n"));
    showMainMenu();
    ui::choose("frmGNMain", "mnuNiosh");
    EXPECT_EQ(requestFile(), "Niosh\r\n");
}

// A fault to arrange in the program folder before the choice, the message it must produce, and
// whether a start is still expected.
struct Failure {
    const char *label;
    std::function<void(const QString &folder)> arrange;
    QString message;
    bool started;
};
void PrintTo(const Failure &x, std::ostream *os)
{
    *os << x.label;
}

class ErgonomicsStartFailure : public ErgonomicsStart, public ::testing::WithParamInterface<Failure> {};

// Each fault yields one message box with the error number and text, no title, no icon and only OK,
// while the main menu stays as it was.
TEST_P(ErgonomicsStartFailure, ShowsTheErrorBoxAndLeavesTheMainMenuUsable)
{
    GetParam().arrange(folder.path());
    showMainMenu();
    ui::choose("frmGNMain", "mnuNiosh");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    const MessageRequest &box = fakeMessages().shown.first();
    EXPECT_EQ(box.text, GetParam().message);
    EXPECT_EQ(box.title, "");
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(fakeProcesses().started.isEmpty(), !GetParam().started);
    expectMainMenuUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ErgonomicsStartFailure,
    ::testing::Values(
        // The request is written, but there is no program to start.
        Failure{"MissingProgram", [](const QString &) { fakeProcesses().failWith = 53; },
                "Error:53 File not found", false},
        // The request file's name is taken by a folder.
        Failure{"RequestFileIsAFolder", [](const QString &f) { QDir(f).mkdir("temp.ott"); },
                "Error:75 Path/File access error", false},
        // The program's folder has gone.
        Failure{"FolderMissing", [](const QString &f) { programLife::setProgramFolder(f + "/gone"); },
                "Error:76 Path not found", false}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(ErgonomicsStart, AFullDiskKeepsTheEarlierRequestAndStartsNothing)
{
    ASSERT_TRUE(writeFileBytes(requestPath(), "Anthro\r\n"));
    showMainMenu();
    // The choice runs under onFullDisk, so the write meets error 61.
    onFullDisk([] { ui::choose("frmGNMain", "mnuNiosh"); });
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "Error:61 Disk full");
    EXPECT_EQ(fakeMessages().shown[0].title, "");
    EXPECT_EQ(requestFile(), "Anthro\r\n");
    EXPECT_TRUE(fakeProcesses().started.isEmpty());
    expectMainMenuUntouched();
}

TEST_F(ErgonomicsStart, MissingProgramStillLeavesTheRequestWritten)
{
    fakeProcesses().failWith = 53;
    showMainMenu();
    ui::choose("frmGNMain", "mnuAnthro");
    EXPECT_EQ(requestFile(), "Anthro\r\n");
    // Nothing is retried: the next click tries again from the start.
    fakeProcesses().failWith = 0;
    ui::choose("frmGNMain", "mnuAnthro");
    // Only the second choice counts as started, so the failed first start is neither recorded nor
    // repeated.
    EXPECT_EQ(fakeProcesses().started.size(), 1);
}

}  // namespace
