#pragma once
// Lines of the program's own layout (report rows, list rows, printed
// notes) that carry texts the user typed. The program's columns read left
// to right whatever a user's text holds: where such a line is shown or
// printed, each user text sits in a directional isolate of its own, so a
// right-to-left name reads right to left inside its place and moves
// nothing around it, and the line takes its direction from the program's
// own text (left to right, also where that holds no letter). A file keeps
// what the user typed: the form a file gets carries no marks.

#include <QString>

// The text as a file keeps it and as it is shown or printed; the two
// differ only by the isolates around the user's texts.
class LaidOutText {
public:
    LaidOutText() = default;
    // The program's own text, the same in both forms.
    LaidOutText(const QString &own);  // NOLINT(google-explicit-constructor): a report is built from texts
    LaidOutText(const char *own) : LaidOutText(QString::fromUtf8(own)) {}  // NOLINT(google-explicit-constructor)

    LaidOutText &operator+=(const LaidOutText &more);
    LaidOutText &operator+=(const QString &own);
    // A text the user typed, isolated where it is shown.
    LaidOutText &addTyped(const QString &typed);

    const QString &filed() const { return m_filed; }
    const QString &shown() const { return m_shown; }
    bool isEmpty() const { return m_filed.isEmpty() && m_shown.isEmpty(); }
    bool operator==(const LaidOutText &other) const = default;

private:
    QString m_filed;
    QString m_shown;
};

LaidOutText operator+(LaidOutText text, const LaidOutText &more);

// A user's text set into a line of the program's layout: between a first
// strong isolate and its pop, so its direction is its own and the line's
// stays left to right.
QString isolatedText(const QString &typed);

// Characters as a reader counts them: a pair of surrogate halves is one.
int characterCount(const QString &text);

// The blanks that end `text` at column `width` of its field, right aligned,
// and at least one: a text as wide as its field or wider never touches
// what stands before it.
QString blanksBefore(const QString &text, int width);
