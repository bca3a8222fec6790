// A name in a label with no room to grow: whole where it fits its line,
// otherwise ended in "…" with the whole name as the tool tip.
#include "common/controls.h"
#include "common/elided_text.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A table row of the Pareto chart: framed, 121 pixels wide, small letters.
void makeRow(QLabel &label)
{
    placeTwips(&label, 6000, 480, 1815, 210);
    label.setFrameStyle(QFrame::Box | QFrame::Plain);
    label.setFont(namedFont(QStringLiteral("MS Sans Serif"), 6.75));
}

TEST(ShowWholeOrElided, ShowsANameWholeWhereItFitsAndEndsItInAnEllipsisWhereItDoesNot)
{
    struct Case {
        const char *what;
        const char *text;
        const char *shown;
        const char *toolTip;
    };
    const Case cases[] = {
        {"fits", " 1. Dent", " 1. Dent", ""},
        {"too long", " 1. Misaligned bracket on rear panel", " 1. Misaligned bracket on r…",
         " 1. Misaligned bracket on rear panel"},
        {"capitals", " 1. FOUNDATION EXCAVATION AND POURING", " 1. FOUNDATION EXCAV…",
         " 1. FOUNDATION EXCAVATION AND POURING"},
        // 119 pixels in a frame 119 wide inside, less the 2 its indent keeps.
        {"into the indent", " 1. Missing label on the carton", " 1. Missing label on the car…",
         " 1. Missing label on the carton"},
        {"just fits beside the indent", " 1. Missing label on the carto", " 1. Missing label on the carto",
         ""},
        {"empty", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QLabel label;
        makeRow(label);
        showWholeOrElided(&label, QString::fromUtf8(c.text));
        EXPECT_EQ(label.text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(label.toolTip(), QString::fromUtf8(c.toolTip));
    }
}

TEST(ShowWholeOrElided, ANameThatFitsAfterOneThatDidNotLosesTheToolTip)
{
    QLabel label;
    makeRow(label);
    showWholeOrElided(&label, QStringLiteral(" 1. Misaligned bracket on rear panel"));
    ASSERT_FALSE(label.toolTip().isEmpty());
    showWholeOrElided(&label, QStringLiteral(" 1. Dent"));
    EXPECT_EQ(label.text(), " 1. Dent");
    EXPECT_EQ(label.toolTip(), "");
}

// The one rule every shortened text follows: the longest start that fits
// with its "…", the "…" straight after the last character kept.
TEST(StartEndedInEllipsis, KeepsTheLongestStartThatFitsWithItsEllipsis)
{
    struct Case {
        const char *what;
        const char *text;
        int mostCharacters;
        const char *shown;
    };
    const Case cases[] = {
        {"cut in a word", "Sample Size = 8703", 10, "Sample Si…"},
        {"cut after a blank", "Sample Size = 8703", 15, "Sample Size =…"},
        {"the whole text and its ellipsis", "Sample Size = 8703", 19, "Sample Size = 8703…"},
        {"no start fits", "8703", 1, "…"},
        {"only blanks before the cut", "   8703", 4, "…"},
        // Four characters of two halves each: the cut keeps both halves.
        {"characters beyond the basic plane", "\U00020000\U00020000\U00020000\U00020000", 4, "\U00020000…"},
        {"an accent typed after its letter", "Cafe\u0301 noir", 5, "Caf…"},
        {"a letter and its vowel sign", "Line पान", 7, "Line…"},
        {"empty", "", 3, "…"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto fits = [&](const QString &t) { return t.size() <= c.mostCharacters; };
        EXPECT_EQ(startEndedInEllipsis(QString::fromUtf8(c.text), fits), QString::fromUtf8(c.shown));
    }
}

// A pasted paragraph: the longest start is found in a few dozen measures,
// not one a character (4,000 of them took 12 seconds to shorten).
TEST(StartEndedInEllipsis, MeasuresALongTextAFewDozenTimes)
{
    struct Case {
        const char *what;
        QString text;
        int mostCharacters;
        QString shown;
    };
    const QString pairs = QString::fromUcs4(U"\U00020000").repeated(4000);
    const Case cases[] = {
        {"cut near its start", QStringLiteral("Pick up casting ").repeated(250), 12, "Pick up cas…"},
        {"cut near its end", QStringLiteral("Pick up casting ").repeated(250), 3994,
         QStringLiteral("Pick up casting ").repeated(249) + "Pick up c…"},
        {"characters beyond the basic plane", pairs, 11, QString::fromUcs4(U"\U00020000").repeated(5) + "…"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int measured = 0;
        const auto fits = [&](const QString &t) {
            ++measured;
            return t.size() <= c.mostCharacters;
        };
        EXPECT_EQ(startEndedInEllipsis(c.text, fits), c.shown);
        EXPECT_LE(measured, 30);
    }
}

// In a real row, a name of 4,000 characters of two halves each ends in "…"
// after whole characters, the whole name its tool tip.
TEST(ShowWholeOrElided, ALongNameEndsAfterAWholeCharacter)
{
    const QString name = QString::fromUcs4(U"\U00020000").repeated(4000);
    QLabel label;
    makeRow(label);
    showWholeOrElided(&label, name);
    const QString shown = label.text();
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.size();
    EXPECT_EQ(shown.size() % 2, 1) << "a lone half before the ellipsis";
    EXPECT_EQ(shown.chopped(1), QString::fromUcs4(U"\U00020000").repeated(shown.size() / 2));
    EXPECT_EQ(label.toolTip(), name);
}

}  // namespace
