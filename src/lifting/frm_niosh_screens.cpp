// The calculator's task list and the commands that move between its four
// screens, with the two procedures that tie the data screen to the current
// task's record.
#include "lifting/frm_niosh.h"

#include "common/core/number_text.h"
#include "common/core/one_line_text.h"
#include "common/core/run_time_error.h"
#include "common/elided_text.h"
#include "common/platform/platform.h"
#include "common/plain_text.h"
#include "common/printed_window.h"
#include "lifting/core/calculator_inputs.h"
#include "lifting/frm_recs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

namespace {

// The role of a list item's name as the task has it, whatever part of it
// the item shows.
constexpr int WholeName = Qt::UserRole;

}  // namespace

void frmNIOSH::lsttasksClick()
{
    // Edit needs exactly one selected task; Delete needs at least one.
    const qsizetype selected = lsttasks->selectedItems().size();
    cmdEditTask->setEnabled(selected == 1);
    cmdDel->setEnabled(selected > 0);
}

void frmNIOSH::addTaskName(const QString &name)
{
    // The list is wide enough for twelve of the widest letters the name box
    // takes; a longer name read from a file ends in "…" and the item's tool
    // tip holds it whole. Each side of an item keeps the style's text margin.
    const int margin = lsttasks->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lsttasks) + 1;
    // The width left for text after the margin on both sides.
    const int room = lsttasks->contentsRect().width() - 2 * margin;
    // A pasted line break shows in the item's one line as a blank.
    const QString line = oneLineText(name);
    const auto fits = [&](const QString &text) { return fitsWidth(lsttasks->font(), text, room); };
    // Names that fit are shown whole; others are cut and end in an ellipsis.
    const QString shown = fits(line) ? line : startEndedInEllipsis(line, fits);
    auto *item = new QListWidgetItem(shown, lsttasks);
    // cmdEditTaskClick reads the whole name back from this role, so the elided text never reaches
    // the task record.
    item->setData(WholeName, name);
    if (shown != line) item->setToolTip(plainToolTip(line));
}

void frmNIOSH::cmdAddTasksClick()
{
    const QString taskName = txttasks->text();
    addTaskName(taskName);
    // The new item is the list's last row, so its index is count − 1 and the task slot lines up
    // with the row.
    lifting::claimTaskSlot(m_analysis, lsttasks->count() - 1, taskName);
    cmdDel->setEnabled(false);
    txttasks->clear();
    cmdAddTasks->setEnabled(false);
    cmdEditTask->setEnabled(false);
    cmdCalJob->setEnabled(true);
    // TaskCount always follows the list's count after an add or delete.
    m_analysis.TaskCount = lsttasks->count();
    // At the limit, both the button and the name box are disabled; cmdDelClick enables the box
    // again.
    if (m_analysis.TaskCount == lifting::MaxTasks) {
        cmdAddTasks->setEnabled(false);
        showMessage(QStringLiteral("You now entered 10th task. No more ENTRIES."), QStringLiteral("Warning !"),
                    MsgIcon::Information);
        txttasks->setEnabled(false);
    }
}

void frmNIOSH::cmdDelClick()
{
    if (lsttasks->selectedItems().isEmpty()) return;
    txttasks->setEnabled(true);
    // Walks from the end, so taking an item out never shifts the rows still to be visited.
    // removeTaskSlot gets the removed row and the new count.
    for (int i = lsttasks->count() - 1; i >= 0; --i) {
        if (!lsttasks->item(i)->isSelected()) continue;
        delete lsttasks->takeItem(i);
        lifting::removeTaskSlot(m_analysis, i, lsttasks->count());
    }
    m_analysis.TaskCount = lsttasks->count();
    cmdDel->setEnabled(false);
    cmdEditTask->setEnabled(false);
}

void frmNIOSH::cmdEditTaskClick()
{
    const QList<QListWidgetItem *> selected = lsttasks->selectedItems();
    if (selected.size() != 1) {
        showMessage(selected.isEmpty() ? QStringLiteral("Select a Task First") : QStringLiteral("Select ONLY ONE Task!!!"),
                    ErrorTitle);
        return;
    }
    // The list row is the task index, as kept in step by claimTaskSlot and removeTaskSlot.
    m_analysis.CurrentTask = lsttasks->row(selected.first());
    if (lifting::TaskItems *task = m_analysis.currentTask()) task->setName(selected.first()->data(WholeName).toString());

    cmdNext->show();
    cmdPrev->show();
    // For example, with three tasks and row 2 chosen, Next is disabled and Previous is enabled.
    cmdNext->setEnabled(m_analysis.CurrentTask < m_analysis.TaskCount - 1);
    cmdPrev->setEnabled(m_analysis.CurrentTask > 0);
    // From now on until the next reset the analysis keeps its units.
    for (int i = 0; i < 2; ++i) optUnit[i]->setEnabled(false);

    for (QGroupBox *hidden : {frametasks, frameunits, frameduration}) hidden->hide();
    for (QPushButton *side : {cmdTop, cmdCalTask}) {
        side->show();
        side->setEnabled(true);
    }
    framedata->show();
    // Each entry to the data screen starts with the figure hidden and the button offering to show
    // it.
    FigureShown = 0;
    cmdfigure->setText(QStringLiteral("Show &Figure"));
    setWidths(false);
    showCurrentTask();
}

// Puts the current task on the data screen and marks it entered.
void frmNIOSH::showCurrentTask()
{
    lifting::TaskItems *task = m_analysis.currentTask();
    if (!task) return;
    // A task already entered shows its stored inputs; a new one shows the defaults and stores
    // them.
    if (task->isEntered()) {
        ShowTaskInputs();
    } else {
        ShowDefaultInputs();
        InitTaskDefaults();
    }
    task->setCheckInput(-1);
}

void frmNIOSH::cmdNextClick()
{
    const int last = lsttasks->count() - 1;
    // Stops at the last row, so CurrentTask never passes the list.
    if (m_analysis.CurrentTask >= last) return;
    ++m_analysis.CurrentTask;
    if (m_analysis.CurrentTask == last) cmdNext->setEnabled(false);
    // Moving forward always leaves a task behind, so Previous is enabled when there are at least
    // two tasks.
    cmdPrev->setEnabled(lsttasks->count() >= 2);
    showCurrentTask();
}

void frmNIOSH::cmdPrevClick()
{
    // Clamped at 0, so Previous on the first task just shows it again.
    m_analysis.CurrentTask = qMax(0, m_analysis.CurrentTask - 1);
    if (m_analysis.CurrentTask == 0) cmdPrev->setEnabled(false);
    cmdNext->setEnabled(lsttasks->count() >= 2);
    showCurrentTask();
}

void frmNIOSH::cmdTopClick()
{
    showTaskEntryScreen();
    cmdCalJob->setEnabled(true);
}

void frmNIOSH::cmdSTOKClick()
{
    framedata->show();
    frameSRes->hide();
    cmdNext->show();
    cmdPrev->show();
    cmdTop->show();
    cmdTop->setEnabled(true);
    cmdCalTask->show();
}

void frmNIOSH::cmdfigureClick()
{
    FigureShown = FigureShown == 0 ? 1 : 0;
    cmdfigure->setText(FigureShown ? QStringLiteral("Hide &Figure") : QStringLiteral("Show &Figure"));
    setWidths(FigureShown == 1);
}

void frmNIOSH::cmdPrintClick()
{
    if (const int error = printWindowImage(this)) showMessage(errorBoxText(error));
}

void frmNIOSH::cmdCalJobClick()
{
    setWidths(false);
    if (lsttasks->count() == 0) {
        showMessage(QStringLiteral("No Tasks Entered. Input Tasks First"), ErrorTitle);
        // With no tasks, the user is sent back to the task entry screen.
        cmdTopClick();
        return;
    }
    lifting::enterUnshownTasks(m_analysis);
    Calculator();
    cmdTop->show();
    cmdTop->setEnabled(true);
}

void frmNIOSH::cmdCalTaskClick()
{
    SyncInputsToTask();
    // CalSingleTask hides cmdRec and cmdTop again, so of these three only cmdDetRes stays shown.
    for (QPushButton *b : {cmdRec, cmdTop, cmdDetRes}) {
        b->show();
        b->setEnabled(true);
    }
    CalSingleTask();
}

void frmNIOSH::cmdRecClick()
{
    forms::show(frmrecs::name());
}

void frmNIOSH::SyncInputsToTask()
{
    if (!m_analysis.currentTask()) return;
    lifting::TaskItems &task = *m_analysis.currentTask();
    // Writes a field only when the bar's value differs from the stored one.
    auto sync = [&task](float (lifting::TaskItems::*get)() const, void (lifting::TaskItems::*set)(float),
                        float value) {
        if ((task.*get)() != value) (task.*set)(value);
    };
    sync(&lifting::TaskItems::AngleOri, &lifting::TaskItems::setAngleOri, vsbassy[0]->value());
    const int coupling = task.Coupling();
    // When the stored coupling has no option or its option is unchecked, the checked option's
    // index is stored. If none is checked, the record stays as it was.
    if (!optCoup.contains(coupling) || !optCoup[coupling]->isChecked())
        for (int i = 0; i < 3; ++i)
            if (optCoup[i]->isChecked()) task.setCoupling(i);
    // The frequency and weight bars count tenths, so fromTenths converts them back to the record's
    // units.
    sync(&lifting::TaskItems::Frequency, &lifting::TaskItems::setFrequency, lifting::fromTenths(vsbfreq->value()));
    sync(&lifting::TaskItems::HorizDistOri, &lifting::TaskItems::setHorizDistOri, vsbhoriz[0]->value());
    sync(&lifting::TaskItems::Loads, &lifting::TaskItems::setLoads, lifting::fromTenths(vsbload->value()));
    sync(&lifting::TaskItems::MaxLoads, &lifting::TaskItems::setMaxLoads, lifting::fromTenths(vsbmaxload->value()));
    sync(&lifting::TaskItems::VertDistOri, &lifting::TaskItems::setVertDistOri, vsbvert[0]->value());
    const qint16 destination = chkDest->isChecked() ? 1 : 0;
    if (task.CheckDest() != destination) task.setCheckDest(destination);
    // Destination values are written only while the box is checked; otherwise the record keeps its
    // earlier destination values.
    if (task.CheckDest() != 1) return;
    sync(&lifting::TaskItems::HorizDistDest, &lifting::TaskItems::setHorizDistDest, vsbhoriz[1]->value());
    sync(&lifting::TaskItems::VertDistDest, &lifting::TaskItems::setVertDistDest, vsbvert[1]->value());
    sync(&lifting::TaskItems::AngleDest, &lifting::TaskItems::setAngleDest, vsbassy[1]->value());
}

void frmNIOSH::ShowTaskLabels()
{
    if (!m_analysis.currentTask()) return;
    const lifting::TaskItems &task = *m_analysis.currentTask();
    const QString oneDecimal = QStringLiteral("0.0");
    const QString whole = QStringLiteral("0");
    showWholeOrElided(lbltaskname, task.Name());
    lblfreq->setText(numtext::formatSingle(task.Frequency(), oneDecimal) + QStringLiteral(" lifts/min"));
    lblload->setText(numtext::formatSingle(task.Loads(), oneDecimal) + WeightLabel);
    lblmaxload->setText(numtext::formatSingle(task.MaxLoads(), oneDecimal) + WeightLabel);
    lblhoriz[0]->setText(numtext::formatSingle(task.HorizDistOri(), whole) + LengthLabel);
    lblvert[0]->setText(numtext::formatSingle(task.VertDistOri(), whole) + LengthLabel);
    // The angle has no unit label; the data screen's degree mark stands after it.
    lblassy[0]->setText(numtext::strSingle(task.AngleOri()));
    // The destination labels follow the bars, not the record.
    lblvert[1]->setText(numtext::format(vsbvert[1]->value(), whole) + LengthLabel);
    lblhoriz[1]->setText(numtext::format(vsbhoriz[1]->value(), whole) + LengthLabel);
    lblassy[1]->setText(numtext::strWhole(vsbassy[1]->value()));
}
