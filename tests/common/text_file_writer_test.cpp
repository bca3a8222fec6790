// Writing data files: item forms, print zones, line ends, quoting of typed
// text, and what reaches the disk when.
#include "common/core/run_time_error.h"
#include "common/core/text_file.h"
#include "support/error_number.h"
#include "support/file_size_limit.h"
#include "support/immutable_file.h"
#include "support/temp_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include <unistd.h>

namespace {

// The process runs as nobody while this lives. The real uid changes with the
// effective one, as access() goes by the real uid; the saved uid stays root
// so that the destructor may come back.
class AsNobody {
public:
    AsNobody()
    {
        m_switched = ::setresuid(Nobody, Nobody, 0) == 0;
        EXPECT_TRUE(m_switched) << "cannot run as nobody: " << std::strerror(errno);
    }
    ~AsNobody()
    {
        if (m_switched) ::setresuid(0, 0, 0);
    }
    AsNobody(const AsNobody &) = delete;
    AsNobody &operator=(const AsNobody &) = delete;

private:
    static constexpr uid_t Nobody = 65534;
    bool m_switched = false;
};

// Takes write permission away from a file or folder while this lives, so
// that it binds the superuser too: as root the place is also marked
// immutable, or where the file system will not keep that mark, the process
// runs as nobody, with the scratch folder opened so nobody can reach it.
class ReadOnlyPlace {
public:
    explicit ReadOnlyPlace(const QString &path) : m_path(path), m_permissions(QFile::permissions(path))
    {
        EXPECT_TRUE(QFile::setPermissions(path, m_permissions & ~WriteAnyone)) << path.toStdString();
        if (::geteuid() != 0) return;
        m_immutable.emplace(path);
        if (m_immutable->held()) return;
        const QString scratch = QFileInfo(path).absolutePath();
        EXPECT_TRUE(QFile::setPermissions(scratch, QFile::permissions(scratch) | OpenToAnyone))
            << scratch.toStdString();
        m_nobody.emplace();
    }
    // Back as it was, in reverse: root again, then the mark off, as neither
    // nobody nor anyone on an immutable place may change its permissions.
    ~ReadOnlyPlace()
    {
        m_nobody.reset();
        m_immutable.reset();
        QFile::setPermissions(m_path, m_permissions);
    }
    ReadOnlyPlace(const ReadOnlyPlace &) = delete;
    ReadOnlyPlace &operator=(const ReadOnlyPlace &) = delete;

private:
    static constexpr QFileDevice::Permissions WriteAnyone =
        QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
    static constexpr QFileDevice::Permissions OpenToAnyone =
        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

    QString m_path;
    QFileDevice::Permissions m_permissions;
    std::optional<ImmutableFile> m_immutable;
    std::optional<AsNobody> m_nobody;
};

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
        {[](TextFileWriter &w) { w.quoted("say \"hi\""); }, "\"say \"\"hi\"\"\""},
        {[](TextFileWriter &w) { w.quoted("6\" pipe, \"Main\""); }, "\"6\"\" pipe, \"\"Main\"\"\""},
        {[](TextFileWriter &w) { w.quoted("\""); }, "\"\"\"\""},
        {[](TextFileWriter &w) { w.quoted(""); }, "\"\""},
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
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"6\" pipe", "\"6\"\" pipe\""},
        {"6\" pipe, \"Main\"", "\"6\"\" pipe, \"\"Main\"\"\""},
        {"\"quoted, with comma\"", "\"\"\"quoted, with comma\"\"\""},
        {"  press ", "\"  press \""},
        {"   ", "\"   \""},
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
    QTemporaryDir dir;
    const QString folder = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString file = dir.filePath("readonly.txt");
    ASSERT_TRUE(writeFileBytes(file, "old data\r\n"));
    const struct {
        const char *label;
        QString place;
        QString target;
    } cases[] = {
        {"a new file in a read-only folder", folder, folder + "/out.txt"},
        {"a read-only file", file, file},
    };
    for (const auto &c : cases) {
        const ReadOnlyPlace readOnly(c.place);
        EXPECT_EQ(errorOf([&] { TextFileWriter(c.target).open(); }), err::PermissionDenied) << c.label;
    }
    EXPECT_EQ(fileBytes(file), "old data\r\n");
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
}
