// The walk with the longest data: typing, commands and checks.
#include "longest_data_walk.h"

#include "common/core/program_info.h"
#include "common/elided_text.h"
#include "common/form.h"
#include "longest_data.h"
#include "programs/kestrovania_windows.h"
#include "programs/vostrik_windows.h"
#include "support/fake_platform.h"
#include "support/fit_check.h"
#include "support/free_room.h"
#include "support/shown_place.h"
#include "support/shown_text.h"
#include "support/ui.h"
#include "support/whole_texts.h"
#include "support/window_look.h"
#include "typed_names.h"
#include "walk_expectations.h"
#include "walk_printout.h"
#include "walk_trial_reports.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

#include <type_traits>

#include <algorithm>

namespace {

constexpr QChar Ellipsis(0x2026);

// Windows opened by commands are walked this deep below the one walked.
constexpr int DeepestOpened = 2;

// A window's commands run in at most this many passes (each runs those
// the one before made usable), and a window a command hid is shown again
// at most this many times.
constexpr int MostPasses = 4;
constexpr int MostShowings = 8;

// A command on a table's cell is used on this many cells at a time.
constexpr int CellsAtATime = 3;

// A list a command fills entry by entry gets this many (the lifting task
// list takes 10).
constexpr int MostEntries = 12;

// A list item that does something to the rows rather than name a value.
const QRegularExpression &actionItem()
{
    static const QRegularExpression action(QStringLiteral("^(cancel|insert|delete|remove|clear)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return action;
}

bool shownIn(const QWidget *w, const QWidget *window)
{
    return !isQtInternal(w) && w->isVisibleTo(window) && !w->isWindow();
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
            const QString whole = shownToolTip(label);
            if (!whole.trimmed().startsWith(start))
                problems << QStringLiteral("%1 shows %2 with no whole text as tool tip (tool tip %3)")
                                .arg(name, quoted(shown), quoted(whole));
            else if (readsAsNumber(whole) &&
                     longestData::narrowReason(window->objectName(), name).isEmpty())
                problems << QStringLiteral("%1 elides the number %2 to %3 in %4 px")
                                .arg(name, quoted(whole), quoted(shown))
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

// A multi-line box sets each line in the direction its text starts with: a
// row that holds a typed right-to-left name beside the program's own
// columns must still read left to right.
void checkRowsReadLeftToRight(const QString &boxName, const QTextDocument *document, const QStringList &typed,
                              QStringList &problems)
{
    for (QTextBlock row = document->begin(); row.isValid(); row = row.next())
        if (const QString name = typedNames::rightToLeftNameIn(row.text(), typed);
            !name.isEmpty() && row.textDirection() == Qt::RightToLeft)
            problems << QStringLiteral("box %1 shows the row %2 right to left, turned around by the typed name %3")
                            .arg(boxName, quoted(row.text().simplified().left(120)), quoted(name));
}

// What a typed name shows as wherever it stands: plain text, with every
// character. A label that sets a typed name as formatted text (markup read
// as markup) is a fault, as is any text showing one with characters lost.
void checkTypedNamesShown(QWidget *window, const QStringList &typed, QStringList &problems)
{
    if (typed.isEmpty()) return;
    const typedNames::LostCharacters lostCharacters(typed);
    const auto lost = [&](const QString &control, const QString &shown) {
        if (!lostCharacters.any()) return;
        QString asShown;
        if (const QString name = lostCharacters.in(shown, &asShown); !name.isEmpty())
            problems << QStringLiteral("%1 shows %2 where %3 was typed: characters lost")
                            .arg(control, quoted(asShown.simplified()), quoted(name));
    };
    lost(QStringLiteral("the caption"), window->windowTitle());
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!shownIn(label, window)) continue;
        const QString name =
            label->objectName().isEmpty() ? QStringLiteral("a caption") : label->objectName();
        if (typedNames::setAsRichText(label))
            if (const QString typedName = typedNames::nameIn(label->text(), typed); !typedName.isEmpty())
                problems << QStringLiteral("%1 sets the typed name %2 as formatted text (%3), not as typed")
                                .arg(name, quoted(typedName), quoted(label->text().simplified().left(120)));
        if (Qt::mightBeRichText(label->toolTip()))
            if (const QString typedName = typedNames::nameIn(label->toolTip(), typed); !typedName.isEmpty())
                problems << QStringLiteral("%1's tool tip sets the typed name %2 as formatted text (%3)")
                                .arg(name, quoted(typedName), quoted(label->toolTip().simplified().left(120)));
        lost(name, label->text());
        lost(name + QStringLiteral("'s tool tip"), label->toolTip());
    }
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (shownIn(box, window)) lost(QStringLiteral("box ") + box->objectName(), box->text());
    for (QComboBox *list : window->findChildren<QComboBox *>())
        if (shownIn(list, window)) lost(QStringLiteral("list ") + list->objectName(), list->currentText());
    for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>())
        if (shownIn(box, window)) {
            lost(QStringLiteral("box ") + box->objectName(), box->toPlainText());
            checkRowsReadLeftToRight(box->objectName(), box->document(), typed, problems);
        }
    for (QTextEdit *box : window->findChildren<QTextEdit *>())
        if (shownIn(box, window)) {
            lost(QStringLiteral("box ") + box->objectName(), box->toPlainText());
            checkRowsReadLeftToRight(box->objectName(), box->document(), typed, problems);
        }
    // List items and table cells.
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (!lostCharacters.any() || !shownIn(view, window) || !view->model() || qobject_cast<QHeaderView *>(view))
            continue;
        const QAbstractItemModel *model = view->model();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < qMin(model->rowCount(root), 500); ++row)
            for (int column = 0; column < qMin(model->columnCount(root), 50); ++column)
                lost(QStringLiteral("%1 item %2").arg(view->objectName()).arg(row + 1),
                     model->index(row, column, root).data().toString());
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

// What a log line and a problem call a command: its name and caption.
QString commandName(const QObject *command)
{
    QString caption;
    if (auto *item = qobject_cast<const QAction *>(command))
        caption = item->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(command))
        caption = button->text();
    caption.remove(QLatin1Char('&'));
    caption = caption.simplified();
    const QString name = command->objectName();
    if (name.isEmpty()) return quoted(caption);
    return caption.isEmpty() ? name : name + QStringLiteral(" (") + caption + QLatin1Char(')');
}

// With KV_WALK_LOG set, the walk says what it ran, chose and was told.
void log(const QString &line)
{
    static const bool on = qEnvironmentVariableIsSet("KV_WALK_LOG");
    if (on) qInfo().noquote() << "walk:" << line;
}

// Whether a user can use the command now: a button shown and enabled, a
// menu item enabled in menus that are.
bool usable(const QObject *command)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(command))
        return button->isVisible() && button->isEnabled() && button->window()->isVisible();
    auto *item = qobject_cast<const QAction *>(command);
    if (!item || !item->isEnabled() || !item->isVisible()) return false;
    for (const QObject *up = item->parent(); up; up = up->parent())
        if (auto *menu = qobject_cast<const QMenu *>(up)) {
            if (!menu->menuAction()->isEnabled() || !menu->menuAction()->isVisible()) return false;
        } else if (auto *window = qobject_cast<const QWidget *>(up); window && window->isWindow()) {
            return window->isVisible() && window->isEnabled();
        }
    return true;
}

void use(QObject *command)
{
    if (auto *button = qobject_cast<QAbstractButton *>(command))
        ui::click(button);
    else if (auto *item = qobject_cast<QAction *>(command))
        item->trigger();
    ui::settle();
}

class Walk {
public:
    Walk(int round, QSet<QString> &seen, WalkPrintout &printout, QStringList &landscapePages)
        : m_round(round), m_seen(seen), m_printout(printout), m_landscapePages(landscapePages)
    {
        // Every message box is answered so the work goes on, and read after
        // the step that brought it up.
        fakeMessages().onShow = [this](const MessageRequest &request) {
            m_messages << Message{m_window, m_step, request};
            fakeMessages().answers.prepend(walkExpectations::answerTo(m_window, request));
        };
        fakeFiles().answer = [this](const QString &filter, bool saving) { return fileFor(filter, saving); };
    }
    ~Walk()
    {
        fakeMessages().onShow = nullptr;
        fakeFiles().answer = nullptr;
    }
    Walk(const Walk &) = delete;
    Walk &operator=(const Walk &) = delete;

    // Types into the window, chooses in its lists and options, runs each of
    // its commands and walks the windows they open.
    void walk(const QString &windowName, int depth)
    {
        if (m_walked.contains(windowName)) return;
        QPointer<Form> window = forms::find(windowName);
        if (!window || !window->isVisible()) return;
        m_walked << windowName;
        log(windowName + QStringLiteral(": walked, round %1").arg(m_round + 1));
        step(windowName, QStringLiteral("typing"));
        const QStringList before = visibleWindows();
        typeEverything(window);
        afterStep(windowName, QStringLiteral("typed"));
        // A choice may open a window of its own (a rating table); the boxes
        // it kept from the typing get theirs after it.
        followOpened(windowName, before, depth);
        if (window && window->isVisible() && typeEverything(window))
            afterStep(windowName, QStringLiteral("typed after the windows a choice opened"));
        m_walking << windowName;
        runCommands(windowName, depth);
        m_walking.removeOne(windowName);
    }

    bool walked(const QString &windowName) const { return m_walked.contains(windowName); }

    // Names typed before the walk (a run's answers), checked as those it types.
    void noteTyped(const QStringList &names)
    {
        for (const QString &name : names)
            if (!m_typedNames.contains(name)) m_typedNames << name;
    }

    // A problem of the walk itself, once per test.
    void report(const QString &problem, const QString &when = QString())
    {
        if (m_seen.contains(problem)) return;
        m_seen << problem;
        m_problems << problem + QStringLiteral(" (%1%2)")
                                    .arg(longestData::roundName(m_round))
                                    .arg(when.isEmpty() ? QString() : QStringLiteral(", ") + when);
    }

    // The message boxes shown since the last step, each read: a run-time
    // error, or a refusal not named as expected, is a fault.
    // A command's refusals go to `refusals`, given, so the command can be
    // tried again once the window lets it.
    void readMessages(QStringList *refusals = nullptr)
    {
        const QList<Message> messages = std::exchange(m_messages, {});
        for (const Message &message : messages) {
            const QString text = message.request.text.simplified();
            const QString where = message.window + QStringLiteral(", ") + message.step;
            log(where + QStringLiteral(": message ") + quoted(text));
            if (walkExpectations::isRunTimeError(text)) {
                report(where + QStringLiteral(": shows the run-time error ") + quoted(text));
            } else if (walkExpectations::isRefusal(message.request) &&
                       walkExpectations::expectedRefusal(message.window, text).isEmpty()) {
                const QString refusal = where + QStringLiteral(": refuses with ") + quoted(text);
                if (refusals)
                    *refusals << refusal;
                else
                    report(refusal);
            }
        }
    }

    QStringList problems() const { return m_problems; }

    // Names the step the message boxes that come up belong to.
    void step(const QString &windowName, const QString &what)
    {
        m_window = windowName;
        m_step = what;
    }

private:
    struct Message {
        QString window;
        QString step;
        MessageRequest request;
    };

    // After each step: what it printed, the boxes it showed, every window up.
    // Returns how many documents the step printed.
    int afterStep(const QString &windowName, const QString &when, const QPointer<QObject> &command = {},
                  QStringList *refusals = nullptr)
    {
        ui::settle();
        const int printed = command ? readBackPrinting(windowName, command) : 0;
        readMessages(refusals);
        checkEveryWindow(when);
        return printed;
    }

    // Each command runs once the window lets it: the first pass runs every
    // command usable at its turn; a later pass those not run yet, or refused
    // (the data or the chart they need may be there now); when none of them
    // runs, the others run again in order (a screen shown again, an entry
    // chosen again), each followed by those not run yet. A window a command
    // hid is shown again for the rest. A command still refused at the end,
    // or never usable, is a fault unless named with its reason.
    void runCommands(const QString &windowName, int depth)
    {
        QStringList ran;
        QHash<QString, QStringList> refused;
        int shownAgain = 0;
        // Runs each command not run yet that is usable, once; after each,
        // the scan starts again from the first, so what it revealed on its
        // screen runs before the commands after it.
        const auto runPending = [&](QPointer<Form> window) {
            bool any = false;
            QStringList tried;
            for (bool again = true; again;) {
                again = false;
                window = shown(windowName, shownAgain);
                if (!window) break;
                for (const QPointer<QObject> &command : commandsOf(window)) {
                    const QString name = command ? commandName(command) : QString();
                    if (!command || ran.contains(name) || tried.contains(name) || !usable(command)) continue;
                    tried << name;
                    const QStringList refusals = runOne(windowName, command, depth);
                    if (refusals.isEmpty()) {
                        ran << name;
                        refused.remove(name);
                        any = true;
                    } else {
                        refused[name] = refusals;
                    }
                    again = true;
                    break;
                }
            }
            return any;
        };
        QStringList every;
        if (QPointer<Form> window = forms::find(windowName)) every = pendingOf(window, {});
        for (int pass = 0; pass < MostPasses; ++pass) {
            // A window whose commands all ran (a dialog its OK closed) stays closed.
            bool anyLeft = false;
            for (const QString &name : every) anyLeft = anyLeft || !ran.contains(name);
            if (!anyLeft) break;
            QPointer<Form> window = shown(windowName, shownAgain);
            if (!window) break;
            if (runPending(window)) continue;
            if (pass == 0) continue;
            // Each list box gets another item chosen: one read afresh from a
            // file lost its choice, and the commands that act on the choice
            // wait for a new one.
            for (QListWidget *list : window->findChildren<QListWidget *>()) m_chosen.remove(list);
            ++m_listOffset;
            step(windowName, QStringLiteral("choosing again"));
            if (typeEverything(window)) afterStep(windowName, QStringLiteral("chosen again"));
            bool ranAny = false;
            for (const QPointer<QObject> &command : commandsOf(window)) {
                if (window && pendingOf(window, ran).isEmpty()) break;
                window = shown(windowName, shownAgain);
                if (!window) break;
                if (!command || !ran.contains(commandName(command)) || !usable(command)) continue;
                runOne(windowName, command, depth);
                if (QPointer<Form> now = shown(windowName, shownAgain)) ranAny = runPending(now) || ranAny;
            }
            if (!ranAny) break;
        }
        QStringList pending;
        for (const QString &name : every)
            if (!ran.contains(name)) pending << name;
        // A window opened inside another's walk that waits for a window being
        // walked leaves the rest to its own walk.
        QPointer<Form> window = forms::find(windowName);
        if (m_walking.size() > 1 && window && (!window->isVisible() || !window->isEnabled())) {
            if (!pending.isEmpty())
                log(windowName + QStringLiteral(": waits; left to its own walk: ") + pending.join(QStringLiteral(", ")));
            return;
        }
        for (const QString &name : pending) {
            const QString reason = walkExpectations::unreachedReason(windowName, name.section(QLatin1Char(' '), 0, 0));
            log(windowName + QStringLiteral(": never ran ") + name +
                (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
            if (!reason.isEmpty()) continue;
            if (refused.contains(name))
                for (const QString &refusal : refused.value(name)) report(refusal);
            else
                report(windowName + QStringLiteral(": the command ") + name + QStringLiteral(" never became usable"));
        }
    }

    QStringList pendingOf(QWidget *window, const QStringList &ran) const
    {
        QStringList pending;
        for (const QPointer<QObject> &command : commandsOf(window))
            if (!ran.contains(commandName(command))) pending << commandName(command);
        return pending;
    }

    // The window up again after a command hid it; loaded afresh and typed
    // into again after one unloaded it. Null when it does not come up.
    QPointer<Form> shown(const QString &windowName, int &shownAgain)
    {
        QPointer<Form> window = forms::find(windowName);
        if (window && window->isVisible()) return waitedFor(windowName, window);
        if (shownAgain >= MostShowings) {
            log(windowName + QStringLiteral(": not shown again, shown %1 times").arg(shownAgain));
            return nullptr;
        }
        ++shownAgain;
        const bool wasLoaded = !window.isNull();
        log(windowName + (wasLoaded ? QStringLiteral(": shown again") : QStringLiteral(": loaded again")));
        step(windowName, QStringLiteral("shown again"));
        window = forms::show(windowName);
        ui::settle();
        readMessages();
        if (!window || !window->isVisible()) return nullptr;
        if (!wasLoaded) {
            m_typed.clear();
            m_entries.clear();
            m_chosen.clear();
            typeEverything(window);
            afterStep(windowName, QStringLiteral("typed again"));
        }
        return waitedFor(windowName, window);
    }

    // A window that waits, disabled, for another to close gets it closed,
    // as a user closes it; the windows being walked stay.
    QPointer<Form> waitedFor(const QString &windowName, QPointer<Form> window)
    {
        if (!window || window->isEnabled()) return window;
        for (const QString &name : visibleWindows()) {
            Form *other = forms::find(name);
            if (name == windowName || m_walking.contains(name) || !other || !other->isVisible()) continue;
            log(name + QStringLiteral(": closed, for ") + windowName);
            step(name, QStringLiteral("closing"));
            other->close();
            ui::settle();
            readMessages();
        }
        return window;
    }

    // Runs the command; its refusals, if the window refused it. Before the
    // window first draws or goes on, it saves and opens the file again.
    QStringList runOne(const QString &windowName, const QPointer<QObject> &command, int depth)
    {
        if (!m_savedFirst.contains(windowName) && longestData::drawsOrGoesOn(commandName(command).section(QLatin1Char('('), 1))) {
            m_savedFirst << windowName;
            saveAndOpenAgain(windowName, depth);
            if (!command || !usable(command))
                return {windowName + QStringLiteral(", ") + commandName(command) +
                        QStringLiteral(": not usable after the file saved before it was opened again")};
        }
        QPointer<Form> window = forms::find(windowName);
        const QStringList before = visibleWindows();
        const QString what = commandName(command);
        const bool toolSwitch = walkExpectations::switchesTool(windowName, command->objectName());
        log(windowName + QStringLiteral(": runs ") + what);
        step(windowName, what);
        if (const QString cells = walkExpectations::cellsOf(windowName, command->objectName()); !cells.isEmpty())
            useOnACell(window, command, cells);
        else
            use(command);
        QStringList refusals;
        // A print command that printed nothing had nothing to print yet (no
        // chart drawn): it is tried again later, like a refused one.
        if (afterStep(windowName, QStringLiteral("after ") + what, command, &refusals) == 0 && printsSomething(what))
            refusals << windowName + QStringLiteral(", ") + what + QStringLiteral(": printed nothing");
        checkOpenedAgain();
        // What the command opened is walked first: some windows go when
        // another one is used. Another tool is walked on its own.
        followOpened(windowName, before, toolSwitch ? DeepestOpened : depth);
        const QStringList shownNow = visibleWindows();
        // A command that took the typed boxes' texts into a list and
        // emptied them adds one entry each time: fill the list. (A file
        // opened shows what it holds, empty boxes too.)
        for (int entry = 1; entry < MostEntries && window && window->isVisible() && command &&
                            !opensAFile(command) && retypeEmptied(window);
             ++entry) {
            if (!command || !usable(command)) break;
            use(command);
            readBackPrinting(windowName, command);
            readMessages(&refusals);
        }
        if (window && window->isVisible()) checkEveryWindow(QStringLiteral("entries by ") + what);
        // A command may bring up boxes, lists or options of its own.
        if (window && window->isVisible()) {
            step(windowName, QStringLiteral("typing after ") + what);
            if (typeEverything(window)) afterStep(windowName, QStringLiteral("typed after ") + what);
        }
        followOpened(windowName, shownNow, depth);
        return refusals;
    }

    // Saves what the window shows before it draws or goes on (the data on
    // its page, the entries not yet worked out), and opens the file again:
    // what the window showed comes back.
    void saveAndOpenAgain(const QString &windowName, int depth)
    {
        QPointer<Form> window = forms::find(windowName);
        if (!window) return;
        QPointer<QObject> save, open;
        for (const QPointer<QObject> &command : commandsOf(window)) {
            if (!save && savesAFile(command) && usable(command)) save = command;
            if (!open && opensAFile(command)) open = command;
        }
        if (!save) return;
        log(windowName + QStringLiteral(": saves before it draws or goes on"));
        const QString when = QStringLiteral("saved before the window drew or went on");
        m_savingFirst = true;
        const QStringList refusals = runOne(windowName, save, depth);
        m_savingFirst = false;
        for (const QString &refusal : refusals) report(refusal, when);
        if (open && usable(open))
            for (const QString &refusal : runOne(windowName, open, depth)) report(refusal, when);
    }

    // A command on a table's cell acts on the cell the user clicked: the
    // walk clicks a cell it typed a number above 0 into, opens the command's
    // menu from the menu bar and clicks the command, on a few cells in turn,
    // so a table that lists them has rows. A cell the menu shows the command
    // checked for (marked already) is left as it is: the walk marks, and
    // the next cell is taken.
    void useOnACell(QPointer<Form> window, QObject *command, const QString &cells)
    {
        auto *item = qobject_cast<QAction *>(command);
        const QRegularExpression cell(QRegularExpression::anchoredPattern(cells));
        QList<QPointer<QLineEdit>> typed;
        QMenu *menu = nullptr;
        if (window) {
            for (QLineEdit *box : typingBoxes(window))
                if (cell.match(box->objectName()).hasMatch() && box->text().toDouble() > 0) typed << box;
            for (QMenu *m : window->findChildren<QMenu *>())
                if (m->actions().contains(item)) menu = m;
        }
        QMenuBar *bar = window ? window->menuBar() : nullptr;
        if (!item || typed.isEmpty() || !menu || !bar) {
            use(command);
            return;
        }
        int used = 0;
        for (int tried = 0; tried < typed.size() && used < CellsAtATime && window && window->isVisible(); ++tried) {
            const QPointer<QLineEdit> box = typed.at(m_cellTurn++ % typed.size());
            if (!box) continue;
            ui::activate(window);
            QTest::mouseClick(box, Qt::LeftButton);
            ui::settle();
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                              bar->actionGeometry(menu->menuAction()).center());
            ui::settle();
            if (menu->isVisible() && item->isEnabled() && !(item->isCheckable() && item->isChecked())) {
                log(window->objectName() + QStringLiteral(": chooses it for the cell ") + box->objectName());
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
                ++used;
            }
            if (menu->isVisible()) menu->hide();
            ui::settle();
        }
    }

    // Walks the windows up now that were not `before`; closes them when
    // the window waits for them.
    void followOpened(const QString &windowName, const QStringList &before, int depth)
    {
        QPointer<Form> window = forms::find(windowName);
        QStringList opened;
        for (const QString &name : visibleWindows())
            if (!before.contains(name)) opened << name;
        if (!opened.isEmpty()) log(windowName + QStringLiteral(": opened ") + opened.join(QStringLiteral(", ")));
        if (depth < DeepestOpened && longestData::followsOpenedWindows(windowName))
            for (const QString &name : opened) walk(name, depth + 1);
        if (!window || window->isEnabled()) return;
        // The window waits for those the step opened: they close, as a
        // user closes them, and it comes back.
        for (const QString &name : opened)
            if (Form *other = forms::find(name); other && other->isVisible() && !m_walking.contains(name)) {
                log(name + QStringLiteral(": closed"));
                step(name, QStringLiteral("closing"));
                other->close();
                ui::settle();
                readMessages();
            }
    }

    // Types again into the typed boxes the window emptied; whether any was.
    bool retypeEmptied(QPointer<Form> window)
    {
        bool any = false;
        for (QLineEdit *box : typingBoxes(window))
            if (m_typed.contains(box) && box->text().isEmpty()) {
                ++m_entries[box];
                typeValue(window, box);
                any = true;
            }
        ui::settle();
        return any;
    }

    QString valueFor(const QString &window, QLineEdit *box) const
    {
        const int limit = box->maxLength() < 32767 ? box->maxLength() : 0;
        return longestData::valueFor(window, box->objectName(), limit, m_round, m_entries.value(box));
    }

    // Types the box's value; a name box must take every key typed (its
    // limit already cut the name), and what it took is a typed name.
    void typeValue(QPointer<Form> window, QLineEdit *box)
    {
        QPointer<QLineEdit> alive(box);
        const QString windowName = window->objectName();
        const QString value = valueFor(windowName, box);
        ui::typeInto(box, value);
        if (!alive || longestData::kindOf(windowName, box->objectName()) != longestData::BoxKind::Name) return;
        if (box->text() != value)
            report(QStringLiteral("%1: box %2 took %3 where %4 was typed").arg(windowName, box->objectName(),
                                                                              quoted(box->text()), quoted(value)));
        if (!m_typedNames.contains(box->text())) m_typedNames << box->text();
    }

    // The long text of the round for a multi-line box.
    QString longText() const
    {
        return longestData::longTextFor(m_round);
    }

    // Every box gets its longest data, typed key by key, and every list,
    // group of options and multi-line box a choice or a text; what a typed
    // count or a choice brings up gets its own on the next pass. Whether
    // anything was typed or chosen.
    bool typeEverything(QPointer<Form> window)
    {
        bool didAny = false;
        for (int pass = 0; pass < 3 && window && window->isVisible(); ++pass) {
            bool typedAny = false;
            for (QLineEdit *box : typingBoxes(window)) {
                if (!window || m_typed.contains(box)) continue;
                QPointer<QLineEdit> alive(box);
                typeValue(window, box);
                if (alive) note(m_typed, box);
                typedAny = true;
                ui::settle();
                if (!alive) break;
            }
            if (window) typedAny = chooseEverything(window) || typedAny;
            if (!typedAny) break;
            didAny = true;
        }
        // Leaving the last box runs its lost-focus handler.
        if (window) {
            const QList<QLineEdit *> boxes = typingBoxes(window);
            if (!boxes.isEmpty()) ui::focus(boxes.first());
            ui::settle();
        }
        return didAny;
    }

    // The list box item of `count` chosen this round: the last in the first
    // round, then the first, the second and so on.
    int turnOf(int count) const { return (count - 1 + m_round) % count; }

    bool choosable(QWidget *control, QWidget *window) const
    {
        return shownIn(control, window) && control->isEnabled() && !m_chosen.contains(control);
    }

    // Chooses an item in each list and an option in each group, and types a
    // long text into each multi-line box; whether it did any.
    bool chooseEverything(QPointer<Form> window)
    {
        const QString name = window->objectName();
        bool any = false;
        for (QComboBox *list : window->findChildren<QComboBox *>()) {
            if (!window) return any;
            if (!choosable(list, window) || list->count() == 0) continue;
            note(m_chosen, list);
            any = true;
            // The first item in the first round, the next in the next,
            // passing over the items that are actions (insert a row, cancel
            // one) rather than data.
            QList<int> data;
            for (int i = 0; i < list->count(); ++i)
                if (!actionItem().match(list->itemText(i).trimmed()).hasMatch()) data << i;
            if (data.isEmpty()) continue;
            const int index = data.at(m_round % data.size());
            log(name + QStringLiteral(": chooses ") + quoted(list->itemText(index)) + QStringLiteral(" in ") +
                list->objectName());
            ui::focus(list);
            list->setCurrentIndex(index);
            ui::settle();
        }
        for (QListWidget *list : window ? window->findChildren<QListWidget *>() : QList<QListWidget *>()) {
            if (!window) return any;
            if (!choosable(list, window) || list->count() == 0) continue;
            note(m_chosen, list);
            any = true;
            QListWidgetItem *item = list->item((turnOf(list->count()) + m_listOffset) % list->count());
            log(name + QStringLiteral(": chooses ") + quoted(item->text()) + QStringLiteral(" in ") +
                list->objectName());
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(item).center());
            ui::settle();
        }
        QList<QWidget *> groups;
        for (QRadioButton *option : window ? window->findChildren<QRadioButton *>() : QList<QRadioButton *>())
            if (shownIn(option, window) && !groups.contains(option->parentWidget()))
                groups << option->parentWidget();
        for (QWidget *group : groups) {
            if (!window) return any;
            if (!choosable(group, window)) continue;
            QList<QRadioButton *> options;
            for (QRadioButton *option : group->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
                if (shownIn(option, window) && option->isEnabled()) options << option;
            if (options.isEmpty()) continue;
            note(m_chosen, group);
            any = true;
            QRadioButton *option = options.at((m_round + 1) % options.size());
            log(name + QStringLiteral(": chooses the option ") + commandName(option));
            ui::click(option);
            ui::settle();
        }
        QList<QWidget *> texts;
        if (window) {
            for (QWidget *box : window->findChildren<QWidget *>()) {
                if (auto *plain = qobject_cast<QPlainTextEdit *>(box); plain && !plain->isReadOnly())
                    texts << box;
                else if (auto *rich = qobject_cast<QTextEdit *>(box); rich && !rich->isReadOnly())
                    texts << box;
            }
        }
        for (QWidget *box : texts) {
            if (!window) return any;
            if (!choosable(box, window)) continue;
            note(m_chosen, box);
            any = true;
            log(name + QStringLiteral(": types into ") + box->objectName());
            // A box that holds a list or a report keeps it: the text goes
            // on a line of its own at its end.
            ui::focus(box);
            QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
            const bool empty = qobject_cast<QPlainTextEdit *>(box)
                                   ? qobject_cast<QPlainTextEdit *>(box)->document()->isEmpty()
                                   : qobject_cast<QTextEdit *>(box)->document()->isEmpty();
            if (!empty) QTest::keyClick(box, Qt::Key_Return);
            const QStringList lines = longText().split(QLatin1Char('\n'));
            for (int line = 0; line < lines.size(); ++line) {
                if (line > 0) QTest::keyClick(box, Qt::Key_Return);
                ui::typeKeys(box, lines.at(line));
                if (!m_typedNames.contains(lines.at(line))) m_typedNames << lines.at(line);
            }
            if (!m_typedNames.contains(longText())) m_typedNames << longText();
            ui::settle();
        }
        return any;
    }

    QList<QPointer<QObject>> commandsOf(QWidget *window) const
    {
        QList<QPointer<QObject>> commands;
        const QString name = window->objectName();
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (qobject_cast<QPushButton *>(button) && !isQtInternal(button) && longestData::runs(name, button))
                commands << button;
        if (auto *main = qobject_cast<QMainWindow *>(window))
            if (QMenuBar *bar = main->menuBar())
                for (QAction *item : bar->findChildren<QAction *>())
                    if (!item->isSeparator() && !item->menu() && !item->objectName().isEmpty() &&
                        longestData::runs(name, item))
                        commands << item;
        // A command that leaves a screen runs after those on it; a file is
        // opened after the others ran, so it is the one they saved.
        std::stable_sort(commands.begin(), commands.end(),
                         [&name](const QPointer<QObject> &a, const QPointer<QObject> &b) {
                             return walkExpectations::leavingTurn(name, a->objectName()) <
                                    walkExpectations::leavingTurn(name, b->objectName());
                         });
        std::stable_partition(commands.begin(), commands.end(),
                              [](const QPointer<QObject> &command) { return !opensAFile(command); });
        return commands;
    }

    static bool savesAFile(const QObject *command)
    {
        static const QRegularExpression save(QStringLiteral(R"(^\W*save\b)"),
                                             QRegularExpression::CaseInsensitiveOption);
        return save.match(commandName(command).section(QLatin1Char('('), 1)).hasMatch();
    }

    static bool opensAFile(const QObject *command)
    {
        static const QRegularExpression open(QStringLiteral(R"(^\W*open\b)"),
                                             QRegularExpression::CaseInsensitiveOption);
        QString caption = commandName(command).section(QLatin1Char('('), 1);
        return open.match(caption).hasMatch();
    }

    // A save dialog gets a new file in the walk's folder, an open dialog the
    // last file saved with its filter (or none: cancelled).
    QString fileFor(const QString &filter, bool saving)
    {
        if (!saving) {
            m_opened = m_saved.value(filter);
            return m_opened;
        }
        static const QRegularExpression extension(QStringLiteral(R"(\*\.(\w+))"));
        const QRegularExpressionMatch match = extension.match(filter);
        const QString path = m_files.filePath(QStringLiteral("%1-%2.%3")
                                                  .arg(m_window)
                                                  .arg(m_saved.size() + 1)
                                                  .arg(match.hasMatch() ? match.captured(1) : QStringLiteral("txt")));
        m_saved[filter] = path;
        m_shownWhenSaved[path] = {m_window, shownTexts(forms::find(m_window)), m_savingFirst};
        log(m_window + QStringLiteral(": saves ") + path);
        return path;
    }

    // The names a window shows that a file keeps: each name box's text,
    // each multi-line box's, and each label showing a typed name. (Its
    // figures, which a file may keep in its own precision, are the
    // same-data walk's.)
    QMap<QString, QString> shownTexts(QWidget *window) const
    {
        QMap<QString, QString> texts;
        if (!window) return texts;
        for (QLineEdit *box : window->findChildren<QLineEdit *>())
            if (!box->objectName().isEmpty() && shownIn(box, window) &&
                longestData::kindOf(window->objectName(), box->objectName()) == longestData::BoxKind::Name)
                texts[box->objectName()] = box->text();
        for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>())
            if (!box->objectName().isEmpty() && shownIn(box, window)) texts[box->objectName()] = box->toPlainText();
        // A list of the entries typed (the lifting tasks) keeps them all, on
        // a screen of the window shown or not.
        for (QListWidget *list : window->findChildren<QListWidget *>()) {
            if (list->objectName().isEmpty()) continue;
            QStringList items;
            for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
            if (!typedNames::nameIn(items.join(QLatin1Char('\n')), m_typedNames).isEmpty())
                texts[list->objectName()] = items.join(QLatin1Char('\n'));
        }
        for (QLabel *label : window->findChildren<QLabel *>())
            if (!label->objectName().isEmpty() && shownIn(label, window) &&
                (!typedNames::nameIn(label->text(), m_typedNames).isEmpty() ||
                 !typedNames::nameIn(label->toolTip(), m_typedNames).isEmpty()))
                texts[label->objectName()] = wholeTextOf(label);
        return texts;
    }

    // The text a box, label or list shows.
    static QString textOf(QWidget *control)
    {
        if (auto *box = qobject_cast<QLineEdit *>(control)) return box->text();
        if (auto *box = qobject_cast<QPlainTextEdit *>(control)) return box->toPlainText();
        if (auto *label = qobject_cast<QLabel *>(control)) return wholeTextOf(label);
        if (auto *list = qobject_cast<QListWidget *>(control)) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
            return items.join(QLatin1Char('\n'));
        }
        return {};
    }

    // A file saved and opened again brings back the names the window
    // showed when it was saved, blanks and all. (A control the opening left
    // empty, or took off the screen, is the window's own choice: it reads
    // what the file keeps. But a control that showed a name as typed and
    // shows nothing now lost it.)
    void checkOpenedAgain()
    {
        const QString path = std::exchange(m_opened, {});
        if (path.isEmpty() || !m_shownWhenSaved.contains(path)) return;
        const auto &[windowName, before, first] = m_shownWhenSaved.value(path);
        QWidget *window = forms::find(windowName);
        const QMap<QString, QString> after = shownTexts(window);
        const QString file = QFileInfo(path).fileName();
        for (auto it = before.begin(); it != before.end(); ++it) {
            // A control the opening took off the screen shows nothing to
            // compare; a list keeps its entries there.
            QWidget *control = window ? window->findChild<QWidget *>(it.key()) : nullptr;
            if (!control || (!shownIn(control, window) && !qobject_cast<QListWidget *>(control))) continue;
            const QString now = after.contains(it.key()) ? after.value(it.key()) : textOf(control);
            if (now == it.value() || (now.isEmpty() && !m_typedNames.contains(it.value()))) continue;
            // Blanks count: a name's own are shown as typed.
            const auto shown = [](const QString &text) {
                return quoted(text.size() <= 120 && !text.contains(QLatin1Char('\n')) ? text
                                                                                       : text.simplified().left(120));
            };
            report(QStringLiteral("%1: %2 shows %3 after %4 was saved%5 and opened again, where it showed %6")
                       .arg(windowName, it.key(), shown(now), file,
                            first ? QStringLiteral(" before the window drew or went on") : QString(),
                            shown(it.value())));
        }
    }

    static bool printsSomething(const QString &commandName)
    {
        static const QRegularExpression print(QStringLiteral(R"(\(\W*print\b)"),
                                              QRegularExpression::CaseInsensitiveOption);
        return print.match(commandName).hasMatch();
    }

    // What the command printed, read back from the real printer's pages;
    // how many documents it printed.
    int readBackPrinting(const QString &windowName, const QPointer<QObject> &command)
    {
        const QList<PrintedDocument> documents = m_printout.takeDocuments(forms::find(windowName), m_typedNames);
        if (documents.isEmpty()) return 0;
        const QString what = command ? commandName(command) : QStringLiteral("a command");
        log(windowName + QStringLiteral(": %1 printed %2 document(s)").arg(what).arg(documents.size()));
        const QString where = windowName + QStringLiteral(", printed by ") + what;
        for (const PrintedDocument &document : documents) {
            const PrintCheck check = checkPrinted(document, where, m_typedNames);
            for (const QString &page : check.landscapePages)
                if (!m_landscapePages.contains(page)) m_landscapePages << page;
            for (const QString &problem : check.problems) report(problem);
        }
        return int(documents.size());
    }

    static QStringList visibleWindows()
    {
        QStringList shown;
        for (const QString &name : forms::loadedNames())
            if (Form *w = forms::find(name); w && w->isVisible()) shown << name;
        return shown;
    }

    // Every window up, checked again only where it changed since its last
    // check (the same look gives the same findings, reported already).
    void checkEveryWindow(const QString &when)
    {
        for (const QString &name : visibleWindows()) {
            Form *window = forms::find(name);
            CheckedLook look{WindowLook::of(window), m_typedNames};
            if (m_checked.value(name) == look) {
                log(name + QStringLiteral(": unchanged, not checked again ") + when);
                continue;
            }
            m_checked.insert(name, std::move(look));
            QStringList found = fitProblems(window);
            for (QLineEdit *box : window->findChildren<QLineEdit *>())
                if (!longestData::narrowReason(name, box->objectName()).isEmpty())
                    found.removeIf([&](const QString &p) {
                        return p.startsWith(QStringLiteral("box ") + box->objectName() + QLatin1Char(':'));
                    });
            checkLabels(window, m_typedNames, found);
            checkTypedNamesShown(window, m_typedNames, found);
            checkLists(window, found);
            found << crowdedCaptions(window);
            for (const QString &problem : found) report(name + QStringLiteral(": ") + problem, when);
        }
    }

    // What a window's last check saw: its look and the names typed.
    struct CheckedLook {
        WindowLook look;
        QStringList typedNames;
        bool operator==(const CheckedLook &other) const = default;
    };
    QHash<QString, CheckedLook> m_checked;

    int m_round;
    QStringList m_walked;
    QStringList m_savedFirst;  // the windows saved before they drew or went on
    bool m_savingFirst = false;
    QStringList m_walking;  // the windows whose commands run now, outermost first
    // Notes a control as typed into or chosen until it is destroyed: a
    // control made later may take its address.
    template <typename T>
    void note(QSet<T *> &controls, std::type_identity_t<T> *control)
    {
        controls << control;
        QObject::connect(control, &QObject::destroyed, &m_forgetting,
                         [&controls, control] { controls.remove(control); });
    }

    QStringList m_typedNames;
    QSet<QLineEdit *> m_typed;
    QHash<QLineEdit *, int> m_entries;  // the entry a box that takes entry after entry is at
    QSet<QWidget *> m_chosen;
    // The end of the notes' connections, with the walk.
    QObject m_forgetting;
    int m_listOffset = 0;  // list box items chosen again move on by this many
    int m_cellTurn = 0;    // the typed cell a command on a cell takes next
    QString m_window;
    QString m_step;
    QList<Message> m_messages;
    QTemporaryDir m_files;
    QHash<QString, QString> m_saved;  // by filter
    QString m_opened;                 // the file the step opened
    struct ShownWhenSaved {
        QString window;
        QMap<QString, QString> texts;
        bool beforeDrawing = false;  // saved before the window drew or went on
    };
    QHash<QString, ShownWhenSaved> m_shownWhenSaved;  // by file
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
    // A steady text cursor: a blink would change a window's look between
    // two checks with nothing else changed, and no check reads the cursor.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    // Every command prints through the real printer, to PDF, read back after it.
    WalkPrintout printout;
    // A window that lists what another one made is reached through it.
    const QString from = walkExpectations::reachedFrom(window);
    bool reached = false;
    for (int round = firstRound; round < firstRound + rounds; ++round) {
        forms::discardAll();
        ui::settle();
        Walk walk(round, seen, printout, landscape);
        const QString first = from.isEmpty() ? window : from;
        walk.step(first, QStringLiteral("loading"));
        // An experiment's results window shows the results of a whole run.
        QStringList answers;
        if (showTrialResults(first, round, &answers))
            walk.noteTyped(answers);
        else
            forms::show(first);
        Form *shown = forms::find(first);
        ui::settle();
        walk.readMessages();
        if (!shown || !shown->isVisible())
            walk.report(first + QStringLiteral(": is not up after it was shown"));
        else
            walk.walk(first, 0);
        reached = reached || walk.walked(window);
        problems << walk.problems();
    }
    if (!reached)
        problems << window + QStringLiteral(": never came up in the walk of ") + from + QStringLiteral(" in any round");
    forms::discardAll();
    ui::settle();
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
    if (landscapePages) *landscapePages = landscape;
    return problems;
}
