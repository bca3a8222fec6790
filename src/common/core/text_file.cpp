// The plain-text file writer and reader shared by every tool's data files
// and saved reports.
#include "common/core/text_file.h"

#include "common/core/file_encoding.h"
#include "common/core/number_text.h"
#include "common/core/run_time_error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace {

constexpr int ZoneWidth = 14;

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
bool isLineEndChar(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// A double quote inside a quoted field is written doubled; the reader takes
// the pair back as one.
QString quotedField(const QString &value)
{
    QString inner = value;
    inner.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// A bare text that the reader would not give back as written: a comma or a
// line end would split it, blanks at its ends would be dropped, and a double
// quote at its start would open a quoted field.
bool needsQuotes(const QString &value)
{
    if (value.isEmpty()) return false;
    if (isBlank(value.front()) || isBlank(value.back())) return true;
    for (QChar c : value)
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || isLineEndChar(c)) return true;
    return false;
}

// A full disk, a full quota and a file-size limit all leave the file no room.
bool noRoomLeft(int cause)
{
    return cause == ENOSPC || cause == EDQUOT || cause == EFBIG;
}

// The errno of the call that just failed; EIO when it left none.
int failureCause()
{
    return errno != 0 ? errno : EIO;
}

// Puts the bytes on the disk and has it confirm them; 0 when it did, else
// the errno of the step that failed. The file is open unbuffered, so the
// bytes go in this one write and a failure shows in its count; when the disk
// took part of them Qt sets no error, so the cause comes from errno.
// Network file systems and disk quotas often report a lack of room only at
// the sync or the close, and QSaveFile::commit() ignores both, so both are
// checked here: closing a duplicate handle runs the checks of a close while
// QSaveFile keeps its own.
int putOnDisk(QSaveFile &file, const QByteArray &data)
{
    errno = 0;
    if (file.write(data) != data.size()) return failureCause();
    const int handle = file.handle();
    if (::fsync(handle) != 0) return failureCause();
    const int duplicate = ::dup(handle);
    if (duplicate >= 0 && ::close(duplicate) != 0) return failureCause();
    return 0;
}

QString trimmedRight(const QString &value)
{
    qsizetype end = value.size();
    while (end > 0 && isBlank(value[end - 1])) --end;
    return value.left(end);
}

}  // namespace

// ---- writer ----

TextFileWriter::TextFileWriter(const QString &path) : m_path(path) {}

// Out of line so that an uncommitted QSaveFile is discarded here.
TextFileWriter::~TextFileWriter() = default;

void TextFileWriter::open()
{
    if (m_path.isEmpty()) throw RunTimeError(err::BadFileName);
    const QFileInfo info(m_path);
    if (info.isDir()) throw RunTimeError(err::PathFileAccess);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir()) throw RunTimeError(err::PathNotFound);
    if ((info.exists() && !info.isWritable()) || !folder.isWritable())
        throw RunTimeError(err::PermissionDenied);
    auto file = std::make_unique<QSaveFile>(m_path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw RunTimeError(file->error() == QFileDevice::PermissionsError ? err::PermissionDenied
                                                                          : err::PathFileAccess);
    m_file = std::move(file);
    m_text.clear();
    m_position = 0;
}

void TextFileWriter::put(const QString &chars)
{
    if (!m_file) throw RunTimeError(err::BadFileName);
    m_text += chars;
    // Columns count characters: a character beyond the 16-bit range is one
    // column, though it takes two QChars (and up to four bytes in the file).
    for (QChar c : chars) {
        if (isLineEndChar(c))
            m_position = 0;
        else if (!c.isLowSurrogate())
            ++m_position;
    }
}

TextFileWriter &TextFileWriter::text(const QString &value)
{
    put(value);
    return *this;
}

TextFileWriter &TextFileWriter::userText(const QString &value)
{
    put(needsQuotes(value) ? quotedField(value) : value);
    return *this;
}

TextFileWriter &TextFileWriter::quoted(const QString &value)
{
    put(quotedField(value));
    return *this;
}

TextFileWriter &TextFileWriter::whole(qint64 value)
{
    put(numtext::strWhole(value) + QLatin1Char(' '));
    return *this;
}

TextFileWriter &TextFileWriter::single(float value)
{
    put(numtext::strSingle(value) + QLatin1Char(' '));
    return *this;
}

TextFileWriter &TextFileWriter::dbl(double value)
{
    put(numtext::strDouble(value) + QLatin1Char(' '));
    return *this;
}

TextFileWriter &TextFileWriter::truth(bool value)
{
    put(value ? QStringLiteral("True") : QStringLiteral("False"));
    return *this;
}

TextFileWriter &TextFileWriter::zone()
{
    const int next = (m_position / ZoneWidth + 1) * ZoneWidth;
    put(QString(next - m_position, QLatin1Char(' ')));
    return *this;
}

void TextFileWriter::endLine()
{
    put(QStringLiteral("\r\n"));
}

void TextFileWriter::line(const QString &value)
{
    put(value);
    endLine();
}

void TextFileWriter::emptyLine()
{
    endLine();
}

// The encoding is chosen for the whole file at once, so a file is either all
// single-byte or all UTF-8. QSaveFile::commit() would put a cut-off file in
// place of the old one, so it comes only after the disk has confirmed every
// byte.
void TextFileWriter::commit()
{
    if (!m_file) throw RunTimeError(err::BadFileName);
    const std::unique_ptr<QSaveFile> file = std::move(m_file);  // closed whatever happens
    const int cause = putOnDisk(*file, fileEncoding::encode(m_text));
    if (cause != 0) {
        file->cancelWriting();
        throw RunTimeError(noRoomLeft(cause) ? err::DiskFull : err::DeviceIo);
    }
    if (!file->commit()) throw RunTimeError(err::DeviceIo);
}

// ---- reader ----

TextFileReader::TextFileReader(const QString &path) : m_path(path) {}

void TextFileReader::open()
{
    if (m_path.isEmpty()) throw RunTimeError(err::BadFileName);
    const QFileInfo info(m_path);
    if (info.isDir()) throw RunTimeError(err::PathFileAccess);
    if (!info.exists())
        throw RunTimeError(QFileInfo(info.absolutePath()).isDir() ? err::FileNotFound : err::PathNotFound);
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) throw RunTimeError(err::PathFileAccess);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw RunTimeError(err::DeviceIo);
    m_content = fileEncoding::decode(bytes);
    m_position = 0;
    m_open = true;
}

void TextFileReader::requireOpen() const
{
    if (!m_open) throw RunTimeError(err::BadFileName);
}

bool TextFileReader::atEnd() const
{
    requireOpen();
    return exhausted();
}

bool TextFileReader::atLineEnd() const
{
    return !exhausted() && isLineEndChar(current());
}

// CR LF, or a lone CR or LF from a file edited elsewhere.
void TextFileReader::skipLineEnd()
{
    if (exhausted()) return;
    if (current() == QLatin1Char('\r')) {
        ++m_position;
        if (!exhausted() && current() == QLatin1Char('\n')) ++m_position;
    } else if (current() == QLatin1Char('\n')) {
        ++m_position;
    }
}

void TextFileReader::skipBlanks()
{
    while (!exhausted() && isBlank(current())) ++m_position;
}

// Uses up the comma or line end that closes a field, if one is next.
void TextFileReader::endField()
{
    if (exhausted()) return;
    if (current() == QLatin1Char(','))
        ++m_position;
    else
        skipLineEnd();
}

TextFileReader::RawField TextFileReader::readField(bool numeric)
{
    requireOpen();
    skipBlanks();
    if (exhausted()) throw RunTimeError(err::InputPastEnd);
    RawField field;
    if (atLineEnd() || current() == QLatin1Char(',')) {  // an empty field
        endField();
        return field;
    }
    if (current() == QLatin1Char('"')) {
        field.quoted = true;
        readQuotedText(field.text);
        return field;
    }
    const int start = m_position;
    while (!exhausted() && !atLineEnd() && current() != QLatin1Char(',') && !(numeric && isBlank(current())))
        ++m_position;
    field.text = m_content.mid(start, m_position - start);
    if (numeric)
        skipBlanks();  // " 5 ,6" and " 5 " CR LF: the blank ends the number, not the field
    else
        field.text = trimmedRight(field.text);
    endField();
    return field;
}

// From the opening quote on: the text runs to the next double quote that is
// not one of a doubled pair (a pair is one quote of the text). Files written
// before pairs were doubled hold none inside a field, so they read as they
// always did: an empty field "" followed by text is still empty, and what
// follows a closing quote up to the next comma or line end is dropped.
void TextFileReader::readQuotedText(QString &text)
{
    const QChar quote = QLatin1Char('"');
    qsizetype from = m_position + 1;
    for (;;) {
        const qsizetype close = m_content.indexOf(quote, from);
        if (close < 0) {  // an unclosed quote runs to the end of the file
            text += QStringView(m_content).sliced(from);
            m_position = static_cast<int>(m_content.size());
            return;
        }
        text += QStringView(m_content).sliced(from, close - from);
        if (close + 1 < m_content.size() && m_content[close + 1] == quote) {
            text += quote;
            from = close + 2;
            continue;
        }
        m_position = static_cast<int>(close) + 1;
        break;
    }
    while (!exhausted() && !atLineEnd() && current() != QLatin1Char(',')) ++m_position;
    endField();
}

QString TextFileReader::readText()
{
    return readField(false).text;
}

double TextFileReader::readDouble()
{
    return numtext::checkedLenientValue(readField(true).text);
}

float TextFileReader::readSingle()
{
    return numtext::toSingle(readDouble());
}

qint16 TextFileReader::readWhole16()
{
    return numtext::toWhole16(readDouble());
}

qint32 TextFileReader::readWhole32()
{
    return numtext::toWhole32(readDouble());
}

bool TextFileReader::readTruth()
{
    const QString text = readField(false).text;
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    return numtext::checkedLenientValue(text) != 0.0;
}

EitherField TextFileReader::readEither()
{
    const RawField field = readField(false);
    EitherField out;
    out.text = field.text;
    if (field.quoted) {
        out.kind = EitherField::Text;
    } else if (field.text.isEmpty()) {
        out.kind = EitherField::Empty;
    } else if (numtext::isNumberText(field.text)) {
        out.kind = EitherField::Number;
        out.number = numtext::checkedLenientValue(field.text);
    } else {
        out.kind = EitherField::Text;
    }
    return out;
}

QString TextFileReader::readLine()
{
    requireOpen();
    if (exhausted()) throw RunTimeError(err::InputPastEnd);
    const int start = m_position;
    while (!exhausted() && !atLineEnd()) ++m_position;
    const QString text = m_content.mid(start, m_position - start);
    skipLineEnd();
    return text;
}
