// A window's printed image: its line boxes print their texts from the start
// with no caret, selection or focus frame, the window is as it was
// afterwards, and an image wider than tall prints landscape.
#include "common/printed_window.h"
#include "support/fake_platform.h"
#include "support/printed_boxes.h"
#include "support/ui.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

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

}  // namespace
