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
    {"frmTimeStudy", "Sorry, There is no Foreign Element!!!",
     "a foreign element is a grid cell marked as one; the study the time-study window starts has no "
     "grid typed yet"},
    {"frmTSFore", "Error: There is no Foreign Element!!!",
     "the walk shows the table again itself after its OK closed it; the grid walked on its own has no "
     "time-study window under it, and leaving the grid loads that window, whose load fills in its sample "
     "study, with no foreign element"},
    {"frmanthro", "Heavy work is recommended for standing workstations only",
     "the walk chooses heavy work with a sitting workstation in one round; the window advises, and goes on"},
};

const QList<Reasoned> UnreachedCommands = {
    // The ergonomics program's tool menu names the tool the window is.
    {"frmNIOSH", "mnuniosh", "the menu item of the lifting calculator itself, disabled in it"},
    {"frmanthro", "mnuworkstation", "the menu item of the workstation tool itself, disabled in it"},
};

// Commands that leave a screen of the window for another: they run after
// the others, so those on the screen they leave run first, and in this
// order among themselves.
const QList<Reasoned> LeavingScreens = {
    {"frmNIOSH", "cmdTop", "goes back from a task's data to the task list"},
    {"frmTSObsIn", "mnuForEle",
     "leaves the grid for the foreign-element table, which lists the cells marked on it; before the summary, "
     "whose time-study window may start another study"},
    {"frmTSObsIn", "mnuSum", "leaves the grid for the summary"},
    {"frmTSFore", "Command1", "OK stores the rows and leaves the table for the grid"},
};

// Commands on a table's cell: they act on the cell the user clicked, one of
// the boxes named so.
const QList<Reasoned> CellCommands = {
    {"frmTSObsIn", "mnuCellEle\\([12]\\)", "txtOT\\(\\d+\\)"},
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
    // The foreign-element table lists the cells marked foreign on the grid
    // the time-study window opens.
    {"frmTSFore", "frmTimeStudy"},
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

int leavingTurn(const QString &window, const QString &command)
{
    for (int i = 0; i < LeavingScreens.size(); ++i)
        if (whole(LeavingScreens[i].window, window) && whole(LeavingScreens[i].what, command)) return i + 1;
    return 0;
}

QString cellsOf(const QString &window, const QString &command)
{
    return reasonFor(CellCommands, window, command);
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
