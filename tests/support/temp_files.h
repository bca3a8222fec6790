#pragma once
// Whole files in the tests' scratch folders: the tests say what a file holds
// and leave opening and closing it to these two.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class TextFileWriter;

// The file's bytes; nullopt when it cannot be read, so a missing file never
// passes for an empty one.
std::optional<QByteArray> fileBytes(const QString &path);

// Makes the file hold exactly `bytes`; false when it cannot be written.
bool writeFileBytes(const QString &path, const QByteArray &bytes);

// The bytes the program's writer leaves for `write`, committed, in a
// scratch file of its own.
QByteArray written(const std::function<void(TextFileWriter &)> &write);
