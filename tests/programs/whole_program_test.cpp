// The built programs as the user starts them: Vostrik serving an "Anthro"
// request in its own folder, and Kestrovania coming up and staying up.
#include "support/temp_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The programs land in the same folder as the test programs.
QString builtProgram(const QString &name)
{
    return QCoreApplication::applicationDirPath() + "/" + name;
}

QProcessEnvironment headless()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    process.waitForFinished(5000);
}

TEST(WholeProgram, VostrikStartedOnAnAnthroRequestResetsItToNiosh)
{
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
    while (fileBytes(request) != "Niosh\r\n" && waited.elapsed() < 30000 &&
           vostrik.state() == QProcess::Running)
        QTest::qWait(50);
    const bool stillRunning = vostrik.state() == QProcess::Running;
    stop(vostrik);

    EXPECT_EQ(fileBytes(request), "Niosh\r\n");
    EXPECT_TRUE(stillRunning);
}

TEST(WholeProgram, KestrovaniaStartsAndWaitsAtItsStartUpWindow)
{
    QProcess kestrovania;
    kestrovania.setProcessEnvironment(headless());
    kestrovania.start(builtProgram("Kestrovania"), {});
    ASSERT_TRUE(kestrovania.waitForStarted(10000));
    EXPECT_FALSE(kestrovania.waitForFinished(2000));
    EXPECT_EQ(kestrovania.state(), QProcess::Running);
    stop(kestrovania);
}

}  // namespace
