// Writing data files: item forms, print zones, line ends, quoting of typed
// text, and what reaches the disk when.
#include "common/core/run_time_error.h"
#include "common/core/text_file.h"
#include "support/error_number.h"
#include "support/file_size_limit.h"
#include "support/temp_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace {

// The bytes a writer leaves after `write` and a commit.
QByteArray written(const std::function<void(TextFileWriter &)> &write)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    TextFileWriter w(path);
    w.open();
    write(w);
    w.commit();
    return fileBytes(path).value_or("<missing>");
}

}  // namespace

TEST(TextFileWriter, ItemForms)
{
    const struct {
        std::function<void(TextFileWriter &)> item;
        QByteArray expected;
    } cases[] = {
        {[](TextFileWriter &w) { w.whole(5); }, " 5 "},
        {[](TextFileWriter &w) { w.whole(-3); }, "-3 "},
        {[](TextFileWriter &w) { w.single(0.25f); }, " .25 "},
        {[](TextFileWriter &w) { w.single(480.0f); }, " 480 "},
        {[](TextFileWriter &w) { w.single(52.8f); }, " 52.8 "},
        {[](TextFileWriter &w) { w.single(1e7f); }, " 1E+07 "},
        {[](TextFileWriter &w) { w.dbl(-0.415); }, "-.415 "},
        {[](TextFileWriter &w) { w.truth(true); }, "True"},
        {[](TextFileWriter &w) { w.truth(false); }, "False"},
        {[](TextFileWriter &w) { w.text(" as, \"given\" "); }, " as, \"given\" "},
        {[](TextFileWriter &w) { w.quoted("Time Study"); }, "\"Time Study\""},
        {[](TextFileWriter &w) { w.quoted("say \"hi\""); }, "\"say 'hi'\""},
        {[](TextFileWriter &w) { w.whole(1).whole(2).text("x"); }, " 1  2 x"},
        {[](TextFileWriter &w) { w.text(QString::fromUtf8("M\u00fcller")); }, "M\xfcller"},
    };
    for (const auto &c : cases) EXPECT_EQ(written(c.item), c.expected);
}

TEST(TextFileWriter, UserTextStaysReadable)
{
    const struct {
        const char *typed;
        QByteArray expected;
    } cases[] = {
        {"Survey", "Survey"},
        {"Smith, J.", "\"Smith, J.\""},
        {" leading", "\" leading\""},
        {"trailing ", "\"trailing \""},
        {"say \"hi\"", "say 'hi'"},
        {"\"quoted, with comma\"", "\"'quoted, with comma'\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(written([&](TextFileWriter &w) { w.userText(QString::fromLatin1(c.typed)); }), c.expected)
            << c.typed;
}

TEST(TextFileWriter, ZonesAreFourteenColumnsWide)
{
    EXPECT_EQ(written([](TextFileWriter &w) { w.text("a").zone().text("b").zone().text("c"); }),
              "a" + QByteArray(13, ' ') + "b" + QByteArray(13, ' ') + "c");
    // A number, a day name and a clock time start at columns 1, 15 and 29.
    const QByteArray row =
        written([](TextFileWriter &w) { w.whole(12).zone().text("Monday").zone().text("08:15"); });
    EXPECT_EQ(row.indexOf("Monday"), 14);
    EXPECT_EQ(row.indexOf("08:15"), 28);
    // At a zone start the zone still moves on; a new line starts at column 1.
    EXPECT_EQ(written([](TextFileWriter &w) { w.text("12345678901234").zone().text("x"); }).indexOf('x'), 28);
    EXPECT_EQ(written([](TextFileWriter &w) { w.zone().text("x"); }), QByteArray(14, ' ') + "x");
    EXPECT_EQ(written([](TextFileWriter &w) {
                  w.line("abc");
                  w.text("d").zone().text("e");
              }),
              "abc\r\nd" + QByteArray(13, ' ') + "e");
    EXPECT_EQ(written([](TextFileWriter &w) { w.userText("a\r\nbc").zone().text("x"); }).indexOf('x'), 18);
}

TEST(TextFileWriter, EveryLineEndsWithCrLf)
{
    EXPECT_EQ(written([](TextFileWriter &w) {
                  w.line("Kestrovania ver 3.0");
                  w.emptyLine();
                  w.whole(5).endLine();
                  w.quoted("x").text(",").single(1.5f).endLine();
              }),
              "Kestrovania ver 3.0\r\n\r\n 5 \r\n\"x\", 1.5 \r\n");
}

TEST(TextFileWriter, NothingReachesTheDiskBeforeCommit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("study.tsd");
    ASSERT_TRUE(writeFileBytes(path, "old data\r\n"));
    {
        TextFileWriter w(path);
        w.open();
        w.line("new data");
        EXPECT_EQ(fileBytes(path), "old data\r\n");
    }  // a save that fails before its commit leaves the earlier file whole
    EXPECT_EQ(fileBytes(path), "old data\r\n");

    TextFileWriter w(path);
    w.open();
    w.line("new data");
    w.commit();
    EXPECT_EQ(fileBytes(path), "new data\r\n");
    EXPECT_EQ(errorOf([&] { w.line("after commit"); }), err::BadFileName);
    EXPECT_EQ(errorOf([&] { w.commit(); }), err::BadFileName);
}

TEST(TextFileWriter, AFullDiskLeavesTheEarlierFileWholeAndSaysDiskFull)
{
    const struct {
        const char *label;
        rlim_t room;
        qsizetype size;
    } cases[] = {
        {"no room at all", 0, 40},
        {"room for part of a line", 10, 40},
        {"room for part of a long file", 20000, 50000},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("study.tsd");
        ASSERT_TRUE(writeFileBytes(path, "old data\r\n"));
        TextFileWriter w(path);
        w.open();
        w.line(QString(c.size - 2, QLatin1Char('x')));
        int error = 0;
        {
            const FileSizeLimit limit(c.room);
            error = errorOf([&] { w.commit(); });
        }
        EXPECT_EQ(error, err::DiskFull) << c.label;
        EXPECT_EQ(fileBytes(path), "old data\r\n") << c.label;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"study.tsd"})
            << c.label;
    }
}

TEST(TextFileWriter, OpenFailures)
{
    QTemporaryDir dir;
    const struct {
        QString path;
        int error;
    } cases[] = {
        {QString(), err::BadFileName},
        {dir.path(), err::PathFileAccess},
        {dir.filePath("missing/out.txt"), err::PathNotFound},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf([&] { TextFileWriter(c.path).open(); }), c.error) << c.path.toStdString();
    EXPECT_EQ(errorOf([] { TextFileWriter("unopened.txt").text("x"); }), err::BadFileName);
}

TEST(TextFileWriter, ReadOnlyPlacesArePermissionDenied)
{
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    QTemporaryDir dir;
    const QString locked = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(errorOf([&] { TextFileWriter(locked + "/out.txt").open(); }), err::PermissionDenied);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString readOnly = dir.filePath("readonly.txt");
    ASSERT_TRUE(writeFileBytes(readOnly, QByteArray()));
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    EXPECT_EQ(errorOf([&] { TextFileWriter(readOnly).open(); }), err::PermissionDenied);
}
