// The calculator's controls and their places: four screens in the left part
// of the window, one column of side buttons to their right, and the figure
// between them while it is shown.
#include "lifting/frm_niosh.h"

#include "lifting/lifting_pictures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// The screens fill the window's left part; every screen is one frame.
constexpr int ScreenLeft = 120;
// All four screens share this rectangle; the task entry screen's frames tile it, for example the
// units frame ends at 4200 + 2535 = 6735 = 120 + 6615, and the duration frame ends at 1440 + 4800
// = 6240 = 120 + 6120.
constexpr int ScreenTop = 120;
constexpr int ScreenWidth = 6615;
constexpr int ScreenHeight = 6120;

// A frame with its caption and, where the frame explains its controls, a
// tool tip.
QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption, const QRect &twipsPlace,
                 const QString &tip = QString())
{
    // Rectangles are given in twips and passed straight to placeTwips. The default empty tip
    // leaves the frame without a tool tip.
    auto *box = makeControl<QGroupBox>(parent, name);
    box->setTitle(caption);
    box->setToolTip(tip);
    placeTwips(box, twipsPlace.x(), twipsPlace.y(), twipsPlace.width(), twipsPlace.height());
    return box;
}

QGroupBox *screenFrame(QWidget *parent, const QString &name, const QString &caption)
{
    // The data, single results and job results screens use this rectangle whole, so they lie
    // exactly on top of one another and only the shown one is visible.
    return frame(parent, name, caption, QRect(ScreenLeft, ScreenTop, ScreenWidth, ScreenHeight));
}

// The default height of 255 is the height of one line of text used throughout the calculator, and
// is also the width given to each bar.
QLabel *label(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
              int height = 255)
{
    return makeTextControl<QLabel>(parent, name, text, left, top, width, height);
}

// Word wrap only helps if the caller passes a height that fits the lines. The callers pass 480 or
// more, against a single line's 255.
QLabel *nioshWrappedLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                     int height)
{
    QLabel *l = label(parent, name, text, left, top, width, height);
    l->setWordWrap(true);
    return l;
}

// Every bar of the calculator stands upright with its larger value at the
// top; the arrows step by 1.
QScrollBar *upright(QScrollBar *bar, int left, int top, int height, int largeStep)
{
    // With inverted appearance the bar's maximum is drawn at the top, where the frames put their
    // top range label. The page step is the caller's large step, for example 50 for the weight
    // bars, 10 for frequency, 5 for the paired bars and 1 for duration.
    bar->setOrientation(Qt::Vertical);
    bar->setInvertedAppearance(true);
    bar->setInvertedControls(false);
    bar->setSingleStep(1);
    bar->setPageStep(largeStep);
    // Every bar is 255 twips wide; only its place and height vary.
    placeTwips(bar, left, top, 255, height);
    return bar;
}

QScrollBar *bar(QWidget *parent, const QString &name, int left, int top, int height, int largeStep)
{
    // Creates a named bar under the parent and sets it upright in one call; the paired bars use
    // upright alone because ControlArray::add creates them.
    return upright(makeControl<QScrollBar>(parent, name), left, top, height, largeStep);
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                    int height)
{
    return makeTextControl<QPushButton>(parent, name, caption, left, top, width, height);
}

}  // namespace

void frmNIOSH::buildMenus()
{
    // Each menu and item gets an object name equal to the member it is stored in. The ampersands
    // mark the keyboard mnemonics.
    mnufile = addNamedMenu(menuBar(), QStringLiteral("mnufile"), QStringLiteral("&File"));
    mnuNew = addMenuItem(mnufile, QStringLiteral("mnuNew"), QStringLiteral("&New"));
    mnuOpen = addMenuItem(mnufile, QStringLiteral("mnuOpen"), QStringLiteral("&Open"));
    mnuSave = addMenuItem(mnufile, QStringLiteral("mnuSave"), QStringLiteral("&Save"));
    mnufile->addSeparator();
    mnuexit = addMenuItem(mnufile, QStringLiteral("mnuexit"), QStringLiteral("E&xit"));

    mnuapplications = addNamedMenu(menuBar(), QStringLiteral("mnuapplications"), QStringLiteral("&Applications"));
    mnuworkstation = addMenuItem(mnuapplications, QStringLiteral("mnuworkstation"), QStringLiteral("&Pellorine"));
    mnuapplications->addSeparator();
    mnuniosh = addMenuItem(mnuapplications, QStringLiteral("mnuniosh"), QStringLiteral("&NIOSH Lifting Calculator"));
    // It names this window itself.
    mnuniosh->setEnabled(false);

    // About is added to the menu bar itself as an item rather than as a menu holding items.
    mnuabout = addMenuBarItem(menuBar(), QStringLiteral("mnuabout"), QStringLiteral("A&bout"));
}

// The task frame is only 3960 wide, so the units and duration frames fit to its right inside the
// shared screen rectangle.
void frmNIOSH::buildTaskEntryScreen(QWidget *client)
{
    // The task list's buttons stand in a column right of it.
    constexpr int ButtonsLeft = 2520;
    // The button column runs from 2520 to 2520 + 1350 = 3870, inside the task frame's width of
    // 3960.
    constexpr int ButtonsWidth = 1350;
    frametasks = frame(client, QStringLiteral("frametasks"), QStringLiteral("Enter the task name(s) to be analyzed"),
                       QRect(ScreenLeft, ScreenTop, 3960, ScreenHeight));
    label(frametasks, QStringLiteral("lblNames"), QStringLiteral("Analyst Name(s)"), 240, 360, 3480);
    txtNames = makeControl<QLineEdit>(frametasks, QStringLiteral("txtNames"));
    placeTwips(txtNames, 240, 630, 3480, 315);
    txtNames->setToolTip(QStringLiteral("Enter Analyst Name(s)"));

    label(frametasks, QStringLiteral("lblTaskName"), QStringLiteral("Task Name"), 240, 1140, 1920);
    txttasks = makeControl<QLineEdit>(frametasks, QStringLiteral("txttasks"));
    placeTwips(txttasks, 240, 1410, 2160, 315);
    // Twelve characters matches the list's width of 2160, which the list comment and addTaskName
    // rely on.
    limitLength(txttasks, 12);
    txttasks->setToolTip(QStringLiteral("Enter the task name(s) to be analyzed"));
    cmdAddTasks = button(frametasks, QStringLiteral("cmdAddTasks"), QStringLiteral("Add Task"), ButtonsLeft,
                         1380, ButtonsWidth, 375);
    cmdAddTasks->setToolTip(QStringLiteral("Click to add task"));

    lsttasks = makeControl<QListWidget>(frametasks, QStringLiteral("lsttasks"));
    // As wide as the name box: twelve of the widest letters it takes.
    placeTwips(lsttasks, 240, 1920, 2160, 3960);
    // Long names are shortened with an ellipsis by addTaskName instead of being scrolled, so the
    // bar is never needed.
    lsttasks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click toggles a name's selection, so several can be chosen.
    lsttasks->setSelectionMode(QAbstractItemView::MultiSelection);
    lsttasks->setToolTip(QStringLiteral("Select item(s) first then click DELETE button"));
    cmdDel = button(frametasks, QStringLiteral("cmdDel"), QStringLiteral("Delete Task(s)"), ButtonsLeft, 1920,
                    ButtonsWidth, 495);
    cmdDel->setToolTip(QStringLiteral("Click to remove selected task(s)"));
    cmdEditTask = button(frametasks, QStringLiteral("cmdEditTask"), QStringLiteral("Edit Task"), ButtonsLeft,
                         2535, ButtonsWidth, 495);
    cmdCalJob = button(frametasks, QStringLiteral("cmdCalJob"), QStringLiteral("Calculate Job"), ButtonsLeft,
                       5385, ButtonsWidth, 495);
    cmdCalJob->setToolTip(QStringLiteral("Calculate CLI for the JOB"));
    // All four start disabled. lsttasksClick enables Delete and Edit from the selection, and
    // cmdAddTasksClick enables Calculate Job.
    for (QPushButton *b : {cmdAddTasks, cmdDel, cmdEditTask, cmdCalJob}) b->setEnabled(false);

    frameunits = frame(client, QStringLiteral("frameunits"), QStringLiteral("Select Measurement Units"),
                       QRect(4200, ScreenTop, 2535, 1215));
    for (int i = 0; i < 2; ++i) {
        // optUnit index 0 is English and 1 is Metric, stacked at tops 360 and 720.
        QRadioButton *option = optUnit.add(frameunits, i);
        option->setText(i == 0 ? QStringLiteral("English") : QStringLiteral("Metric"));
        placeTwips(option, 240, 360 + i * 360, 1800, 315);
    }
    // English is the starting unit; buildDataScreen ranges the weight, horizontal and vertical
    // bars in English to match it.
    optUnit[0]->setChecked(true);

    const QString durationTip = QStringLiteral("Total exposure time to lifting tasks per shift");
    frameduration = frame(client, QStringLiteral("frameduration"), QStringLiteral("Duration"),
                          QRect(4200, 1440, 2535, 4800), durationTip);
    const lifting::BarRange duration = lifting::durationBarRange();
    vsbdura = bar(frameduration, QStringLiteral("vsbdura"), 360, 360, 3600, 1);
    setBarRange(vsbdura, duration);
    // The bar starts at the two-to-eight-hour position, and lbldura below shows the text for that
    // same duration.
    vsbdura->setValue(lifting::durationBarPosition(lifting::DurationTwoToEightHours));
    label(frameduration, QStringLiteral("lbl8hours"), duration.topLabel, 840, 360, 1320);
    // The bottom label's top is 360 + 3600 − 255 = 3705, so its lower edge meets the bar's lower
    // edge.
    label(frameduration, QStringLiteral("lbl1hour"), duration.bottomLabel, 840, 3705, 1320);
    const QString fullShift = lifting::durationText(lifting::DurationTwoToEightHours);
    lbldura = label(frameduration, QStringLiteral("lbldura"), fullShift, 240, 4200, 1935);
    lbldura->setToolTip(durationTip);
}

void frmNIOSH::buildDataScreen(QWidget *client)
{
    framedata = screenFrame(client, QStringLiteral("framedata"),
                       QStringLiteral("Select the appropriate lifting conditions for each task"));
    lbltaskname = label(framedata, QStringLiteral("lbltaskname"), QString(), 240, 300, 3600, 315);
    lbltaskname->setFont(namedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    // The button ends at 4920 + 1575 = 6495, just inside the screen width of 6615.
    cmdfigure = button(framedata, QStringLiteral("cmdfigure"), QStringLiteral("Show &Figure"), 4920, 240, 1575, 375);

    // One bar for each weight and the frequency, with their range ends.
    struct SingleBar {
        // The reference members let the loop below store each created control straight into the
        // frmNIOSH member, or local, that the row names.
        QString frameName, caption, tip;
        QScrollBar *&bar;
        QString barName;
        QLabel *&top;
        QString topName;
        QLabel *&bottom;
        QString bottomName;
        QLabel *&value;
        QString valueName;
        int left, width;
        int largeStep;
    };
    // The frequency bar's range labels are not kept as members; these locals only hold them long
    // enough to receive the range text below.
    QLabel *freqTop = nullptr;
    QLabel *freqBottom = nullptr;
    // The three frames sit side by side at top 660 with 60-twip gaps: 60 to 2325, 2385 to 4650,
    // and 4710 to 6555.
    SingleBar singles[] = {
        {"fraload", "Average Object Weight", "Average weight of object being lifted", vsbload, "vsbload", lbllmax,
         "lbllmax", lbllmin, "lbllmin", lblload, "lblload", 60, 2265, 50},
        {"framaxload", "Maximum Object Weight", "Maximum weight of object being lifted", vsbmaxload, "vsbmaxload",
         lblmlmax, "lblmlmax", lblmlmin, "lblmlmin", lblmaxload, "lblmaxload", 2385, 2265, 50},
        {"frafreq", "Frequency", "Number of lifts operator must perform each minute", vsbfreq, "vsbfreq", freqTop,
         "lblfreqmax", freqBottom, "lblfreqmin", lblfreq, "lblfreq", 4710, 1845, 10},
    };
    for (SingleBar &s : singles) {
        QGroupBox *box = frame(framedata, s.frameName, s.caption, QRect(s.left, 660, s.width, 2400), s.tip);
        // Bar top 300 and height 1620 put its bottom at 1920; the bottom label at 1665 = 1920 −
        // 255 ends there too.
        s.bar = bar(box, s.barName, 180, 300, 1620, s.largeStep);
        s.top = label(box, s.topName, QString(), 540, 300, 1260);
        s.bottom = label(box, s.bottomName, QString(), 540, 1665, 1260);
        // The weights' range and value labels start empty here; only the frequency's range labels
        // get text in this method.
        s.value = label(box, s.valueName, QString(), 120, 2040, 1680);
    }
    const lifting::BarRange frequency = lifting::frequencyBarRange();
    freqTop->setText(frequency.topLabel);
    freqBottom->setText(frequency.bottomLabel);
    // A new bar stands at its bottom end: 0.2 lifts/min.
    setBarRange(vsbfreq, frequency);
    // English ranges, matching optUnit[0] being checked at start.
    for (QScrollBar *weight : {vsbload, vsbmaxload})
        setBarRange(weight, lifting::weightBarRange(lifting::English));

    // Origin and destination bars of the three locations.
    struct PairedBars {
        // One frame per location, holding an origin bar at index 0 and a destination bar at index
        // 1, each with its value label.
        QString frameName, caption, tip;
        ControlArray<QScrollBar> &bars;
        ControlArray<QLabel> &values;
        int left, width;
    };
    // Frames run 60 to 2220, 2280 to 4275 and 4335 to 6585, at top 3120.
    PairedBars pairs[] = {
        {"fraHoriz", "Horizontal Location (H)",
         "Horizontal distance from object handle to midpoint of operator's ankles", vsbhoriz, lblhoriz, 60, 2160},
        {"fraVert", "Vertical Height (V)", "Vertical height of object handle at lift origin", vsbvert, lblvert, 2280,
         1995},
        {"fraAngle", "Angle of Asymmetry (A)", "Angle operator must twist torso to lift object", vsbassy, lblassy,
         4335, 2250},
    };
    // Kept in the same order as pairs, so the range labels below reach the horizontal, vertical
    // and angle frames as indices 0, 1 and 2.
    QList<QGroupBox *> pairFrames;
    for (PairedBars &p : pairs) {
        QGroupBox *box = frame(framedata, p.frameName, p.caption, QRect(p.left, 3120, p.width, 2040), p.tip);
        pairFrames << box;
        // For the horizontal frame, half is 1080: "Origin" spans 60 to 1080 and "Destination"
        // spans 1080 to 2130.
        const int half = p.width / 2;
        label(box, p.frameName + QStringLiteral("Origin"), QStringLiteral("Origin"), 60, 270, half - 60);
        label(box, p.frameName + QStringLiteral("Destination"), QStringLiteral("Destination"), half, 270, half - 30);
        for (int i = 0; i < 2; ++i) {
            // The origin bar stands at 180. The destination bar stands at width − 555, for example
            // 2160 − 555 = 1605, so it ends 300 short of the frame's right edge.
            upright(p.bars.add(box, i), i == 0 ? 180 : p.width - 555, 540, 1020, 5);
            QLabel *value = p.values.add(box, i);
            // Each value label sits under its own bar at 1680 and shows the frame's tip.
            placeTwips(value, i == 0 ? 60 : half, 1680, half - 120, 255);
            value->setToolTip(p.tip);
        }
    }
    // The range ends stand between the two bars of a frame.
    const int middle = 480;
    // The label runs from 480 to 30 short of the destination bar. For the horizontal frame that is
    // 2160 − 555 − 480 − 30 = 1095 wide, ending at 1575 against the bar at 1605.
    auto between = [&](int frame) { return pairs[frame].width - 555 - middle - 30; };
    // The top range label is at the bar top (540), and the bottom one at 1305 = 540 + 1020 − 255,
    // level with the bar's bottom.
    lblhmax = label(pairFrames[0], QStringLiteral("lblhmax"), QString(), middle, 540, between(0));
    lblhmin = label(pairFrames[0], QStringLiteral("lblhmin"), QString(), middle, 1305, between(0));
    lblvmax = label(pairFrames[1], QStringLiteral("lblvmax"), QString(), middle, 540, between(1));
    lblvmin = label(pairFrames[1], QStringLiteral("lblvmin"), QString(), middle, 1305, between(1));
    const lifting::BarRange angle = lifting::angleBarRange();
    // Only the angle range text is set here; the horizontal and vertical range labels start empty.
    label(pairFrames[2], QStringLiteral("lblassymax"), angle.topLabel, middle, 540, between(2));
    // The bottom angle label wraps over 480 twips from 1080, ending at 1560, the bar's bottom.
    nioshWrappedLabel(pairFrames[2], QStringLiteral("lblassymin"), angle.bottomLabel, middle, 1080, between(2),
                 480);
    // Replaces the frame's origin-worded tip that the loop gave this label.
    lblvert[1]->setToolTip(QStringLiteral("Vertical height of object handle at lift destination"));
    for (int i = 0; i < 2; ++i) {
        setBarRange(vsbhoriz[i], lifting::horizontalBarRange(lifting::English));
        setBarRange(vsbvert[i], lifting::verticalBarRange(lifting::English));
        // Where the vertical bars stand until a task is shown.
        vsbvert[i]->setValue(30);
        setBarRange(vsbassy[i], angle);
        // The value label leaves room for the degree sign behind it.
        const int left = i == 0 ? 60 : pairs[2].width / 2;
        // Overrides the loop's placement with a 600-wide label, so the degree mark fits right
        // after it.
        placeTwips(lblassy[i], left, 1680, 600, 255);
        // Placed 60 higher than the value and only 195 tall, so the "o" stands raised like a
        // degree sign.
        label(pairFrames[2], arrayName(QStringLiteral("lbldegree"), i), QStringLiteral(" o"), left + 600, 1620, 240,
              195);
    }

    // The coupling frame spans 120 to 2880, under the horizontal and vertical frames.
    QGroupBox *coupling = frame(framedata, QStringLiteral("fraCoup"), QStringLiteral("Coupling"),
                                QRect(120, 5220, 2760, 780), QStringLiteral("Adequacy of object handles"));
    const QString words[] = {QStringLiteral("Good"), QStringLiteral("Fair"), QStringLiteral("Poor")};
    for (int i = 0; i < 3; ++i) {
        QRadioButton *option = optCoup.add(coupling, i);
        option->setText(words[i]);
        // Options at 120, 990 and 1860, each 840 wide. optCoup's index is the coupling value that
        // SyncInputsToTask stores.
        placeTwips(option, 120 + i * 870, 360, 840, 315);
    }
    chkDest = makeTextControl<QCheckBox>(framedata, QStringLiteral("chkDest"), QStringLiteral("Destination"), 3000,
                                         5250, 1800, 315);
    nioshWrappedLabel(framedata, QStringLiteral("lblDestNote"),
                 QStringLiteral("(Check here if there is a motion required at the destination)"), 3000, 5565, 3495,
                 480);

    // The figure is a child of the client area, not of framedata, placed right of the screens. It
    // stays hidden until cmdfigureClick sets FigureShown and calls setWidths.
    pictniosh = liftingFigure(client);
    placeTwips(pictniosh, 6720, 240, 3495, 6015);
    pictniosh->hide();
}

void frmNIOSH::buildSingleResultsScreen(QWidget *client)
{
    frameSRes = screenFrame(client, QStringLiteral("frameSRes"), QStringLiteral("Results for Single Task"));
    const QFont bold = namedFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    label(frameSRes, QStringLiteral("lblSTask"), QStringLiteral("Task:"), 240, 420, 840);
    lblSTaskN = label(frameSRes, QStringLiteral("lblSTaskN"), QString(), 1080, 420, 3000);
    lblSTaskN->setFont(bold);

    struct Result {
        QString heading;
        QLabel *&value;
        QString name;
        int left;
        int weightHead;  // lblweight index under the heading, -1 for none
    };
    // Columns at 240, 1800, 3360 and 4920, each 1440 wide with 120 between. Only the two limit
    // columns get a weight unit line under the heading, as lblweight 3 and 2, which CalSingleTask
    // fills.
    Result results[] = {{"STRWL", lblSRWL, "lblSRWL", 240, 3},
                        {"FIRWL", lblSFIRWL, "lblSFIRWL", 1800, 2},
                        {"STLI", lblSLI, "lblSLI", 3360, -1},
                        {"FILI", lblSFILI, "lblSFILI", 4920, -1}};
    for (Result &r : results) {
        QLabel *head = label(frameSRes, QStringLiteral("lblS") + r.heading + QStringLiteral("Head"), r.heading,
                             r.left, 1080, 1440);
        head->setFont(bold);
        // Creates the lblweight entry itself; the job results screen creates entries 0 and 1.
        if (r.weightHead >= 0) placeTwips(lblweight.add(frameSRes, r.weightHead), r.left, 1350, 1440, 255);
        r.value = label(frameSRes, r.name, QString(), r.left, 1740, 1440, 315);
        r.value->setFont(bold);
    }

    pictGO1 = goSign(frameSRes, QStringLiteral("pictGO1"));
    pictStop1 = stopSign(frameSRes, QStringLiteral("pictStop1"));
    // Both signs share one square; showVerdict shows exactly one of them.
    for (QLabel *sign : {pictGO1, pictStop1}) placeTwips(sign, 240, 2640, 1200, 1200);
    lblRecom = nioshWrappedLabel(frameSRes, QStringLiteral("lblRecom"), QString(), 1680, 2640, 4695, 1320);
    lblRecom->setFont(bold);

    cmdDetRes = button(frameSRes, QStringLiteral("cmdDetRes"), QStringLiteral("Individual Multipliers"), 720, 5160,
                       2400, 495);
    cmdSTOK = button(frameSRes, QStringLiteral("cmdSTOK"), QStringLiteral("Continue"), 3600, 5160, 2400, 495);
}

void frmNIOSH::buildJobResultsScreen(QWidget *client)
{
    FrameResults = screenFrame(client, QStringLiteral("FrameResults"), QStringLiteral("Results for Multitask"));
    const QFont bold = namedFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    struct Column {
        QString heading;
        ControlArray<QLabel> &cells;
        int left, width;
        int weightHead;
    };
    // Only the two limit columns get unit lines, as lblweight 0 and 1, which Calculator fills.
    Column columns[] = {{"Task", lblTask, 180, 2040, -1},
                        {"STRWL", lblRWL, 2280, 1080, 0},
                        {"STLI", lblLI, 3420, 900, -1},
                        {"FIRWL", lblFIRWL, 4380, 1080, 1},
                        {"FILI", lbFILI, 5520, 900, -1}};
    constexpr int FirstRow = 900;
    constexpr int RowHeight = 285;
    for (Column &c : columns) {
        QLabel *head = label(FrameResults, QStringLiteral("lblHead") + c.heading, c.heading, c.left, 330, c.width);
        head->setFont(bold);
        if (c.weightHead >= 0) placeTwips(lblweight.add(FrameResults, c.weightHead), c.left, 585, c.width, 255);
        // Row r sits at 900 + r × 285, for example row 3 at 1755. There is one label per possible
        // task, so showJobRows can blank unused rows.
        for (int row = 0; row < lifting::MaxTasks; ++row)
            placeTwips(c.cells.add(FrameResults, row), c.left, FirstRow + row * RowHeight, c.width, 255);
    }
    QLabel *cli = label(FrameResults, QStringLiteral("lblCLIHead"), QStringLiteral("CLI ="), 240, 3900, 840, 315);
    cli->setFont(bold);
    lblCLI = label(FrameResults, QStringLiteral("lblCLI"), QString(), 1080, 3900, 1440, 315);
    lblCLI->setFont(bold);

    pictgo = goSign(FrameResults, QStringLiteral("pictgo"));
    pictstop = stopSign(FrameResults, QStringLiteral("pictstop"));
    // As on the single results screen, the two signs overlap and showVerdict shows one.
    for (QLabel *sign : {pictgo, pictstop}) placeTwips(sign, 240, 4320, 1080, 1080);
    lbldecision = nioshWrappedLabel(FrameResults, QStringLiteral("lbldecision"), QString(), 1560, 4320, 4815, 1080);
    lbldecision->setFont(bold);
    cmdSeeMul = button(FrameResults, QStringLiteral("cmdSeeMul"), QStringLiteral("See Multipliers"), 1560, 5520, 2400,
                       435);
}

void frmNIOSH::buildSideButtons(QWidget *client)
{
    struct Side {
        QPushButton *&button;
        QString name, caption, tip;
        int top;
    };
    // All side buttons share left 6840. cmdPrev and cmdRec share top 1560, and cmdNext and
    // cmdPrint share 2760; the screen code shows one of each pair, for example Calculator shows
    // cmdRec and cmdPrint and hides cmdPrev and cmdNext.
    Side sides[] = {
        {cmdTop, "cmdTop", "Task Entry", "Go to the Main Entry Screen", 360},
        {cmdPrev, "cmdPrev", " Previous Task", "Go to the Previous TASK", 1560},
        {cmdRec, "cmdRec", "Lowering the  CLI", QString(), 1560},
        {cmdNext, "cmdNext", " Next Task", "Go to the NEXT TASK", 2760},
        {cmdPrint, "cmdPrint", "Print Result", QString(), 2760},
        {cmdCalTask, "cmdCalTask", "Calculate Task", "Calculate LI for this task ONLY", 5160},
    };
    const QFont font = namedFont(QStringLiteral("MS Sans Serif"), 12, true);
    for (Side &s : sides) {
        s.button = sideButton(client, s.name, s.caption, font);
        placeTwips(s.button, 6840, s.top, 1470, 1005);
        // Buttons listed with no tip keep none.
        if (!s.tip.isEmpty()) s.button->setToolTip(s.tip);
        // Every side button starts hidden; each screen's command shows the ones it uses.
        s.button->hide();
    }
}
