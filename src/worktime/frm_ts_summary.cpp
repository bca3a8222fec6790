// The summary window's layout, its load that shows the study's summary, and
// its way back to the grid or to the time-study window.
#include "worktime/frm_ts_summary.h"
#include "common/controls.h"
#include "worktime/frm_ts_obs_in.h"
#include "worktime/frm_time_study.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "common/printed_window.h"
#include "worktime/core/study_summary.h"
#include "worktime/core/time_study_record.h"

namespace {

// The registered names of the two windows this one hands control back to: the grid when it
// unloads, and the time-study window when the user asks for it.
const QString ObservationGrid = frmTSObsIn::name();
const QString TimeStudy = frmTimeStudy::name();

// Sizes in twips. Each element gets one column: column k starts at 2640 + k × 1110 and is 1020
// wide, which leaves a 90-twip gap. For example, k = 2 starts at 4860. Rows are 330 apart and 285
// tall, starting at 240.
constexpr int Width = 9360;
constexpr int Height = 5760;
constexpr int Columns = TimeStudyRecord::MaxElements;
constexpr int ColumnLeft = 2640;
constexpr int SummaryColumnStep = 1110;
constexpr int ColumnWidth = 1020;
constexpr int RowTop = 240;
constexpr int SummaryRowStep = 330;
constexpr int RowHeight = 285;

// Places a caption one row high at the given twips position, so every caption in the table and
// group boxes has the same height.
QLabel *summaryCaption(QWidget *parent, const QString &text, int left, int top, int width)
{
    auto *label = makeCaption(parent, text);
    placeTwips(label, left, top, width, RowHeight);
    return label;
}

void setWhite(QLabel *label)
{
    setFaceColour(label, Qt::white);
}

// The table cells and the grand total are filled this way, so only the cells that receive text
// turn white.
void fill(QLabel *label, const QString &text)
{
    label->setText(text);
    setWhite(label);
}

}  // namespace

QString frmTSSummary::name()
{
    return QStringLiteral("frmTSSummary");
}

// "Time Study Main" and the hidden Command1 take the same path back. The observation-entry item
// only unloads the window, which leaves formUnload to return control to the grid.
frmTSSummary::frmTSSummary() : Form(name(), FormBorder::FixedNoMenu)
{
    buildWindow();
    buildMenus();
    formEvents::onClick(mnuGNMain, [this] { backToTimeStudy(); });
    formEvents::onClick(Command1, [this] { backToTimeStudy(); });
    formEvents::onClick(mnuOEF, [this] { forms::unload(this); });
    formEvents::onClick(mnuPrint, [this] { printWindow(); });
}

void frmTSSummary::buildWindow()
{
    setWindowTitle(QStringLiteral("Time Study [Summary Table]"));
    auto *central = new QWidget(this);
    central->setFixedSize(twips(Width), twips(Height));
    setCentralWidget(central);

    struct Row {
        const char *caption;
        ControlArray<QLabel> *labels;
    };
    // The captions show exactly as written here. Each row's label array gets one label per element
    // column.
    const Row rows[] = {
        {"Element Number :", &LblEleNo},
        {"Total OT", &LblTotOT},
        {"Raiting", &LblAvgR},
        {"Total NT", &LblTotNT},
        {"Number of Observations", &LblNoObs},
        {"Average NT", &LblAvgNT},
        {"Standard Time", &LblStdTime},
    };
    // Row r's top is 240 + r × 330. The last row, r = 6, sits at 2220 and ends at 2505, just above
    // the total-time caption at 2700.
    for (int r = 0; r < int(std::size(rows)); ++r) {
        const int top = RowTop + r * SummaryRowStep;
        summaryCaption(central, QString::fromLatin1(rows[r].caption), 120, top, 2400);
        for (int k = 0; k < Columns; ++k) {
            QLabel *label = rows[r].labels->add(central, k);
            placeTwips(label, ColumnLeft + k * SummaryColumnStep, top, ColumnWidth, RowHeight);
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        }
    }
    // Only the element-number row is centred; the other rows keep the default alignment.
    for (int k = 0; k < Columns; ++k) LblEleNo[k]->setAlignment(Qt::AlignCenter);

    summaryCaption(central, QStringLiteral("Total Standard Time "), 120, 2700, 3600);
    summaryCaption(central, QStringLiteral("(sum standard time for all elements) :"), 120, 2985, 3600);
    LblGTot = makeControl<QLabel>(central, QStringLiteral("LblGTot"));
    placeTwips(LblGTot, 3840, 2760, 1500, 375);
    LblGTot->setFrameStyle(QFrame::Box | QFrame::Plain);
    LblGTot->setFont(namedFont(QStringLiteral("Courier New"), 9.75, true));

    auto *allowance = new QGroupBox(QStringLiteral("Allowance Summary"), central);
    placeTwips(allowance, 120, 3480, 4440, 2160);
    // The trailing blanks are part of the caption texts.
    const QStringList kinds{QStringLiteral("Personal Needs "), QStringLiteral("Basic Fatigue "),
                            QStringLiteral("Variable Fatigue  "), QStringLiteral("Contingency           "),
                            QStringLiteral("Total Allowance (%)")};
    // The allowance rows are 360 apart inside the group box, at 300, 660, up to 1740. LblAllow is
    // indexed 0 to 4 in the order of kinds.
    for (int i = 0; i < kinds.size(); ++i) {
        const int top = 300 + i * 360;
        summaryCaption(allowance, kinds[i], 120, top, 2400);
        placeTwips(LblAllow.add(allowance, i), 2640, top, 720, RowHeight);
    }

    auto *timeCheck = new QGroupBox(QStringLiteral("Time Check"), central);
    placeTwips(timeCheck, 4680, 3480, 4560, 2160);
    const std::pair<const char *, QLineEdit **> boxes[] = {
        {"Total Check Time", &txtTotct},  {"Effective Time", &txtEfft},  {"Ineffective Time", &txtInefft},
        {"Total Recorded Time", &txtTrt}, {"Unaccounted Time", &txtUnt}, {"Recording Error (%)", &txtRerr},
    };
    // These names follow the same order as boxes, so box i gets the object name of the box it is
    // stored in.
    const char *const boxNames[] = {"txtTotct", "txtEfft", "txtInefft", "txtTrt", "txtUnt", "txtRerr"};
    for (int i = 0; i < int(std::size(boxes)); ++i) {
        // The rows are 315 apart, starting at 270. The sixth row sits at 1845 and ends at 2130,
        // inside the group box's 2160-twip height.
        const int top = 270 + i * 315;
        summaryCaption(timeCheck, QString::fromLatin1(boxes[i].first), 120, top, 2280);
        QLineEdit *box = makeControl<QLineEdit>(timeCheck, QString::fromLatin1(boxNames[i]));
        placeTwips(box, 2520, top, 1680, RowHeight);
        box->setAlignment(Qt::AlignRight);
        *boxes[i].second = box;
    }

    // Outside the window's fixed area, so it shows nowhere, yet the tab key
    // reaches it and Enter or the space bar presses it.
    Command1 = makeControl<QPushButton>(central, QStringLiteral("Command1"));
    // Its top is 5760 + 240 = 6000, which is below the 5760-twip central area.
    placeTwips(Command1, 120, Height + 240, 1200, 375);
    // Placed below the visible area on purpose: only its keyboard default counts.
    Command1->setProperty("outsideByDesign", true);
    Command1->setAutoDefault(true);
}

void frmTSSummary::buildMenus()
{
    QMenu *window = menuBar()->addMenu(QStringLiteral("&Window"));
    mnuGNMain = addMenuItem(window, QStringLiteral("mnuGNMain"), QStringLiteral("Time Study Main"));
    mnuOEF = addMenuItem(window, QStringLiteral("mnuOEF"), QStringLiteral("Obervation Entry Form"));
    window->addSeparator();
    mnuPrint = addMenuItem(window, QStringLiteral("mnuPrint"), QStringLiteral("&Print"));
}

void frmTSSummary::formLoad()
{
    // The whole summary is computed before any label is touched, so on an error no label has been
    // written.
    const studySummary::StudySummary summary = studySummary::summarizeStudy(timeStudy());
    if (summary.error) {
        // A study the summary cannot hold: nothing is shown, and the window
        // goes back to the grid as if it had been closed.
        showMessage(errorBoxText(summary.error));
        forms::unload(this);
        return;
    }
    const studySummary::SummaryTexts texts = studySummary::summaryTexts(summary);
    // The loop stops at whichever is smaller: the number of element texts or the number of label
    // columns. Columns with no text keep an empty label and their default face.
    for (int k = 0; k < int(texts.elements.size()) && k < Columns; ++k) {
        const studySummary::ElementTexts &column = texts.elements[size_t(k)];
        fill(LblEleNo[k], column.number);
        fill(LblTotOT[k], column.totalOT);
        fill(LblAvgR[k], column.rating);
        fill(LblTotNT[k], column.totalNT);
        fill(LblNoObs[k], column.observations);
        fill(LblAvgNT[k], column.averageNT);
        fill(LblStdTime[k], column.standardTime);
    }
    fill(LblGTot, texts.totalStandardTime);
    // The allowance labels get their text without the white face that fill gives the table cells.
    for (int i = 0; i < int(texts.allowances.size()); ++i) LblAllow[i]->setText(texts.allowances[size_t(i)]);
    txtTotct->setText(texts.checkTime);
    txtEfft->setText(texts.effective);
    txtInefft->setText(texts.ineffective);
    txtTrt->setText(texts.recorded);
    txtUnt->setText(texts.unaccounted);
    txtRerr->setText(texts.recordingError);
}

// Every unload ends here and re-enables the grid, whether it comes from the observation-entry
// item, the error in formLoad or backToTimeStudy.
void frmTSSummary::formUnload()
{
    handOff::backToOwner(ObservationGrid, handOff::Enable);
}

void frmTSSummary::backToTimeStudy()
{
    // The window unloads first, and only then hands back to the time-study window. That hand-off
    // therefore comes after the grid's hand-off in formUnload.
    forms::unload(this);
    handOff::backToOwner(TimeStudy, handOff::Enable);
}

void frmTSSummary::printWindow()
{
    // A nonzero result from printWindowImage is an error code. It is turned into the message box's
    // text, and nothing else is undone.
    if (const int error = printWindowImage(centralWidget()))
        showMessage(errorBoxText(error), QStringLiteral("Olvenmark.."), MsgIcon::Question);
}
