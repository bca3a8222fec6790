// Where the observation grid's labels, boxes, legend and menus stand, their
// design state and the tab order. Kept apart from the handlers.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "common/controls.h"
#include "common/whole_numbers.h"
#include "worktime/frm_ts_obs_in.h"
#include "worktime/time_study_colours.h"

using observationGrid::BoxKind;
using observationGrid::Cell;

namespace {

// Six element columns 1440 apart, 18 cycle rows 240 apart.
constexpr int FirstColumnLeft = 660;
constexpr int ColumnStep = 1440;
constexpr int FirstRowTop = 1320;
constexpr int RowStep = 240;
// R, W, OT and NT side by side; their widths add up to a little more than a
// column, so each box overlaps the border of the one before.
constexpr int BoxLeft[4] = {0, 330, 730, 1060};
constexpr int BoxWidth[4] = {350, 420, 350, 420};
constexpr int SurfaceWidth = 9360;
constexpr int SurfaceHeight = FirstRowTop + 18 * RowStep + 120;

QLabel *label(QLabel *l, const QString &text, int left, int top, int width, int height = 225)
{
    l->setText(text);
    placeTwips(l, left, top, width, height);
    return l;
}

}  // namespace

QString frmTSObsIn::name()
{
    return QStringLiteral("frmTSObsIn");
}

frmTSObsIn::frmTSObsIn() : Form(name(), FormBorder::Fixed)
{
    buildWindow();
    buildMenus();
    connectHandlers();
}

void frmTSObsIn::buildWindow()
{
    setWindowTitle(QStringLiteral("Time Study Observation Entry Form"));
    m_surface = new QWidget(this);
    m_surface->setObjectName(QStringLiteral("surface"));
    m_surface->setFixedSize(twips(SurfaceWidth), twips(SurfaceHeight));
    setCentralWidget(m_surface);
    // The right mouse button released on the window's own surface pops up
    // "&Cell Option".
    m_surface->installEventFilter(this);

    QWidget *s = m_surface;
    // The tab order is the order of creation: the remarks box (position 2),
    // then the grid boxes (positions 30 to 461); the labels take no focus.
    txtRemarks = makeControl<QLineEdit>(s, QStringLiteral("txtRemarks"));
    placeTwips(txtRemarks, 4260, 120, 5040, 285);
    txtRemarks->setProperty("TabIndex", observationGrid::RemarksTabPosition);
    buildGrid(s);

    label(lblLabels.add(s, 0), QStringLiteral("Study Number"), 120, 150, 1260);
    LblStNo = makeControl<QLabel>(s, QStringLiteral("LblStNo"));
    label(LblStNo, QString(), 1440, 120, 1800, 285);
    LblStNo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFaceColour(LblStNo, QColor(255, 255, 255));
    LblRemarks = makeControl<QLabel>(s, QStringLiteral("LblRemarks"));
    label(LblRemarks, QStringLiteral("Remarks"), 3420, 150, 780);

    label(Label1.add(s, 0), QStringLiteral(" Note: Time Unit 1/100 min. (NT 1/1000 min)"), 120, 450, 3960,
          210);
    label(Label1.add(s, 1), QStringLiteral("Rating is Percentage"), 120, 630, 3960, 210);

    // The legend: its title, then a swatch and its caption for each mark,
    // two on the first line and the third under the first.
    label(Label1.add(s, 2), QStringLiteral(" LEGEND"), 4260, 450, 780, 210);
    const QColor swatches[3] = {timeStudyColours::foreignCell(), timeStudyColours::outlierCell(),
                                timeStudyColours::foreignAndOutlierCell()};
    // The design caption "FOREIGN && OUTLIER" shows one ampersand.
    const QString captions[3] = {QStringLiteral("FOREIGN Element"), QStringLiteral("OUTLIER"),
                                 QStringLiteral("FOREIGN & OUTLIER")};
    const int swatchLeft[3] = {5100, 7080, 5100};
    const int swatchTop[3] = {450, 450, 630};
    const int captionWidth[3] = {1620, 1500, 2400};
    for (int i = 0; i < 3; ++i) {
        QFrame *swatch = Shape2.add(s, i);
        placeTwips(swatch, swatchLeft[i], swatchTop[i] + 15, 240, 180);
        swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
        setFaceColour(swatch, swatches[i]);
        label(Label2.add(s, i), captions[i], swatchLeft[i] + 330, swatchTop[i], captionWidth[i], 210)
            ->setTextFormat(Qt::PlainText);
    }

    buildLabels(s);
}

void frmTSObsIn::buildGrid(QWidget *s)
{
    // Cycle by cycle, element by element, R W OT NT within a cell: the tab
    // key passes over the disabled boxes.
    // Arial Narrow is Arial at 82 % of its width. Its stand-ins have no
    // narrow face, so the boxes draw Arial's at that width: a cell's digits
    // take the room the design gave them.
    QFont boxFont = namedFont(QStringLiteral("Arial"), 8.25);
    boxFont.setStretch(82);
    ControlArray<QLineEdit> *arrays[4] = {&txtRat, &txtWork, &txtOT, &txtNT};
    for (int c = 1; c <= TimeStudyRecord::MaxCycles; ++c) {
        for (int e = 1; e <= TimeStudyRecord::MaxElements; ++e) {
            const Cell cell{e, c};
            const int columnLeft = FirstColumnLeft + (e - 1) * ColumnStep;
            for (int k = 0; k < 4; ++k) {
                QLineEdit *box = arrays[k]->add(s, observationGrid::boxNumber(cell));
                placeTwips(box, columnLeft + BoxLeft[k], FirstRowTop + (c - 1) * RowStep, BoxWidth[k],
                           RowStep);
                box->setFont(boxFont);
                box->setTextMargins(0, 0, 0, 0);
                // The boxes abut: a long time steps its font down.
                keepNumberWhole(box);
                box->setEnabled(false);
                const auto kind = static_cast<BoxKind>(k);
                box->setProperty("TabIndex", observationGrid::tabPosition(cell, kind));
                m_boxes.insert(box, GridBox{kind, cell});
                setFaceColour(box, timeStudyColours::unusedCell());
            }
        }
    }
}

void frmTSObsIn::buildLabels(QWidget *s)
{
    label(LblCycleT.add(s, 0), QStringLiteral("Cycle"), 60, 1080, 600);
    for (int c = 1; c <= TimeStudyRecord::MaxCycles; ++c) {
        QLabel *row = label(LblCycle.add(s, c - 1), QString::number(c), 120, FirstRowTop + (c - 1) * RowStep,
                            420, RowStep);
        row->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int e = 1; e <= TimeStudyRecord::MaxElements; ++e) {
        const int columnLeft = FirstColumnLeft + (e - 1) * ColumnStep;
        label(LblEleDes.add(s, e - 1), QStringLiteral("Element ") + QString::number(e), columnLeft, 840,
              ColumnStep - 60);
        label(LblCycleT.add(s, e), QStringLiteral("  R    W     OT  NT"), columnLeft, 1080, ColumnStep);
    }
}

void frmTSObsIn::buildMenus()
{
    mnuFile = addNamedMenu(menuBar(), QStringLiteral("mnuFile"), QStringLiteral("&Window"));
    const auto separator = [](QMenu *menu, ControlArray<QAction> &array, int index) {
        QAction *a = array.add(menu, index);
        a->setSeparator(true);
        menu->addAction(a);
    };
    mnuSum = addMenuItem(mnuFile, QStringLiteral("mnuSum"), QStringLiteral("&Summary"));
    mnuForEle = addMenuItem(mnuFile, QStringLiteral("mnuForEle"), QStringLiteral("&Foreign Element"));
    separator(mnuFile, mnuBar, 1);
    mnuPrint = addMenuItem(mnuFile, QStringLiteral("mnuPrint"), QStringLiteral("&Print"));
    separator(mnuFile, mnuBar2, 2);
    mnuGoBack = addMenuItem(mnuFile, QStringLiteral("mnuGoBack"), QStringLiteral("&Go Back to Time Study Main"));

    mnuCell = addNamedMenu(menuBar(), QStringLiteral("mnuCell"), QStringLiteral("&Cell Option"));
    const QString cellItems[2] = {QStringLiteral("&Foreign Element"),
                                  QStringLiteral("&Outlier (not including in analysis)")};
    for (int i = 1; i <= 2; ++i) {
        QAction *a = mnuCellEle.add(mnuCell, i);
        a->setText(cellItems[i - 1]);
        a->setCheckable(true);
        a->setChecked(false);
        mnuCell->addAction(a);
    }

    // A top-level item without sub-items: choosing it opens the help at once.
    mnuHlp = addMenuBarItem(menuBar(), QStringLiteral("mnuHlp"), QStringLiteral("&Help"));
}
