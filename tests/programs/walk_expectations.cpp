// The walk's short lists of answers, expected refusals, unreachable
// commands and windows reached through others, by regular expression.
#include "walk_expectations.h"

#include <QList>
#include <QRegularExpression>

namespace walkExpectations {

namespace {

bool whole(const char *pattern, const QString &text)
{
    const QRegularExpression expression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::DotMatchesEverythingOption);
    return expression.match(text).hasMatch();
}

struct Reasoned {
    const char *window;
    const char *what;  // the box's text, or the command's name
    const char *reason;
};

QString reasonFor(const QList<Reasoned> &list, const QString &window, const QString &what)
{
    for (const Reasoned &entry : list)
        if (whole(entry.window, window) && whole(entry.what, what)) return QString::fromLatin1(entry.reason);
    return {};
}

// Questions whose Yes gives the work up.
const char *const GivingUp[] = {".*\\b(exit|quit|discard|lose|abandon)\\b.*"};

const QList<Reasoned> ExpectedRefusals = {
    {"frmWSMain", "Sample Size should be less than 400!!!",
     "the first round's error limit of 0.012345 asks 8703 samples, past the 399 a schedule takes; the "
     "later rounds plan one"},
    {"frmTimeStudy|frmTSFore", "(Error: )?(Sorry, )?There is no Foreign Element!!!",
     "a foreign element is a grid cell marked as one after its reading is typed; the walk types the "
     "grid and marks a cell in separate visits, so the study it lists has none"},
    {"frmanthro", "Heavy work is recommended for standing workstations only",
     "the walk chooses heavy work with a sitting workstation in one round; the window advises, and goes on"},
};

const QList<Reasoned> UnreachedCommands = {
    // The ergonomics program's tool menu names the tool the window is.
    {"frmNIOSH", "mnuniosh", "the menu item of the lifting calculator itself, disabled in it"},
    {"frmanthro", "mnuworkstation", "the menu item of the workstation tool itself, disabled in it"},
};

// Commands that leave a screen of the window for another: they run after
// the others, so those on the screen they leave run first.
const QList<Reasoned> LeavingScreens = {
    {"frmNIOSH", "cmdTop", "goes back from a task's data to the task list"},
};

// Commands that switch to another tool, walked on its own: the walk does
// not walk it again inside this window's walk.
const QList<Reasoned> ToolSwitches = {
    {"frmanthro", "nmuniosh", "the lifting calculator"},
    {"frmNIOSH", "mnuworkstation", "the workstation tool"},
};

struct Route {
    const char *window;
    const char *from;
};
const QList<Route> Routes = {
    // The sampling schedule is planned from the sample size, and its list
    // drawn from the plan.
    {"frmWSRnd", "frmWSMain"},
    {"frmWSRes", "frmWSMain"},
    // The two-point graph draws the curve its data window works out.
    {"frmLCGraph", "frmLCTpt"},
};

}  // namespace

MsgAnswer answerTo(const QString &window, const MessageRequest &request)
{
    Q_UNUSED(window);
    switch (request.buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        return MsgAnswer::Ok;
    case MsgButtons::RetryCancel:
        return MsgAnswer::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        break;
    }
    for (const char *pattern : GivingUp)
        if (whole(pattern, request.text)) return MsgAnswer::No;
    return MsgAnswer::Yes;
}

bool isRunTimeError(const QString &text)
{
    return whole("\\s*Error:\\s?[0-9]+.*", text);
}

bool isRefusal(const MessageRequest &request)
{
    if (request.buttons != MsgButtons::Ok) return false;
    return request.icon == MsgIcon::Critical || request.icon == MsgIcon::Exclamation ||
           whole(".*error.*", request.title) || isRunTimeError(request.text);
}

QString expectedRefusal(const QString &window, const QString &text)
{
    return reasonFor(ExpectedRefusals, window, text);
}

QString unreachedReason(const QString &window, const QString &command)
{
    return reasonFor(UnreachedCommands, window, command);
}

bool runsLast(const QString &window, const QString &command)
{
    return !reasonFor(LeavingScreens, window, command).isEmpty();
}

bool switchesTool(const QString &window, const QString &command)
{
    return !reasonFor(ToolSwitches, window, command).isEmpty();
}

QString reachedFrom(const QString &window)
{
    for (const Route &route : Routes)
        if (whole(route.window, window)) return QString::fromLatin1(route.from);
    return {};
}

}  // namespace walkExpectations
