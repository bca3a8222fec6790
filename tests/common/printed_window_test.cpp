// A window's printed image: its line boxes print their texts from the start
// with no caret, selection or focus frame, the window is as it was
// afterwards, an image wider than tall prints landscape, and what the user
// typed prints whole, as text read back from the page.
#include "common/classic_look.h"
#include "common/elided_text.h"
#include "common/printed_window.h"
#include "support/fake_platform.h"
#include "support/pdf_printout.h"
#include "support/printed_boxes.h"
#include "support/printed_image.h"
#include "support/ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

class PrintedWindow : public ::testing::Test {
public:
    void SetUp() override
    {
        installFakePlatform();
        window.resize(420, 160);
        name->setGeometry(10, 10, 120, 24);
        plant->setGeometry(10, 50, 120, 24);
        notes->setGeometry(150, 10, 200, 100);
        name->setText("Hans-Peter Ingelsteinhausen x x");
        plant->setText("Denmark plant 2 assembly hall north");
        notes->setPlainText("Hans-Peter Ingelsteinhausen\nDenmark plant 2");
        window.show();
        ui::activate(&window);
    }

    QWidget window;
    QLineEdit *name = new QLineEdit(&window);
    QLineEdit *plant = new QLineEdit(&window);
    QPlainTextEdit *notes = new QPlainTextEdit(&window);
};

TEST_F(PrintedWindow, BoxesPrintFromTheirStartWithNoCaretOrSelection)
{
    struct Case {
        const char *name;
        std::function<void(PrintedWindow &)> arrange;
    };
    const Case cases[] = {
        {"focused, part selected", [](PrintedWindow &t) { focusAndSelectPartOf(t.name); }},
        {"focused, all selected",
         [](PrintedWindow &t) {
             ui::focus(t.name);
             t.name->selectAll();
         }},
        {"focused, cursor at the end",
         [](PrintedWindow &t) {
             ui::focus(t.plant);
             t.plant->end(false);
         }},
        {"scrolled to the end, focus elsewhere",
         [](PrintedWindow &t) {
             ui::focus(t.name);
             t.name->end(false);
             ui::focus(t.notes);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        const QImage printed = printedImage(&window);
        expectBoxPrintedFromItsStart(printed, &window, name);
        expectBoxPrintedFromItsStart(printed, &window, plant);
    }
}

TEST_F(PrintedWindow, TheWindowIsAsItWasAfterwards)
{
    focusAndSelectPartOf(name);
    plant->setCursorPosition(20);
    QTextCursor cursor = notes->textCursor();
    cursor.setPosition(3);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    notes->setTextCursor(cursor);

    printedImage(&window);

    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(name->selectedText(), "steinhausen x x");
    EXPECT_EQ(name->cursorPosition(), 16);
    EXPECT_EQ(plant->cursorPosition(), 20);
    EXPECT_EQ(notes->textCursor().selectedText(), "s-Peter");
    // Typing goes on where it was: it replaces the selection.
    QTest::keyClicks(name, "Z");
    EXPECT_EQ(name->text(), "Hans-Peter IngelZ");
}

TEST_F(PrintedWindow, TheSelectedTextPrintsUnselected)
{
    ui::focus(notes);
    notes->selectAll();
    const QImage printed = printedImage(&window);
    QTextCursor none = notes->textCursor();
    EXPECT_TRUE(none.hasSelection());
    none.clearSelection();
    notes->setTextCursor(none);
    notes->clearFocus();
    // Paper shows the box as the classic light scheme draws it.
    window.setPalette(classicPalette());
    const QImage wanted = notes->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = printed.copy(notes->geometry()).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown == wanted);
}

TEST_F(PrintedWindow, AnImageWiderThanTallPrintsLandscape)
{
    struct Case {
        QSize size;
        PageOrientation orientation;
    };
    const Case cases[] = {
        {{420, 160}, PageOrientation::Landscape},
        {{300, 500}, PageOrientation::Portrait},
        {{400, 400}, PageOrientation::Portrait},
    };
    for (const Case &c : cases) {
        window.resize(c.size);
        ASSERT_EQ(printWindowImage(&window), 0);
        EXPECT_EQ(fakePrinter().orientations.last(), c.orientation)
            << c.size.width() << " x " << c.size.height();
        EXPECT_EQ(fakePrinter().images.last().size(), c.size);
    }
}

// A box or label too narrow for what the user typed, printed on a PDF page
// and read back: the words printed in the control's place, and the notes.
class TypedTextOnPaper : public ::testing::Test {
public:
    void SetUp() override
    {
        installFakePlatform();
        printout.emplace();
        window.resize(400, 200);
        window.show();
    }

    QLineEdit *box(const QRect &geometry, const QString &text)
    {
        auto *box = new QLineEdit(&window);
        box->setGeometry(geometry);
        box->setText(text);
        box->show();
        return box;
    }

    // The words printed in the control's place, joined by blanks, and the
    // lines below the window's image.
    QStringList printedIn(const QWidget *control)
    {
        EXPECT_EQ(printWindowImage(&window), 0);
        printout->savePagesForALook(QStringLiteral("typed-text-on-paper"));
        const QList<PrintedPage> pages = printout->pages();
        if (pages.size() != 1) return {QStringLiteral("%1 pages").arg(pages.size())};
        const QRectF image = pdfImagePlace(QSizeF(400, 200), PageOrientation::Landscape);
        const qreal scale = image.width() / 400;
        const QRectF place(image.topLeft() + QPointF(control->pos()) * scale, QSizeF(control->size()) * scale);
        QStringList inPlace;
        for (const PageWord &word : pages[0].words())
            if (place.contains(word.box.center())) inPlace << word.text;
        QStringList printed{inPlace.join(' ')};
        for (const PageLine &line : pages[0].lines)
            if (line.box().top() > image.top() + 200 * scale) printed << line.text();
        return printed;
    }

    QWidget window;
    std::optional<PdfPrintout> printout;
};

TEST_F(TypedTextOnPaper, ATextABitLongerThanItsBoxPrintsWholeInASmallerFont)
{
    QLineEdit *name = box({10, 10, 150, 21}, "Ingelsteinhausen assembly");
    name->setFont(QFont("Arial", 10));
    ASSERT_GT(QFontMetrics(name->font()).horizontalAdvance(name->text()), 150 - 8);
    EXPECT_EQ(printedIn(name), QStringList{"Ingelsteinhausen assembly"});
}

TEST_F(TypedTextOnPaper, ATextTooLongForOneLinePrintsOnMoreLinesInItsBox)
{
    QLineEdit *name = box({10, 10, 150, 48}, "Hans-Peter Ingelsteinhausen of the north assembly hall");
    EXPECT_EQ(printedIn(name), QStringList{"Hans-Peter Ingelsteinhausen of the north assembly hall"});
}

TEST_F(TypedTextOnPaper, ATextTooLongForItsBoxEndsInAMarkAndPrintsWholeInANote)
{
    const QString ws(40, QLatin1Char('W'));
    QLineEdit *name = box({10, 10, 150, 21}, ws);
    const QStringList printed = printedIn(name);
    ASSERT_GE(printed.size(), 2);
    EXPECT_TRUE(printed[0].endsWith(u"\u2026[1]")) << printed[0].toStdString();
    EXPECT_TRUE(ws.startsWith(printed[0].chopped(4))) << printed[0].toStdString();
    // The note goes across the page's width: on one line here.
    EXPECT_EQ(printed.mid(1), QStringList{"[1] " + ws});
    // The window on screen is as it was.
    EXPECT_EQ(name->text(), ws);
    EXPECT_EQ(window.size(), QSize(400, 200));
}

// A line box shows a pasted line break as a blank: on paper, too, its text
// is one line in its place, not four cut to a note.
TEST_F(TypedTextOnPaper, ALineBreakInALineBoxPrintsAsABlank)
{
    QLineEdit *name = box({10, 10, 250, 21}, "Pick up\ncasting\r\nand\u2028place");
    EXPECT_EQ(printedIn(name), QStringList{"Pick up casting and place"});
    EXPECT_EQ(name->text(), "Pick up\ncasting\r\nand\u2028place");
}

TEST_F(TypedTextOnPaper, ALabelEndedInAnEllipsisOnScreenPrintsWhole)
{
    auto *label = new QLabel(&window);
    label->setGeometry(10, 60, 120, 21);
    label->show();
    showWholeOrElided(label, "Ingelsteinhausen assembly hall");
    ASSERT_TRUE(label->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(printedIn(label), QStringList{"Ingelsteinhausen assembly hall"});
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(label->toolTip(), "Ingelsteinhausen assembly hall");
}

TEST_F(TypedTextOnPaper, ABoxEndedInAnEllipsisOnScreenPrintsWhole)
{
    QLineEdit *copy = box({10, 60, 120, 40}, QString());
    showWholeOrElided(copy, "Ingelsteinhausen assembly hall north");
    ASSERT_TRUE(copy->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(printedIn(copy), QStringList{"Ingelsteinhausen assembly hall north"});
    EXPECT_TRUE(copy->text().endsWith(QChar(0x2026)));
}

TEST_F(TypedTextOnPaper, AMultiLineBoxPrintsItsHiddenLinesInANote)
{
    auto *notes = new QPlainTextEdit(&window);
    notes->setGeometry(10, 100, 200, 50);
    notes->setPlainText("line one\nline two\nline three\nline four\nline five");
    notes->show();
    const QStringList printed = printedIn(notes);
    ASSERT_EQ(printed.size(), 6);
    EXPECT_TRUE(printed[0].startsWith("line one")) << printed[0].toStdString();
    EXPECT_TRUE(printed[0].endsWith(u"\u2026[1]")) << printed[0].toStdString();
    EXPECT_EQ(printed.mid(1), QStringList({"[1] line one", "line two", "line three", "line four", "line five"}));
}

// A note whose text starts right to left is a line of the program's own
// layout: its mark stands first, at the left, the name reading right to
// left after it.
TEST_F(TypedTextOnPaper, ANoteOfARightToLeftNameStartsWithItsMarkAtTheLeft)
{
    const QString name = QString::fromUtf8("خط التجميع ") + QString(15, QLatin1Char('W'));
    box({10, 10, 150, 21}, name);
    ASSERT_EQ(printWindowImage(&window), 0);
    printout->savePagesForALook("right-to-left-note");
    const QList<PrintedPage> pages = printout->pages();
    ASSERT_EQ(pages.size(), 1);
    QList<PageWord> note;
    for (const PageLine &line : pages[0].lines)
        for (const PageWord &word : line.words)
            if (word.text == QString(15, QLatin1Char('W'))) note = line.words;
    ASSERT_GE(note.size(), 3) << printedLineTexts(pages).join('\n').toStdString();
    EXPECT_EQ(note.first().text, "[1]");
    // Right to left in its place: the Latin end of the name stands left of
    // its Arabic start.
    EXPECT_EQ(note[1].text, QString(15, QLatin1Char('W')));
}

// Notes longer than a page go on over the next pages at the legibility
// floor or larger; the window's image keeps its place on the first page.
TEST_F(TypedTextOnPaper, NotesLongerThanAPageGoOnOverTheNextPagesLegibly)
{
    QStringList lines;
    for (int n = 1; n <= 300; ++n) lines << QStringLiteral("line %1").arg(n);
    auto *notes = new QPlainTextEdit(&window);
    notes->setGeometry(10, 100, 200, 50);
    notes->setPlainText(lines.join('\n'));
    notes->show();
    ASSERT_EQ(printWindowImage(&window), 0);
    printout->savePagesForALook("notes-over-pages");
    const QList<PrintedPage> pages = printout->pages();
    // 300 lines at 9 pixels or more need 2,700 pixels: more than three
    // pages, each at most 816 pixels (8.5 inches) high.
    ASSERT_GE(pages.size(), 4);
    expectEveryWordInsideItsPage(pages);
    // The window's image where it was: its box's first line in its place.
    const QRectF image = pdfImagePlace(QSizeF(400, 200), PageOrientation::Landscape);
    const qreal scale = image.width() / 400;
    const QRectF place(image.topLeft() + QPointF(notes->pos()) * scale, QSizeF(notes->size()) * scale);
    QStringList inPlace;
    for (const PageWord &word : pages[0].words())
        if (place.contains(word.box.center())) inPlace << word.text;
    EXPECT_EQ(inPlace.mid(0, 2), QStringList({"line", "1"}));
    // The note, whole and in order, from below the image to the last page.
    QStringList printed;
    for (const PrintedPage &page : pages)
        for (const PageLine &line : page.lines)
            if (&page != &pages[0] || line.box().top() > image.bottom()) printed << line.text();
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(printed.join(' '), "[1] " + lines.join(' '));
    // No word smaller than the floor: 9 pixels are 6.75 points, and a
    // word's box, an em and its descent, stands about 1.1 em high.
    for (int p = 0; p < pages.size(); ++p)
        for (const PageWord &word : pages[p].words())
            ASSERT_GE(word.box.height(), 6.75 * 1.09) << word.text.toStdString() << " on page " << p + 1;
}

}  // namespace
