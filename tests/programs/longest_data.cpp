// The one list of what the window tree does not tell the walk.
#include "longest_data.h"

#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QRegularExpression>

namespace longestData {

namespace {

bool matches(const char *pattern, const QString &name)
{
    static QHash<const char *, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end())
        it = compiled.insert(pattern, QRegularExpression(QRegularExpression::wildcardToRegularExpression(
                                          QString::fromLatin1(pattern))));
    return it->match(name).hasMatch();
}

// Boxes by window and control name ("*" any run of characters): the name
// boxes, and the number boxes whose window goes on only with numbers in a
// range. Every other box takes a number of 8 characters.
struct Box {
    const char *window;
    const char *control;
    BoxData data;
};

QStringList numbers(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list) out << QString::fromLatin1(n);
    return out;
}

const Box &noBox()
{
    static const Box none{"", "", {}};
    return none;
}

const QList<Box> &boxes()
{
    // clang-format off
    static const QList<Box> list = {
        {"frmNIOSH", "txttasks", {BoxKind::Name, {}}},
        {"frmNIOSH", "txtNames", {BoxKind::Name, {}}},
    };
    // clang-format on
    return list;
}

const Box &boxOf(const QString &window, const QString &control)
{
    for (const Box &b : boxes())
        if (matches(b.window, window) && matches(b.control, control)) return b;
    return noBox();
}

// Number boxes that stay narrow, each with its reason.
struct Narrow {
    const char *window;
    const char *control;
    const char *reason;
};
const Narrow NarrowBoxes[] = {
    {"", "", ""},
};

// Commands that leave the window, empty it or start a timed trial, by
// their caption.
const QRegularExpression &leavingCaption()
{
    static const QRegularExpression caption(
        QStringLiteral(R"(exit|back|return|main menu|cancel|close|quit|^new|clear|reset|delete|remove|erase)"),
        QRegularExpression::CaseInsensitiveOption);
    return caption;
}

bool leaves(QString caption)
{
    caption.remove(QLatin1Char('&'));
    return leavingCaption().match(caption.trimmed()).hasMatch();
}

// Windows whose commands open whole tools or start timed trials: the tools
// are walked on their own, and the trials take keys, not typed data.
const char *const Hubs[] = {"frmGNMain", "frmCogExp", "mdifrmergo"};

// The experiments: their buttons run trials, and answer them, which take
// keys and time rather than typed data; their menus are run.
const char *const Experiments[] = {"frmSRTExp", "frmCRTExp",     "frmPsychoExp", "frmFittsTest",
                                   "frmStroop", "frmMemorySpan", "frmVisualInsp"};

bool isOneOf(const QString &window, const auto &list)
{
    for (const char *name : list)
        if (matches(name, window)) return true;
    return false;
}

}  // namespace

BoxKind kindOf(const QString &window, const QString &control)
{
    return boxOf(window, control).data.kind;
}

QString valueFor(const QString &window, const QString &control, int maxLength, int round)
{
    const BoxData &data = boxOf(window, control).data;
    if (data.kind == BoxKind::Name) {
        const QString name = round % 2 ? LongCapitals : LongName;
        return maxLength > 0 ? name.left(maxLength) : name;
    }
    const QStringList &list = data.numbers.isEmpty() ? LongNumbers : data.numbers;
    const QString number = list.at(qMin(round, int(list.size()) - 1));
    return maxLength > 0 ? number.left(maxLength) : number;
}

QString narrowReason(const QString &window, const QString &control)
{
    for (const Narrow &n : NarrowBoxes)
        if (*n.window && matches(n.window, window) && matches(n.control, control)) return QString::fromLatin1(n.reason);
    return {};
}

bool runs(const QString &window, const QWidget *button)
{
    if (isOneOf(window, Hubs) || isOneOf(window, Experiments)) return false;
    const auto *b = qobject_cast<const QAbstractButton *>(button);
    return b && !leaves(b->text());
}

bool runs(const QString &window, const QAction *item)
{
    if (isOneOf(window, Hubs)) return false;
    return !leaves(item->text());
}

bool followsOpenedWindows(const QString &window)
{
    return !isOneOf(window, Hubs);
}

}  // namespace longestData
