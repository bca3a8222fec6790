// The regression window's layout, paging, New and "&Regression". The
// points live in the program-wide rows of lc::learningCurve(); each box
// stores its number into its row whenever its text changes.
#include "common/controls.h"
#include "common/whole_numbers.h"
#include "economics/frm_lc_reg.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "common/form_events.h"
#include "common/hand_off.h"
#include "economics/help_windows.h"
#include "common/core/number_text.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "economics/core/learning_curve.h"
#include "economics/core/learning_curve_regression.h"
#include "economics/frm_lc_main.h"
#include "economics/frm_lc_re_graph.h"

using lc::learningCurve;

namespace {

// Height of every cycle and time box. It is used both to place the boxes and as the height of the
// rectangle each box may widen into.
constexpr int RowHeight = 285;

// Every label here is one row tall. The alignment defaults to left and vertically centred, and
// only the Working Time heading asks for centring.
QLabel *regressionLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel *l = makeTextControl<QLabel>(parent, name, text, left, top, width, 255);
    l->setAlignment(alignment);
    return l;
}

}  // namespace

frmLCReg::frmLCReg() : Form(name(), FormBorder::FixedMinimize)
{
    setWindowTitle(QStringLiteral("Learning Curve (Regression)"));
    move(twips(2085), twips(1335));
    auto *central = new QWidget(this);
    // Taller than designed, so the paging buttons and the note below them
    // stay inside the window.
    central->setFixedSize(twips(5535 - 90), twips(5415));
    setCentralWidget(central);

    Label9 = regressionLabel(central, QStringLiteral("Label9"), QStringLiteral("Data No."), 1080, 360, 975);
    Label7 = regressionLabel(central, QStringLiteral("Label7"), QStringLiteral("Cycle No."), 2160, 360, 975);
    Label8 = regressionLabel(central, QStringLiteral("Label8"), QStringLiteral("Working Time"), 3240, 360, 1575,
                   Qt::AlignCenter);
    // One row of controls is built for each slot on a page. The same slots serve every page, so
    // slot j shows data row PageNo.firstRow() + j.
    for (int j = 0; j < lc::RowsPerPage; ++j) {
        // Rows start at 720, below the headings at 360, and each sits 360 below the last.
        const int top = 720 + 360 * j;
        QLabel *number = Label10.add(central, j);
        placeTwips(number, 1080, top, 615, 255);
        number->setFrameStyle(QFrame::Box | QFrame::Plain);
        number->setAlignment(Qt::AlignCenter);
        placeTwips(Text2.add(central, j), 2160, top, 735, RowHeight);
        placeTwips(Text3.add(central, j), 3480, top, 1215, RowHeight);
        // A long cycle number widens into the free room before the time
        // column, a long time towards the window's edge.
        keepNumberWhole(Text2[j], twipsRect(2160, top, 3480 - 60 - 2160, RowHeight));
        keepNumberWhole(Text3[j], twipsRect(3480, top, 5445 - 120 - 3480, RowHeight));
    }
    cmdPrev = makeTextControl<QPushButton>(central, QStringLiteral("cmdPrev"),
                                           QStringLiteral("Previous 10 Entries"), 600, 4560, 1815, 375);
    // Both paging buttons start hidden; formLoad calls New, whose firstPage shows Next.
    cmdPrev->hide();
    cmdNext = makeTextControl<QPushButton>(central, QStringLiteral("cmdNext"),
                                           QStringLiteral("Next 10 Entries"), 3240, 4560, 1695, 375);
    cmdNext->hide();
    Label1 = regressionLabel(central, QStringLiteral("Label1"),
                   QStringLiteral("(Total Number of Data should be no more than 100)"), 480, 5040, 4455);
    // Handlers are connected only after all the boxes exist, because connectHandlers indexes Text2
    // and Text3 for every slot.
    buildMenus();
    connectHandlers();
}

void frmLCReg::buildMenus()
{
    mnuFile = addNamedMenu(menuBar(), QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuNew = addMenuItem(mnuFile, QStringLiteral("mnuNew"), QStringLiteral("&New"));
    mnuOpen = addMenuItem(mnuFile, QStringLiteral("mnuOpen"), QStringLiteral("&Open"));
    mnuSave = addMenuItem(mnuFile, QStringLiteral("mnuSave"), QStringLiteral("&Save"));
    mnuFile->addSeparator();
    mnuReg = addMenuItem(mnuFile, QStringLiteral("mnuReg"), QStringLiteral("&Regression"));
    mnuFile->addSeparator();
    mnuExit = addMenuItem(mnuFile, QStringLiteral("mnuExit"), QStringLiteral("Go Back"));
    // A top-level item without sub-items: choosing it opens the help at once.
    mnuhlp = addMenuBarItem(menuBar(), QStringLiteral("mnuhlp"), QStringLiteral("&Help"));
}

// Each change handler captures its slot index, not a data row. The row it writes therefore follows
// whichever page is shown when the text changes.
void frmLCReg::connectHandlers()
{
    for (int j = 0; j < lc::RowsPerPage; ++j) {
        formEvents::onChange(Text2[j], [this, j] { cycleChanged(j); });
        formEvents::onChange(Text3[j], [this, j] { timeChanged(j); });
    }
    formEvents::onClick(cmdNext, [this] { NextPage(); });
    formEvents::onClick(cmdPrev, [this] { PreviousPage(); });
    formEvents::onClick(mnuNew, [this] { New(); });
    formEvents::onClick(mnuOpen, [this] { Open(); });
    formEvents::onClick(mnuSave, [this] { Save(); });
    formEvents::onClick(mnuReg, [this] { Regression(); });
    formEvents::onClick(mnuExit, [this] { forms::unload(this); });
    formEvents::onClick(mnuhlp, [] { forms::show(economicsHelp::LearningCurve); });
}

// New also clears the program-wide rows, so the window opens on no points even if an earlier
// opening left some.
void frmLCReg::formLoad()
{
    PageNo.page = 1;
    cmdPrev->hide();
    New();
}

void frmLCReg::formUnload()
{
    // Hands control back to the hub and enables it again after openMethod disabled it.
    handOff::backToOwner(frmLCMain::name(), handOff::Enable);
}

void frmLCReg::cycleChanged(int index)
{
    // The value is stored on every text change, so by the time of a fit or save the rows already
    // hold what the boxes show.
    learningCurve().LCCycles[PageNo.firstRow() + index] = numtext::lenientValue(Text2[index]->text());
}

void frmLCReg::timeChanged(int index)
{
    learningCurve().LCTimes[PageNo.firstRow() + index] = numtext::lenientValue(Text3[index]->text());
}

// Page 1 with its row numbers; the boxes keep their text.
void frmLCReg::firstPage()
{
    // Only the row numbers are set here; the boxes keep their text, so callers that need empty
    // boxes clear them themselves.
    PageNo.page = 1;
    for (int j = 0; j < lc::RowsPerPage; ++j) Label10[j]->setText(numtext::strWhole(PageNo.firstRow() + j));
    cmdPrev->hide();
    cmdNext->show();
}

// Clearing a box fires its change handler, which writes into a row of page 1. clearPoints
// therefore runs last, so those writes are wiped along with every other row.
void frmLCReg::New()
{
    firstPage();
    for (int j = 0; j < lc::RowsPerPage; ++j) {
        Text2[j]->clear();
        Text3[j]->clear();
    }
    lc::clearPoints(learningCurve());
}

void frmLCReg::fillPage()
{
    const lc::LearningCurve &curve = learningCurve();
    for (int j = 0; j < lc::RowsPerPage; ++j) {
        const int row = PageNo.firstRow() + j;
        Label10[j]->setText(numtext::strWhole(row));
        // Setting a box stores its number back into the row.
        if (curve.LCCycles[row] > 0.0) {
            // The time is read before the cycle box is set, because setting a box writes back into
            // the rows.
            const double time = curve.LCTimes[row];
            Text2[j]->setText(numtext::strDouble(curve.LCCycles[row]));
            Text3[j]->setText(numtext::strDouble(time));
        } else {
            Text2[j]->clear();
            Text3[j]->clear();
        }
    }
}

void frmLCReg::NextPage()
{
    // The guard keeps the page from going past the last one even if Next is clicked while it is
    // still shown.
    const int lastPage = PageNo.pageCount(lc::MaxRows);
    if (PageNo.page >= lastPage) return;
    ++PageNo.page;
    fillPage();
    // Prev appears on every page after the first, and Next disappears on the last page.
    if (PageNo.page > 1) cmdPrev->show();
    if (PageNo.page == lastPage) cmdNext->hide();
}

void frmLCReg::PreviousPage()
{
    // Page 1 is the floor; Prev does nothing there.
    if (PageNo.page <= 1) return;
    --PageNo.page;
    fillPage();
    if (PageNo.page == 1) cmdPrev->hide();
    // Next shows again on any page before the last.
    if (PageNo.page < PageNo.pageCount(lc::MaxRows)) cmdNext->show();
}

void frmLCReg::Regression()
{
    // The fit reads the program-wide rows, not the boxes, since every typed value has already been
    // stored there.
    const lc::RegressionResult result = lc::fitRegression(learningCurve());
    // RowCount is set before the error checks, so it is updated even when the fit fails.
    RowCount = result.rowCount;
    if (result.error) {
        showMessage(errorBoxText(result.error));
        return;
    }
    // No error but nothing fitted: there were no usable points to fit.
    if (!result.fitted) {
        showMessage(QStringLiteral("No Data were found. Check it and Try Again!!"), QStringLiteral("Error"),
                    MsgIcon::Exclamation);
        return;
    }
    // A graph still open from an earlier fit is drawn afresh.
    forms::unload(frmLCReGraph::name());
    forms::show(frmLCReGraph::name());
}
