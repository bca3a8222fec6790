// Reading data files field by field: field ends, quotes, conversions, the
// end of the file, and texts that survive a write and a read.
#include "common/core/run_time_error.h"
#include "common/core/text_file.h"
#include "support/error_number.h"
#include "support/temp_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A file holding `bytes`, kept for the life of the fixture.
class TextFileReaderTest : public ::testing::Test {
protected:
    // Writes `bytes` to a new file in the scratch folder and opens a reader on it. The reader
    // replaces the one from the previous call, so a reference this returned is good only until the
    // next call.
    TextFileReader &readerOf(const QByteArray &bytes)
    {
        // The counter gives each call its own name (in1.txt, in2.txt, …), so each case reads a
        // file of its own.
        const QString path = m_dir.filePath(QStringLiteral("in%1.txt").arg(++m_count));
        // EXPECT rather than ASSERT: a failed write is reported, but the reader is still made and
        // opened.
        EXPECT_TRUE(writeFileBytes(path, bytes));
        m_reader = std::make_unique<TextFileReader>(path);
        // Opened here, so a test can read at once. A failure to open arises from this call.
        m_reader->open();
        return *m_reader;
    }
    // Names a place inside the scratch folder without creating anything there.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    // The folder and every file written into it are removed with the fixture.
    QTemporaryDir m_dir;
    int m_count = 0;
    std::unique_ptr<TextFileReader> m_reader;
};

}  // namespace

TEST_F(TextFileReaderTest, TextFields)
{
    // Each case lists every field the bytes hold. Blanks around an unquoted field are dropped, and
    // a quoted one keeps them. A doubled quote inside quotes reads as one quote. CR, LF or CRLF
    // each end a field, and an empty line is an empty field. An unclosed quote runs to the end of
    // the file. The byte 0xE9 reads as é.
    const struct {
        QByteArray bytes;
        QStringList fields;
    } cases[] = {
        {"\"a, b\",c\r\n", {"a, b", "c"}},
        {"  Survey  ,50\r\n", {"Survey", "50"}},
        {"\"abc\" junk,5\r\n", {"abc", "5"}},
        {"\" kept blanks \"\r\n", {" kept blanks "}},
        {"a,,b\r\n\r\nc", {"a", "", "b", "", "c"}},
        {"\"spans\r\nlines\",x", {"spans\r\nlines", "x"}},
        {"one\ntwo\rthree", {"one", "two", "three"}},
        {"\"unclosed, to the end", {"unclosed, to the end"}},
        {"\"6\"\" pipe, \"\"Main\"\"\",5\r\n", {"6\" pipe, \"Main\"", "5"}},
        {"\"\"\"\"\r\n\"\"\"\"\"\"\r\n", {"\"", "\"\""}},
        {"\"\"\"x\",\"y\"\"\"\r\n", {"\"x", "y\""}},
        {"\"a\"\"b, to the end", {"a\"b, to the end"}},
        {"caf\xe9\r\n", {QString::fromUtf8("caf\u00e9")}},
    };
    // Once the listed fields are read the reader must be at the end, so a case that yields more
    // fields than listed fails.
    for (const auto &c : cases) {
        TextFileReader &r = readerOf(c.bytes);
        for (const QString &expected : c.fields) EXPECT_EQ(r.readText(), expected) << c.bytes.toStdString();
        EXPECT_TRUE(r.atEnd()) << c.bytes.toStdString();
    }
}

// Files written before a quote was doubled hold no pair inside a quoted
// field, and read as they always did: an empty quoted field followed by text
// is empty, what follows a closing quote is dropped up to the next comma or
// line end, an unclosed quote runs to the end, and a quoted name in a print
// zone keeps the zone's blanks out of it.
TEST_F(TextFileReaderTest, OlderFilesReadAsBefore)
{
    // No field here holds a doubled quote. A quote right after the opening one closes the field
    // empty, and what follows it up to a comma or line end is dropped.
    const struct {
        QByteArray bytes;
        QStringList fields;
    } cases[] = {
        {"\"\",abc\r\n", {"", "abc"}},
        {"\"\"abc,5\r\n", {"", "5"}},
        {"\"\" abc\r\nnext", {"", "next"}},
        {"\"\"\r\n\"\"", {"", ""}},
        {"\"6\" pipe\",5\r\n", {"6", "5"}},
        {"\"it's\" 'x',y\r\n", {"it's", "y"}},
        {"\"Study 1\"     \"Ann\"\r\nz", {"Study 1", "z"}},
        {"\"Main line\"    Monday        08:15\r\n", {"Main line"}},
        {"\"open, \r\nto the end\r\n", {"open, \r\nto the end\r\n"}},
    };
    // Same check as above: every listed field, then nothing left.
    for (const auto &c : cases) {
        TextFileReader &r = readerOf(c.bytes);
        for (const QString &expected : c.fields) EXPECT_EQ(r.readText(), expected) << c.bytes.toStdString();
        EXPECT_TRUE(r.atEnd()) << c.bytes.toStdString();
    }
}

TEST_F(TextFileReaderTest, NumberFields)
{
    // A field that is not a number reads as 0, as with "x" and the quoted text. Leading digits are
    // kept, so "12abc" gives 12. A quoted "5" reads as 5, a blank ends a number, so " 5 6" gives
    // two numbers, and a trailing comma leaves an empty field that reads 0.
    const struct {
        QByteArray bytes;
        QList<double> values;
    } cases[] = {
        {" 5 \r\n-3 \r\n .25 \r\n", {5, -3, 0.25}},
        {" 6 , .5 , 2 ,\"Move to drill\"\r\n 7 \r\n", {6, 0.5, 2, 0, 7}},
        {" 5 6\r\n", {5, 6}},
        {"x\r\n 4 \r\n", {0, 4}},
        {"12abc,1E+07\r\n", {12, 1e7}},
        {"\"5\"\r\n", {5}},
        {"1,\r\n2", {1, 0, 2}},
    };
    for (const auto &c : cases) {
        TextFileReader &r = readerOf(c.bytes);
        for (double expected : c.values) EXPECT_DOUBLE_EQ(r.readDouble(), expected) << c.bytes.toStdString();
        EXPECT_TRUE(r.atEnd()) << c.bytes.toStdString();
    }
}

TEST_F(TextFileReaderTest, WholeNumbersRoundHalfToEven)
{
    // Halves go to the even neighbour: 2.5 → 2, 7.5 → 8, -2.5 → -2. 40000 is beyond the 16-bit
    // maximum of 32767.
    TextFileReader &r = readerOf(" 2.5 \r\n 7.5 \r\n-2.5 \r\n 40000 \r\n 40000 \r\n");
    EXPECT_EQ(r.readWhole16(), 2);
    EXPECT_EQ(r.readWhole16(), 8);
    EXPECT_EQ(r.readWhole32(), -2);
    EXPECT_EQ(errorOf([&] { r.readWhole16(); }), err::Overflow);
    // The failed 16-bit read still used up the first 40000, so this reads the second one.
    EXPECT_EQ(r.readWhole32(), 40000);
}

TEST_F(TextFileReaderTest, SinglesAndTheirRange)
{
    // 1E+39 is beyond the largest float, about 3.4E+38, so it overflows a single.
    TextFileReader &r = readerOf(" 52.8 \r\n 1E+39 \r\n");
    EXPECT_FLOAT_EQ(r.readSingle(), 52.8f);
    EXPECT_EQ(errorOf([&] { r.readSingle(); }), err::Overflow);
}

TEST_F(TextFileReaderTest, TruthFields)
{
    // Case does not matter for the words. -1 is true, while 0 and a word that is neither true nor
    // false both read false.
    TextFileReader &r = readerOf("True\r\nfalse\r\nTRUE, -1 , 0 ,x\r\n");
    const bool expected[] = {true, false, true, true, false, false};
    for (bool e : expected) EXPECT_EQ(r.readTruth(), e);
}

TEST_F(TextFileReaderTest, FieldsOfMixedType)
{
    // Quoting decides the kind: "5" in quotes is text, while 5 in blanks is a number. Unlike
    // readDouble, "12abc" stays text here. An empty field and an empty line are both Empty, and
    // the text keeps the field as written, e.g. "-1.5E-3".
    TextFileReader &r = readerOf("\"5\", 5 ,abc,,12abc\r\n\r\n-1.5E-3");
    const struct {
        EitherField::Kind kind;
        const char *text;
        double number;
    } expected[] = {
        {EitherField::Text, "5", 0},
        {EitherField::Number, "5", 5},
        {EitherField::Text, "abc", 0},
        {EitherField::Empty, "", 0},
        {EitherField::Text, "12abc", 0},
        {EitherField::Empty, "", 0},
        {EitherField::Number, "-1.5E-3", -0.0015},
    };
    for (const auto &e : expected) {
        const TextFileReader::EitherField f = r.readEither();
        EXPECT_EQ(f.kind, e.kind) << e.text;
        EXPECT_EQ(f.text, QString::fromLatin1(e.text));
        EXPECT_DOUBLE_EQ(f.number, e.number) << e.text;
    }
}

TEST_F(TextFileReaderTest, WholeLines)
{
    // readLine takes the rest of the current line, so after readText stops at the comma it returns
    // " of line" with its leading blank.
    TextFileReader &r = readerOf("Kestrovania ver 3.0\r\nrest, of line\r\n\r\nlast");
    EXPECT_EQ(r.readLine(), "Kestrovania ver 3.0");
    EXPECT_EQ(r.readText(), "rest");
    EXPECT_EQ(r.readLine(), " of line");
    EXPECT_EQ(r.readLine(), "");
    EXPECT_EQ(r.readLine(), "last");
    EXPECT_TRUE(r.atEnd());
    // A read once nothing is left fails with InputPastEnd rather than returning an empty line.
    EXPECT_EQ(errorOf([&] { r.readLine(); }), err::InputPastEnd);
}

TEST_F(TextFileReaderTest, ATruncatedFileKeepsWhatWasRead)
{
    // Three counts are asked for but the file holds two numbers. The third read throws before it
    // assigns, so counts[2] keeps its 0 and the earlier values stay.
    TextFileReader &r = readerOf("\"Study 1\"\r\n 3 \r\n 4 \r\n");
    QString name;
    int counts[3] = {0, 0, 0};
    const int error = errorOf([&] {
        name = r.readText();
        for (int &c : counts) c = r.readWhole16();
    });
    EXPECT_EQ(error, err::InputPastEnd);
    EXPECT_EQ(name, "Study 1");
    EXPECT_EQ(counts[0], 3);
    EXPECT_EQ(counts[1], 4);
    EXPECT_EQ(counts[2], 0);
}

TEST_F(TextFileReaderTest, EndOfFileIsNoByteLeft)
{
    // A file of blanks and a tab still holds bytes, yet has no number to read, so readDouble fails
    // as past the end.
    EXPECT_TRUE(readerOf("").atEnd());
    EXPECT_EQ(errorOf([&] { readerOf("").readText(); }), err::InputPastEnd);
    EXPECT_EQ(errorOf([&] { readerOf("  \t ").readDouble(); }), err::InputPastEnd);
    TextFileReader &trailing = readerOf(" 1 \r\n\r\n");
    trailing.readDouble();
    EXPECT_FALSE(trailing.atEnd());  // an empty line is still something left
}

TEST_F(TextFileReaderTest, OpenFailures)
{
    // A null path is a bad file name. path("") names the scratch folder itself, which cannot be
    // opened as a file.
    const struct {
        QString path;
        int error;
    } cases[] = {
        {QString(), err::BadFileName},
        {path("absent.tsd"), err::FileNotFound},
        {path("no/such/folder.tsd"), err::PathNotFound},
        {path(""), err::PathFileAccess},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf([&] { TextFileReader(c.path).open(); }), c.error) << c.path.toStdString();
    // Never opened: every read, and even atEnd, fails with BadFileName instead of reporting the
    // missing file.
    TextFileReader unopened(path("absent.tsd"));
    EXPECT_EQ(errorOf([&] { unopened.readText(); }), err::BadFileName);
    EXPECT_EQ(errorOf([&] { unopened.atEnd(); }), err::BadFileName);
}

TEST_F(TextFileReaderTest, TypedTextsSurviveWriteAndRead)
{
    const QString file = path("round.tsd");
    TextFileWriter w(file);
    w.open();
    // userText quotes what needs it, while text writes its commas bare between the fields.
    w.userText("Smith, J.").text(",").userText(" padded ").text(",").userText("Survey").endLine();
    w.userText("say \"hi\"").endLine();
    w.quoted("x, \"y\"").endLine();
    w.userText("").endLine();
    w.userText("6\" pipe, \"Main\"").text(",").userText("  press ").text(",").userText("   ").endLine();
    // quoted always quotes and doubles inner quotes, so "\"\"" is written as six quote marks and
    // reads back as two.
    w.userText("\"").text(",").quoted("\"\"").text(",").userText("\"x").endLine();
    w.single(52.8f).text(",").whole(-3).text(",").truth(true).text(",").dbl(-0.415).endLine();
    // The file reaches the disk only at commit, so the reader must open it after this line.
    w.commit();

    TextFileReader r(file);
    r.open();
    EXPECT_EQ(r.readText(), "Smith, J.");
    EXPECT_EQ(r.readText(), " padded ");
    EXPECT_EQ(r.readText(), "Survey");
    EXPECT_EQ(r.readText(), "say \"hi\"");
    EXPECT_EQ(r.readText(), "x, \"y\"");
    EXPECT_EQ(r.readText(), "");
    EXPECT_EQ(r.readText(), "6\" pipe, \"Main\"");
    EXPECT_EQ(r.readText(), "  press ");
    EXPECT_EQ(r.readText(), "   ");
    EXPECT_EQ(r.readText(), "\"");
    EXPECT_EQ(r.readText(), "\"\"");
    EXPECT_EQ(r.readText(), "\"x");
    EXPECT_FLOAT_EQ(r.readSingle(), 52.8f);
    EXPECT_EQ(r.readWhole16(), -3);
    EXPECT_TRUE(r.readTruth());
    EXPECT_DOUBLE_EQ(r.readDouble(), -0.415);
    // Each value comes back through the reader of its own type, and nothing is left after the
    // last.
    EXPECT_TRUE(r.atEnd());
}
