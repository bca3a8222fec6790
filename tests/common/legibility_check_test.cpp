// The contrast check itself: texts it must find unreadable wherever they
// are written, and the same places written readably, which it must pass.
#include "common/colours.h"
#include "common/line_control.h"
#include "support/legibility.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace {

// Text in this grey on a white base is what the pale box and list cases expect to be flagged. By
// the luminance formula given with the grey labels below, it comes to about 0.776, so (1 + 0.05) /
// (0.776 + 0.05) is about 1.27:1, far under the 3:1 line.
const QColor PaleGrey(228, 228, 228);

// With a null colour the page keeps the colours its style gives it, which is the readable case.
// With a colour, the text takes that colour on a white face, so passing white makes the text match
// its face.
QPlainTextEdit *report(QWidget *parent, const QColor *text)
{
    auto *page = new QPlainTextEdit(parent);
    page->setObjectName(QStringLiteral("txtReport"));
    page->setGeometry(10, 10, 280, 120);
    page->setPlainText(QStringLiteral("\n   Standard Time Report\n   Element   Normal   Standard\n"));
    if (text) {
        setTextColour(page, *text);
        setFaceColour(page, Qt::white);
    }
    return page;
}

QTabWidget *tabs(QWidget *parent, bool pale)
{
    auto *tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    tabs->setGeometry(10, 10, 280, 120);
    tabs->addTab(new QWidget, QStringLiteral("Heights"));
    tabs->addTab(new QWidget, QStringLiteral("Material Handling"));
    if (pale) {
        // The captions are painted by the tab bar, so its palette is the one changed, not the tab
        // widget's. Each caption colour is copied from the colour behind it, which leaves no
        // contrast at all.
        QPalette p = tabs->tabBar()->palette();
        p.setColor(QPalette::WindowText, p.color(QPalette::Window));
        p.setColor(QPalette::ButtonText, p.color(QPalette::Button));
        tabs->tabBar()->setPalette(p);
    }
    return tabs;
}

QLineEdit *box(QWidget *parent, bool pale, QStyle *style = nullptr)
{
    auto *box = new QLineEdit(QStringLiteral("Observed 12.5"), parent);
    box->setObjectName(QStringLiteral("txtObserved"));
    box->setGeometry(10, 10, 200, 24);
    // setStyle does not take ownership, so the style passed in must outlive the box. The test
    // holds its style for the whole test, while each box goes with its window.
    if (style) box->setStyle(style);
    if (pale) {
        QPalette p = box->palette();
        p.setColor(QPalette::Text, PaleGrey);
        p.setColor(QPalette::Base, Qt::white);
        box->setPalette(p);
    }
    return box;
}

QLineEdit *focusedBox(QWidget *parent, bool pale)
{
    QLineEdit *b = box(parent, pale);
    // The cursor is put inside the text and the parent is activated before the focus call. This
    // way the box holds focus in an active window, as its case asks.
    b->setCursorPosition(3);
    ui::activate(parent);
    b->setFocus();
    return b;
}

// A label written in its background's own colour, or in black, with a
// rule drawn across it by a line control beside it.
QLabel *ruledLabel(QWidget *parent, bool pale)
{
    auto *label = new QLabel(QStringLiteral("Total Standard Time"), parent);
    label->setObjectName(QStringLiteral("lblTotal"));
    label->setGeometry(10, 10, 200, 20);
    setTextColour(label, pale ? classicColour(QPalette::Window) : Qt::black);
    setFaceColour(label, classicColour(QPalette::Window));
    // The rule is a sibling made after the label, so it stacks above it. In pixels its points run
    // along the label's middle row, y 19 of rows 10 to 29, from x 10 to 210. That puts dark pixels
    // across the label whether its text is readable or not.
    auto *rule = new LineControl(parent);
    rule->setUnit(LineControl::Unit::Pixels);
    rule->setPen(Qt::black);
    rule->setPoints(10, 19, 210, 19);
    return label;
}

// A label in a grey of its own on white, for texts near the 3:1 line.
QLabel *greyLabel(QWidget *parent, const QColor &grey)
{
    auto *label = new QLabel(QStringLiteral("Total Standard Time"), parent);
    label->setObjectName(QStringLiteral("lblTotal"));
    label->setGeometry(10, 10, 200, 20);
    setTextColour(label, grey);
    setFaceColour(label, Qt::white);
    return label;
}

QListWidget *list(QWidget *parent, bool pale)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("lstElements"));
    list->setGeometry(10, 10, 200, 100);
    list->addItems({QStringLiteral("Pick up part"), QStringLiteral("Place in fixture")});
    if (pale) {
        QPalette p = list->palette();
        p.setColor(QPalette::Text, PaleGrey);
        p.setColor(QPalette::Base, Qt::white);
        list->setPalette(p);
    }
    return list;
}

// One case: a name for the trace, a builder that adds widgets to the window it is given, and
// whether the check is expected to report any text.
struct WrittenText {
    const char *what;
    std::function<void(QWidget *)> make;
    bool unreadable;
};

}  // namespace

TEST(ContrastCheck, FindsUnreadableTextsWhereverTheyAreWritten)
{
    static const QColor White(255, 255, 255);
    // The style is made once and borrowed by reference in the two Windows-style cases. The test
    // stops at once if this build cannot create that style.
    const std::unique_ptr<QStyle> windowsStyle(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(windowsStyle);
    const WrittenText cases[] = {
        {"a report page written white on white", [](QWidget *w) { report(w, &White); }, true},
        {"a report page in black", [](QWidget *w) { report(w, nullptr); }, false},
        {"list items in pale grey", [](QWidget *w) { list(w, true); }, true},
        {"list items in black", [](QWidget *w) { list(w, false); }, false},
        {"tab captions in their tab's own colour", [](QWidget *w) { tabs(w, true); }, true},
        {"tab captions as the style writes them", [](QWidget *w) { tabs(w, false); }, false},
        {"a focused box in pale grey, its cursor shown", [](QWidget *w) { focusedBox(w, true); }, true},
        {"a focused box in black", [](QWidget *w) { focusedBox(w, false); }, false},
        {"a pale box in the Windows style, its frame's dark line inside",
         [&](QWidget *w) { box(w, true, windowsStyle.get()); }, true},
        {"a box in the Windows style", [&](QWidget *w) { box(w, false, windowsStyle.get()); }, false},
        {"a label in its face's colour with a rule across", [](QWidget *w) { ruledLabel(w, true); }, true},
        {"a black label with a rule across", [](QWidget *w) { ruledLabel(w, false); }, false},
        // Relative luminance of a grey v: ((v/255 + 0.055) / 1.055)^2.4; of
        // white 1. #9a9a9a: 0.3231, (1 + 0.05) / (0.3231 + 0.05) = 2.81:1.
        // #8d8d8d: 0.2664, (1 + 0.05) / (0.2664 + 0.05) = 3.32:1.
        {"a label at 2.81:1, just under the line",
         [](QWidget *w) { greyLabel(w, QColor(0x9a, 0x9a, 0x9a)); }, true},
        {"a label at 3.32:1, just over the line",
         [](QWidget *w) { greyLabel(w, QColor(0x8d, 0x8d, 0x8d)); }, false},
    };
    for (const WrittenText &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh parent is made each time, so one case's widgets never reach the next. It and its
        // children go at the end of the iteration.
        QWidget window;
        window.setObjectName(QStringLiteral("frmFixture"));
        window.resize(300, 140);
        c.make(&window);
        window.show();
        ui::settle();
        const QStringList found = illegibleTexts(&window);
        // Any text found counts as a verdict of unreadable. On a mismatch, the found texts are
        // printed one to a line.
        EXPECT_EQ(!found.isEmpty(), c.unreadable) << found.join(QLatin1Char('\n')).toStdString();
    }
}
