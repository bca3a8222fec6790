// The work-sampling list window: layout, the load that draws and lists the
// schedule, the count grid, PRINT, SAVE and GO BACK. The texts and the file
// come from schedule_file.h.
#include "worktime/frm_ws_res.h"
#include "common/controls.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/core/number_text.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "worktime/frm_ws_rnd.h"
#include "worktime/schedule_print.h"

namespace {

// Twips: a heading row at GridTop, one row per weekday below it, a day-name column, then one or
// two block columns.
constexpr int GridTop = 3000;
constexpr int GridRowHeight = 285;
constexpr int DayColumnLeft = 240;
constexpr int FirstBlockLeft = 1620;
constexpr int SecondBlockLeft = 3060;
constexpr int CellWidth = 1380;

QLabel *gridLabel(ControlArray<QLabel> &array, QWidget *parent, int index, int left, int top, int width)
{
    QLabel *label = array.add(parent, index);
    placeTwips(label, left, top, width, GridRowHeight);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void setBordered(QLabel *label)
{
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
}

}  // namespace

QString frmWSRes::name()
{
    return QStringLiteral("frmWSRes");
}

frmWSRes::frmWSRes() : Form(name(), FormBorder::FixedMinimize)
{
    setWindowTitle(QStringLiteral("  Work Sampling (Random Observation List)"));
    auto *central = new QWidget(this);
    central->setFixedSize(twips(6480), twips(5520));
    setFaceColour(central, QColor(0xE0, 0xE0, 0xE0));
    setCentralWidget(central);

    txtWSRes = makeControl<QPlainTextEdit>(central, QStringLiteral("txtWSRes"));
    placeTwips(txtWSRes, 120, 120, 6240, 2760);
    txtWSRes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtWSRes->setLineWrapMode(QPlainTextEdit::NoWrap);

    const char *const Days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    // The first block heading is always shown; the second stays hidden until showGrid finds two
    // blocks.
    QLabel *first = gridLabel(LblSTime, central, 0, FirstBlockLeft, GridTop, CellWidth);
    setBordered(first);
    gridLabel(LblSTime, central, 1, SecondBlockLeft, GridTop, CellWidth)->hide();
    for (int i = 0; i < WorkSamplingState::Weekdays; ++i) {
        // Weekday i sits one row lower than its index because the heading takes the first row.
        const int top = GridTop + (i + 1) * GridRowHeight;
        gridLabel(LblDay, central, i, DayColumnLeft, top, 1260)->setText(QString::fromLatin1(Days[i]));
        gridLabel(LblBlT1, central, i, FirstBlockLeft, top, CellWidth)->hide();
        gridLabel(LblBlT2, central, i, SecondBlockLeft, top, CellWidth)->hide();
    }

    cmdPrint = makeTextControl<QPushButton>(central, QStringLiteral("cmdPrint"), QStringLiteral("PRINT"),
                                            4800, 3360, 1335, 435);
    cmdSave = makeTextControl<QPushButton>(central, QStringLiteral("cmdSave"), QStringLiteral("SAVE"), 4800,
                                           3960, 1335, 435);
    cmdGoBack = makeTextControl<QPushButton>(central, QStringLiteral("cmdGoBack"), QStringLiteral("GO BACK"),
                                             4800, 4560, 1335, 435);
    // The buttons stay hidden until a schedule exists, so PRINT and SAVE never dereference an
    // empty m_schedule.
    for (QPushButton *button : {cmdPrint, cmdSave, cmdGoBack}) button->hide();

    formEvents::onClick(cmdPrint, [this] { printList(); });
    formEvents::onClick(cmdSave, [this] { saveList(); });
    formEvents::onClick(cmdGoBack, [this] { forms::unload(this); });
}

void frmWSRes::formLoad()
{
    m_filter = ScheduleFileFilter;
    // The busy cursor covers only the drawing of the schedule.
    platform().desktop->setHourglass(true);
    m_schedule = GenerateSchedule(workSampling());
    platform().desktop->setHourglass(false);
    if (!m_schedule) {
        // Only a state the schedule window's checks do not let through gets
        // here; nothing is drawn and the schedule window takes over again.
        showMessage(QStringLiteral("Please Input TIME PERIOD Correctly!!!"), QStringLiteral("ERROR"),
                    MsgIcon::Critical);
        forms::unload(this);
        return;
    }
    // Order matters: the grid and the list both dereference m_schedule, and the buttons are shown
    // only after it is known to hold a value.
    showGrid();
    for (QPushButton *button : {cmdPrint, cmdSave, cmdGoBack}) button->show();
    fillDayNames(workSampling());
    ShowScheduleList();
}

// GO BACK, and closing the window by its close box, which does the same:
// the schedule window comes back with no day selected and its times kept.
void frmWSRes::formUnload()
{
    // The schedule window is cleared only if it is open; the stored day selection is cleared in
    // either case.
    if (auto *schedule = forms::find<frmWSRnd>()) schedule->clearDays();
    clearDaySelection(workSampling());
    handOff::backToOwner(frmWSRnd::name(), handOff::Enable);
}

void frmWSRes::showGrid()
{
    const WorkSamplingState &ws = workSampling();
    // Any block count other than 2 shows only the first block column.
    const bool twoBlocks = ws.WSBlockCount == 2;
    LblSTime[0]->setText(blockHeading(ws, 1));
    LblSTime[1]->setText(blockHeading(ws, 2));
    if (twoBlocks) {
        setBordered(LblSTime[1]);
        LblSTime[1]->show();
    }
    for (const DayTally &day : dayTallies(ws, *m_schedule)) {
        // Weekday 1 maps to row 0, Monday, in the order of the Days table. Days that dayTallies
        // does not return keep a plain name and hidden cells.
        const int row = day.weekday - 1;
        QLabel *name = LblDay[row];
        setBordered(name);
        // Opaque in a label's own face, the classic grey.
        setFaceColour(name, classicColour(QPalette::Button));
        LblBlT1[row]->setText(numtext::plainDouble(day.firstBlock));
        setBordered(LblBlT1[row]);
        LblBlT1[row]->show();
        if (twoBlocks) {
            LblBlT2[row]->setText(numtext::plainDouble(day.secondBlock));
            setBordered(LblBlT2[row]);
            LblBlT2[row]->show();
        }
    }
}

void frmWSRes::ShowScheduleList()
{
    // Courier New is fixed-pitch, so the list's columns line up in the unwrapped text.
    txtWSRes->setFont(namedFont(QStringLiteral("courier new"), 9.75));
    txtWSRes->setPlainText(scheduleListText(workSampling(), *m_schedule));
}

void frmWSRes::printList()
{
    // A nonzero result is an error code, and its text is shown; zero shows nothing.
    if (const int error = printSchedule(workSampling(), *m_schedule)) showMessage(errorBoxText(error));
}

void frmWSRes::saveList()
{
    const QString name = platform().files->saveFileName(m_filter);
    // An empty name means no file was chosen, and nothing is written.
    if (name.isEmpty()) return;
    if (const int error = saveScheduleFile(name, workSampling(), *m_schedule))
        showMessage(errorBoxText(error));
}
