// Where the flow process chart entry window's rows, headings, buttons and
// menus stand, and the five symbol drawings the rows' pictures copy.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/controls.h"
#include "common/form_events.h"
#include "common/whole_numbers.h"
#include "methods/frm_fpc_input.h"
#include "methods/help_windows.h"

namespace {

// Builds the flow process chart entry window from fixed twip positions: a row of four boxed
// headings, then RowsPerPage rows of description box, symbol list, symbol picture, distance and
// time boxes, then the page label and four buttons, and the File, Unit and Help menus. The
// constructor runs buildWindow, buildMenus and connectHandlers in that order, because the handlers
// are attached to the row controls and menu actions the first two create. Row edits write into
// m_chart except while m_filling is set. Five hidden labels hold the symbol drawings, which
// symbolPicture hands out by chart code.
constexpr int HeadingTop = 240;
constexpr int HeadingHeight = 495;
// Row i stands at RowTop + RowStep * i, so row 2 starts at 715 + 600 = 1315; RowHeight is 15 more
// than RowStep, so neighbouring rows overlap by 15 twips and share one border line.
constexpr int RowTop = 715;
constexpr int RowStep = 300;
constexpr int RowHeight = 315;
constexpr int ButtonTop = 5520;
constexpr int PageLabelTop = 5250;
constexpr int PageLabelHeight = 255;
constexpr int ButtonHeight = 495;
constexpr int SymbolSide = 300;
// A description of forty capitals and figures of eight characters, such as
// 12345.67, show whole in their columns; the window grows by what they take.
constexpr int DescriptionWidth = 4335;
// The description column starts at 300, so the symbol column begins 45 twips past its right edge:
// 300 + 4335 + 45 = 4680.
constexpr int SymbolLeft = 300 + DescriptionWidth + 45;
constexpr int FigureWidth = 1095;
// Worked through: DistanceLeft = 4680 + 1800 = 6480, TimeLeft = 6480 + 1095 - 15 = 7560 (the two
// figure columns overlap by 15 so their borders coincide), WindowWidth = 7560 + 1095 + 225 = 8880.
constexpr int DistanceLeft = SymbolLeft + 1800;
constexpr int TimeLeft = DistanceLeft + FigureWidth - 15;
constexpr int WindowWidth = TimeLeft + FigureWidth + 225;

// All four column headings share HeadingTop and HeadingHeight; only the left edge and width
// differ. Each is boxed, centred and word-wrapped.
QLabel *heading(QWidget *parent, const QString &name, const QString &text, int left, int width)
{
    auto *label = makeTextControl<QLabel>(parent, name, text, left, HeadingTop, width, HeadingHeight);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(namedFont(QStringLiteral("Times New Roman"), 8.25));
    return label;
}

// One of the five chart symbols, drawn in black on white.
QPixmap symbolDrawing(int code)
{
    // The pixmap is SymbolSide twips square in pixels; the drawing box is inset 2 pixels on every
    // side so the 1.5-pixel pen is not clipped at the edges, and every shape is sized from its
    // width s.
    const int side = twips(SymbolSide);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    const QRectF box(2, 2, side - 4, side - 4);
    const qreal s = box.width();
    switch (code) {
    // Operation is a circle filling the box.
    case flowProcess::Operation:
        p.drawEllipse(box);
        break;
    // Transportation is a right-pointing arrow: a shaft 0.24s high, and a head starting 0.35s from
    // the right edge that flares to 0.6s high, with its tip at the middle of the right edge.
    case flowProcess::Transportation: {
        const qreal y = box.center().y();
        QPainterPath arrow;
        arrow.moveTo(box.left(), y - s * 0.12);
        arrow.lineTo(box.right() - s * 0.35, y - s * 0.12);
        arrow.lineTo(box.right() - s * 0.35, y - s * 0.3);
        arrow.lineTo(box.right(), y);
        arrow.lineTo(box.right() - s * 0.35, y + s * 0.3);
        arrow.lineTo(box.right() - s * 0.35, y + s * 0.12);
        arrow.lineTo(box.left(), y + s * 0.12);
        arrow.closeSubpath();
        p.drawPath(arrow);
        break;
    }
    // Storage is a triangle with its point down, from both top corners to the middle of the bottom
    // edge.
    case flowProcess::Storage: {
        const QPointF corners[] = {box.topLeft(), box.topRight(), QPointF(box.center().x(), box.bottom())};
        p.drawPolygon(corners, 3);
        break;
    }
    // Delay is a D: a straight top from 0.15s in to the centre, a half-ellipse 0.7s wide swept
    // clockwise from its top (90°) through -180° to its bottom, and back to 0.15s in along the
    // bottom.
    case flowProcess::Delay: {
        QPainterPath d;
        d.moveTo(box.left() + s * 0.15, box.top());
        d.lineTo(box.center().x(), box.top());
        d.arcTo(QRectF(box.center().x() - s * 0.35, box.top(), s * 0.7, s), 90, -180);
        d.lineTo(box.left() + s * 0.15, box.bottom());
        d.closeSubpath();
        p.drawPath(d);
        break;
    }
    // Inspection, and any other code, draws a square inset by a tenth of the box on each side.
    default:
        p.drawRect(box.adjusted(s * 0.1, s * 0.1, -s * 0.1, -s * 0.1));
        break;
    }
    return pixmap;
}

// The label sits at the window's origin, hidden, and serves only as the holder of one symbol's
// pixmap.
QLabel *hiddenSymbol(QWidget *parent, const QString &name, int code)
{
    auto *image = makeControl<QLabel>(parent, name);
    placeTwips(image, 0, 0, SymbolSide, SymbolSide);
    image->setFrameStyle(QFrame::Box | QFrame::Plain);
    image->setPixmap(symbolDrawing(code));
    image->hide();
    return image;
}

}  // namespace

frmFPCInput::frmFPCInput() : Form(name(), FormBorder::Fixed)
{
    buildWindow();
    buildMenus();
    connectHandlers();
}

// The central widget has a fixed size of WindowWidth by 6120 twips, and the Form is built with a
// fixed border, so the window's size never changes.
void frmFPCInput::buildWindow()
{
    setWindowTitle(QStringLiteral("Flow Process Chart"));
    move(twips(2130), twips(1365));
    auto *central = new QWidget(this);
    central->setFixedSize(twips(WindowWidth), twips(6120));
    setCentralWidget(central);

    // The engraved rule under the menu bar.
    auto *rule = new QFrame(central);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // The rule is 200 twips wider than the window, so it always reaches the right edge; the
    // central widget clips the excess.
    placeTwips(rule, 0, 0, WindowWidth + 200, 30);

    Label1 = heading(central, QStringLiteral("Label1"), QStringLiteral("Process Description"), 300,
                     DescriptionWidth);
    Label4 = heading(central, QStringLiteral("Label4"), QStringLiteral("Chart Symbol"), SymbolLeft, 1755);
    Label2 = heading(central, QStringLiteral("Label2"), flowProcess::distanceHeading(flowProcess::English),
                     DistanceLeft, FigureWidth);
    Label3 = heading(central, QStringLiteral("Label3"), QStringLiteral("Time (min)"), TimeLeft, FigureWidth);

    imgOper = hiddenSymbol(central, QStringLiteral("imgOper"), flowProcess::Operation);
    imgTrans = hiddenSymbol(central, QStringLiteral("imgTrans"), flowProcess::Transportation);
    imgStor = hiddenSymbol(central, QStringLiteral("imgStor"), flowProcess::Storage);
    imgDelay = hiddenSymbol(central, QStringLiteral("imgDelay"), flowProcess::Delay);
    imgInsp = hiddenSymbol(central, QStringLiteral("imgInsp"), flowProcess::Inspection);

    const QString tip = QStringLiteral("Please DO NOT use quotation mark (\")");
    // Each row's five controls go into their arrays at the same index i, so txtDesc[i], lstFPC[i],
    // imgSym[i], txtDist[i] and txtTime[i] always belong to one row.
    for (int i = 0; i < flowProcess::RowsPerPage; ++i) {
        const int top = RowTop + RowStep * i;
        QLineEdit *desc = txtDesc.add(central, i);
        placeTwips(desc, 300, top, DescriptionWidth, RowHeight);
        desc->setToolTip(tip);
        QComboBox *list = lstFPC.add(central, i);
        placeTwips(list, SymbolLeft, top, 1455, RowHeight);
        // A symbol can only be picked from the listed items, never typed.
        list->setEditable(false);
        QLabel *picture = imgSym.add(central, i);
        // The picture starts 15 twips inside the list's right edge (list width 1455) and ends at
        // SymbolLeft + 1755, matching the "Chart Symbol" heading's width.
        placeTwips(picture, SymbolLeft + 1440, top, 315, RowHeight);
        picture->setFrameStyle(QFrame::Box | QFrame::Plain);
        // A symbol copied in at SymbolSide (300) is stretched to fill the 315-twip box.
        picture->setScaledContents(true);
        placeTwips(txtDist.add(central, i), DistanceLeft, top, FigureWidth, RowHeight);
        placeTwips(txtTime.add(central, i), TimeLeft, top, FigureWidth, RowHeight);
        // A time read back from a file may come in exponent form
        // (" 1.234568E+07"): it widens up to the window's edge.
        keepNumberWhole(txtTime[i], twipsRect(TimeLeft, top, WindowWidth - 60 - TimeLeft, RowHeight));
    }

    // The page label stands over the Print button, between the last row and
    // the buttons, so it is never hidden behind one.
    LblPage = makeTextControl<QLabel>(central, QStringLiteral("LblPage"), QString(), 6000, PageLabelTop, 1455,
                                      PageLabelHeight);
    // The button lefts step 480, 2280, 4080, 6000; Print shares its left edge with the page label
    // above it.
    cmdPrevi =
        makeTextControl<QPushButton>(central, QStringLiteral("cmdPrevi"), QStringLiteral("Previous Page"),
                                     480, ButtonTop, 1215, ButtonHeight);
    cmdMore = makeTextControl<QPushButton>(central, QStringLiteral("cmdMore"), QStringLiteral("Next Page"),
                                           2280, ButtonTop, 1215, ButtonHeight);
    cmdSumm = makeTextControl<QPushButton>(central, QStringLiteral("cmdSumm"), QStringLiteral("Show Summary"),
                                           4080, ButtonTop, 1455, ButtonHeight);
    cmdPrint = makeTextControl<QPushButton>(central, QStringLiteral("cmdPrint"), QStringLiteral("Print"),
                                            6000, ButtonTop, 1335, ButtonHeight);
}

void frmFPCInput::buildMenus()
{
    QMenu *mnuFile = addNamedMenu(menuBar(), QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuNew = addMenuItem(mnuFile, QStringLiteral("mnuNew"), QStringLiteral("&New"));
    mnuOpen = addMenuItem(mnuFile, QStringLiteral("mnuOpen"), QStringLiteral("&Open"));
    mnuSave = addMenuItem(mnuFile, QStringLiteral("mnuSave"), QStringLiteral("&Save"));
    mnuSaveAs = addMenuItem(mnuFile, QStringLiteral("mnuSaveAs"), QStringLiteral("Save &As"));
    mnuFile->addSeparator();
    mnuPrint = addMenuItem(mnuFile, QStringLiteral("mnuPrint"), QStringLiteral("&Print"));
    mnuFile->addSeparator();
    mnuExit = addMenuItem(mnuFile, QStringLiteral("mnuExit"), QStringLiteral("&Go Back to Main"));

    QMenu *mnuUnit = addNamedMenu(menuBar(), QStringLiteral("mnuUnit"), QStringLiteral("&Unit"));
    mnuEnglish = addMenuItem(mnuUnit, QStringLiteral("mnuEnglish"), QStringLiteral("English"));
    mnuMetric = addMenuItem(mnuUnit, QStringLiteral("mnuMetric"), QStringLiteral("Metric"));

    // Help is an action on the menu bar itself, with no menu under it, so a single click opens the
    // help window.
    mnuHlp = addMenuBarItem(menuBar(), QStringLiteral("mnuHlp"), QStringLiteral("&Help"));
}

void frmFPCInput::connectHandlers()
{
    for (int i = 0; i < flowProcess::RowsPerPage; ++i) {
        // While the window fills its own boxes, m_filling keeps those changes from being written
        // back into the chart.
        formEvents::onChange(txtDesc[i], [this, i] {
            if (!m_filling) m_chart.setDescription(i, txtDesc[i]->text());
        });
        // A distance or time the chart cannot hold is refused and its box
        // gets back the last text taken, so box and row always agree. The
        // window's own filling is always taken and stores nothing.
        formEvents::onChangeTaking(
            txtDist[i], [this, i] { return m_filling || m_chart.setDistance(i, txtDist[i]->text()); },
            nullptr, [] { recommend(QStringLiteral("This distance is too large for the chart!!")); });
        // Time boxes follow the same refusal rule as distance boxes, with their own message.
        formEvents::onChangeTaking(
            txtTime[i], [this, i] { return m_filling || m_chart.setTime(i, txtTime[i]->text()); }, nullptr,
            [] { recommend(QStringLiteral("This time is too large for the chart!!")); });
        // Only a click on the list counts as a choice; listChoice gets the row index.
        formEvents::onListClick(lstFPC[i], [this, i] { listChoice(i); });
    }
    formEvents::onClick(cmdMore, [this] { nextPage(); });
    formEvents::onClick(cmdPrevi, [this] { previousPage(); });
    formEvents::onClick(cmdSumm, [this] { showSummary(); });
    formEvents::onClick(cmdPrint, [this] { printWindow(); });
    formEvents::onClick(mnuPrint, [this] { printWindow(); });
    formEvents::onClick(mnuNew, [this] { newChart(); });
    formEvents::onClick(mnuOpen, [this] { openChart(); });
    // Save and Save As both run saveChart, which always asks for a file name.
    formEvents::onClick(mnuSave, [this] { saveChart(); });
    formEvents::onClick(mnuSaveAs, [this] { saveChart(); });
    // Going back to the main window simply unloads this one.
    formEvents::onClick(mnuExit, [this] { forms::unload(this); });
    formEvents::onClick(mnuEnglish, [this] { setUnit(flowProcess::English); });
    formEvents::onClick(mnuMetric, [this] { setUnit(flowProcess::Metric); });
    formEvents::onClick(mnuHlp, [] { forms::show(methodsHelp::FlowProcessChart); });
}

// Returns without adding anything if the row has no list; otherwise it adds ListSize items.
void frmFPCInput::FillSymbolList(int i)
{
    QComboBox *list = lstFPC[i];
    if (!list) return;
    // Filling the list is not a choice.
    const QSignalBlocker quiet(list);
    for (int k = 0; k < flowProcess::ListSize; ++k) list->addItem(flowProcess::listItem(k));
    // Index -1 leaves no item selected, so a freshly filled row shows no symbol as chosen.
    list->setCurrentIndex(-1);
}

// Maps a chart code to its hidden drawing label; any code outside the five gives nullptr, which
// callers must check for.
QLabel *frmFPCInput::symbolPicture(int code) const
{
    switch (code) {
    case flowProcess::Operation:
        return imgOper;
    case flowProcess::Transportation:
        return imgTrans;
    case flowProcess::Storage:
        return imgStor;
    case flowProcess::Delay:
        return imgDelay;
    case flowProcess::Inspection:
        return imgInsp;
    default:
        return nullptr;
    }
}
