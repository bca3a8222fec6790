#pragma once
// How the text of every data and report file becomes bytes and back. A text
// within the Western single-byte code page (cp1252) is one byte a character,
// as the files have always been, so older files and programs that read them
// keep working; a text with any other character is written whole as UTF-8
// behind a byte-order mark, which tells the reader to decode it so.

#include <QByteArray>
#include <QString>

namespace fileEncoding {

// True when every character of the text has a cp1252 byte.
bool fitsSingleByte(const QString &text);

// cp1252 bytes when the text fits them and does not begin with the bytes of
// the mark ("ï»¿"), else EF BB BF and the UTF-8 bytes.
QByteArray encode(const QString &text);

// UTF-8 after a leading byte-order mark (that one mark dropped, a text's own
// U+FEFF behind it kept), else cp1252. Every byte has a character, so any older file reads whole.
QString decode(const QByteArray &bytes);

}  // namespace fileEncoding
