// The ways a typed name comes back changed.
#include "typed_names.h"

#include <QLabel>

#include <algorithm>

namespace typedNames {

namespace {

constexpr QChar Ellipsis(0x2026);

// The characters of the Western single-byte code page above Latin-1's
// control block.
bool inCp1252(QChar c)
{
    static const QString beyondLatin1 = QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    const char16_t u = c.unicode();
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
    out.removeAll(name);
    out.removeDuplicates();
    return out;
}

}  // namespace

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
        if (shown.contains(name.name)) continue;
        for (const QString &changed : name.ways) {
            const bool whole = shown.contains(changed);
            if (whole || (elided && start.size() >= 3 && changed.startsWith(start) && !name.name.startsWith(start))) {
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
        if (rightToLeft && row.contains(name) && row.trimmed() != name.trimmed()) return name;
    }
    return {};
}

}  // namespace typedNames
