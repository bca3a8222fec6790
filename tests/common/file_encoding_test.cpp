// The bytes every data and report file holds for its text: one cp1252 byte a
// character while the text fits the code page, else the whole file as UTF-8
// behind a byte-order mark; and older single-byte files reading as before.
#include "common/core/file_encoding.h"
#include "common/core/text_file.h"
#include "support/temp_files.h"

#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString OlderFile = QStringLiteral(KV_TEST_DATA "/common/older_cp1252.txt");

// Every line of a file as the reader gives it.
QStringList linesOf(const QString &path)
{
    TextFileReader r(path);
    r.open();
    QStringList lines;
    while (!r.atEnd()) lines << r.readLine();
    return lines;
}

// A test's text from its UTF-8 source, a leading U+FEFF kept (QString's own
// UTF-8 conversion drops it).
QString sourceText(const char *utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8));
}

}  // namespace

TEST(FileEncoding, TextToBytes)
{
    const struct {
        const char *text;  // UTF-8 in the source
        QByteArray bytes;
    } cases[] = {
        {"Survey 12", "Survey 12"},
        {"\u20ac", "\x80"},
        {"M\u00fcller \u00c5\u00c4\u00d6\u00dc \u00c9\u00c8", "M\xfcller \xc5\xc4\xd6\xdc \xc9\xc8"},
        {"\u0152 \u0153 \u0160 \u017e \u0178 \u2026 \u2122", "\x8c \x9c \x8a \x9e \x9f \x85 \x99"},
        {"\u0081\u008d\u008f\u0090\u009d", "\x81\x8d\x8f\x90\x9d"},
        {"\u0141\u00f3d\u017a \u20ac", "\xef\xbb\xbf\xc5\x81\xc3\xb3" "d\xc5\xba \xe2\x82\xac"},
        {"\u7d44\u7acb", "\xef\xbb\xbf\xe7\xb5\x84\xe7\xab\x8b"},
        // A control code whose cp1252 byte stands for another character is beyond it.
        {"\u0080", "\xef\xbb\xbf\xc2\x80"},
        {"\U0001D11E", "\xef\xbb\xbf\xf0\x9d\x84\x9e"},
        // A text whose single bytes would look like the mark goes behind one.
        {"\u00ef\u00bb\u00bf caf\u00e9", "\xef\xbb\xbf\xc3\xaf\xc2\xbb\xc2\xbf caf\xc3\xa9"},
        {"\u00ef\u00bb caf\u00e9", "\xef\xbb caf\xe9"},
        {"x\u00ef\u00bb\u00bf", "x\xef\xbb\xbf"},
        // A text's own U+FEFF after the mark.
        {"\ufeffZone", "\xef\xbb\xbf\xef\xbb\xbfZone"},
        {"", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(fileEncoding::encode(sourceText(c.text)), c.bytes) << c.text;
        EXPECT_EQ(written([&](TextFileWriter &w) { w.text(sourceText(c.text)); }), c.bytes) << c.text;
    }
}

TEST(FileEncoding, BytesToText)
{
    const struct {
        QByteArray bytes;
        const char *text;  // UTF-8 in the source
    } cases[] = {
        {"caf\xe9 \x80 12", "caf\u00e9 \u20ac 12"},
        {"\x8c\x9c\x84\x93\x96\x97", "\u0152\u0153\u201e\u201c\u2013\u2014"},
        {"\x81\x8d\x8f\x90\x9d", "\u0081\u008d\u008f\u0090\u009d"},
        {"\xef\xbb\xbf\xc5\x81\xc3\xb3" "d\xc5\xba \xe2\x82\xac", "\u0141\u00f3d\u017a \u20ac"},
        {"\xef\xbb\xbf", ""},
        // One mark tells the encoding; a second is the text's own U+FEFF.
        {"\xef\xbb\xbf\xef\xbb\xbfZone", "\ufeffZone"},
        {"\xef\xbb\xbf\xc3\xaf\xc2\xbb\xc2\xbf caf\xc3\xa9", "\u00ef\u00bb\u00bf caf\u00e9"},
        // Only the whole mark makes a file UTF-8.
        {"\xef\xbb", "\u00ef\u00bb"},
        {"x\xef\xbb\xbf", "x\u00ef\u00bb\u00bf"},
    };
    for (const auto &c : cases) EXPECT_EQ(fileEncoding::decode(c.bytes), sourceText(c.text)) << c.text;
}

TEST(FileEncoding, EverySingleByteReadsAndWritesBackUnchanged)
{
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b) all[b] = static_cast<char>(b);
    const QString text = fileEncoding::decode(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_TRUE(fileEncoding::fitsSingleByte(text));
    EXPECT_EQ(fileEncoding::encode(text), all);
}

TEST(FileEncoding, AnOlderFileReadsAsBeforeAndWritesBackByteForByte)
{
    const QStringList lines = linesOf(OlderFile);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1], QString::fromUtf8("\"M\u00fcller, Zo\u00eb\",\"Prix 12 \u20ac\""));
    EXPECT_EQ(lines[2], QString::fromUtf8("\u0152uvre \u2013 fa\u00e7ade,\u00c6r\u00f8 \u201eja\u201c"));
    EXPECT_EQ(lines[4], QString::fromUtf8("\u00c5\u00c4\u00d6\u00dc \u00c9\u00c8 \u0152\u2122"
                                          "\u0081\u008d\u008f\u0090\u009d"));

    TextFileReader fields(OlderFile);
    fields.open();
    fields.readLine();
    EXPECT_EQ(fields.readText(), QString::fromUtf8("M\u00fcller, Zo\u00eb"));
    EXPECT_EQ(fields.readText(), QString::fromUtf8("Prix 12 \u20ac"));
    EXPECT_EQ(fields.readText(), QString::fromUtf8("\u0152uvre \u2013 fa\u00e7ade"));

    EXPECT_EQ(written([&](TextFileWriter &w) {
                  for (const QString &line : lines) w.line(line);
              }),
              fileBytes(OlderFile));
}

TEST(FileEncoding, TextBeyondTheCodePageComesBackAsTyped)
{
    const char *const names[] = {
        "\u7d44\u7acb\u5de5\u7a0b \u691c\u67fb",
        "\u0141ukasz \u0152hlenschl\u00e4ger",
        "\u0141\u00f3d\u017a \u20ac",
        "\u00c5\u00c4\u00d6\u00dc \u00c9\u00c8 \u0152",
        "\U0001D11E clef, quoted",
        "\u00ef\u00bb\u00bf caf\u00e9",
        "\ufeff",
        "\ufeff\ufeff 6\" pipe",
    };
    for (const char *name : names) {
        QTemporaryDir dir;
        const QString path = dir.filePath("names.txt");
        TextFileWriter w(path);
        w.open();
        w.userText(sourceText(name)).text(",").whole(7).endLine();
        w.commit();
        TextFileReader r(path);
        r.open();
        EXPECT_EQ(r.readText(), sourceText(name)) << name;
        EXPECT_EQ(r.readWhole16(), 7) << name;
        EXPECT_TRUE(r.atEnd()) << name;
    }
}

// Print zones count characters, whatever bytes a character takes.
TEST(FileEncoding, ZonesCountCharactersNotBytes)
{
    const struct {
        const char *text;
        int column;
        int blanks;
    } cases[] = {
        {"\u7d44\u7acb\u5de5\u7a0b", 15, 10},
        {"\u0141\u00f3d\u017a \u20ac", 15, 8},
        {"\U0001D11E", 15, 13},
        {"\u691c\u67fb\u691c\u67fb\u691c\u67fb\u691c\u67fb\u691c\u67fb\u691c\u67fb\u691c\u67fb", 29, 14},
    };
    for (const auto &c : cases) {
        const QByteArray bytes = written([&](TextFileWriter &w) {
            w.text(sourceText(c.text));
            EXPECT_EQ(w.zone().column(), c.column) << c.text;
            w.text("x");
        });
        EXPECT_EQ(fileEncoding::decode(bytes), sourceText(c.text) + QString(c.blanks, ' ') + "x") << c.text;
    }
}
