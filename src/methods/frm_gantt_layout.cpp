// Where the Gantt chart window's three frames, their boxes and labels, the
// chart's shapes and bars, the print button and the menus stand, with their
// design texts and looks. Kept apart from the handlers so either can change
// without wading through the other.
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "common/controls.h"
#include "common/whole_numbers.h"
#include "methods/frm_gantt.h"
#include "methods/frm_gantt_colours.h"

namespace {

constexpr int BoxHeight = 285;
constexpr int LabelHeight = 255;
// The activity rows' start, period and percent columns.
constexpr int NumberLefts[3] = {3465, 4395, 5325};
constexpr int NumberWidth = 840;

QLabel *ganttLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width = 1455,
              int height = LabelHeight)
{
    return makeTextControl<QLabel>(parent, name, text, left, top, width, height);
}

QLineEdit *box(ControlArray<QLineEdit> &array, QWidget *parent, int index, int left, int top, int width)
{
    QLineEdit *b = array.add(parent, index);
    placeTwips(b, left, top, width, BoxHeight);
    return b;
}

void fill(QWidget *w, const QColor &background, const QColor &border)
{
    setFaceColour(w, background);
    setOutline(w, border);
}

// An outline shape: a border only.
QFrame *outline(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *shape = makeControl<QFrame>(parent, name);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeTwips(shape, left, top, width, height);
    return shape;
}

// A line control: a thin filled frame.
QFrame *line(QFrame *l, const QColor &colour)
{
    setFaceColour(l, colour);
    return l;
}

}  // namespace

frmGantt::frmGantt() : Form(name(), FormBorder::Fixed)
{
    buildWindow();
    buildMenus();
    connectHandlers();
}

void frmGantt::buildWindow()
{
    setWindowTitle(QStringLiteral("GANTT Chart"));
    move(twips(720), twips(2550));
    auto *central = new QWidget(this);
    // Tall enough to show the whole print button below the chart.
    central->setFixedSize(twips(8895), twips(6255));
    setCentralWidget(central);

    buildProjectFrame(central);
    buildActivityFrame(central);
    buildChartFrame(central);

    cmdPrint = makeTextControl<QPushButton>(central, QStringLiteral("cmdPrint"), QStringLiteral("Print "),
                                            6720, 5520, 1935, 615);
    cmdPrint->setFont(namedFont(QStringLiteral("Garamond"), 14.25, true));
    setFaceColour(cmdPrint, ganttColours::printButton());

    // The etched rule under the menu bar: a grey line over a white one.
    placeTwips(line(Line1.add(central, 32), QColor(128, 128, 128)), 0, 0, 8895, 15);
    placeTwips(line(Line1.add(central, 33), Qt::white), 0, 15, 8895, 15);
}

void frmGantt::buildProjectFrame(QWidget *central)
{
    fraDatIn = makeFrame(central, QStringLiteral("fraDatIn"), QString(), 120, 120, 5295, 3495);
    Label12 = ganttLabel(fraDatIn, QStringLiteral("Label12"), QStringLiteral("Chart Title"), 240, 480);
    // Two lines, as the caption wraps in the room left of its box.
    Label1 = ganttLabel(fraDatIn, QStringLiteral("Label1"), QStringLiteral("Number of Activities"), 240, 1080,
                   1455, 435);
    Label1->setWordWrap(true);
    Label2 = ganttLabel(fraDatIn, QStringLiteral("Label2"), QStringLiteral("Time Unit"), 240, 1560);
    Label3 = ganttLabel(fraDatIn, QStringLiteral("Label3"), QStringLiteral("Project Period"), 240, 2160);
    Label4 = ganttLabel(fraDatIn, QStringLiteral("Label4"), QStringLiteral("Check Period"), 240, 2760);
    box(Text1, fraDatIn, 3, 1800, 480, 3255);
    box(Text1, fraDatIn, 0, 1800, 1080, 1215);
    box(Text1, fraDatIn, 1, 1800, 2160, 1215);
    box(Text1, fraDatIn, 2, 1800, 2760, 1215);

    const QStringList units = {QStringLiteral("Day"), QStringLiteral("Week"), QStringLiteral("Month")};
    for (int i = 0; i < units.size(); ++i) {
        QRadioButton *option = optTime.add(fraDatIn, i);
        option->setText(units[i]);
        placeTwips(option, 1800 + 1200 * i, 1560, 975, 255);
    }
    optTime[1]->setChecked(true);

    placeTwips(LblUnit.add(fraDatIn, 0), 3120, 2190, 1215, LabelHeight);
    placeTwips(LblUnit.add(fraDatIn, 1), 3120, 2790, 1215, LabelHeight);
}

void frmGantt::buildActivityFrame(QWidget *central)
{
    Frame1 = makeFrame(central, QStringLiteral("Frame1"), QString(), 120, 240, 6375, 5775);
    Label8 = ganttLabel(Frame1, QStringLiteral("Label8"), QStringLiteral("Activities"), 720, 240, 2295);
    Label8->setAlignment(Qt::AlignCenter);
    // The number columns are wide enough for eight characters, such as the
    // start of 1+1/7 the note below suggests ("1.142857"); the name box
    // gives up a little of its width for them.
    Label7 =
        ganttLabel(Frame1, QStringLiteral("Label7"), QStringLiteral("Starting"), NumberLefts[0], 285, NumberWidth);
    Label6 = ganttLabel(Frame1, QStringLiteral("Label6"), QStringLiteral("Activity Period"), NumberLefts[1], 165,
                   NumberWidth, 420);
    // Centred over its box, wide enough for "Completed" on its line.
    Label5 = ganttLabel(Frame1, QStringLiteral("Label5"), QStringLiteral("Percent Completed"),
                   NumberLefts[2] + (NumberWidth - 975) / 2, 165, 975, 495);
    for (QLabel *heading : {Label6, Label5}) {
        heading->setAlignment(Qt::AlignCenter);
        heading->setWordWrap(true);
    }
    for (int i = 0; i < GanttProject::MaxActivities; ++i) {
        const int top = 600 + 360 * i;
        box(txtActName, Frame1, i, 240, top, NumberLefts[0] - 105 - 240);
        box(txtStTime, Frame1, i, NumberLefts[0], top, NumberWidth);
        box(txtPeriod, Frame1, i, NumberLefts[1], top, NumberWidth);
        box(txtPerc, Frame1, i, NumberLefts[2], top, NumberWidth);
        // A longer number steps its font down in its column.
        for (QLineEdit *number : {txtStTime[i], txtPeriod[i], txtPerc[i]}) keepNumberWhole(number);
    }
    Label10 = ganttLabel(Frame1, QStringLiteral("Label10"), QStringLiteral("Note: "), 240, 4920, 600);
    const auto note = [this](int index, const QString &text, int left, int top) {
        QLabel *l = Label11.add(Frame1, index);
        l->setText(text);
        placeTwips(l, left, top, 6375 - left - 60, LabelHeight);
        // The notes fill their lines; a smaller size keeps the stand-in
        // font's wider letters on them.
        l->setFont(namedFont(QStringLiteral("MS Sans Serif"), 7));
    };
    note(0, QStringLiteral("1. Starting Period starts from 1. For example, the 1st day of the 1st week"), 840,
         4920);
    note(2, QStringLiteral("  may be 1+1/7 (=1.14) or 1+1/5 (=1.2) depending on working days."), 960, 5160);
    note(1, QStringLiteral("2. For 12 week project period,the last week starts from 12."), 840, 5400);
}

void frmGantt::buildChartFrame(QWidget *central)
{
    // The chart's green bars and red check line are the window's own
    // colours: the chart is drawn on the classic grey on every desktop, the
    // system colours it names in their classic values.
    Frame2 = makeFrame(central, QStringLiteral("Frame2"), QString(), 0, 120, 8895, 5415);
    setFaceColour(Frame2, classicColour(QPalette::Window));
    Label9 = ganttLabel(Frame2, QStringLiteral("Label9"), QStringLiteral("Activities"), 480, 240, 2295, 285);
    Label9->setAlignment(Qt::AlignCenter);
    Label9->setFont(namedFont(QStringLiteral("Times New Roman"), 12, true));
    QLabel *heading = LblUnit.add(Frame2, 2);
    heading->setText(QStringLiteral("UNIT"));
    // Tall enough for its 14-point letters, ending on the label band.
    placeTwips(heading, 5280, 75, 1575, 345);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(namedFont(QStringLiteral("Courier New"), 14.25, true));

    Shape2 = outline(Frame2, QStringLiteral("Shape2"), 3480, 420, 5290, 300);
    Shape1 = outline(Frame2, QStringLiteral("Shape1"), 3480, 720, 5290, 4575);

    const QColor scheduledFill = classicColour(QPalette::Base);
    const QColor scheduledBorder = classicColour(QPalette::Text);
    for (int i = 0; i < GanttProject::MaxActivities; ++i) {
        QLabel *name = LblAct.add(Frame2, i);
        placeTwips(name, 120, 840 + 360 * i, 3255, BoxHeight);
        name->setFrameStyle(QFrame::Box | QFrame::Plain);
        setFaceColour(name, ganttColours::inactiveBorder());
    }
    // Scheduled bars first, so the completed ones stand in front of them.
    for (int i = 0; i <= GanttProject::MaxActivities; ++i)
        fill(recSched.add(Frame2, i), scheduledFill, scheduledBorder);
    for (int i = 0; i <= GanttProject::MaxActivities; ++i)
        fill(recComp.add(Frame2, i), ganttColours::completed(), Qt::black);
    for (int i = 0; i < GanttProject::MaxActivities; ++i) {
        recSched[i]->hide();
        recComp[i]->hide();
    }
    placeTwips(recComp[12], 120, 600, 255, 135);
    placeTwips(recSched[12], 1680, 600, 255, 135);
    LblSple.add(Frame2, 0)->setText(QStringLiteral("completed"));
    placeTwips(LblSple[0], 480, 540, 1095, LabelHeight);
    LblSple.add(Frame2, 1)->setText(QStringLiteral("scheduled"));
    placeTwips(LblSple[1], 2040, 540, 1095, LabelHeight);

    for (int i = 0; i < ganttChart::PeriodControls; ++i) {
        line(Line1.add(Frame2, i), classicColour(QPalette::WindowText))->hide();
        QLabel *figure = LblFig.add(Frame2, i);
        figure->setAlignment(Qt::AlignCenter);
        // Two digits in the 100 twips a character gets.
        figure->setFont(namedFont(QStringLiteral("MS Sans Serif"), 7));
        figure->hide();
    }
    LineToday = line(makeControl<QFrame>(Frame2, QStringLiteral("LineToday")), ganttColours::checkLine());
    placeTwips(LineToday, ganttChart::ChartLeft, ganttChart::LineTop, 30,
               ganttChart::LineBottom - ganttChart::LineTop);
}

void frmGantt::buildMenus()
{
    mnuFile = addNamedMenu(menuBar(), QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuNew = addMenuItem(mnuFile, QStringLiteral("mnuNew"), QStringLiteral("&New"));
    mnuOpen = addMenuItem(mnuFile, QStringLiteral("mnuOpen"), QStringLiteral("&Open"));
    mnuSave = addMenuItem(mnuFile, QStringLiteral("mnuSave"), QStringLiteral("&Save"));
    mnuFile->addSeparator();
    mnuPrint = addMenuItem(mnuFile, QStringLiteral("mnuPrint"), QStringLiteral("&Print"));
    mnuFile->addSeparator();
    mnuBack = addMenuItem(mnuFile, QStringLiteral("mnuBack"), QStringLiteral("Go &back"));

    mnuData = addNamedMenu(menuBar(), QStringLiteral("mnuData"), QStringLiteral("&Data "));
    mnuPInfo = addMenuItem(mnuData, QStringLiteral("mnuPInfo"), QStringLiteral("Project &Info"));
    mnuAct = addMenuItem(mnuData, QStringLiteral("mnuAct"), QStringLiteral("Activity &Entry"));
    mnuData->addSeparator();
    mnuRes = addMenuItem(mnuData, QStringLiteral("mnuRes"), QStringLiteral("Show &Results"));
}
