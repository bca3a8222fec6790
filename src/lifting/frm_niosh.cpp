// The calculator window: its building, its load (the request dispatch and
// the calculator's own start), the reset of the analysis with File New, the
// widths it gives itself and its frame, and the switch to the other tool.
#include "lifting/frm_niosh.h"

#include "common/ergonomics_windows.h"
#include "common/form_events.h"
#include "common/platform/platform.h"
#include "common/program_life.h"
#include "lifting/core/nio_file.h"
#include "lifting/core/tool_request_reader.h"
#include "lifting/frm_er_about.h"
#include "lifting/mdi_frm_ergo.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

constexpr int NormalWidth = 8400;
constexpr int FigureWidth = 11790;
// Room for the screens below the menu bar.
constexpr int ClientHeight = 6420;
// The frame is always this much wider than the calculator.
constexpr int FrameMargin = 180;
constexpr int NormalButtonLeft = 6840;
constexpr int FigureButtonLeft = 10300;

const QString AnthropometryWindow = ergonomicsWindows::Anthropometry;

}  // namespace

QString frmNIOSH::name()
{
    return ergonomicsWindows::Calculator;
}

frmNIOSH::frmNIOSH() : Form(name(), FormBorder::Fixed)
{
    setWindowTitle(QStringLiteral("NIOSH Lifting Calculator"));
    m_client = new QWidget(this);
    setCentralWidget(m_client);

    buildMenus();
    buildTaskEntryScreen(m_client);
    buildDataScreen(m_client);
    buildSingleResultsScreen(m_client);
    buildJobResultsScreen(m_client);
    buildSideButtons(m_client);
    for (QGroupBox *hidden : {framedata, frameSRes, FrameResults}) hidden->hide();
    setWidths(false);
    connectHandlers();
}

void frmNIOSH::connectHandlers()
{
    formEvents::onClick(mnuNew, [this] { mnuNewClick(); });
    formEvents::onClick(mnuOpen, [this] { mnuOpenClick(); });
    formEvents::onClick(mnuSave, [this] { mnuSaveClick(); });
    formEvents::onClick(mnuexit, [] { programLife::endProgram(); });
    formEvents::onClick(mnuworkstation, [this] { switchToAnthropometry(); });
    formEvents::onClick(mnuabout, [] { forms::show(frmERAbout::name()); });

    formEvents::onChange(txtNames, [this] { m_analysis.AnalystNames = txtNames->text(); });
    formEvents::onChange(txttasks, [this] { cmdAddTasks->setEnabled(true); });
    QObject::connect(lsttasks, &QListWidget::itemSelectionChanged, this, [this] { lsttasksClick(); });
    formEvents::onClick(cmdAddTasks, [this] { cmdAddTasksClick(); });
    formEvents::onClick(cmdDel, [this] { cmdDelClick(); });
    formEvents::onClick(cmdEditTask, [this] { cmdEditTaskClick(); });
    formEvents::onClick(cmdCalJob, [this] { cmdCalJobClick(); });
    formEvents::onClick(cmdNext, [this] { cmdNextClick(); });
    formEvents::onClick(cmdPrev, [this] { cmdPrevClick(); });
    formEvents::onClick(cmdTop, [this] { cmdTopClick(); });
    formEvents::onClick(cmdSTOK, [this] { cmdSTOKClick(); });
    formEvents::onClick(cmdfigure, [this] { cmdfigureClick(); });
    formEvents::onClick(cmdPrint, [this] { cmdPrintClick(); });
    formEvents::onClick(cmdCalTask, [this] { cmdCalTaskClick(); });
    formEvents::onClick(cmdRec, [this] { cmdRecClick(); });
    formEvents::onClick(cmdDetRes, [this] { cmdDetResClick(); });
    formEvents::onClick(cmdSeeMul, [this] { cmdSeeMulClick(); });

    connectEntryHandlers();
}

void frmNIOSH::formLoad()
{
    if (DispatchToolRequest()) return;
    m_filter = lifting::NioFileFilter;
    FigureShown = 0;
    setWidths(false);
    ResetAnalysis();
    WeightLabel = m_analysis.weightLabel();
    LengthLabel = m_analysis.lengthLabel();
    cmdPrint->hide();
    // The calculator's own start ends any hourglass a switch left on.
    platform().desktop->setHourglass(false);
    lblassy[0]->setText(QStringLiteral("0"));
}

bool frmNIOSH::DispatchToolRequest()
{
    const QString folder = programLife::programFolder();
    QDir::setCurrent(folder);
    // The request picks the first tool of a start only. The anthropometry
    // window still loaded means the user is switching to the calculator,
    // whatever the file says now.
    if (forms::isLoaded(AnthropometryWindow) || !lifting::anthropometryRequested(folder)) return false;

    // The request is served once: later starts open the calculator. A file
    // that cannot be rewritten does not keep the anthropometry window
    // from opening.
    lifting::resetToolRequest(folder);
    platform().desktop->setHourglass(true);
    forms::show(AnthropometryWindow);
    forms::unload(this);
    return true;
}

void frmNIOSH::switchToAnthropometry()
{
    platform().desktop->setHourglass(true);
    ResetAnalysis();
    forms::show(AnthropometryWindow);
    forms::unload(this);
}

void frmNIOSH::mnuNewClick()
{
    ResetAnalysis();
}

void frmNIOSH::ResetAnalysis()
{
    lsttasks->clear();
    // English through the unit switch, as a click on "English" does.
    selectUnit(0);
    m_analysis.ResetAnalysis();
    positionBar(vsbdura, lifting::durationBarPosition(m_analysis.DurationCode));
    lbldura->setText(lifting::durationText(m_analysis.DurationCode));
    showJobRows();

    showTaskEntryScreen();
    txttasks->setEnabled(true);
    cmdDel->setEnabled(false);
    cmdEditTask->setEnabled(false);
    for (QPushButton *side : {cmdTop, cmdNext, cmdPrev, cmdCalTask}) side->setEnabled(false);
    setDestinationBarsEnabled(false);
    for (int i = 0; i < 2; ++i) optUnit[i]->setEnabled(true);
    frameSRes->hide();
    frameunits->setEnabled(true);
}

// The task entry screen as "Task Entry" and a reset leave it.
void frmNIOSH::showTaskEntryScreen()
{
    cmdPrint->hide();
    cmdRec->hide();
    framedata->hide();
    FrameResults->hide();
    frameSRes->hide();
    for (QGroupBox *shown : {frametasks, frameunits, frameduration}) shown->show();
    for (QPushButton *side : {cmdPrev, cmdNext, cmdTop, cmdCalTask}) side->hide();
    FigureShown = 0;
    cmdfigure->setText(QStringLiteral("Show &Figure"));
    setWidths(false);
}

void frmNIOSH::setWidths(bool figure)
{
    const int width = figure ? FigureWidth : NormalWidth;
    pictniosh->setVisible(figure);
    for (QPushButton *side : {cmdTop, cmdPrev, cmdNext, cmdCalTask}) {
        QRect at = side->geometry();
        at.moveLeft(twips(figure ? FigureButtonLeft : NormalButtonLeft));
        side->setGeometry(at);
    }
    m_client->setFixedSize(twips(width), twips(ClientHeight));
    // Inside the frame the menus stand in the frame's own menu bar.
    const int bar = menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height();
    setFixedSize(twips(width), twips(ClientHeight) + bar);
    if (auto *place = qobject_cast<QMdiSubWindow *>(parentWidget())) place->adjustSize();
    // The frame around the calculator follows its width.
    if (mdifrmergo *frame = mdifrmergo::frameOf(this)) frame->resize(twips(width + FrameMargin), frame->height());
}
