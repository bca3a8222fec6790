// Format patterns for numbers (the digit slots, grouping, percent and
// exponent forms) and the English date and clock formats.
#include "common/core/decimal_form.h"
#include "common/core/number_text.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>

namespace numtext {
namespace {

using namespace detail;

// Zero is a "0" slot, its digit always shown; Hash is a "#" slot, shown only when significant;
// Literal carries text and no digit.
enum class Slot { Zero, Hash, Literal };

struct PatternItem {
    Slot slot;
    QString literal;
};

// The lists hold the pattern's items in order; "." and "," leave no item and only set hasPoint and
// grouping. exponentDigits counts the "0" slots after the exponent sign.
struct Pattern {
    QList<PatternItem> whole;     // before the point
    QList<PatternItem> fraction;  // after the point, up to the exponent
    QList<PatternItem> tail;      // after the exponent
    bool hasPoint = false;
    bool grouping = false;
    bool percent = false;
    bool exponent = false;
    QChar exponentLetter;
    bool exponentPlus = false;
    int exponentDigits = 0;
};

bool isDigitSlot(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#');
}

Pattern parsePattern(const QString &p)
{
    Pattern pat;
    // 0 fills whole, 1 fraction, 2 tail; the section only moves forward.
    int section = 0;
    auto add = [&](Slot slot, const QString &literal = QString()) {
        QList<PatternItem> &items = section == 0 ? pat.whole : section == 1 ? pat.fraction : pat.tail;
        items.append(PatternItem{slot, literal});
    };
    const int n = static_cast<int>(p.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = p[i];
        if (section < 2 && isDigitSlot(c)) {
            add(c == QLatin1Char('0') ? Slot::Zero : Slot::Hash);
        } else if (c == QLatin1Char('.') && section == 0) {
            pat.hasPoint = true;
            section = 1;
        } else if (c == QLatin1Char(',') && section == 0) {
            // Only a comma before the point turns grouping on; one after it falls to the last
            // branch and prints as it stands.
            pat.grouping = true;
        } else if (c == QLatin1Char('%')) {
            pat.percent = true;
            add(Slot::Literal, QStringLiteral("%"));
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && section < 2 && i + 2 < n &&
                   (p[i + 1] == QLatin1Char('+') || p[i + 1] == QLatin1Char('-')) && isDigitSlot(p[i + 2])) {
            // E or e opens the exponent only before a sign and a digit slot; otherwise it is a
            // literal letter.
            pat.exponent = true;
            pat.exponentLetter = c;
            pat.exponentPlus = p[i + 1] == QLatin1Char('+');
            for (i += 2; i < n && isDigitSlot(p[i]); ++i)
                if (p[i] == QLatin1Char('0')) ++pat.exponentDigits;
            // Back onto the last exponent slot, as the outer ++i steps past it.
            --i;
            section = 2;
        } else if (c == QLatin1Char('\\') && i + 1 < n) {
            add(Slot::Literal, QString(p[++i]));
        } else if (c == QLatin1Char('"')) {
            qsizetype end = p.indexOf(QLatin1Char('"'), i + 1);
            // An unclosed quote makes the rest of the pattern literal; setting i to end lets the
            // outer ++i skip the closing quote.
            if (end < 0) end = n;
            add(Slot::Literal, p.mid(i + 1, end - i - 1));
            i = static_cast<int>(end);
        } else {
            add(Slot::Literal, QString(c));
        }
    }
    return pat;
}

int digitSlots(const QList<PatternItem> &items)
{
    return static_cast<int>(std::count_if(items.begin(), items.end(),
                                          [](const PatternItem &it) { return it.slot != Slot::Literal; }));
}

// The shown digits of d x 10^shift rounded half away from zero to
// `fractionDigits` places: whole digits without leading zeros and exactly
// `fractionDigits` fraction digits.
void roundedParts(const DecimalForm &d, int shift, int fractionDigits, std::string &whole,
                  std::string &fraction)
{
    // Splitting at shift + fractionDigits places moves every kept digit into s.whole; a leftover
    // at or above half adds one whatever the sign, so rounding goes half away from zero.
    Split s = split(d, shift + fractionDigits);
    if (compareWithHalf(s.fraction) >= 0 && !d.isZero()) increment(s.whole);
    std::string all = s.whole;
    const size_t n = static_cast<size_t>(fractionDigits);
    // Fewer digits than fraction places means a value below 1: leading zeros make whole empty and
    // keep the fraction's own leading zeros.
    if (all.size() < n) all.insert(0, n - all.size(), '0');
    whole = all.substr(0, all.size() - n);
    fraction = all.substr(all.size() - n);
}

// Digits placed right to left into the whole-part slots; the leftmost slot
// takes every digit that is left, and "0" slots from the leftmost "0" on are
// always filled.
QString renderWhole(const QList<PatternItem> &items, std::string digits, bool grouping)
{
    // minDigits counts slots from the leftmost "0" to the right end: "##0" needs one digit, "0#0"
    // three, "##" none.
    int slotCount = 0;
    int minDigits = 0;
    bool zeroSeen = false;
    for (const PatternItem &it : items) {
        if (it.slot == Slot::Literal) continue;
        ++slotCount;
        zeroSeen = zeroSeen || it.slot == Slot::Zero;
        if (zeroSeen) ++minDigits;
    }
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');

    QStringList parts;  // in right-to-left order
    int remaining = static_cast<int>(digits.size());
    int emitted = 0;
    auto emitDigit = [&]() {
        // Commas fall every three digits counted from the right, whatever literals stand between:
        // 12345 under "#,#0" gives "12,345".
        if (grouping && emitted > 0 && emitted % 3 == 0) parts << QStringLiteral(",");
        parts << QString(QLatin1Char(digits[static_cast<size_t>(--remaining)]));
        ++emitted;
    };
    int slotsToGo = slotCount;
    // With no whole slot the digits go first, ending up right of every whole-part literal:
    // ("$.00", 12.5) gives "$12.50".
    if (slotCount == 0)
        while (remaining > 0) emitDigit();
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if (it->slot == Slot::Literal) {
            parts << it->literal;
            continue;
        }
        // The leftmost slot takes all remaining digits, so 12345 under "#0" prints in full.
        if (--slotsToGo == 0) {
            while (remaining > 0) emitDigit();
        } else if (remaining > 0) {
            emitDigit();
        }
    }
    QString out;
    for (auto it = parts.crbegin(); it != parts.crend(); ++it) out += *it;
    return out;
}

// Fraction digits placed left to right; trailing "#" slots holding a zero
// are left out.
QString renderFraction(const QList<PatternItem> &items, const std::string &digits)
{
    QList<Slot> kinds;
    for (const PatternItem &it : items)
        if (it.slot != Slot::Literal) kinds << it.slot;
    // digits has one character per fraction slot; only a closing run of "#" slots drops zeros: 1.5
    // under "0.0#" prints "1.5", and 3 under "0.#" prints "3." with its point.
    int kept = static_cast<int>(kinds.size());
    while (kept > 0 && kinds[kept - 1] == Slot::Hash && digits[static_cast<size_t>(kept - 1)] == '0') --kept;
    QString out;
    int index = 0;
    for (const PatternItem &it : items) {
        if (it.slot == Slot::Literal) {
            out += it.literal;
        } else {
            if (index < kept) out += QLatin1Char(digits[static_cast<size_t>(index)]);
            ++index;
        }
    }
    return out;
}

QString renderLiterals(const QList<PatternItem> &items)
{
    QString out;
    for (const PatternItem &it : items) out += it.literal;
    return out;
}

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// The pattern applied to the decimal form of a value.
QString formatForm(DecimalForm d, const QString &pattern)
{
    const Pattern pat = parsePattern(pattern);
    // Raising the decimal exponent by two multiplies by 100 on the digits themselves, with no
    // binary rounding.
    if (pat.percent && !d.isZero()) d.exponent += 2;

    const int fractionDigits = digitSlots(pat.fraction);
    std::string whole;
    std::string fraction;
    int exponent = 0;
    if (!pat.exponent) {
        roundedParts(d, 0, fractionDigits, whole, fraction);
    } else {
        // One mantissa digit per "0" before the point, at least one, with the first significant
        // digit in the leftmost: 15000 under "0.00E+0" has decimal exponent 4, so exponent 4 and
        // mantissa 1.50.
        const int mantissaDigits = std::max<int>(
            1, static_cast<int>(std::count_if(pat.whole.begin(), pat.whole.end(),
                                              [](const PatternItem &it) { return it.slot == Slot::Zero; })));
        if (!d.isZero()) exponent = d.exponent - (mantissaDigits - 1);
        roundedParts(d, -exponent, fractionDigits, whole, fraction);
        // A carry into a new digit raises the exponent and rounds again from the decimal form:
        // 9.995 under "0.00E+0" gives "1.00E+1".
        if (static_cast<int>(whole.size()) > mantissaDigits) {  // 9.995 became 10.00
            ++exponent;
            roundedParts(d, -exponent, fractionDigits, whole, fraction);
        }
    }

    // The sign follows the shown digits: -0.001 under "0.00" gives "0.00".
    const bool shownNonZero = whole.find_first_not_of('0') != std::string::npos ||
                              fraction.find_first_not_of('0') != std::string::npos;
    QString out;
    if (d.negative && shownNonZero) out += QLatin1Char('-');
    out += renderWhole(pat.whole, whole, pat.grouping);
    if (pat.hasPoint) out += QLatin1Char('.');
    out += renderFraction(pat.fraction, fraction);
    if (pat.exponent) {
        out += pat.exponentLetter;
        if (exponent < 0)
            out += QLatin1Char('-');
        else if (pat.exponentPlus)
            out += QLatin1Char('+');
        // Zeros pad the exponent to the "0" slot count; with none, an exponent of zero prints no
        // digit: 1 under "0E+#" gives "1E+".
        QString e =
            exponent == 0 && pat.exponentDigits == 0 ? QString() : QString::number(std::abs(exponent));
        out += e.rightJustified(pat.exponentDigits, QLatin1Char('0'));
        out += renderLiterals(pat.tail);
    }
    return out;
}

}  // namespace

QString format(double v, const QString &pattern)
{
    if (!std::isfinite(v)) return nonFiniteText(v);
    if (pattern.isEmpty()) return plainDouble(v);
    // The 15-digit decimal form is formatted, not the binary value, so 0.285 under "0.00" gives
    // "0.29".
    return formatForm(decimalForm(v, DoubleDigits), pattern);
}

QString formatSingle(float v, const QString &pattern)
{
    if (!std::isfinite(v)) return nonFiniteText(v);
    if (pattern.isEmpty()) return plainSingle(v);
    return formatForm(decimalForm(v, SingleDigits), pattern);
}

QString formatDate(const QDate &d, const QString &pattern)
{
    if (!d.isValid()) return QString();
    static const char *const months[] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
    static const char *const days[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                       "Friday", "Saturday", "Sunday"};
    // Qt numbers weekdays from Monday as 1, the order of days.
    const QString month = QString::fromLatin1(months[d.month() - 1]);
    const QString day = QString::fromLatin1(days[d.dayOfWeek() - 1]);
    QString out;
    const int n = static_cast<int>(pattern.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = pattern[i].toLower();
        // Letters match in either case and a run of one letter is one field; four or more give the
        // full name.
        if (c == QLatin1Char('d') || c == QLatin1Char('m') || c == QLatin1Char('y')) {
            int run = 1;
            while (i + run < n && pattern[i + run].toLower() == c) ++run;
            i += run - 1;
            if (c == QLatin1Char('d')) {
                out += run == 1   ? QString::number(d.day())
                       : run == 2 ? twoDigits(d.day())
                       : run == 3 ? day.left(3)
                                  : day;
            } else if (c == QLatin1Char('m')) {
                out += run == 1   ? QString::number(d.month())
                       : run == 2 ? twoDigits(d.month())
                       : run == 3 ? month.left(3)
                                  : month;
            } else {
                // A lone "y" is the day of the year and three or more the full year; the double
                // modulo keeps a two-digit year non-negative before year 1.
                out += run == 1   ? QString::number(d.dayOfYear())
                       : run == 2 ? twoDigits(((d.year() % 100) + 100) % 100)
                                  : QString::number(d.year());
            }
        } else if (c == QLatin1Char('\\') && i + 1 < n) {
            out += pattern[++i];
        } else {
            out += pattern[i];
        }
    }
    return out;
}

QString formatClock(const QTime &t)
{
    if (!t.isValid()) return QString();
    return twoDigits(t.hour()) + QLatin1Char(':') + twoDigits(t.minute());
}

}  // namespace numtext
