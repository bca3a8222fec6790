// The cp1252 table and the choice between it and UTF-8 with a mark.
#include "common/core/file_encoding.h"

#include <QStringDecoder>

#include <array>

namespace fileEncoding {

namespace {

const QByteArray Utf8Mark("\xEF\xBB\xBF");

// The characters of bytes 0x80..0x9F; every other byte is its own code
// point. The five bytes Windows leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for the control code of the same number, as on Windows, so
// every byte of an older file reads and writes back unchanged.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr char16_t FirstHigh = 0x80;
constexpr char16_t PastHigh = 0xA0;

// The cp1252 byte of a character, or -1 when the code page has none.
int byteOf(char16_t c)
{
    if (c < FirstHigh || (c >= PastHigh && c <= 0xFF)) return c;
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == c) return static_cast<int>(FirstHigh + i);
    return -1;
}

char16_t charOf(unsigned char byte)
{
    return byte >= FirstHigh && byte < PastHigh ? HighControls[byte - FirstHigh] : byte;
}

}  // namespace

bool fitsSingleByte(const QString &text)
{
    for (QChar c : text)
        if (byteOf(c.unicode()) < 0) return false;
    return true;
}

// A single-byte text that begins "ï»¿" would read back as the mark, so it
// goes as UTF-8 behind a mark of its own.
QByteArray encode(const QString &text)
{
    if (!fitsSingleByte(text)) return Utf8Mark + text.toUtf8();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) bytes[i] = static_cast<char>(byteOf(text[i].unicode()));
    if (bytes.startsWith(Utf8Mark)) return Utf8Mark + text.toUtf8();
    return bytes;
}

// Qt's UTF-8 decoder skips a leading mark of its own accord; after the one
// mark that tells the encoding, a second is the text's own U+FEFF and stays.
QString decode(const QByteArray &bytes)
{
    if (bytes.startsWith(Utf8Mark)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return utf8.decode(bytes.sliced(Utf8Mark.size()));
    }
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(charOf(static_cast<unsigned char>(bytes[i])));
    return text;
}

}  // namespace fileEncoding
