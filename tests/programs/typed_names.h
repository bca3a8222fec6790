#pragma once
// How a name the user typed can come back other than typed: characters
// lost ("?" in their place, or the name's UTF-8 bytes read one a
// character, a double quote turned single or dropped), the name set as
// formatted text, and a row turned around by a right-to-left name in it.
// For the walk's checks on screen, in files opened again and on paper.

#include <QString>
#include <QStringList>
#include <QFont>

class QLabel;

namespace typedNames {

// The ways each typed name can come back changed, worked out once for
// many texts.
class LostCharacters {
public:
    explicit LostCharacters(const QStringList &names);
    // The typed name whose characters `shown` has lost, or an empty text
    // when it shows none of them that way. A text ended in "…" counts with
    // its start. `asShown`, given, gets the name as the text shows it.
    QString in(const QString &shown, QString *asShown = nullptr) const;
    // Whether any name has a character to lose: one beyond ASCII, or a
    // double quote.
    bool any() const { return !m_changed.isEmpty(); }

private:
    struct Changed {
        QString name;
        QStringList ways;
    };
    QList<Changed> m_changed;
};

// Whether the label sets its text as formatted (rich) text.
bool setAsRichText(const QLabel *label);

// The typed name (or the start of one, ended in "…") the text holds; an
// empty text when it holds none.
QString nameIn(const QString &text, const QStringList &names);

// What of a typed text a printed page's text gives back: the characters
// no font here has print as empty boxes with no text behind them, and the
// letters a font shapes (Arabic) read back as their plain letters.
QString readableOnPaper(const QString &typed);
// A page's text, read left to right as printed, in the order it was typed:
// letters folded as `readableOnPaper` folds them, and each run of
// right-to-left letters turned back.
QString inTypedOrder(const QString &printed);

// The text without its right-to-left letters. A page read back gives a
// right-to-left run where its reader's own order puts it, not always where
// it stands on the line: a line's other characters are compared apart.
QString withoutRightToLeft(const QString &text);

// The typed right-to-left name the row holds beside other text (the
// program's own columns, or another name), or an empty text: such a row
// must read left to right, the name right to left inside its own place.
QString rightToLeftNameIn(const QString &row, const QStringList &names);

}  // namespace typedNames
