// Where the observation grid's labels, boxes, legend and menus stand, their
// design state and the tab order, and how the columns widen for long
// numbers. Kept apart from the handlers.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include <QtMath>

#include <algorithm>

#include "common/box_text_room.h"
#include "common/controls.h"
#include "common/core/number_text.h"
#include "common/elided_text.h"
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
constexpr int HeadingTop = 840;
constexpr int TitleTop = 1080;
constexpr int LabelHeight = 225;
constexpr int NormalTimeKind = static_cast<int>(BoxKind::NormalTime);
// The column title's letters over the R, W, OT and NT boxes, each after its
// blanks.
constexpr int TitleBlanks[4] = {2, 4, 5, 2};
const char *const TitleLetters[4] = {"R", "W", "OT", "NT"};

int columnLeft(int element)
{
    return FirstColumnLeft + (element - 1) * ColumnStep;
}

QRect headingPlace(int element)
{
    return twipsRect(columnLeft(element), HeadingTop, ColumnStep - 60, LabelHeight);
}

QRect titlePlace(int element)
{
    return twipsRect(columnLeft(element), TitleTop, ColumnStep, LabelHeight);
}

QRect designBoxPlace(Cell cell, int kind)
{
    return twipsRect(columnLeft(cell.element) + BoxLeft[kind], FirstRowTop + (cell.cycle - 1) * RowStep,
                     BoxWidth[kind], RowStep);
}

// The width that shows the box's whole text in its font.
int neededWidth(const QLineEdit *box)
{
    const int text = qCeil(QFontMetricsF(box->font()).horizontalAdvance(box->text()));
    return box->width() - boxTextRoom(box) + text;
}

// The pixels of a box's right edge that the next column's rating box lies
// over: the design's columns stand closer than their boxes are wide.
int coveredByNextColumn(int element, int kind)
{
    if (kind != NormalTimeKind || element == TimeStudyRecord::MaxElements) return 0;
    return designBoxPlace(Cell{element, 1}, kind).right() + 1 -
           designBoxPlace(Cell{element + 1, 1}, 0).left();
}

QLabel *label(QLabel *l, const QString &text, int left, int top, int width, int height = LabelHeight)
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
    // The surface scrolls once its columns widen past the screen.
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_surface);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFixedSize(m_surface->size());
    setCentralWidget(m_scroll);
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
        label(Label2.add(s, i), captions[i], swatchLeft[i] + 330, swatchTop[i], captionWidth[i], 210);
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
            for (int k = 0; k < 4; ++k) {
                QLineEdit *box = arrays[k]->add(s, observationGrid::boxNumber(cell));
                box->setGeometry(designBoxPlace(cell, k));
                box->setFont(boxFont);
                box->setTextMargins(0, 0, 0, 0);
                box->setEnabled(false);
                const auto kind = static_cast<BoxKind>(k);
                // The boxes abut, and every digit of the grid keeps one size:
                // a long number widens its column.
                connect(box, &QLineEdit::textChanged, this, [this, e, kind] { boxTextChanged(e, kind); });
                connect(box, &QLineEdit::cursorPositionChanged, this, [this, box] { showTypingPlace(box); });
                box->setProperty("TabIndex", observationGrid::tabPosition(cell, kind));
                m_boxes.insert(box, GridBox{kind, cell});
                setFaceColour(box, timeStudyColours::unusedCell());
            }
        }
    }
}

void frmTSObsIn::buildLabels(QWidget *s)
{
    label(LblCycleT.add(s, 0), QStringLiteral("Cycle"), 60, TitleTop, 600);
    for (int c = 1; c <= TimeStudyRecord::MaxCycles; ++c) {
        QLabel *row = label(LblCycle.add(s, c - 1), QString::number(c), 120, FirstRowTop + (c - 1) * RowStep,
                            420, RowStep);
        row->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int e = 1; e <= TimeStudyRecord::MaxElements; ++e) {
        m_headingTexts[e - 1] = QStringLiteral("Element ") + QString::number(e);
        QLabel *heading = LblEleDes.add(s, e - 1);
        heading->setGeometry(headingPlace(e));
        heading->setText(m_headingTexts[e - 1]);
        QLabel *title = LblCycleT.add(s, e);
        title->setGeometry(titlePlace(e));
        title->setText(columnTitle(e));
    }
}

void frmTSObsIn::boxTextChanged(int element, BoxKind kind)
{
    const int k = static_cast<int>(kind);
    const int designWidth = twips(BoxWidth[k]);
    const int covered = coveredByNextColumn(element, k);
    int widest = designWidth;
    for (int c = 1; c <= TimeStudyRecord::MaxCycles; ++c) {
        QLineEdit *b = box(kind, Cell{element, c});
        if (numtext::isNumberText(b->text())) widest = std::max(widest, neededWidth(b) + covered);
    }
    // Every box of the grid moves with a column's width, so only a change of
    // it places them.
    int &extra = m_extraWidth[element - 1][k];
    if (widest - designWidth == extra) return;
    extra = widest - designWidth;
    placeColumns();
}

void frmTSObsIn::placeColumns()
{
    int shift = 0;
    for (int e = 1; e <= TimeStudyRecord::MaxElements; ++e) {
        const int columnShift = shift;
        for (int k = 0; k < 4; ++k) {
            const int extra = m_extraWidth[e - 1][k];
            for (int c = 1; c <= TimeStudyRecord::MaxCycles; ++c) {
                const Cell cell{e, c};
                box(static_cast<BoxKind>(k), cell)
                    ->setGeometry(designBoxPlace(cell, k).translated(shift, 0).adjusted(0, 0, extra, 0));
            }
            shift += extra;
        }
        const int columnExtra = shift - columnShift;
        LblEleDes[e - 1]->setGeometry(
            headingPlace(e).translated(columnShift, 0).adjusted(0, 0, columnExtra, 0));
        showHeading(e);
        LblCycleT[e]->setGeometry(titlePlace(e).translated(columnShift, 0).adjusted(0, 0, columnExtra, 0));
        LblCycleT[e]->setText(columnTitle(e));
    }
    m_surface->setFixedSize(twips(SurfaceWidth) + shift, twips(SurfaceHeight));
    fitToScreen();
}

void frmTSObsIn::fitToScreen()
{
    // The window follows its surface, narrower as well as wider, within the
    // screen's free area; a scroll bar along one side takes room from the other.
    const QRect free = screen()->availableGeometry();
    const QSize chrome = frameGeometry().size() - size() + QSize(0, menuBar()->sizeHint().height());
    const QSize room = free.size() - chrome;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    QSize view = m_surface->size();
    bool wide = view.width() > room.width();
    if (wide) view.rheight() += bar;
    const bool tall = view.height() > room.height();
    if (tall) {
        view.rwidth() += bar;
        if (!wide && view.width() > room.width()) {
            wide = true;
            view.rheight() += bar;
        }
    }
    // Bars set here, not left to the scroll area, show at once on a window
    // not yet shown and never take room from a surface that fits.
    m_scroll->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(tall ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_scroll->setFixedSize(view.boundedTo(room));
    adjustSize();
    // Grown to the right or down, the window moves back onto the screen.
    const QRect frame = frameGeometry();
    const QPoint onScreen(
        std::clamp(frame.left(), free.left(), std::max(free.left(), free.right() + 1 - frame.width())),
        std::clamp(frame.top(), free.top(), std::max(free.top(), free.bottom() + 1 - frame.height())));
    if (onScreen != frame.topLeft()) move(onScreen);
}

// The grid scrolls to the box the user types in, and to its cursor.
void frmTSObsIn::showTypingPlace(QLineEdit *box)
{
    if (focusWidget() != box) return;
    m_scroll->ensureWidgetVisible(box, 0, 0);
    const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().intersected(box->rect());
    const QPoint at = box->mapTo(m_surface, cursor.isEmpty() ? box->rect().center() : cursor.center());
    m_scroll->ensureVisible(at.x(), at.y(), cursor.width() + 2, box->height() / 2);
}

void frmTSObsIn::showHeading(int element)
{
    showWholeOrElided(LblEleDes[element - 1], m_headingTexts[element - 1]);
}

// "  R    W     OT  NT", each letter group moved as far as the middle of its
// box has moved.
QString frmTSObsIn::columnTitle(int element) const
{
    const QLabel *title = LblCycleT[element];
    const qreal blank = QFontMetricsF(title ? title->font() : font()).horizontalAdvance(QLatin1Char(' '));
    QString text;
    int blanksAdded = 0;
    int shift = 0;
    for (int k = 0; k < 4; ++k) {
        const int extra = m_extraWidth[element - 1][k];
        const int wanted = qRound((shift + extra / 2.0) / blank);
        text +=
            QString(TitleBlanks[k] + wanted - blanksAdded, QLatin1Char(' ')) + QLatin1String(TitleLetters[k]);
        blanksAdded = wanted;
        shift += extra;
    }
    return text;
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
    mnuGoBack =
        addMenuItem(mnuFile, QStringLiteral("mnuGoBack"), QStringLiteral("&Go Back to Time Study Main"));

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
