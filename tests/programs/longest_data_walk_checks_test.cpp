// The walk with the longest data, on small windows made for it: each of its
// checks finds the fault it is there for, and it reaches every command,
// answers and reads every message box, and chooses and types everything a
// user can.
#include "longest_data_walk.h"

#include "common/form.h"
#include "common/form_events.h"
#include "common/platform/platform.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTextDocument>
#include <QTextOption>

#include <functional>
#include <memory>

namespace {

// Object name under which every test registers and walks its window; each expected problem begins
// with it, as in "frmWalked: box txtCount:".
const QString Name = QStringLiteral("frmWalked");

// What the window's handlers saw, read after the walk.
QStringList happened;

// A Form whose controls come from a callback given at construction, so each test describes only
// the controls and handlers it needs and the walk builds the window through the form registry like
// any other.
class Walked : public Form {
public:
    // The central widget is sized and installed before `build` runs, so the callback can place
    // controls on it and add menu items with the helpers below.
    explicit Walked(const std::function<void(Walked *)> &build) : Form(Name)
    {
        central = new QWidget(this);
        central->setFixedSize(480, 320);
        setCentralWidget(central);
        build(this);
    }

    // Buttons stand in one column at x 360, 110 wide, with only the top given; tests use tops 10
    // and 50 so two buttons never overlap. The click handler is attached through formEvents, the
    // same route the walk uses to run commands.
    QPushButton *button(const QString &name, const QString &caption, int top, std::function<void()> handler)
    {
        auto *b = new QPushButton(caption, central);
        b->setObjectName(name);
        b->setGeometry(360, top, 110, 30);
        formEvents::onClick(b, std::move(handler));
        return b;
    }

    // The File menu is made on the first call and reused after, so every menu item of a window
    // shares one menu, and a window that adds none has an empty menu bar.
    QAction *menuItem(const QString &name, const QString &caption, std::function<void()> handler)
    {
        if (!menu) menu = menuBar()->addMenu(QStringLiteral("&File"));
        QAction *item = menu->addAction(caption);
        item->setObjectName(name);
        formEvents::onClick(item, std::move(handler));
        return item;
    }

    // Makes any widget type as a child of the central widget, with the object name the walk
    // reports and the given place; the caller fills in its contents.
    template <class W>
    W *control(const QString &name, const QRect &place)
    {
        auto *w = new W(central);
        w->setObjectName(name);
        w->setGeometry(place);
        return w;
    }

    // Parent of every control and button; fixed at 480 by 320 so geometry given in tests stays the
    // same whatever the window does.
    QWidget *central = nullptr;
    // Null until the first menuItem call.
    QMenu *menu = nullptr;
};

// The walk's problems with the window the build makes, in `rounds` rounds
// from `first`.
QStringList walked(const std::function<void(Walked *)> &build, int first = 0, int rounds = 3)
{
    // Handlers append to the global record across all rounds, so it is emptied here and read by
    // the test only after the walk returns.
    happened.clear();
    // A test may walk several windows of its own, one after another.
    forms::clearRegistry();
    // The factory captures a copy of `build`, so it stays valid for as long as the registry keeps
    // it, not only while the caller's reference lives.
    forms::registerForm(Name, [build] { return new Walked(build); });
    return walkWithLongestData(Name, first, rounds);
}

// Whether one of the problems holds every one of the pieces.
bool found(const QStringList &problems, const QStringList &pieces)
{
    // True only when a single problem line holds all the pieces; pieces spread over different
    // lines do not count. With no problems the answer is false; with no pieces any one problem is
    // enough.
    for (const QString &problem : problems) {
        bool all = true;
        for (const QString &piece : pieces) all = all && problem.contains(piece);
        if (all) return true;
    }
    return false;
}

// A box 30 pixels wide cannot show the 8-digit number the walk types, so it must be named as a box
// fault.
TEST(TheWalksChecks, FindANumberCutInItsBox)
{
    const QStringList problems =
        walked([](Walked *w) { w->control<QLineEdit>(QStringLiteral("txtCount"), {10, 10, 30, 24}); });
    EXPECT_TRUE(found(problems, {"frmWalked: box txtCount:"})) << problems.join('\n').toStdString();
}

// The tool tip holds the whole number, yet the label still ends in "…"; a caption may be elided
// that way, but a number must not, so the walk must report it.
TEST(TheWalksChecks, FindANumberElidedInALabel)
{
    const QStringList problems = walked([](Walked *w) {
        auto *label = w->control<QLabel>(QStringLiteral("lblTotal"), {10, 10, 120, 24});
        w->button(QStringLiteral("cmdWork"), QStringLiteral("Work out"), 10, [label] {
            label->setText(QStringLiteral("123") + QChar(0x2026));
            label->setToolTip(QStringLiteral("12345.67"));
        });
    });
    EXPECT_TRUE(found(problems, {"lblTotal elides the number \"12345.67\""})) << problems.join('\n').toStdString();
}

// A window is checked again after a step that changed nothing on it but a
// text no pixel shows (a tool tip, from a menu item: no focus moves).
TEST(TheWalksChecks, FindAToolTipLostWhenNothingShownChanged)
{
    // The label starts elided with its whole text as tool tip, which passes; only after the menu
    // item clears the tool tip does the check fail, and nothing on screen changes when that
    // happens.
    const QStringList problems = walked([](Walked *w) {
        auto *label = w->control<QLabel>(QStringLiteral("lblName"), {10, 10, 120, 24});
        label->setText(QStringLiteral("Pick up") + QChar(0x2026));
        label->setToolTip(QStringLiteral("Pick up casting"));
        w->menuItem(QStringLiteral("mnuForget"), QStringLiteral("Forget"), [label] { label->setToolTip({}); });
    });
    EXPECT_TRUE(found(problems, {"lblName shows \"Pick up\u2026\" with no whole text as tool tip"}))
        << problems.join('\n').toStdString();
}

// At 60 pixels the three numbers of the added item cannot fit in the list's width.
TEST(TheWalksChecks, FindAListItemCut)
{
    const QStringList problems = walked([](Walked *w) {
        auto *list = w->control<QListWidget>(QStringLiteral("lstTimes"), {10, 10, 60, 120});
        w->button(QStringLiteral("cmdAdd"), QStringLiteral("Add"), 10,
                  [list] { list->addItem(QStringLiteral("12345.67 12345.67 12345.67")); });
    });
    EXPECT_TRUE(found(problems, {"frmWalked: list lstTimes"})) << problems.join('\n').toStdString();
}

// A list whose items all fit may still scroll sideways: its bar takes a
// row's room and offers a scroll that shows nothing more.
TEST(TheWalksChecks, FindAListThatScrollsSideways)
{
    // The bar is forced on, so even the short item "12.5" leaves the list offering a sideways
    // scroll.
    const QStringList problems = walked([](Walked *w) {
        auto *list = w->control<QListWidget>(QStringLiteral("lstTimes"), {10, 10, 160, 120});
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        w->button(QStringLiteral("cmdAdd"), QStringLiteral("Add"), 10,
                  [list] { list->addItem(QStringLiteral("12.5")); });
    });
    // Exactly one line names the list, so the fault is reported once over all three rounds, with
    // the data of the round that found it.
    EXPECT_EQ(problems.filter(QStringLiteral("lstTimes")),
              QStringList{"frmWalked: list lstTimes scrolls sideways (round 1, the longest whole number (12345678), "
                          "40 wide capitals (MWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMW), typed)"})
        << problems.join('\n').toStdString();
}

// A message of the "Error: number text" form counts as a run-time error, and the problem names
// both the command's object name and its caption.
TEST(TheWalksChecks, FindARunTimeErrorBoxWithTheCommandThatShowedIt)
{
    const QStringList problems = walked([](Walked *w) {
        w->button(QStringLiteral("cmdWork"), QStringLiteral("Work out"), 10,
                  [] { showMessage(QStringLiteral("Error: 11 Division by zero")); });
    });
    EXPECT_TRUE(found(problems, {"frmWalked, cmdWork (Work out): shows the run-time error "
                                 "\"Error: 11 Division by zero\""}))
        << problems.join('\n').toStdString();
}

// A critical box titled ERROR counts as a refusal; the "&" of the menu caption is left out when
// the command is named.
TEST(TheWalksChecks, FindARefusal)
{
    const QStringList problems = walked([](Walked *w) {
        w->menuItem(QStringLiteral("mnuWork"), QStringLiteral("&Work out"), [] {
            showMessage(QStringLiteral("The data is missing!!"), QStringLiteral("ERROR"), MsgIcon::Critical);
        });
    });
    EXPECT_TRUE(found(problems, {"frmWalked, mnuWork (Work out): refuses with \"The data is missing!!\""}))
        << problems.join('\n').toStdString();
}

// Registered directly rather than through walked, since the window must override formLoad, which
// Walked cannot. Unloading itself on load leaves nothing up after the walk shows it.
TEST(TheWalksChecks, FindAWindowThatIsNotUp)
{
    struct GoesAtOnce : Form {
        GoesAtOnce() : Form(Name) {}
        void formLoad() override { forms::unload(this); }
    };
    forms::registerForm(Name, [] { return new GoesAtOnce; });
    EXPECT_TRUE(found(walkWithLongestData(Name, 0, 3), {"frmWalked: is not up after it was shown"}));
}

// Nothing in the window ever enables the button, so its retries never succeed.
TEST(TheWalksChecks, FindACommandThatNeverBecomesUsable)
{
    const QStringList problems = walked([](Walked *w) {
        w->button(QStringLiteral("cmdPrint"), QStringLiteral("Print"), 10, [] {})->setEnabled(false);
    });
    EXPECT_TRUE(found(problems, {"frmWalked: the command cmdPrint (Print) never became usable"}))
        << problems.join('\n').toStdString();
}

// A command captioned Print whose handler does nothing sends no page to the printer, and the walk
// must report that.
TEST(TheWalksChecks, FindAPrintCommandThatNeverPrints)
{
    const QStringList problems =
        walked([](Walked *w) { w->button(QStringLiteral("cmdPrint"), QStringLiteral("Print"), 10, [] {}); });
    EXPECT_TRUE(found(problems, {"frmWalked, cmdPrint (Print): printed nothing"}))
        << problems.join('\n').toStdString();
}

// A window whose notes box (typed into with the round's name) a command
// shows in a label as `show` sets it.
QStringList shownInALabel(const std::function<void(QLabel *, const QString &)> &show)
{
    // The notes box is the one the walk types the round's name into; the label below is wide and
    // word-wrapped, so only its text format, not its size, can cause a fault.
    return walked([show](Walked *w) {
        auto *notes = w->control<QPlainTextEdit>(QStringLiteral("txtNotes"), {10, 10, 300, 60});
        auto *label = w->control<QLabel>(QStringLiteral("lblNote"), {10, 80, 340, 60});
        label->setWordWrap(true);
        w->button(QStringLiteral("cmdShow"), QStringLiteral("Show"), 10,
                  [notes, label, show] { show(label, notes->toPlainText()); });
    });
}

// Each case sets the same typed name a different way, and the rounds named in the expected pieces
// are those whose name shows the fault.
TEST(TheWalksChecks, FindATypedNameShownAsMarkupOrWithCharactersLost)
{
    const struct {
        const char *name;
        std::function<void(QLabel *, const QString &)> show;
        QStringList found;  // pieces of the problem, none when it shows as typed
    } cases[] = {
        {"as typed",
         [](QLabel *label, const QString &name) {
             // Plain text shows every character as typed, so no fault of either kind is expected.
             label->setTextFormat(Qt::PlainText);
             label->setText(name);
         },
         {}},
        {"as markup",
         [](QLabel *label, const QString &name) {
             // AutoText treats the round-3 name "<b>bold</b> part" as markup, so it shows as bold
             // text rather than as typed.
             label->setTextFormat(Qt::AutoText);
             label->setText(name);
         },
         {"frmWalked: lblNote sets the typed name \"<b>bold</b> part\" as formatted text", "round 3"}},
        {"in a rich text",
         [](QLabel *label, const QString &name) {
             // RichText is flagged already in round 1, whose name of capitals has no markup at
             // all: the fault is setting a typed name as formatted text, whatever it holds.
             label->setTextFormat(Qt::RichText);
             label->setText(name);
         },
         {"frmWalked: lblNote sets the typed name \"MWMWMWMW", "as formatted text", "round 1"}},
        {"through Latin-1",
         [](QLabel *label, const QString &name) {
             // toLatin1 turns every character outside Latin-1 into '?', so the round-2 Japanese
             // name comes back as question marks.
             label->setTextFormat(Qt::PlainText);
             label->setText(QString::fromLatin1(name.toLatin1()));
         },
         {"frmWalked: lblNote shows \"???? ?? ????", "where \"組立工程 検査 第一工場 北棟",
          "was typed: characters lost", "round 2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList problems = shownInALabel(c.show);
        // Only these two kinds of fault are ruled out; other problems, such as a size fault, are
        // not part of this test.
        if (c.found.isEmpty()) {
            EXPECT_EQ(problems.filter("lblNote sets"), QStringList());
            EXPECT_EQ(problems.filter("characters lost"), QStringList());
        } else {
            EXPECT_TRUE(found(problems, c.found)) << problems.join('\n').toStdString();
        }
    }
}

// A window that saves its notes box to a file and reads it back, each with
// the encoding given.
QStringList savedAndOpened(const char *encoding)
{
    // The notes text goes out through one encoding and comes back through the same one, so only
    // characters that encoding cannot hold are lost.
    return walked([encoding](Walked *w) {
        auto *notes = w->control<QPlainTextEdit>(QStringLiteral("txtNotes"), {10, 10, 300, 60});
        // Filter in the "Description (*.ext)|*.ext" form handed to the platform's file dialogs,
        // which the walk answers with a file name of its own.
        const QString filter = QStringLiteral("Notes (*.not)|*.not");
        // The name is looked up once, outside the handlers, and both handlers use the same
        // encoding.
        const auto converter = *QStringConverter::encodingForName(encoding);
        w->menuItem(QStringLiteral("mnuSave"), QStringLiteral("&Save"), [notes, filter, converter] {
            QFile file(platform().files->saveFileName(filter));
            if (file.open(QIODevice::WriteOnly)) file.write(QStringEncoder(converter).encode(notes->toPlainText()));
        });
        w->menuItem(QStringLiteral("mnuOpen"), QStringLiteral("&Open"), [notes, filter, converter] {
            QFile file(platform().files->openFileName(filter));
            if (file.open(QIODevice::ReadOnly)) notes->setPlainText(QStringDecoder(converter).decode(file.readAll()));
        });
    });
}

// UTF-8 holds every typed character, so there is no "opened again" fault; ISO-8859-1 loses the
// round-2 Japanese name.
TEST(TheWalksChecks, FindANameThatComesBackChangedFromItsFile)
{
    EXPECT_EQ(savedAndOpened("UTF-8").filter("opened again"), QStringList());
    const QStringList problems = savedAndOpened("ISO-8859-1");
    // The expected text names the file the walk chose, frmWalked-1.not, and the text the box
    // showed before saving.
    EXPECT_TRUE(found(problems, {"frmWalked: txtNotes shows \"???? ?? ????", "after frmWalked-1.not was saved and "
                                 "opened again, where it showed \"組立工程 検査 第一工場 北棟", "round 2"}))
        << problems.join('\n').toStdString();
}

// The rounds of the second names: round 3 types a character no font has,
// round 4 an inch mark and a comma, round 5 a right-to-left name and round
// 6 blanks at both ends (rounds counted from 1).
constexpr int InchMarkRound = 3;
// Both are first-round indices counted from 0, so passing 3 walks the round reported as "round 4",
// and RightToLeftRound + 1 walks "round 6", the blanks.
constexpr int RightToLeftRound = 4;

// One round only, the round with the inch mark; the validator makes the box refuse every double
// quote typed, and the walk compares the box with the keys it sent.
TEST(TheWalksChecks, FindANameBoxThatDropsAKey)
{
    const struct {
        const char *name;
        bool refusesQuotes;
    } cases[] = {{"takes every key", false}, {"drops the double quote", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Without a validator the list must be empty: a 300-wide box shows the round-4 name whole.
        const QStringList problems = walked(
            [&c](Walked *w) {
                auto *box = w->control<QLineEdit>(QStringLiteral("txtSecondName"), {10, 10, 300, 24});
                if (c.refusesQuotes)
                    box->setValidator(
                        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]*")), box));
            },
            InchMarkRound, 1);
        if (c.refusesQuotes)
            EXPECT_TRUE(found(problems, {"frmWalked: box txtSecondName took \"6 pipe, Main\" where "
                                         "\"6\" pipe, \"Main\"\" was typed",
                                         "round 4"}))
                << problems.join('\n').toStdString();
        else
            EXPECT_EQ(problems, QStringList());
    }
}

// A window that saves its name box to a file as `write` leaves it and reads
// it back as written.
QStringList nameSavedAndOpened(const std::function<QString(const QString &)> &write, int round)
{
    // `write` changes the name before it is saved as UTF-8, while opening reads it back unchanged,
    // so any loss comes from `write` alone.
    return walked(
        [write](Walked *w) {
            auto *box = w->control<QLineEdit>(QStringLiteral("txtSecondName"), {10, 10, 300, 24});
            const QString filter = QStringLiteral("Names (*.nam)|*.nam");
            w->menuItem(QStringLiteral("mnuSave"), QStringLiteral("&Save"), [box, filter, write] {
                QFile file(platform().files->saveFileName(filter));
                if (file.open(QIODevice::WriteOnly)) file.write(write(box->text()).toUtf8());
            });
            w->menuItem(QStringLiteral("mnuOpen"), QStringLiteral("&Open"), [box, filter] {
                QFile file(platform().files->openFileName(filter));
                if (file.open(QIODevice::ReadOnly)) box->setText(QString::fromUtf8(file.readAll()));
            });
        },
        round, 1);
}

// Identity writers expect no problem; the two changed writers must each be caught in their own
// round.
TEST(TheWalksChecks, FindAQuoteOrABlankLostInAFile)
{
    const struct {
        const char *name;
        std::function<QString(const QString &)> write;
        int round;
        QStringList found;  // pieces of the problem, none when the name comes back whole
    } cases[] = {
        {"a quote kept", [](const QString &name) { return name; }, InchMarkRound, {}},
        {"blanks kept", [](const QString &name) { return name; }, RightToLeftRound + 1, {}},
        {"a quote written single",
         [](const QString &name) { return QString(name).replace(QLatin1Char('"'), QLatin1Char('\'')); },
         InchMarkRound,
         {"frmWalked: txtSecondName shows \"6' pipe, 'Main'\" after frmWalked-1.nam was saved and opened again, "
          "where it showed \"6\" pipe, \"Main\"\"",
          "round 4"}},
        {"blanks dropped", [](const QString &name) { return name.trimmed(); }, RightToLeftRound + 1,
         {"frmWalked: txtSecondName shows \"press\" after frmWalked-1.nam was saved and opened again, where it "
          "showed \"  press  \"",
          "round 6"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList problems = nameSavedAndOpened(c.write, c.round);
        if (c.found.isEmpty())
            EXPECT_EQ(problems, QStringList());
        else
            EXPECT_TRUE(found(problems, c.found)) << problems.join('\n').toStdString();
    }
    // A quote turned single shows so on screen too.
    EXPECT_TRUE(found(nameSavedAndOpened(cases[2].write, InchMarkRound),
                      {"frmWalked: box txtSecondName shows \"6' pipe, 'Main'\" where \"6\" pipe, \"Main\"\" was "
                       "typed: characters lost"}));
}

// The results row begins with digits and blanks, which have no direction of their own, so the
// Arabic name is its first strongly directed character, and a paragraph left to choose its own
// direction turns right to left.
TEST(TheWalksChecks, FindARowTurnedAroundByARightToLeftName)
{
    const struct {
        const char *name;
        std::function<void(QPlainTextEdit *, const QString &)> list;
        bool turned;
    } cases[] = {
        {"as it starts", [](QPlainTextEdit *box, const QString &row) { box->setPlainText(row); }, true},
        {"behind a left-to-right mark",
         [](QPlainTextEdit *box, const QString &row) { box->setPlainText(QChar(0x200E) + row); }, false},
        {"set left to right",
         [](QPlainTextEdit *box, const QString &row) {
             // Fixing the document's default direction overrides the choice by first character for
             // every paragraph set after it.
             QTextOption option = box->document()->defaultTextOption();
             option.setTextDirection(Qt::LeftToRight);
             box->document()->setDefaultTextOption(option);
             box->setPlainText(row);
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList problems = walked(
            [&c](Walked *w) {
                auto *name = w->control<QLineEdit>(QStringLiteral("txtSecondName"), {10, 10, 300, 24});
                auto *results = w->control<QPlainTextEdit>(QStringLiteral("txtResults"), {10, 40, 340, 100});
                results->setReadOnly(true);
                w->button(QStringLiteral("cmdList"), QStringLiteral("List"), 10, [&c, name, results] {
                    // Example row for round 5: "    5  " then the typed name "خط التجميع" then "
                    // 59869    1".
                    c.list(results, QStringLiteral("    5  ") + name->text() + QStringLiteral("  59869    1"));
                });
            },
            RightToLeftRound, 1);
        if (c.turned)
            EXPECT_TRUE(found(problems, {"frmWalked: box txtResults shows the row \"5 خط التجميع 59869 1\" right to "
                                         "left, turned around by the typed name \"خط التجميع\"",
                                         "round 5"}))
                << problems.join('\n').toStdString();
        else
            EXPECT_EQ(problems, QStringList());
    }
}

// Next copies the box into `stored`; Save writes either the box or `stored`; Open reads into
// `stored` and shows it in the box.
TEST(TheWalksChecks, FindASaveBeforeDrawingThatLeavesOutThePageShown)
{
    const struct {
        const char *name;
        bool savesThePageShown;
        bool opensOnAnotherPage = false;  // the box off the screen after opening
    } cases[] = {{"saves the page shown", true},
                 {"saves only the page stored by Next", false},
                 {"saves only the page stored, opens on another page", false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList problems = walked(
            [&c](Walked *w) {
                auto *box = w->control<QLineEdit>(QStringLiteral("txtName"), {10, 10, 300, 24});
                // Shared by the three handlers and kept alive by them after the build callback
                // returns.
                auto stored = std::make_shared<QString>();
                const QString filter = QStringLiteral("Names (*.nam)|*.nam");
                w->button(QStringLiteral("cmdNext"), QStringLiteral("Next"), 10, [box, stored] {
                    *stored = box->text();
                    happened << QStringLiteral("next");
                });
                w->menuItem(QStringLiteral("mnuSave"), QStringLiteral("&Save"), [&c, box, stored, filter] {
                    happened << QStringLiteral("saved");
                    QFile file(platform().files->saveFileName(filter));
                    if (file.open(QIODevice::WriteOnly))
                        file.write((c.savesThePageShown ? box->text() : *stored).toUtf8());
                });
                w->menuItem(QStringLiteral("mnuOpen"), QStringLiteral("&Open"), [&c, box, stored, filter] {
                    happened << QStringLiteral("opened");
                    QFile file(platform().files->openFileName(filter));
                    if (file.open(QIODevice::ReadOnly)) *stored = QString::fromUtf8(file.readAll());
                    box->setText(*stored);
                    // Hiding the box stands for opening on another page: the walk does not compare
                    // a box that is off the screen.
                    box->setVisible(!c.opensOnAnotherPage);
                });
            },
            0, 1);
        // Saved and opened before Next, then each command in its turn.
        EXPECT_EQ(happened.mid(0, 3), QStringList({"saved", "opened", "next"}));
        // The walk ends by saving and opening once more, after every command has run in its turn.
        EXPECT_EQ(happened.mid(happened.size() - 2), QStringList({"saved", "opened"}));
        if (c.savesThePageShown || c.opensOnAnotherPage)
            EXPECT_EQ(problems, QStringList());
        else
            EXPECT_TRUE(found(problems, {"frmWalked: txtName shows \"\" after frmWalked-1.nam was saved before the "
                                         "window drew or went on and opened again, where it showed \"MWMWMWMW"}))
                << problems.join('\n').toStdString();
    }
}

// Entries added to a list on one screen of the window, saved from another
// where the list is not shown, come back from the file all of them.
TEST(TheWalksChecks, FindAListThatLosesEntriesInItsFile)
{
    // Add moves the typed name into the list and empties the box; Edit hides the list, so Save
    // runs from a screen where the list is not shown.
    const struct {
        const char *name;
        bool savesEveryEntry;
    } cases[] = {{"saves every entry", true}, {"saves the first entry only", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList problems = walked(
            [&c](Walked *w) {
                auto *box = w->control<QLineEdit>(QStringLiteral("txtName"), {10, 10, 300, 24});
                auto *list = w->control<QListWidget>(QStringLiteral("lstTasks"), {10, 40, 300, 200});
                const QString filter = QStringLiteral("Names (*.nam)|*.nam");
                w->button(QStringLiteral("cmdAdd"), QStringLiteral("Add"), 10, [box, list] {
                    list->addItem(box->text());
                    box->clear();
                });
                w->button(QStringLiteral("cmdEdit"), QStringLiteral("Edit"), 50, [list] { list->hide(); });
                w->menuItem(QStringLiteral("mnuSave"), QStringLiteral("&Save"), [&c, list, filter] {
                    QStringList entries;
                    for (int i = 0; i < (c.savesEveryEntry ? list->count() : 1); ++i) entries << list->item(i)->text();
                    QFile file(platform().files->saveFileName(filter));
                    if (file.open(QIODevice::WriteOnly)) file.write(entries.join('\n').toUtf8());
                });
                w->menuItem(QStringLiteral("mnuOpen"), QStringLiteral("&Open"), [list, filter] {
                    QFile file(platform().files->openFileName(filter));
                    if (!file.open(QIODevice::ReadOnly)) return;
                    // Cleared first so the list after opening holds only what the file held;
                    // appending would mix old and reopened entries.
                    list->clear();
                    list->addItems(QString::fromUtf8(file.readAll()).split('\n'));
                });
            },
            RightToLeftRound + 1, 1);
        // Walked in round 6, where the names are "R&D & test" and "press".
        if (c.savesEveryEntry)
            EXPECT_EQ(problems, QStringList());
        else
            EXPECT_TRUE(found(problems, {"frmWalked: lstTasks shows \"R&D & test\" after frmWalked-1.nam was saved and "
                                         "opened again, where it showed \"R&D & test press R&D & test press"}))
                << problems.join('\n').toStdString();
    }
}

TEST(TheWalk, RunsEachCommandOnceTheWindowLetsIt)
{
    // Both Totals commands come before Chart in the window's order, so on their first turn one is
    // disabled and one hidden, and the walk must come back to them after Chart enables and shows
    // them.
    const QStringList problems = walked([](Walked *w) {
        // Shown and enabled only after the chart is drawn, both before it
        // in the window's order.
        QAction *print = w->menuItem(QStringLiteral("mnuTotals"), QStringLiteral("&Totals"),
                                     [] { happened << QStringLiteral("printed from the menu"); });
        print->setEnabled(false);
        QPushButton *button = w->button(QStringLiteral("cmdTotals"), QStringLiteral("Totals"), 10,
                                        [] { happened << QStringLiteral("printed"); });
        button->hide();
        w->button(QStringLiteral("cmdChart"), QStringLiteral("Chart"), 50, [print, button] {
            happened << QStringLiteral("charted");
            print->setEnabled(true);
            button->show();
        });
    });
    EXPECT_EQ(problems, QStringList());
    // Each step is counted 3 times, once for each of the walk's rounds.
    for (const char *step : {"charted", "printed", "printed from the menu"})
        EXPECT_EQ(happened.count(QString::fromLatin1(step)), 3) << step;  // once a round
}

TEST(TheWalk, TriesARefusedCommandAgainOnceTheWindowLetsIt)
{
    // cmdForeign comes before cmdMark, so in round 1 it refuses; the walk tries it again after
    // Mark, and in later rounds `happened` already holds "marked", because it is cleared only in
    // walked.
    const QStringList problems = walked([](Walked *w) {
        w->button(QStringLiteral("cmdForeign"), QStringLiteral("Foreign"), 10, [] {
            if (!happened.contains(QStringLiteral("marked")))
                showMessage(QStringLiteral("You didn't mark a cell!!"), QString(), MsgIcon::Exclamation);
            else
                happened << QStringLiteral("listed");
        });
        w->button(QStringLiteral("cmdMark"), QStringLiteral("Mark"), 50, [] { happened << QStringLiteral("marked"); });
    });
    // A refusal cured by a later command, here an exclamation box with no title, is not reported.
    EXPECT_EQ(problems, QStringList());
    EXPECT_TRUE(happened.contains(QStringLiteral("listed")));
}

TEST(TheWalk, ShowsAWindowACommandHidAgainForTheRest)
{
    // Summary hides the whole window; Totals, later in the window's order, runs only if the walk
    // shows the window again.
    const QStringList problems = walked([](Walked *w) {
        w->button(QStringLiteral("cmdSummary"), QStringLiteral("Summary"), 10, [w] {
            happened << QStringLiteral("summed");
            w->hide();
        });
        w->button(QStringLiteral("cmdTotals"), QStringLiteral("Totals"), 50,
                  [] { happened << QStringLiteral("printed"); });
    });
    EXPECT_EQ(problems, QStringList());
    // The exact order, repeated for each of the three rounds, shows Summary runs before Totals and
    // neither is skipped.
    EXPECT_EQ(happened, QStringList({"summed", "printed", "summed", "printed", "summed", "printed"}));
}

TEST(TheWalk, AnswersAQuestionSoTheWorkGoesOn)
{
    const QStringList problems = walked([](Walked *w) {
        // Only a Yes lets the handler go on, so three "calculated" records show the walk answered
        // Yes in every round.
        w->button(QStringLiteral("cmdCalc"), QStringLiteral("Calculate"), 10, [] {
            if (showMessage(QStringLiteral("Are the task times final?"), QString(), MsgIcon::Question,
                            MsgButtons::YesNo) == MsgAnswer::Yes)
                happened << QStringLiteral("calculated");
        });
    });
    EXPECT_EQ(problems, QStringList());
    EXPECT_EQ(happened.count(QStringLiteral("calculated")), 3);
}

TEST(TheWalk, ChoosesAnItemOfEachListAndAnOptionOfEachGroupInTurn)
{
    // The combo starts with no item chosen, the list has no current item, and Days is checked; the
    // record shows what the walk chose in each round.
    walked([](Walked *w) {
        auto *weights = w->control<QComboBox>(QStringLiteral("cboWeight"), {10, 10, 80, 24});
        weights->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        // No current item, so the walk's choice is the only source of the combo's text.
        weights->setCurrentIndex(-1);
        auto *tasks = w->control<QListWidget>(QStringLiteral("lstTasks"), {10, 40, 120, 80});
        tasks->addItems({QStringLiteral("Lift"), QStringLiteral("Carry")});
        for (int i = 0; i < 3; ++i) {
            auto *option =
                w->control<QRadioButton>(QStringLiteral("optUnit(%1)").arg(i), {10, 130 + 26 * i, 120, 24});
            option->setText(QStringList{"Days", "Weeks", "Months"}.at(i));
            if (i == 0) option->setChecked(true);
        }
        w->button(QStringLiteral("cmdWork"), QStringLiteral("Work out"), 10, [weights, tasks, w] {
            QString unit;
            // Searches the whole window; buttons sharing a parent are exclusive, so at most one is
            // checked and its caption is kept.
            for (QRadioButton *option : w->findChildren<QRadioButton *>())
                if (option->isChecked()) unit = option->text();
            happened << weights->currentText() + QLatin1Char(' ') +
                            (tasks->currentItem() ? tasks->currentItem()->text() : QString()) +
                            QLatin1Char(' ') + unit;
        });
    });
    // Round by round: the combo goes 1, 2, 3; the list goes Carry, Lift, Carry; the options go
    // Weeks, Months, Days, a different one from the previous round each time.
    EXPECT_EQ(happened, QStringList({"1 Carry Weeks", "2 Lift Months", "3 Carry Days"}));
}

TEST(TheWalk, TypesAtTheEndOfAMultiLineBox)
{
    walked([](Walked *w) {
        // Starts with "Kept", so the record shows whether the walk types after the existing text
        // or over it.
        auto *comments = w->control<QPlainTextEdit>(QStringLiteral("txtComm"), {10, 10, 300, 120});
        comments->setPlainText(QStringLiteral("Kept"));
        w->button(QStringLiteral("cmdSave"), QStringLiteral("Save"), 10,
                  [comments] { happened << comments->toPlainText(); });
    });
    // One save per round, three rounds in all; the first holds round 1's 40 capitals after "Kept"
    // and a new line.
    ASSERT_EQ(happened.size(), 3);
    EXPECT_EQ(happened.first(), QStringLiteral("Kept\nMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMW"));
    // Every character, those beyond Latin-1 too.
    EXPECT_EQ(happened[1], QStringLiteral("Kept\n組立工程 検査 第一工場 北棟 鋳物部品の取付と穴径の測定作業及び記録と報告書類"));
}

}  // namespace
