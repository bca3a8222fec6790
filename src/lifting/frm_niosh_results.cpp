// The calculator's two results screens, filled from what the engine leaves
// in the analysis, and the multiplier reports they open.
#include "lifting/frm_niosh.h"

#include "common/elided_text.h"
#include "lifting/core/lifting_equation.h"
#include "lifting/core/multiplier_report.h"
#include "lifting/frm_niosh_res.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

void showVerdict(const lifting::Verdict &verdict, QLabel *text, QLabel *go, QLabel *stop)
{
    setTextColour(text, QColor(verdict.red, verdict.green, verdict.blue));
    text->setText(verdict.text);
    go->setVisible(verdict.acceptable);
    stop->setVisible(!verdict.acceptable);
}

}  // namespace

void frmNIOSH::CalSingleTask()
{
    const lifting::TaskItems *task = m_analysis.currentTask();
    if (!task) return;
    lifting::CalTaskLimits(m_analysis);
    const int k = m_analysis.CurrentTask;
    showWholeOrElided(lblSTaskN, task->Name());
    lblSRWL->setText(lifting::limitText(m_analysis.STRWL[k]));
    lblSFIRWL->setText(lifting::limitText(m_analysis.FIRWL[k]));
    lblSLI->setText(lifting::indexText(m_analysis.STLI[k]));
    lblSFILI->setText(lifting::indexText(m_analysis.FILI[k]));
    lblweight[3]->setText(WeightLabel);
    lblweight[2]->setText(WeightLabel);

    frameSRes->show();
    for (QGroupBox *hidden : {framedata, frametasks, frameunits, frameduration}) hidden->hide();
    for (QPushButton *hidden : {cmdNext, cmdPrev, cmdCalTask}) hidden->hide();
    for (QPushButton *gone : {cmdTop, cmdRec}) {
        gone->setEnabled(false);
        gone->hide();
    }
    showVerdict(lifting::singleTaskVerdict(m_analysis.STLI[k]), lblRecom, pictGO1, pictStop1);
}

void frmNIOSH::Calculator()
{
    lifting::Calculator(m_analysis);
    showJobRows();
    lblCLI->setText(lifting::indexText(m_analysis.CLI));

    FrameResults->show();
    lblweight[0]->setText(WeightLabel);
    lblweight[1]->setText(WeightLabel);
    for (QGroupBox *hidden : {framedata, frametasks, frameunits, frameduration}) hidden->hide();
    cmdPrint->show();
    cmdNext->hide();
    cmdPrev->hide();
    for (QPushButton *shown : {cmdTop, cmdRec}) {
        shown->setEnabled(true);
        shown->show();
    }
    cmdCalTask->hide();
    showVerdict(lifting::jobVerdict(m_analysis.CLI), lbldecision, pictgo, pictstop);
}

// The job's tasks in the first rows of the job results screen; the rows
// beyond them are empty, so no earlier job's task stays.
void frmNIOSH::showJobRows()
{
    const int n = m_analysis.TaskCount;
    for (int i = 0; i < lifting::MaxTasks; ++i) {
        const bool used = i < n;
        showWholeOrElided(lblTask[i], used ? m_analysis.Tasks[i].Name() : QString());
        lblRWL[i]->setText(used ? lifting::limitText(m_analysis.STRWL[i]) : QString());
        lblLI[i]->setText(used ? lifting::indexText(m_analysis.STLI[i]) : QString());
        lblFIRWL[i]->setText(used ? lifting::limitText(m_analysis.FIRWL[i]) : QString());
        lbFILI[i]->setText(used ? lifting::indexText(m_analysis.FILI[i]) : QString());
    }
}

void frmNIOSH::cmdDetResClick()
{
    showReport(lifting::singleTaskReport(m_analysis));
}

void frmNIOSH::cmdSeeMulClick()
{
    showReport(lifting::jobReport(m_analysis));
}

// The report window is created on first use and filled before it shows;
// an open one takes the new text and comes to the front.
void frmNIOSH::showReport(const QString &text)
{
    auto *window = forms::load<frmNioshRes>();
    if (!window) return;
    window->setReport(text);
    window->show();
    window->raise();
    window->activateWindow();
}
