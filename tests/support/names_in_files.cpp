/*
 * Supplies the sample names that save-and-reopen tests write, each paired with the exact bytes a
 * saved file must hold and whether the file must begin with the UTF-8 mark, and checks a written
 * file against one such name.
 */
#include "support/names_in_files.h"

#include "support/temp_files.h"

#include <gtest/gtest.h>

const QList<NameInFile> &namesInFiles()
{
    // Built once on the first call; each entry is the name, its expected file bytes and whether
    // the mark is expected.
    static const QList<NameInFile> names = {
        {QString::fromUtf8("\u7d44\u7acb\u5de5\u7a0b \u691c\u67fb"),
         "\xe7\xb5\x84\xe7\xab\x8b\xe5\xb7\xa5\xe7\xa8\x8b \xe6\xa4\x9c\xe6\x9f\xbb", true},
        {QString::fromUtf8("\u0141ukasz \u0152hlenschl\u00e4ger"),
         "\xc5\x81ukasz \xc5\x92hlenschl\xc3\xa4ger", true},
        {QString::fromUtf8("\u0141\u00f3d\u017a \u20ac"), "\xc5\x81\xc3\xb3" "d\xc5\xba \xe2\x82\xac", true},
        {QString::fromUtf8("\u00c5\u00c4\u00d6\u00dc \u00c9\u00c8 \u0152"), "\xc5\xc4\xd6\xdc \xc9\xc8 \x8c", false},
    };
    return names;
}

const QList<NameInFile> &namesInDataFiles()
{
    // The data-file list begins with the same four names, followed by the quoted-field cases.
    static const QList<NameInFile> names = namesInFiles() + QList<NameInFile>{
        {QStringLiteral("6\" pipe, \"Main\""), "\"6\"\" pipe, \"\"Main\"\"\"", false},
        {QStringLiteral("  press "), "\"  press \"", false},
        {QStringLiteral("   "), "\"   \"", false},
    };
    return names;
}

void expectFileHolds(const QString &path, const NameInFile &name)
{
    // A file that cannot be read counts as empty, so the check that its bytes hold the name fails
    // for it.
    const QByteArray bytes = fileBytes(path).value_or(QByteArray());
    EXPECT_EQ(bytes.startsWith("\xef\xbb\xbf"), name.marked) << path.toStdString();
    EXPECT_TRUE(bytes.contains(name.bytes)) << path.toStdString() << " lacks " << name.bytes.toHex().toStdString();
}
