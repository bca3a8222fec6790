// Whole-file reads and writes for the tests' scratch folders.
#include "support/temp_files.h"

#include "common/core/text_file.h"

#include <QFile>
#include <QTemporaryDir>

std::optional<QByteArray> fileBytes(const QString &path)
{
    QFile file(path);
    // An unopenable file yields nullopt, while an empty one yields an empty array.
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // WriteOnly truncates an existing file; a short write returns false.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray written(const std::function<void(TextFileWriter &)> &write)
{
    // The scratch folder is removed on return, after the bytes are read.
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    TextFileWriter w(path);
    w.open();
    write(w);
    w.commit();
    // "<missing>" stands for a file the writer never left, unlike empty output.
    return fileBytes(path).value_or("<missing>");
}
