#pragma once
// A test whose program runs from a scratch folder: the folder stands in as
// the program's folder, exit requests are recorded instead of ending the
// test program, and the current folder and the windows are put back after.
// The main program and the ergonomics program meet in that folder through
// the request file, so both sides' tests start from here.

#include "common/program_life.h"
#include "support/temp_files.h"
#include "support/ui.h"

#include <QDir>
#include <QList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        programLife::setProgramFolder(folder.path());
        programLife::setExitRequest([this](int code) { exitCodes << code; });
    }

    void TearDown() override
    {
        programLife::setProgramFolder(QString());
        programLife::setExitRequest(nullptr);
        QDir::setCurrent(startFolder);
    }

    // Where the main program leaves the ergonomics program the tool to open.
    QString requestPath() const { return folder.filePath(QStringLiteral("temp.ott")); }
    std::optional<QByteArray> requestFile() const { return fileBytes(requestPath()); }

    QString startFolder = QDir::currentPath();
    QTemporaryDir folder;
    QList<int> exitCodes;
    WindowsCleanup cleanup;
};
