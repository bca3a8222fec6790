// The walk with the longest data: typing, commands and checks.
#include "longest_data_walk.h"

#include "common/core/program_info.h"
#include "common/form.h"
#include "longest_data.h"
#include "programs/kestrovania_windows.h"
#include "programs/vostrik_windows.h"
#include "support/fit_check.h"
#include "support/free_room.h"
#include "support/shown_place.h"
#include "support/ui.h"
#include "walk_printout.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QtMath>

namespace {

constexpr QChar Ellipsis(0x2026);

// Windows opened by commands are walked this deep below the one walked.
constexpr int DeepestOpened = 2;

// Text stepped down below this size no longer reads (6 points on a
// 96-dpi screen).
constexpr int SmallestPixels = 8;

// A list a command fills entry by entry gets this many (the lifting task
// list takes 10).
constexpr int MostEntries = 12;

bool readsAsNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[-+]?\$?[-+]?[0-9.,]*[0-9][0-9.,]*([Ee][-+]?[0-9]+)?\s*%?\s*$)"));
    return number.match(text).hasMatch();
}

bool shownIn(const QWidget *w, const QWidget *window)
{
    return !isQtInternal(w) && w->isVisibleTo(window) && !w->isWindow();
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The boxes a user can type into, in the order the window lays them out.
QList<QLineEdit *> typingBoxes(QWidget *window)
{
    QList<QLineEdit *> boxes;
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (shownIn(box, window) && box->isEnabled() && !box->isReadOnly() && !box->objectName().isEmpty() &&
            box->echoMode() == QLineEdit::Normal)
            boxes << box;
    return boxes;
}

// A label that ends in "…" must hold the whole text as its tool tip, and a
// number is never elided; a label showing the start of a name typed, with
// no "…", was cut by the program.
void checkLabels(QWidget *window, const QStringList &typedNames, QStringList &problems)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!shownIn(label, window)) continue;
        const QString shown = label->text().trimmed();
        if (shown.isEmpty() || Qt::mightBeRichText(shown)) continue;
        const QString name =
            label->objectName().isEmpty() ? QStringLiteral("a caption") : label->objectName();
        if (shown.endsWith(Ellipsis)) {
            const QString start = shown.chopped(1);
            if (!label->toolTip().trimmed().startsWith(start))
                problems << QStringLiteral("%1 shows %2 with no whole text as tool tip (tool tip %3)")
                                .arg(name, quoted(shown), quoted(label->toolTip()));
            else if (readsAsNumber(label->toolTip()) &&
                     longestData::narrowReason(window->objectName(), name).isEmpty())
                problems << QStringLiteral("%1 elides the number %2 to %3 in %4 px")
                                .arg(name, quoted(label->toolTip()), quoted(shown))
                                .arg(label->width());
            continue;
        }
        if (typedNames.contains(shown, Qt::CaseInsensitive)) continue;
        for (const QString &typed : typedNames) {
            // The label shows a piece of the name that ends inside a word of
            // it, and no more: the rest was cut.
            const int at = typed.indexOf(shown, 0, Qt::CaseInsensitive);
            if (at < 0 || shown.size() < 4 || shown.size() >= typed.size()) continue;
            const int end = at + int(shown.size());
            if (end < typed.size() && typed.at(end).isLetterOrNumber() &&
                typed.at(end - 1).isLetterOrNumber())
                problems << QStringLiteral("%1 shows %2 of the name %3, cut with no \"…\" (%4 px wide)")
                                .arg(name, quoted(shown), quoted(typed))
                                .arg(label->width());
        }
    }
}

// A list item must show whole, with no scrolling sideways.
void checkLists(QWidget *window, QStringList &problems)
{
    for (QListWidget *list : window->findChildren<QListWidget *>()) {
        if (!shownIn(list, window)) continue;
        if (list->horizontalScrollBar()->isVisible())
            problems << QStringLiteral("list %1 scrolls sideways").arg(list->objectName());
        const int room = list->viewport()->width();
        // An item's text keeps a margin from each side of its place.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        for (int i = 0; i < list->count(); ++i) {
            const QRect place = list->visualItemRect(list->item(i));
            const int needed =
                qCeil(QFontMetricsF(list->font()).horizontalAdvance(list->item(i)->text())) + 2 * margin;
            if (place.isValid() && (place.left() < 0 || place.left() + needed > room))
                problems << QStringLiteral("list %1 item %2 needs %3 px from %4, has %5")
                                .arg(list->objectName(), quoted(list->item(i)->text()))
                                .arg(needed)
                                .arg(place.left())
                                .arg(room);
        }
    }
}

class Walk {
public:
    Walk(int round, QSet<QString> &seen, WalkPrintout &printout, QStringList &landscapePages)
        : m_round(round), m_seen(seen), m_printout(printout), m_landscapePages(landscapePages)
    {
    }

    void walk(const QString &windowName, int depth)
    {
        if (m_walked.contains(windowName)) return;
        m_walked << windowName;
        QPointer<Form> window = forms::find(windowName);
        if (!window || !window->isVisible()) return;
        typeEverything(window);
        checkEveryWindow(QStringLiteral("typed"));
        if (!window) return;
        for (const auto &command : commandsOf(window)) {
            if (!window || !window->isVisible()) break;
            const QStringList before = visibleWindows();
            const QString what = command->objectName();
            if (!run(command)) continue;
            ui::settle();
            readBackPrinting(windowName, command);
            checkEveryWindow(QStringLiteral("after ") + what);
            // A command that took the typed boxes' texts into a list and
            // emptied them adds one entry each time: fill the list.
            for (int entry = 1; entry < MostEntries && window && window->isVisible() && retypeEmptied(window);
                 ++entry) {
                if (!run(command)) break;
                ui::settle();
                readBackPrinting(windowName, command);
            }
            if (window && window->isVisible()) checkEveryWindow(QStringLiteral("entries by ") + what);
            // A command may bring up boxes of its own (an entry page).
            if (window && window->isVisible() && untypedBoxesShown(window)) {
                typeEverything(window);
                checkEveryWindow(QStringLiteral("typed after ") + what);
            }
            if (depth >= DeepestOpened || !longestData::followsOpenedWindows(windowName)) continue;
            for (const QString &opened : visibleWindows())
                if (!before.contains(opened)) walk(opened, depth + 1);
        }
    }

    QStringList problems() const { return m_problems; }

private:
    // Clicks the button or triggers the menu item, where it can be used.
    static bool run(const QPointer<QObject> &command)
    {
        if (auto *button = qobject_cast<QAbstractButton *>(command.data())) {
            if (!button->isVisible() || !button->isEnabled()) return false;
            ui::click(button);
        } else if (auto *item = qobject_cast<QAction *>(command.data())) {
            if (!item->isEnabled()) return false;
            item->trigger();
        } else {
            return false;
        }
        ui::settle();
        return true;
    }

    // Types again into the typed boxes the window emptied; whether any was.
    bool retypeEmptied(QPointer<Form> window)
    {
        bool any = false;
        for (QLineEdit *box : typingBoxes(window))
            if (m_typed.contains(box) && box->text().isEmpty()) {
                ui::typeInto(box, valueFor(window->objectName(), box));
                any = true;
            }
        ui::settle();
        return any;
    }

    QString valueFor(const QString &window, QLineEdit *box) const
    {
        const int limit = box->maxLength() < 32767 ? box->maxLength() : 0;
        return longestData::valueFor(window, box->objectName(), limit, m_round);
    }

    // Every box gets its longest data, typed key by key; boxes a typed
    // count brings up are typed into on the next pass.
    void typeEverything(QPointer<Form> window)
    {
        QSet<QLineEdit *> &typed = m_typed;
        for (int pass = 0; pass < 3 && window && window->isVisible(); ++pass) {
            const QList<QLineEdit *> boxes = typingBoxes(window);
            bool typedAny = false;
            for (QLineEdit *box : boxes) {
                if (!window || typed.contains(box)) continue;
                QPointer<QLineEdit> alive(box);
                const QString value = valueFor(window->objectName(), box);
                ui::typeInto(box, value);
                // What the box took: a box with a limit keeps only its start.
                if (longestData::kindOf(window->objectName(), box->objectName()) ==
                    longestData::BoxKind::Name)
                    m_typedNames << box->text();
                typed << box;
                typedAny = true;
                ui::settle();
                if (!alive) break;
            }
            if (!typedAny) break;
        }
        // Leaving the last box runs its lost-focus handler.
        if (window) {
            const QList<QLineEdit *> boxes = typingBoxes(window);
            if (!boxes.isEmpty()) ui::focus(boxes.first());
            ui::settle();
        }
    }

    // Whether boxes not typed into yet show.
    bool untypedBoxesShown(QWidget *window) const
    {
        for (QLineEdit *box : typingBoxes(window))
            if (!m_typed.contains(box)) return true;
        return false;
    }

    QList<QPointer<QObject>> commandsOf(QWidget *window) const
    {
        QList<QPointer<QObject>> commands;
        const QString name = window->objectName();
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (qobject_cast<QPushButton *>(button) && shownIn(button, window) &&
                longestData::runs(name, button))
                commands << button;
        if (auto *main = qobject_cast<QMainWindow *>(window))
            if (QMenuBar *bar = main->menuBar())
                for (QAction *item : bar->findChildren<QAction *>())
                    if (!item->isSeparator() && !item->menu() && !item->objectName().isEmpty() &&
                        longestData::runs(name, item))
                        commands << item;
        return commands;
    }

    // What the command printed, read back from the real printer's pages.
    void readBackPrinting(const QString &windowName, const QPointer<QObject> &command)
    {
        const QList<PrintedDocument> documents = m_printout.takeDocuments();
        if (documents.isEmpty()) return;
        QString what = command ? command->objectName() : QStringLiteral("a command");
        if (auto *item = qobject_cast<QAction *>(command.data()))
            what += QStringLiteral(" (") + item->text().remove(QLatin1Char('&')) + QLatin1Char(')');
        else if (auto *button = qobject_cast<QAbstractButton *>(command.data()))
            what += QStringLiteral(" (") + button->text().remove(QLatin1Char('&')) + QLatin1Char(')');
        const QString where = windowName + QStringLiteral(", printed by ") + what;
        for (const PrintedDocument &document : documents) {
            const PrintCheck check = checkPrinted(document, where);
            for (const QString &page : check.landscapePages)
                if (!m_landscapePages.contains(page)) m_landscapePages << page;
            for (const QString &problem : check.problems) {
                if (m_seen.contains(problem)) continue;
                m_seen << problem;
                m_problems << problem + QStringLiteral(" (%1)").arg(longestData::roundName(m_round));
            }
        }
    }

    static QStringList visibleWindows()
    {
        QStringList shown;
        for (const QString &name : forms::loadedNames())
            if (Form *w = forms::find(name); w && w->isVisible()) shown << name;
        return shown;
    }

    void checkEveryWindow(const QString &when)
    {
        for (const QString &name : visibleWindows()) {
            Form *window = forms::find(name);
            QStringList found = fitProblems(window);
            for (QLineEdit *box : window->findChildren<QLineEdit *>())
                if (!longestData::narrowReason(name, box->objectName()).isEmpty())
                    found.removeIf([&](const QString &p) {
                        return p.startsWith(QStringLiteral("box ") + box->objectName() + QLatin1Char(':'));
                    });
            checkLabels(window, m_typedNames, found);
            checkLists(window, found);
            found << crowdedCaptions(window);
            for (const QString &problem : found) {
                const QString line = name + QStringLiteral(": ") + problem;
                if (m_seen.contains(line)) continue;
                m_seen << line;
                m_problems << line + QStringLiteral(" (%1, %2)").arg(longestData::roundName(m_round), when);
            }
        }
    }

    int m_round;
    QStringList m_walked;
    QStringList m_typedNames;
    QSet<QLineEdit *> m_typed;
    QSet<QString> &m_seen;
    WalkPrintout &m_printout;
    QStringList &m_landscapePages;
    QStringList m_problems;
};

}  // namespace

void PrintTo(const ProgramWindow &w, std::ostream *os)
{
    *os << w.program.toStdString() << " " << w.window.toStdString();
}

void registerProgram(const QString &program)
{
    if (program == QStringLiteral("Vostrik")) {
        setProgramInfo({QStringLiteral("Vostrik"), 2, 0, 0});
        registerVostrikWindows();
    } else {
        setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
        registerKestrovaniaWindows();
    }
}

std::vector<ProgramWindow> everyWindowOfBothPrograms()
{
    std::vector<ProgramWindow> windows;
    for (const QString &program : {QStringLiteral("Kestrovania"), QStringLiteral("Vostrik")}) {
        forms::clearRegistry();
        registerProgram(program);
        for (const QString &name : forms::registeredNames()) windows.push_back({program, name});
    }
    forms::clearRegistry();
    return windows;
}

QStringList walkWithLongestData(const QString &window, int firstRound, int rounds, QStringList *landscapePages)
{
    QStringList problems;
    QSet<QString> seen;
    QStringList landscape;
    // Every command prints through the real printer, to PDF, read back after it.
    WalkPrintout printout;
    for (int round = firstRound; round < firstRound + rounds; ++round) {
        forms::discardAll();
        ui::settle();
        forms::show(window);
        ui::settle();
        Walk walk(round, seen, printout, landscape);
        walk.walk(window, 0);
        problems << walk.problems();
    }
    forms::discardAll();
    ui::settle();
    if (landscapePages) *landscapePages = landscape;
    return problems;
}
