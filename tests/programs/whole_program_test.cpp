// The built programs as the user starts them: Vostrik serving an "Anthro"
// request in its own folder, and Kestrovania coming up and staying up.
#include "common/core/program_info.h"
#include "programs/kestrovania_windows.h"
#include "shell/shell_forms.h"
#include "shell/tool_placeholders.h"
#include "support/fake_platform.h"
#include "support/program_folder_test.h"
#include "support/temp_files.h"
#include "support/ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// The programs land in the same folder as the test programs.
QString builtProgram(const QString &name)
{
    return QCoreApplication::applicationDirPath() + "/" + name;
}

QProcessEnvironment headless()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the started program open windows with no display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

void stop(QProcess &process)
{
    // Killing a running process and waiting up to 5 s ensures it has exited before its folder or
    // the test goes.
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    process.waitForFinished(5000);
}

TEST(WholeProgram, VostrikStartedOnAnAnthroRequestResetsItToNiosh)
{
    // Vostrik is copied into a fresh folder next to a request file reading "Anthro\r\n". It must
    // rewrite the file to "Niosh\r\n" and keep running.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath("Vostrik");
    ASSERT_TRUE(QFile::copy(builtProgram("Vostrik"), program));
    const QString request = folder.filePath("temp.ott");
    ASSERT_TRUE(writeFileBytes(request, "Anthro\r\n"));

    QProcess vostrik;
    vostrik.setProcessEnvironment(headless());
    // Started from elsewhere: the program finds the request in its own folder.
    vostrik.setWorkingDirectory(QDir::tempPath());
    vostrik.start(program, {});
    ASSERT_TRUE(vostrik.waitForStarted(10000));

    QElapsedTimer waited;
    waited.start();
    // Polls every 50 ms for up to 30 s, and stops early if the program exits.
    while (fileBytes(request) != "Niosh\r\n" && waited.elapsed() < 30000 &&
           vostrik.state() == QProcess::Running)
        QTest::qWait(50);
    // Read before stop() kills the process, so an early exit of its own fails the test.
    const bool stillRunning = vostrik.state() == QProcess::Running;
    stop(vostrik);

    EXPECT_EQ(fileBytes(request), "Niosh\r\n");
    EXPECT_TRUE(stillRunning);
}

// The ids of the running processes whose program file is exactly this one.
QList<pid_t> processesOf(const QString &programFile)
{
    QList<pid_t> ids;
    // The canonical path is compared with each process's /proc/<id>/exe link target. Entries that
    // are not numbers are skipped.
    const QString wanted = QFileInfo(programFile).canonicalFilePath();
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t id = entry.toInt(&number);
        if (number && QFileInfo("/proc/" + entry + "/exe").symLinkTarget() == wanted) ids << id;
    }
    return ids;
}

class MainMenuStartingVostrik : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        // The program info and forms are set up before the base SetUp runs.
        setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
        shell::registerShellForms(kestrovaniaToolWindows());
        shell::registerToolPlaceholders();
        ProgramFolderTest::SetUp();
        // The real process start, every other service still a fake.
        installRealPlatform();
        std::unique_ptr<ProcessStarter> realStart = std::move(services().processes);
        installFakePlatform();
        services().processes = std::move(realStart);
    }
    void TearDown() override
    {
        // Kills any Vostrik the menu started before the base TearDown runs.
        for (pid_t id : processesOf(folder.filePath("Vostrik"))) ::kill(id, SIGKILL);
        ProgramFolderTest::TearDown();
    }
};

TEST_F(MainMenuStartingVostrik, AnthropometryItemStartsVostrikWhichServesTheRequest)
{
    ASSERT_TRUE(QFile::copy(builtProgram("Vostrik"), folder.filePath("Vostrik")));
    ui::activate(forms::show("frmGNMain"));
    ui::choose("frmGNMain", "mnuAnthro");
    // No message box appears when Vostrik is present to start.
    EXPECT_TRUE(fakeMessages().shown.isEmpty());

    QElapsedTimer waited;
    waited.start();
    while (requestFile() != "Niosh\r\n" && waited.elapsed() < 30000) QTest::qWait(50);
    EXPECT_EQ(requestFile(), "Niosh\r\n");
    // Exactly one Vostrik runs from the folder: the menu started it once.
    EXPECT_EQ(processesOf(folder.filePath("Vostrik")).size(), 1);
    EXPECT_TRUE(ui::isShown("frmGNMain"));
    EXPECT_TRUE(ui::isEnabled("frmGNMain"));
}

TEST_F(MainMenuStartingVostrik, WithoutVostrikTheRequestIsWrittenAndTheErrorBoxShown)
{
    ui::activate(forms::show("frmGNMain"));
    ui::choose("frmGNMain", "mnuAnthro");
    // The request is written even though the start fails, and the error box follows.
    EXPECT_EQ(requestFile(), "Anthro\r\n");
    ASSERT_EQ(fakeMessages().shown.size(), 1);
    EXPECT_EQ(fakeMessages().shown[0].text, "Error:53 File not found");
    EXPECT_TRUE(ui::isShown("frmGNMain"));
}

TEST(WholeProgram, KestrovaniaStartsAndWaitsAtItsStartUpWindow)
{
    QProcess kestrovania;
    kestrovania.setProcessEnvironment(headless());
    kestrovania.start(builtProgram("Kestrovania"), {});
    ASSERT_TRUE(kestrovania.waitForStarted(10000));
    // Still running after 2 s means the program did not exit on its own while starting up.
    EXPECT_FALSE(kestrovania.waitForFinished(2000));
    EXPECT_EQ(kestrovania.state(), QProcess::Running);
    stop(kestrovania);
}

}  // namespace
