#pragma once
// Names as people type them, for the tests that save a file and open it
// again: scripts beyond the Western single-byte code page, whose file is
// then UTF-8 behind a byte-order mark, and accented capitals within it,
// whose file stays one byte a character.

#include <QByteArray>
#include <QList>
#include <QString>

struct NameInFile {
    QString text;
    QByteArray bytes;  // what the file holds for it
    bool marked;       // whether the file starts with the UTF-8 mark
};

const QList<NameInFile> &namesInFiles();

// The names above and the names a data file writes as a quoted field: an
// inch mark with a comma (each quote doubled inside the field), blanks at
// both ends, blanks only. Their `bytes` are the quoted field.
const QList<NameInFile> &namesInDataFiles();

// A test failure unless the file starts with the mark exactly when the name
// needs it and holds the name's bytes.
void expectFileHolds(const QString &path, const NameInFile &name);
