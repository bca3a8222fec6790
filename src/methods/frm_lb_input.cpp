// The line-balancing input window: layout, the task grid and its paging.
// The file commands are in frm_lb_input_file.cpp, the balancing in
// frm_lb_input_calc.cpp.
#include "common/controls.h"
#include "common/whole_numbers.h"
#include "methods/frm_lb_input.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/core/number_text.h"
#include "common/platform/platform.h"
#include "common/core/program_state.h"
#include "methods/core/lbd_file.h"
#include "methods/help_windows.h"

namespace {

// Grid positions and sizes are in twips; the two caption rows stand at GridTop - 480 and GridTop -
// 240, above the first task row.
constexpr int GridTop = 1680;
constexpr int RowHeight = 315;
constexpr int LabelLeft = 240;
constexpr int TimeLeft = 960;
constexpr int FirstIPLeft = 2040;
constexpr int IPStep = 600;
constexpr int DescLeft = 5160;


// A fixed-height (255 twips) caption, left-aligned and vertically centred unless told otherwise;
// the callers drop the returned label.
QLabel *caption(QWidget *parent, const QString &text, int left, int top, int width,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = makeCaption(parent, text);
    placeTwips(label, left, top, width, 255);
    label->setAlignment(align);
    return label;
}

}  // namespace

// The page buttons start hidden and only appear once UpdatePageButtons or a positive time in a
// page's last row shows them.
frmLBInput::frmLBInput() : Form(name(), FormBorder::FixedMinimize)
{
    setWindowTitle(QStringLiteral("Line Balancing Input"));
    auto *central = new QWidget(this);
    central->setFixedSize(twips(9000), twips(5700));
    setCentralWidget(central);

    caption(central, QStringLiteral("Maximum Number of Tasks"), 240, 180, 2280);
    caption(central, QStringLiteral("(no more than 100)"), 240, 420, 2280);
    txtNoTask = makeControl<QLineEdit>(central, QStringLiteral("txtNoTask"));
    placeTwips(txtNoTask, 2520, 180, 840, RowHeight);
    txtNoTask->setToolTip(QStringLiteral("Maximum 100 tasks"));

    caption(central, QStringLiteral("Desired Cycle Time"), 4200, 180, 1800);
    txtCycleTime = makeControl<QLineEdit>(central, QStringLiteral("txtCycleTime"));
    placeTwips(txtCycleTime, 6000, 180, 840, RowHeight);
    txtCycleTime->setToolTip(QStringLiteral("production time per unit"));
    caption(central, QStringLiteral("minutes"), 6960, 180, 900);
    // Eight characters need a pixel more than the boxes' design: they widen
    // into the free room before the next caption.
    keepNumberWhole(txtNoTask, twipsRect(2520, 180, 4200 - 60 - 2520, RowHeight));
    keepNumberWhole(txtCycleTime, twipsRect(5700, 180, 6960 - 60 - 5700, RowHeight));

    buildGrid(central);

    cmdPrev = makeTextControl<QPushButton>(central, QStringLiteral("cmdPrev"),
                                           QStringLiteral("Previous 10 Entries"), 2040, 5040, 2160, 375);
    cmdNext = makeTextControl<QPushButton>(central, QStringLiteral("cmdNext"),
                                           QStringLiteral("Next 10 Entries"), 4800, 5040, 2160, 375);
    cmdPrev->hide();
    cmdNext->hide();

    buildMenus();
    connectHandlers();
}

// Each grid row r (1-based) holds controls at index r - 1 and stands at GridTop + (r - 1) *
// RowHeight; row 3, for example, has its top at 1680 + 2 * 315 = 2310 twips.
void frmLBInput::buildGrid(QWidget *central)
{
    const Qt::Alignment centred = Qt::AlignCenter;
    caption(central, QStringLiteral("Task No"), LabelLeft - 60, GridTop - 480, 720, centred);
    caption(central, QStringLiteral("Task Time"), TimeLeft, GridTop - 480, 960, centred);
    caption(central, QStringLiteral("(min)"), TimeLeft, GridTop - 240, 960, centred);
    // The heading spans five 600-twip slots, 2040 to 5040 twips, ending just before the
    // description column at 5160.
    caption(central, QStringLiteral("Immediate Predecessor"), FirstIPLeft, GridTop - 480, 5 * IPStep,
            centred);
    for (int slot = 1; slot <= lb::PredecessorSlots; ++slot)
        caption(central, QStringLiteral("(%1)").arg(slot), FirstIPLeft + (slot - 1) * IPStep, GridTop - 240,
                540, centred);
    caption(central, QStringLiteral("Task Description"), DescLeft, GridTop - 480, 3600, centred);

    for (int r = 1; r <= lb::PageRows; ++r) {
        const int i = r - 1;
        const int top = GridTop + i * RowHeight;
        QLabel *label = Label10.add(central, i);
        placeTwips(label, LabelLeft, top, 600, RowHeight);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignCenter);
        // Only a placeholder: ClearTaskPage and ShowTaskPage relabel each row with its task number
        // on the current page.
        label->setText(QString::number(r));
        placeTwips(txtTaskTime.add(central, i), TimeLeft, top, 960, RowHeight);
        // A time read back from a file may come in exponent form
        // (" 1.234568E+07"): it widens up to the predecessor column.
        keepNumberWhole(txtTaskTime[i], twipsRect(TimeLeft, top, FirstIPLeft - 15 - TimeLeft, RowHeight));
        for (int slot = 1; slot <= lb::PredecessorSlots; ++slot) {
            // Picks the predecessor column for this slot from the five column arrays, slot 1 being
            // txtIP1.
            ControlArray<QLineEdit> &column =
                *std::array{&txtIP1, &txtIP2, &txtIP3, &txtIP4, &txtIP5}[slot - 1];
            placeTwips(column.add(central, i), FirstIPLeft + (slot - 1) * IPStep, top, 540, RowHeight);
        }
        placeTwips(txtTaskDes.add(central, i), DescLeft, top, 3600, RowHeight);
    }
}

void frmLBInput::buildMenus()
{
    mnuFile = addNamedMenu(menuBar(), QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuNew = addMenuItem(mnuFile, QStringLiteral("mnuNew"), QStringLiteral("&New"));
    mnuOpen = addMenuItem(mnuFile, QStringLiteral("mnuOpen"), QStringLiteral("&Open"));
    mnuSave = addMenuItem(mnuFile, QStringLiteral("mnuSave"), QStringLiteral("&Save"));
    mnuFile->addSeparator();
    mnuGoBack = addMenuItem(mnuFile, QStringLiteral("mnuGoBack"), QStringLiteral("Go &Back"));
    mnuCalc = addNamedMenu(menuBar(), QStringLiteral("mnuCalc"), QStringLiteral("&Calculate"));
    mnuCal = addMenuItem(mnuCalc, QStringLiteral("mnuCal"), QStringLiteral("&Line Balancing"));
    // A top-level command: choosing it opens the help at once.
    mnuHelp = addMenuBarItem(menuBar(), QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
}

void frmLBInput::connectHandlers()
{
    formEvents::onClick(mnuNew, [this] { fileNew(); });
    formEvents::onClick(mnuOpen, [this] { openFile(); });
    formEvents::onClick(mnuSave, [this] { saveFile(); });
    formEvents::onClick(mnuGoBack, [this] { forms::unload(this); });
    formEvents::onClick(mnuCal, [this] { calculate(); });
    formEvents::onClick(mnuHelp, [] { forms::show(methodsHelp::LineBalancing); });
    formEvents::onLostFocus(txtNoTask, [this] { taskCountLeft(); });
    formEvents::onClick(cmdNext, [this] { nextPage(); });
    formEvents::onClick(cmdPrev, [this] { previousPage(); });
    // Rows and slots are captured by value as 1-based numbers, the form the handlers and
    // predecessorBox expect.
    for (int r = 1; r <= lb::PageRows; ++r) {
        formEvents::onChange(txtTaskTime[r - 1], [this, r] { taskTimeChanged(r); });
        for (int slot = 1; slot <= lb::PredecessorSlots; ++slot)
            formEvents::onLostFocus(predecessorBox(slot, r), [this, slot, r] { predecessorLeft(slot, r); });
    }
}

void frmLBInput::formLoad()
{
    cmdPrev->setEnabled(false);
    m_filter = LineBalancingFileFilter;
    LBPage = 1;
    // A nonzero LBKeepTasks shows page 1 from the tasks already in m_tasks; otherwise the form
    // starts empty through fileNew.
    if (programState().LBKeepTasks != 0)
        ShowTaskPage(1);
    else
        fileNew();
}

void frmLBInput::formUnload()
{
    handOff::backToMainMenu(handOff::Enable);
}

// Maps a 1-based slot and row to its box; a slot outside 1 .. PredecessorSlots gives nullptr,
// while the row is not checked.
QLineEdit *frmLBInput::predecessorBox(int slot, int row) const
{
    const std::array columns{&txtIP1, &txtIP2, &txtIP3, &txtIP4, &txtIP5};
    if (slot < 1 || slot > lb::PredecessorSlots) return nullptr;
    return (*columns[slot - 1])[row - 1];
}

// Enables or disables one 1-based row's time, predecessor and description boxes together; the
// task-number label is left as it is.
void frmLBInput::setRowEnabled(int row, bool enabled)
{
    txtTaskTime[row - 1]->setEnabled(enabled);
    for (int slot = 1; slot <= lb::PredecessorSlots; ++slot) predecessorBox(slot, row)->setEnabled(enabled);
    txtTaskDes[row - 1]->setEnabled(enabled);
}

// Relabels every row with its task number on LBPage and empties all boxes, then leaves only row 1
// editable; later rows open one at a time as taskTimeChanged sees a positive time in the row
// above.
void frmLBInput::ClearTaskPage()
{
    for (int r = 1; r <= lb::PageRows; ++r) {
        Label10[r - 1]->setText(numtext::strWhole(lbpage::taskOfRow(LBPage, r)));
        txtTaskTime[r - 1]->clear();
        for (int slot = 1; slot <= lb::PredecessorSlots; ++slot) predecessorBox(slot, r)->clear();
        txtTaskDes[r - 1]->clear();
    }
    for (int r = 2; r <= lb::PageRows; ++r) setRowEnabled(r, false);
}

void frmLBInput::ShowTaskPage(int page)
{
    for (int r = 1; r <= lb::PageRows; ++r) {
        const int k = lbpage::taskOfRow(page, r);
        // A row whose task number falls outside 1 .. MaxTasks is skipped and keeps whatever it
        // held.
        if (k < 1 || k > lb::MaxTasks) continue;
        // m_tasks is indexed by the 1-based task number itself.
        const TaskRowText row = lbpage::rowTextOf(m_tasks[k]);
        Label10[r - 1]->setText(numtext::strWhole(k));
        txtTaskTime[r - 1]->setText(row.time);
        for (int slot = 1; slot <= lb::PredecessorSlots; ++slot)
            predecessorBox(slot, r)->setText(row.predecessors[slot - 1]);
        txtTaskDes[r - 1]->setText(row.description);
    }
}

// Snapshot of the page's box texts in row order, as commitTaskPage takes them.
TaskPageText frmLBInput::pageText() const
{
    TaskPageText rows;
    for (int r = 1; r <= lb::PageRows; ++r) {
        TaskRowText &row = rows[r - 1];
        row.time = txtTaskTime[r - 1]->text();
        for (int slot = 1; slot <= lb::PredecessorSlots; ++slot)
            row.predecessors[slot - 1] = predecessorBox(slot, r)->text();
        row.description = txtTaskDes[r - 1]->text();
    }
    return rows;
}

// False when the page was refused and the command must stop; a row past the
// task count only stops the commit, as the count message says.
bool frmLBInput::CommitTaskPage()
{
    const PageCommit commit = commitTaskPage(m_tasks, LBPage, LBTaskCount, pageText());
    switch (commit.outcome) {
    case PageCommit::Committed:
        return true;
    case PageCommit::BeyondTaskCount:
        showMessage(QStringLiteral("Change the Number of tasks !!"), CapitalErrorTitle, MsgIcon::Exclamation);
        return true;
    case PageCommit::TimeOutOfRange:
        showMessage(QStringLiteral("Task Time is too large !!"), CapitalErrorTitle, MsgIcon::Exclamation);
        return false;
    case PageCommit::PredecessorOutOfRange:
        showMessage(QStringLiteral("Immediate Predecessor Error"), QStringLiteral("Error"),
                    MsgIcon::Exclamation);
        return false;
    }
    // Reached only for an outcome not listed above, which stops the command as a refusal does.
    return false;
}

void frmLBInput::UpdatePageButtons()
{
    // Each button's visibility and enabled state follow the same test, so a button is never shown
    // greyed.
    const bool previous = lbpage::offersPrevious(LBPage);
    cmdPrev->setEnabled(previous);
    cmdPrev->setVisible(previous);
    const bool next = lbpage::offersNext(LBPage, LBTaskCount);
    cmdNext->setEnabled(next);
    cmdNext->setVisible(next);
}

// Resets only the task record, the two top boxes and the counters, not the grid boxes. Because
// LBPage returns to 1 here, a ClearTaskPage that follows labels the rows with page 1's tasks.
void frmLBInput::ResetTaskData()
{
    m_tasks.fill(LBTask{});
    txtNoTask->clear();
    txtCycleTime->clear();
    LBTaskCount = 0;
    LBCycleTime = 0.0f;
    LBPage = 1;
}

void frmLBInput::CheckPredecessorRow(int row)
{
    // The row is judged on all five slots at once, against the task number the row stands for on
    // the current page.
    std::array<QString, lb::PredecessorSlots> predecessors;
    for (int slot = 1; slot <= lb::PredecessorSlots; ++slot)
        predecessors[slot - 1] = predecessorBox(slot, row)->text();
    if (!lbpage::predecessorRowIsValid(lbpage::taskOfRow(LBPage, row), predecessors))
        showMessage(QStringLiteral("Immediate Predecessor Error"), QStringLiteral("Error"),
                    MsgIcon::Exclamation);
}

void frmLBInput::fileNew()
{
    ResetTaskData();
    ClearTaskPage();
    // Only enabled: the Next button stays hidden until a positive time in the page's last row or
    // UpdatePageButtons shows it.
    cmdNext->setEnabled(true);
    cmdPrev->setEnabled(false);
}

// An unreadable count leaves LBTaskCount unchanged and returns false. A readable one is stored
// narrowed to qint16.
bool frmLBInput::takeTaskCount()
{
    const auto count = lbpage::typedTaskCount(txtNoTask->text());
    if (!count) {
        showMessage(QStringLiteral("Change the Number of tasks !!"), CapitalErrorTitle, MsgIcon::Exclamation);
        return false;
    }
    LBTaskCount = static_cast<qint16>(*count);
    return true;
}

void frmLBInput::taskCountLeft()
{
    if (!takeTaskCount()) return;
    // A count of zero or less passes the reading but is still reported, without being refused.
    if (LBTaskCount <= 0)
        showMessage(QStringLiteral("Input Number of Tasks FIRST!!"), CapitalErrorTitle, MsgIcon::Exclamation);
}

// A positive time unlocks the next row. On the last row it shows the Next button instead: a time
// of 2.5 typed in row 4 enables row 5.
void frmLBInput::taskTimeChanged(int row)
{
    if (!lbpage::holdsPositiveValue(txtTaskTime[row - 1]->text())) return;
    if (row < lb::PageRows) {
        setRowEnabled(row + 1, true);
    } else {
        cmdNext->setVisible(true);
        cmdNext->setEnabled(true);
    }
}

void frmLBInput::predecessorLeft(int slot, int row)
{
    QLineEdit *box = predecessorBox(slot, row);
    // Text that is not a positive value is wiped silently; otherwise the whole row's predecessors
    // are rechecked.
    if (!lbpage::holdsPositiveValue(box->text()))
        box->clear();
    else
        CheckPredecessorRow(row);
}

void frmLBInput::nextPage()
{
    // The count is re-read first, so a count typed but never left through focus still governs the
    // paging.
    if (!takeTaskCount()) return;
    if (!lbpage::countReachesNextPage(LBPage, LBTaskCount)) {
        showMessage(QStringLiteral("Change the Number of tasks !!"), CapitalErrorTitle, MsgIcon::Exclamation);
        return;
    }
    // Only the last row's time is tested, since rows open one by one and a full page needs that
    // row filled.
    if (!lbpage::holdsPositiveValue(txtTaskTime[lb::PageRows - 1]->text())) {
        showMessage(QStringLiteral("Some Cells are EMPTY !!"), CapitalErrorTitle, MsgIcon::Exclamation);
        return;
    }
    // A refused commit keeps the page and its texts on screen for correction.
    if (!CommitTaskPage()) return;
    ++LBPage;
    ClearTaskPage();
    // The new page's tasks are shown only when its first task already has a time, as when going
    // forward again after Previous; otherwise the page stays cleared.
    if (m_tasks[lbpage::taskOfRow(LBPage, 1)].TaskTime > 0) ShowTaskPage(LBPage);
    UpdatePageButtons();
}

void frmLBInput::previousPage()
{
    if (!lbpage::offersPrevious(LBPage)) return;
    // The current page is committed before leaving, so edits made on it survive the move back. A
    // refused commit keeps the user here.
    if (!CommitTaskPage()) return;
    --LBPage;
    ClearTaskPage();
    // Shown unconditionally, since every earlier page was committed on the way forward.
    ShowTaskPage(LBPage);
    UpdatePageButtons();
}
