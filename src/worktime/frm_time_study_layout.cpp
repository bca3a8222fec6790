// Where the time-study window's frames, boxes, options and menus stand, and
// their initial texts. Kept apart from the handlers so either can change
// without wading through the other.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include "common/controls.h"
#include "common/whole_numbers.h"
#include "worktime/frm_time_study.h"
#include "worktime/time_study_colours.h"

namespace {

// Sizes are in twips, as placeTwips takes them: a caption 255 high set 30 below a row's top ends
// at 285, inside the 315 of the box beside it, so it sits centred on that box.
constexpr int BoxHeight = 315;
constexpr int LabelHeight = 255;
// The right end of the room inside the two right-hand frames.
constexpr int PeriodRight = 3900;
// Where the elapsed-time boxes may widen to, left and right, and how wide
// their captions are ("Before Start", "After Finish").
constexpr int ElapsedBoxesLeft = 1200;
// The elapsed-time boxes sit at 1440 to 2160, but the room they may widen into runs from 1200 to
// 2100, 900 twips wide.
constexpr int ElapsedBoxesRight = 2100;
// Elapsed-time captions start at 120, so 1020 wide ends them at 1140, 60 twips short of
// ElapsedBoxesLeft.
constexpr int ElapsedCaptionWidth = 1020;

// Each frame is a group box placed in twips and given the system button face.
QGroupBox *studyFrame(QWidget *parent, const QString &caption, int left, int top, int width, int height)
{
    auto *box = new QGroupBox(caption, parent);
    placeTwips(box, left, top, width, height);
    setSystemFace(box, QPalette::Button);
    return box;
}

// The 30-twip drop lines the caption up with a box of BoxHeight placed at the same top.
QLabel *studyCaption(QWidget *parent, const QString &text, int left, int top, int width)
{
    auto *label = makeCaption(parent, text);
    placeTwips(label, left, top + 30, width, LabelHeight);
    return label;
}

// Every text box in the window shares BoxHeight; only the left, top and width differ.
void place(QLineEdit *box, int left, int top, int width)
{
    placeTwips(box, left, top, width, BoxHeight);
}

// A caption and, on the same line to its right, the named box it names.
QLineEdit *captionedBox(QWidget *parent, const QString &text, int left, int top, int captionWidth,
                        const QString &boxName, int boxLeft, int boxWidth)
{
    studyCaption(parent, text, left, top, captionWidth);
    auto *box = makeControl<QLineEdit>(parent, boxName);
    place(box, boxLeft, top, boxWidth);
    return box;
}

// Options one under the other, `step` apart, with the first one chosen.
void addOptions(QGroupBox *box, ControlArray<QRadioButton> &options, const QStringList &texts, int firstTop,
                int step)
{
    // Options are numbered from 0 in the control array. With firstTop 300 and step 360, the three
    // rating options stand at 300, 660 and 1020.
    for (int i = 0; i < texts.size(); ++i) {
        QRadioButton *option = options.add(box, i);
        option->setText(texts[i]);
        placeTwips(option, 240, firstTop + i * step, 2400, 300);
    }
    // Choosing index 0 assumes `texts` is not empty.
    options[0]->setChecked(true);
}

}  // namespace

// The form is registered under this name, and other windows use frmTimeStudy::name() to find it.
QString frmTimeStudy::name()
{
    return QStringLiteral("frmTimeStudy");
}

// Controls and menu items are built first, so they are in place when connectHandlers runs.
frmTimeStudy::frmTimeStudy() : Form(name())
{
    buildWindow();
    buildMenus();
    connectHandlers();
}

void frmTimeStudy::buildWindow()
{
    setWindowTitle(QStringLiteral("Time Study"));
    auto *central = new QWidget(this);
    // The width is 9960 and the frames span 120 to 9840, leaving 120 on each side. The height is
    // 5640, and the lowest frames end at 4080 + 1440 = 5520, leaving 120 below.
    central->setFixedSize(twips(9960), twips(5640));
    setFaceColour(central, timeStudyColours::darkBlue());
    setCentralWidget(central);

    QGroupBox *general = studyFrame(central, QStringLiteral("General Information "), 120, 120, 5640, 2280);
    Text1 = captionedBox(general, QStringLiteral("Study No."), 120, 360, 1020, QStringLiteral("Text1"), 1200,
                         1320);
    Text1->setToolTip(QStringLiteral("Study No. is always required"));
    Text3 = captionedBox(general, QStringLiteral("Date (mm/dd/yy)"), 2640, 360, 1500, QStringLiteral("Text3"),
                         4200, 1320);
    Text2 = captionedBox(general, QStringLiteral("Operation"), 120, 720, 1020, QStringLiteral("Text2"), 1200,
                         4320);
    Text4 = captionedBox(general, QStringLiteral("Operator"), 120, 1080, 1020, QStringLiteral("Text4"), 1200,
                         1440);
    Text5 = captionedBox(general, QStringLiteral("Observer"), 2760, 1080, 1380, QStringLiteral("Text5"), 4200,
                         1320);
    Text6 = captionedBox(general, QStringLiteral("Overall Rating (%)"), 120, 1440, 1620,
                         QStringLiteral("Text6"), 1800, 840);
    Text6->setToolTip(QStringLiteral("This applies to all components"));
    Text7 = captionedBox(general, QStringLiteral("No. of Elements"), 120, 1800, 1620, QStringLiteral("Text7"),
                         1800, 840);
    Text15 = captionedBox(general, QStringLiteral("No. of Cycles"), 2760, 1800, 1380,
                          QStringLiteral("Text15"), 4200, 840);

    // Two columns of three: elements 1-3 on the left, 4-6 on the right.
    QGroupBox *descriptions = studyFrame(central, QStringLiteral("Element Description"), 120, 2520, 5640, 1440);
    // The 9 element-description boxes' k = 4 example: left 2880, top 300 + 1 * 360 = 660, and its
    // box runs from 3540 to 5580, inside the frame's 5640.
    for (int k = 0; k < 6; ++k) {
        const int left = k < 3 ? 120 : 2880;
        const int top = 300 + (k % 3) * 360;
        studyCaption(descriptions, QStringLiteral("Ele ") + QString::number(k + 1), left, top, 600);
        QLineEdit *box = Text8.add(descriptions, k);
        place(box, left + 660, top, 2040);
        box->setText(sampleDescription(k));
    }
    // With a count of 0, all six description boxes lie past the element count, so each starts
    // greyed.
    enableDescriptions(0, UnusedFace::InactiveBorder);

    QGroupBox *rating = studyFrame(central, QStringLiteral("Rating"), 120, 4080, 2760, 1440);
    addOptions(rating, optRating,
               {QStringLiteral("Speed (Overall)"), QStringLiteral("Speed (Individual)"),
                QStringLiteral("Westinghouse")},
               300, 360);

    QGroupBox *timing = studyFrame(central, QStringLiteral("Timing Method"), 3000, 4080, 2760, 1440);
    // Two options 420 apart, at 420 and 840, spread over the same frame height that holds three
    // rating options.
    addOptions(timing, optTime, {QStringLiteral("SNAPBACK"), QStringLiteral("CONTINUOUS")}, 420, 420);

    QGroupBox *period = studyFrame(central, QStringLiteral("Time Period"), 5880, 120, 3960, 2880);
    studyCaption(period, QStringLiteral("Study Time  (hr:min)"), 120, 270, 3720);
    const QStringList ends{QStringLiteral("Starting"), QStringLiteral("Finishing ")};
    // Each row puts hours at index 2*row and minutes at 2*row + 1: start in 0 and 1, finish in 2
    // and 3. This matches showClock's hoursBox and hoursBox + 1 when a file is read.
    for (int row = 0; row < 2; ++row) {
        const int top = 630 + row * 360;
        studyCaption(period, ends[row], 120, top, 1260);
        place(txtST.add(period, 2 * row), 1440, top, 540);
        studyCaption(period, QStringLiteral(":"), 2025, top, 90);
        place(txtST.add(period, 2 * row + 1), 2160, top, 540);
    }
    // The room kept for period caption 0 reaches PeriodRight, 2460 wide, 60 more than the label's
    // own 2400.
    placeTwips(LblElap.add(period, 0), 1440, 1380, 2400, LabelHeight);
    m_periodCaptionRoom[0] = twipsRect(1440, 1380, PeriodRight - 1440, LabelHeight);
    studyCaption(period, QStringLiteral("Time Elapsed (min)"), 120, 1680, 3720);
    const QStringList elapsed{QStringLiteral("Before Start"), QStringLiteral("After Finish")};
    const QStringList elapsedTips{QStringLiteral("Time Elapsed Before Study"),
                                  QStringLiteral("Time Elapsed After Study")};
    // The elapsed-time boxes and the caption that sums them share the
    // row's free room: a long time in a box keeps clear of the caption's
    // room, and the boxes may start left of their column, up to their
    // captions' words.
    for (int i = 0; i < 2; ++i) {
        // The two rows stand at 1980 and 2340.
        const int top = 1980 + i * 360;
        studyCaption(period, elapsed[i], 120, top, ElapsedCaptionWidth)->setToolTip(elapsedTips[i]);
        QLineEdit *box = txtTE.add(period, i);
        place(box, 1440, top, 720);
        box->setToolTip(elapsedTips[i]);
        keepNumberWhole(box,
                        twipsRect(ElapsedBoxesLeft, top, ElapsedBoxesRight - ElapsedBoxesLeft, BoxHeight));
    }
    // The summing caption's top of 2190 lies between the two elapsed rows. Its room starts at
    // ElapsedBoxesRight + 60 = 2160 and is 3900 - 2160 = 1740 wide.
    placeTwips(LblElap.add(period, 1), 2280, 2190, 1620, LabelHeight);
    m_periodCaptionRoom[1] =
        twipsRect(ElapsedBoxesRight + 60, 2190, PeriodRight - ElapsedBoxesRight - 60, LabelHeight);

    // The frame's top of 3120 and height of 2400 put its bottom at 5520, level with the Rating and
    // Timing frames.
    QGroupBox *allowance = studyFrame(central, QStringLiteral("Allowance (%)"), 5880, 3120, 3960, 2400);
    const QStringList kinds{QStringLiteral("Personal Needs"), QStringLiteral("Basic Fatigue"),
                            QStringLiteral("Variable Fatigue"), QStringLiteral("Special")};
    // These starting percentages add up to 5 + 4 + 1 + 0 = 10, the total that Label22 starts with.
    const QStringList initial{QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("1"),
                              QStringLiteral("0")};
    for (int k = 0; k < 4; ++k) {
        const int top = 300 + k * 360;
        studyCaption(allowance, kinds[k], 120, top, 2160);
        QLineEdit *box = txtAllow.add(allowance, k);
        place(box, 2400, top, 720);
        // Each allowance box may widen from 2400 up to PeriodRight, which gives 1500 twips.
        keepNumberWhole(box, twipsRect(2400, top, PeriodRight - 2400, BoxHeight));
        box->setText(initial[k]);
        box->setToolTip(QStringLiteral("This applies to all components"));
    }
    // The band starts at 1800, below the last allowance row, which ends at 300 + 3 * 360 + 315 =
    // 1695.
    auto *band = new QWidget(allowance);
    placeTwips(band, 60, 1800, 3840, 480);
    setFaceColour(band, timeStudyColours::totalBand());
    setTextColour(band, Qt::white);
    studyCaption(band, QStringLiteral("Total Allowance"), 60, 90, 2160);
    Label22 = makeControl<QLabel>(band, QStringLiteral("Label22"));
    placeTwips(Label22, 2340, 75, 720, BoxHeight);
    Label22->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label22->setAlignment(Qt::AlignCenter);
    // The starting total is written directly, not summed from the four boxes.
    Label22->setText(QStringLiteral("10"));
    // A long total widens to the right, up to the band's margin.
    m_totalAllowanceRoom = twipsRect(2340, 75, 3840 - 60 - 2340, BoxHeight);
}

void frmTimeStudy::buildMenus()
{
    QMenu *file = addNamedMenu(menuBar(), QStringLiteral("mnuFile"), QStringLiteral("&File"));
    const QStringList items{QStringLiteral("&New"),
                            QStringLiteral("&Open"),
                            QStringLiteral("Save &As"),
                            QStringLiteral("-"),
                            QStringLiteral("&Print"),
                            QStringLiteral("-"),
                            QStringLiteral("&Go Back to Main")};
    // Items are numbered from 1 in mnuFileItem, and separators take up numbers too: "&Print" is
    // item 5 and "&Go Back to Main" item 7.
    for (int i = 1; i <= items.size(); ++i) {
        QAction *item = mnuFileItem.add(file, i);
        // A "-" entry becomes a separator instead of a captioned item.
        if (items[i - 1] == QLatin1String("-"))
            item->setSeparator(true);
        else
            item->setText(items[i - 1]);
        file->addAction(item);
    }

    mnuWind = addNamedMenu(menuBar(), QStringLiteral("mnuWind"), QStringLiteral("&Tools"));
    mnuFE = addMenuItem(mnuWind, QStringLiteral("mnuFE"), QStringLiteral("Foreign &Elements"));
    mnuObs = addMenuItem(mnuWind, QStringLiteral("mnuObs"), QStringLiteral("Observation &Data"));
    mnuSumm = addMenuItem(mnuWind, QStringLiteral("mnuSumm"), QStringLiteral("Summary &Table"));

    // A top-level item without sub-items: choosing it opens the help at once.
    mnuHlp = addMenuBarItem(menuBar(), QStringLiteral("mnuHlp"), QStringLiteral("&Help"));
}
