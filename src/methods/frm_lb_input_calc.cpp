// The line-balancing input window's "&Line Balancing": the checks of the
// typed data, then the balancing, whose report goes into frmLBRes while the
// results window is shown part-way through it.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/platform/platform.h"
#include "methods/frm_lb_input.h"
#include "methods/frm_lb_res.h"
#include "methods/core/line_balancing.h"

namespace {


void showRefusal(BalancingRun::Outcome outcome)
{
    switch (outcome) {
    case BalancingRun::PredecessorError:
        showMessage(QStringLiteral("Immediate Predecessor Error"), QStringLiteral("Error"),
                    MsgIcon::Exclamation);
        break;
    case BalancingRun::TooManyStations:
        showMessage(QStringLiteral("More than 50 Work Stations needed. Unable to Solve. Check Your Data"),
                    CapitalErrorTitle, MsgIcon::Critical);
        break;
    default:
        showMessage(
            QStringLiteral("Task Times too large for the Cycle Time. Unable to Solve. Check Your Data"),
            CapitalErrorTitle, MsgIcon::Critical);
        break;
    }
}

}  // namespace

// Each check below shows its message and returns before balanceLine runs, so a refused input never
// reaches the balancing or the results window. takeTaskCount goes first because every later step
// reads LBTaskCount.
void frmLBInput::calculate()
{
    if (!takeTaskCount()) return;
    if (LBTaskCount < 1) {
        showMessage(QStringLiteral("Please Enter the data First!!"), CapitalErrorTitle, MsgIcon::Critical);
        return;
    }
    const auto cycleTime = lbpage::typedCycleTime(txtCycleTime->text());
    // The negated comparison turns away an empty or unreadable entry, zero, negative values and,
    // for a floating value, NaN alike.
    if (!cycleTime || !(*cycleTime > 0)) {
        showMessage(QStringLiteral("Please Enter the DESIRED CYCLE TIME !"), QStringLiteral("Error"),
                    MsgIcon::Critical);
        return;
    }
    LBCycleTime = *cycleTime;
    // The page on screen is written back into m_tasks before the totals are taken, so the totals
    // see the boxes as typed; a false return stops the calculation.
    if (!CommitTaskPage()) return;

    const TaskTotals totals = taskTotals(m_tasks, LBTaskCount);
    if (totals.totalTime == 0) {
        showMessage(QStringLiteral("Please Enter the data First!!"), CapitalErrorTitle, MsgIcon::Critical);
        return;
    }
    // Balancing the first K slots of a list with holes would drop the
    // tasks after the holes.
    if (totals.hasGap) {
        showMessage(QStringLiteral("Some Cells are EMPTY !!"), CapitalErrorTitle, MsgIcon::Exclamation);
        return;
    }
    // For example, 8 typed as the count with only 6 tasks holding a time: Yes makes LBTaskCount 6
    // for the balancing, and No leaves everything as it was.
    if (totals.withTime != LBTaskCount) {
        const MsgAnswer answer = showMessage(
            QStringLiteral(
                "The total No. of Tasks typed are different from the Actual data set. Do you want to "
                "continue anyway?"),
            QStringLiteral("WARNING!"), MsgIcon::Question, MsgButtons::YesNo);
        if (answer != MsgAnswer::Yes) return;
        LBTaskCount = static_cast<qint16>(totals.withTime);
    }

    const BalancingRun run = balanceLine(m_tasks, m_stations, LBTaskCount, LBCycleTime);
    // A refused run opens no results window.
    if (run.refused()) {
        showRefusal(run.outcome);
        return;
    }

    // A null window ends the calculation without a message.
    auto *results = forms::load<frmLBRes>();
    if (!results) return;
    // The head text goes in and the window is shown before the body is appended, so the results
    // window is on screen while the report is still being written.
    results->appendText(run.headText);
    results->txtLBRes->setEnabled(true);
    forms::show(frmLBRes::name());
    results->appendText(run.bodyText);

    // The two error outcomes here still leave the head and body in the results window; only the
    // default case appends the totals, after its success message.
    switch (run.outcome) {
    case BalancingRun::InitialAssignmentError:
        showMessage(QStringLiteral("Initial Assignement Error. Check Your Data"), CapitalErrorTitle,
                    MsgIcon::Critical);
        break;
    case BalancingRun::IncompleteTaskData:
        showMessage(QStringLiteral("Incomplete Task Data. Unable to Solve. Check Your Data"), CapitalErrorTitle,
                    MsgIcon::Critical);
        break;
    default:
        showMessage(QStringLiteral("Line Balancing Problem is successfully DONE !"),
                    QStringLiteral("LINE BALANCING - Calculation"), MsgIcon::Information);
        results->appendText(run.totalsText);
        break;
    }
}
