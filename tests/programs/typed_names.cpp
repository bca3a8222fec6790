// The ways a typed name comes back changed.
#include "typed_names.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>

#include <algorithm>

namespace typedNames {

namespace {

// The character that ends a text shortened to fit, and the one `in` and `nameIn` look for.
constexpr QChar Ellipsis(0x2026);

// The characters of the Western single-byte code page above Latin-1's
// control block.
bool inCp1252(QChar c)
{
    static const QString beyondLatin1 = QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    const char16_t u = c.unicode();
    // Below 0x80 every character is kept. From 0x80 to 0x9f the code points are Latin-1 control
    // codes, which this code page does not hold. From 0xa0 to 0xff all are kept; beyond that, only
    // the listed characters are.
    if (u < 0x80) return true;
    if (u <= 0x9f) return false;
    return u <= 0xff || beyondLatin1.contains(c);
}

// The name as a writer or a reader that cannot keep every character
// leaves it.
QStringList mangled(const QString &name)
{
    QString cp1252, latin1, ascii, bytes;
    for (const QChar c : name) {
        cp1252 += inCp1252(c) ? c : QChar(u'?');
        latin1 += c.unicode() <= 0xff ? c : QChar(u'?');
        ascii += c.unicode() < 0x80 ? c : QChar(u'?');
        bytes += c.unicode() < 0x80 ? QString(c) : QString(QString(c).toUtf8().size(), QLatin1Char('?'));
    }
    QStringList out{cp1252, latin1, ascii, bytes, QString::fromLatin1(name.toUtf8())};
    // A double quote written as a single one, or a key that never took it.
    if (name.contains(QLatin1Char('"')))
        out << QString(name).replace(QLatin1Char('"'), QLatin1Char('\'')) << QString(name).remove(QLatin1Char('"'));
    // A way that leaves the name unchanged is dropped. A plain ASCII name with no double quote
    // therefore yields an empty list, which the constructor skips.
    out.removeAll(name);
    out.removeDuplicates();
    return out;
}

// Whether some font here draws the character.
bool someFontHas(char32_t c)
{
    // Caches each answer, since scanning every font family is repeated for each character of each
    // text.
    static QHash<char32_t, bool> known;
    if (const auto it = known.constFind(c); it != known.constEnd()) return *it;
    bool has = false;
    for (const QString &family : QFontDatabase::families()) {
        if (QFontMetrics(QFont(family)).inFontUcs4(c)) {
            has = true;
            break;
        }
    }
    known.insert(c, has);
    return has;
}

// An Arabic letter in the shaped form a page's text holds, as its plain
// letter (or letters); any other character as it is.
QString plainLetter(char32_t c)
{
    const QString one = QString::fromUcs4(&c, 1);
    // The Arabic presentation-form blocks. Compatibility normalization folds such a form to its
    // plain letter, and a ligature to several letters.
    const bool shaped = (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
    return shaped ? one.normalized(QString::NormalizationForm_KC) : one;
}

bool rightToLeft(char32_t c)
{
    const QChar::Direction direction = QChar::direction(c);
    return direction == QChar::DirR || direction == QChar::DirAL;
}

}  // namespace

QString readableOnPaper(const QString &typed)
{
    // A mark of direction or joining prints nothing.
    QString kept;
    for (const char32_t c : typed.toUcs4())
        if (QChar::isSpace(c) || (QChar::category(c) != QChar::Other_Format && someFontHas(c))) kept += plainLetter(c);
    return kept;
}

QString withoutRightToLeft(const QString &text)
{
    QString kept;
    for (const char32_t c : text.toUcs4())
        if (!rightToLeft(c)) kept += QString::fromUcs4(&c, 1);
    return kept;
}

QString inTypedOrder(const QString &printed)
{
    QString plain;
    for (const char32_t c : printed.toUcs4()) plain += plainLetter(c);
    const QList<uint> letters = plain.toUcs4();
    QString ordered;
    // Runs of right-to-left letters are copied back to front, and everything else one by one. For
    // x, R1, R2, y the result is x, R2, R1, y.
    for (qsizetype i = 0; i < letters.size();) {
        qsizetype end = i;
        while (end < letters.size() && rightToLeft(letters[end])) ++end;
        if (end == i) {
            const char32_t c = letters[i++];
            ordered += QString::fromUcs4(&c, 1);
            continue;
        }
        for (qsizetype k = end - 1; k >= i; --k) {
            const char32_t c = letters[k];
            ordered += QString::fromUcs4(&c, 1);
        }
        i = end;
    }
    return ordered;
}

LostCharacters::LostCharacters(const QStringList &names)
{
    for (const QString &name : names)
        if (const QStringList ways = mangled(name); !ways.isEmpty()) m_changed << Changed{name, ways};
}

QString LostCharacters::in(const QString &shown, QString *asShown) const
{
    if (shown.isEmpty()) return {};
    const bool elided = shown.endsWith(Ellipsis);
    const QString start = elided ? shown.chopped(1).trimmed() : QString();
    for (const Changed &name : m_changed) {
        // A name the text shows unchanged has lost nothing there.
        if (shown.contains(name.name)) continue;
        for (const QString &changed : name.ways) {
            const bool whole = shown.contains(changed);
            // A shortened text counts when its start, of at least 3 characters, begins a changed
            // way but not the name itself. This keeps the name merely cut short from counting as
            // lost.
            if (whole || (elided && start.size() >= 3 && changed.startsWith(start) && !name.name.startsWith(start))) {
                // For a shortened match the whole shown text is given back, since only its start
                // matched.
                if (asShown) *asShown = whole ? changed : shown;
                return name.name;
            }
        }
    }
    return {};
}

bool setAsRichText(const QLabel *label)
{
    switch (label->textFormat()) {
    case Qt::RichText:
    case Qt::MarkdownText:
        return true;
    case Qt::AutoText:
        // With automatic format, the decision rests on what `mightBeRichText` makes of the current
        // text.
        return Qt::mightBeRichText(label->text());
    default:
        return false;
    }
}

QString nameIn(const QString &text, const QStringList &names)
{
    for (const QString &name : names) {
        if (name.isEmpty()) continue;
        if (text.contains(name)) return name;
        // Its start, shortened.
        for (qsizetype end = text.indexOf(Ellipsis); end >= 0; end = text.indexOf(Ellipsis, end + 1))
            for (qsizetype length = qMin(end, name.size() - 1); length >= 4; --length)
                if (QStringView(text).mid(end - length, length) == QStringView(name).left(length)) return name;
    }
    return {};
}

QString rightToLeftNameIn(const QString &row, const QStringList &names)
{
    for (const QString &name : names) {
        const bool rightToLeft = std::any_of(name.begin(), name.end(), [](QChar c) {
            return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
        });
        // A row holding nothing but the name does not count; the name must stand beside other
        // text.
        if (rightToLeft && row.contains(name) && row.trimmed() != name.trimmed()) return name;
    }
    return {};
}

}  // namespace typedNames
