#pragma once
// The one writer and the one reader of the toolkit's plain-text data and
// report files: CR LF lines, numbers with a sign place and a trailing blank,
// 14-column print zones, fields separated by commas and line ends, quoted
// fields that may hold commas, line ends and double quotes (doubled). The
// bytes are chosen by fileEncoding.
// Every failure is a RunTimeError with its catalogue number, for the
// command's own handler to show.

#include <QString>

#include <memory>

class QSaveFile;

// Writes a file through QSaveFile: nothing reaches the disk until commit(),
// so a failed save leaves the file that was there whole.
class TextFileWriter {
public:
    explicit TextFileWriter(const QString &path);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter &) = delete;
    TextFileWriter &operator=(const TextFileWriter &) = delete;

    // 52 for an empty name, 75 for a folder, 76 when the folder is missing,
    // 70 without write permission, 75 when the file cannot be opened.
    void open();

    // Items appended to the current line. Writing before open() or after
    // commit() throws 52, as writing to a file number that is not open does.
    TextFileWriter &text(const QString &value);      // exactly as given
    // Typed text, bare unless it holds a comma, a double quote or a line end,
    // or starts or ends with a blank: then quoted, so it reads back as typed.
    TextFileWriter &userText(const QString &value);
    // Between double quotes; a double quote inside is written doubled.
    TextFileWriter &quoted(const QString &value);
    TextFileWriter &whole(qint64 value);             // " 5 ", "-3 "
    TextFileWriter &single(float value);             // " .25 ", " 52.8 "
    TextFileWriter &dbl(double value);
    TextFileWriter &truth(bool value);  // "True" / "False"
    // Blanks up to the start of the next 14-column print zone (columns 1,
    // 15, 29, ...). It always moves on: at column 15 it goes to column 29,
    // and on an empty line to column 15.
    TextFileWriter &zone();

    void endLine();  // CR LF, on every platform
    void line(const QString &value);
    void emptyLine();

    // The 1-based column where the next item starts, counted in characters.
    int column() const { return m_position + 1; }

    // Writes the bytes and makes the file appear in place of the old one; 61
    // when the disk leaves no room for them, 57 for any other failure. On a
    // failure the old file stays as it was.
    void commit();

private:
    void put(const QString &chars);

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    QString m_text;
    int m_position = 0;
};

// A field of mixed type: a quoted field is text, an unquoted one that is a
// number is a number, any other is text, and an empty one is empty.
struct EitherField {
    enum Kind { Empty, Text, Number };
    Kind kind = Empty;
    QString text;
    double number = 0.0;
};

// Reads a whole file at open() and hands it out field by field or line by
// line. Reading past the end throws 62; what was read before stays with the
// caller.
class TextFileReader {
public:
    using EitherField = ::EitherField;

    explicit TextFileReader(const QString &path);

    // 52 for an empty name, 53 for a missing file, 76 when its folder is
    // missing, 75 for a folder or a file that cannot be read, 57 when reading
    // fails part-way.
    void open();

    // Field rules: blanks before a field are skipped; a field that starts
    // with a double quote runs to the next double quote that is not doubled
    // (a doubled one is one quote of the text) and the rest up to the next
    // comma or line end is dropped; any other field ends at the next
    // comma or line end (a number field also at a blank), and the comma or
    // line end that ends a field is used up with it. An empty line is one
    // empty field: "" as text, 0 as a number, False as a truth value.
    QString readText();
    double readDouble();
    float readSingle();    // 6 beyond the single range
    qint16 readWhole16();  // nearest, an exact half to even; 6 out of range
    qint32 readWhole32();
    bool readTruth();  // "True"/"False" in any case, else a number not 0
    EitherField readEither();
    // The rest of the current line as it stands, without its line end.
    QString readLine();

    // True when no byte is left, as the classic end-of-file test: blanks or
    // empty lines after the last field still count as something left.
    // Throws 52 before open().
    bool atEnd() const;

private:
    struct RawField {
        QString text;
        bool quoted = false;
    };
    RawField readField(bool numeric);
    void readQuotedText(QString &text);
    void requireOpen() const;
    bool exhausted() const { return m_position >= m_content.size(); }
    QChar current() const { return m_content[m_position]; }
    bool atLineEnd() const;
    void endField();
    void skipLineEnd();
    void skipBlanks();

    QString m_path;
    QString m_content;
    int m_position = 0;
    bool m_open = false;
};
