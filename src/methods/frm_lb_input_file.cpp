// The line-balancing input window's "&Open" and "&Save": the .lbd file in
// and out of the task list and the boxes.
#include <QLineEdit>

#include "common/core/number_text.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "methods/frm_lb_input.h"
#include "methods/core/lbd_file.h"
#include "methods/core/line_balancing.h"

void frmLBInput::openFile()
{
    // A cancelled dialog gives an empty name, which the reader refuses with
    // its error before anything of the window's data is touched.
    const QString name = platform().files->openFileName(m_filter);
    const LineBalancingFileRead read = readLineBalancingFile(name);
    if (!read.headerAccepted) {
        if (read.outcome == LineBalancingFileRead::NotADataFile)
            showMessage(QStringLiteral("Error: This is not a Data file for this package!!"));
        else
            showMessage(errorBoxText(read.error));
        return;
    }

    fileNew();
    if (read.cycleTime) {
        LBCycleTime = *read.cycleTime;
        txtCycleTime->setText(numtext::strSingle(LBCycleTime));
    }
    if (read.taskCount) {
        LBTaskCount = *read.taskCount;
        txtNoTask->setText(numtext::strWhole(LBTaskCount));
    }
    int k = 0;
    for (const LBTask &task : read.tasks) {
        if (++k > lb::MaxTasks) break;
        m_tasks[k] = task;
    }
    if (read.outcome == LineBalancingFileRead::Failed) {
        showMessage(errorBoxText(read.error));
        return;
    }
    LBPage = 1;
    ShowTaskPage(1);
}

void frmLBInput::saveFile()
{
    if (!takeTaskCount()) return;
    const auto cycleTime = lbpage::typedCycleTime(txtCycleTime->text());
    if (!cycleTime) {
        showMessage(QStringLiteral("Please Enter the DESIRED CYCLE TIME !"), QStringLiteral("Error"),
                    MsgIcon::Critical);
        return;
    }
    LBCycleTime = *cycleTime;
    if (!CommitTaskPage()) return;

    // Tasks after an empty slot would not reach the file.
    if (taskTotals(m_tasks, LBTaskCount).hasGap) {
        showMessage(QStringLiteral("Some Cells are EMPTY !!"), QStringLiteral("ERROR"), MsgIcon::Exclamation);
        return;
    }
    const int saved = leadingTaskCount(m_tasks, LBTaskCount);
    if (saved == 0) {
        showMessage(QStringLiteral("Please Enter the data First!!"), QStringLiteral("ERROR"),
                    MsgIcon::Critical);
        return;
    }

    const QString name = platform().files->saveFileName(m_filter);
    if (const int error = saveLineBalancingFile(name, LBCycleTime, LBTaskCount, m_tasks, saved))
        showMessage(errorBoxText(error));
}
