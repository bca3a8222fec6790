// Saves on a disk that reports its failure only when the new file is synced
// or closed: the earlier file stays whole and the error says why.
#include "common/core/run_time_error.h"
#include "common/core/text_file.h"
#include "late_disk_failure.h"
#include "support/error_number.h"
#include "support/temp_files.h"
#include "worktime/ws_window.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

int saveOver(const QString &path, const QString &text)
{
    return errorOf([&] {
        TextFileWriter w(path);
        w.open();
        w.line(text);
        w.commit();
    });
}

}  // namespace

TEST(LateDiskFailure, TheEarlierFileStaysWholeAndTheErrorSaysWhy)
{
    const struct {
        const char *label;
        LateStep step;
        int cause;
        int error;
    } cases[] = {
        {"sync finds the disk full", LateStep::Sync, ENOSPC, 61},
        {"sync finds the quota used up", LateStep::Sync, EDQUOT, 61},
        {"sync finds the device failing", LateStep::Sync, EIO, 57},
        {"close finds the disk full", LateStep::Close, ENOSPC, 61},
        {"close finds the quota used up", LateStep::Close, EDQUOT, 61},
        {"close finds the device failing", LateStep::Close, EIO, 57},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("study.tsd");
        ASSERT_TRUE(writeFileBytes(path, "old data\r\n"));
        int error = 0;
        {
            const LateDiskFailure failure(c.step, c.cause);
            error = saveOver(path, "lost data");
        }
        EXPECT_EQ(error, c.error) << c.label;
        EXPECT_EQ(fileBytes(path), "old data\r\n") << c.label;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"study.tsd"})
            << c.label;

        // Once the disk is well again the same save goes through.
        EXPECT_EQ(saveOver(path, "new data"), 0) << c.label;
        EXPECT_EQ(fileBytes(path), "new data\r\n") << c.label;
    }
}

// The work-sampling list saved to a home folder whose quota runs out.
class ListSavedOverQuota : public WorkSamplingWindows {};

TEST_F(ListSavedOverQuota, SaysDiskFullAndKeepsTheEarlierList)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.out");
    ASSERT_TRUE(writeFileBytes(path, "earlier\r\n"));
    openSchedule("3");
    programRandom::setFixedSequence(
        {0.9f, 0.6f, 0.5f, 0.6f, 0.1f, 0.5f, 0.0f, 0.99f, 0.99f, 0.2f, 0.3f, 0.0f});
    generate({0, 2}, {"08", "00", "08", "05"});
    fakeFiles().names << path;
    {
        const LateDiskFailure failure(LateStep::Sync, EDQUOT);
        ui::click(Res, "cmdSave");
    }
    EXPECT_EQ(messages(), QStringList{"Error:61 Disk full"});
    EXPECT_EQ(fileBytes(path), "earlier\r\n");
    EXPECT_TRUE(ui::isShown(Res));
}
