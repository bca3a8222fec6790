#pragma once
// Fixture study files and crafted variants of them: a fixture with some
// lines replaced, or cut short after a number of lines, written to a
// temporary folder.

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <map>

#include "support/temp_files.h"

namespace studyFiles {

inline QString fixture(const QString &name)
{
    return QStringLiteral(KV_TEST_DATA "/timestudy/") + name;
}

inline QByteArray bytesOf(const QString &path)
{
    return fileBytes(path).value_or(QByteArray());
}

inline QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QByteArray &line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

inline QString write(const QDir &dir, const QString &name, const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines) bytes += line + "\r\n";
    const QString path = dir.filePath(name);
    return writeFileBytes(path, bytes) ? path : QString();
}

// The fixture with lines replaced: 1-based line number -> new line.
inline QString withLines(const QDir &dir, const QString &fixtureName,
                         const std::map<int, QByteArray> &replaced)
{
    QList<QByteArray> lines = linesOf(bytesOf(fixture(fixtureName)));
    for (const auto &[number, line] : replaced) lines[number - 1] = line;
    return write(dir, QStringLiteral("crafted.tsd"), lines);
}

// The fixture's first count lines only.
inline QString cutAfter(const QDir &dir, const QString &fixtureName, int count)
{
    return write(dir, QStringLiteral("cut.tsd"), linesOf(bytesOf(fixture(fixtureName))).mid(0, count));
}

}  // namespace studyFiles
