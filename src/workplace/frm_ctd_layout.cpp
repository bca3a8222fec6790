// The CTD checklist window's controls: the section buttons on the left and
// one frame per section on the right, each built hidden.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "workplace/environment_window.h"
#include "workplace/frm_ctd.h"

namespace {

// All the section frames are placed on this one rectangle, so they overlap to the right of the
// section buttons. The buttons' column ends at 120 + 2400 = 2520 twips, and the frames start 120
// twips later. The frame's far corner, 2640 + 6300 = 8940 by 60 + 6360 = 6420, leaves a margin of
// 120 twips inside the 9060 by 6540 client.
constexpr int FrameLeft = 2640;
constexpr int FrameTop = 60;
constexpr int FrameWidth = 6300;
constexpr int FrameHeight = 6360;
// A frequency caption starts at 240 and is 4560 wide, so it ends at 4800. That leaves 120 twips
// before the boxes and answers, which start at 4920.
constexpr int BoxLeft = 4920;
constexpr int CaptionWidth = 4560;

// Every caption made here has the fixed single-line height of 255 twips. Callers choose only the
// text, the position and the width.
QLabel *checklistCaption(QWidget *parent, const QString &text, int left, int top, int width)
{
    auto *label = makeCaption(parent, text);
    placeTwips(label, left, top, width, 255);
    return label;
}

}  // namespace

// Both the buttons and the frames are added under their section number. The build steps then look
// frames up by that number through fraCTD[...], so every frame must exist before any section is
// built. Handlers are connected last, once every control they reach has been created.
frmCTD::frmCTD() : Form(name(), FormBorder::Fixed)
{
    setWindowTitle(QStringLiteral("CTD Checklist"));
    auto *central = new QWidget(this);
    central->setFixedSize(twips(9060), twips(6540));
    setCentralWidget(central);

    buildSectionButtons(central);
    for (int i = 0; i < ctd::SectionCount; ++i) {
        QGroupBox *frame = fraCTD.add(central, i);
        frame->setTitle(ctd::sectionTexts(i).frame);
        placeTwips(frame, FrameLeft, FrameTop, FrameWidth, FrameHeight);
    }
    buildTaskSection();
    buildFrequencySection();
    // The posture geometry puts captions at 120, 2400 wide, and the first choice at 2520, right
    // where the caption ends. Choices are 930 apart, and rows start at 300 with 345 between them.
    choices.build(fraCTD[ctd::PostureSection], ctd::Scale::Posture, {120, 2400, 2520, 930, 300, 345},
                  buttonFaceColour());
    buildForceSection();
    // The misc rows use the same columns as the posture rows. They start lower, at 480, and sit
    // 480 apart, because there are fewer of them.
    choices.build(fraCTD[ctd::MiscSection], ctd::Scale::Misc, {120, 2400, 2520, 930, 480, 480},
                  buttonFaceColour());
    buildIndexSection();
    connectHandlers();
}

void frmCTD::buildSectionButtons(QWidget *central)
{
    // Button i is placed at 120 + 660·i and is 555 high. The PRINT button at 4200 stays clear of
    // them only while 120 + 660·i + 555 is below 4200, that is, for i up to 5.
    for (int i = 0; i < ctd::SectionCount; ++i) {
        QPushButton *button = cmdCTD.add(central, i);
        button->setText(ctd::sectionTexts(i).button);
        placeTwips(button, 120, 120 + 660 * i, 2400, 555);
    }
    cmdPrint = makeTextControl<QPushButton>(central, QStringLiteral("cmdPrint"), QStringLiteral("PRINT"), 120,
                                            4200, 2400, 615);
    cmdPrint->setFont(namedFont(QStringLiteral("MS Sans Serif"), 12, true));
    setFaceColour(cmdPrint, QColor(224, 255, 255));
    cmdCancel = makeTextControl<QPushButton>(central, QStringLiteral("cmdCancel"),
                                             QStringLiteral("Go Back To Main"), 120, 5040, 2400, 495);
}

void frmCTD::buildTaskSection()
{
    QGroupBox *frame = fraCTD[ctd::TaskSection];
    // Each label's top is 480 + 600·i and each box's top is 450 + 600·i. The 315-high box
    // therefore starts 30 twips above its 255-high label and centres on it. Each box ends at 1620
    // + 4560 = 6180.
    for (int i = 0; i < 5; ++i) {
        QLabel *label = LblGen.add(frame, i);
        // QList::value returns an empty string for an index past the end, so a shorter caption
        // list leaves blank labels instead of failing.
        label->setText(ctd::taskCaptions().value(i));
        // The boxes reach from just past the longest caption to the frame's
        // margin, so a title of forty capitals shows whole.
        placeTwips(label, 240, 480 + 600 * i, 1320, 255);
        placeTwips(txtGen.add(frame, i), 1620, 450 + 600 * i, 4560, 315);
    }
}

void frmCTD::buildFrequencySection()
{
    QGroupBox *frame = fraCTD[ctd::FrequencySection];
    // Boxes and results in their order down the frame.
    const int boxTops[5] = {360, 840, 1320, 2400, 2880};
    for (int i = 0; i < 5; ++i) {
        checklistCaption(frame, ctd::frequencyCaptions().value(i), 240, boxTops[i], CaptionWidth);
        placeTwips(txtFreq.add(frame, i), BoxLeft, boxTops[i] - 30, 1200, 315);
    }
    // Only the second box starts with a value. The other four start empty.
    txtFreq[1]->setText(QStringLiteral("8"));

    const int answerTops[2] = {1800, 3360};
    QLabel *answerCaptions[2] = {checklistCaption(frame, ctd::cyclesCaption(), 240, answerTops[0], CaptionWidth),
                                 checklistCaption(frame, ctd::motionsCaption(), 240, answerTops[1], CaptionWidth)};
    // The motions caption's font is set before the loop below measures it, so the answer's room is
    // computed from the font the caption actually shows.
    answerCaptions[1]->setFont(namedFont(QStringLiteral("Times New Roman"), 8.25, true));
    for (int i = 0; i < 2; ++i) {
        QLabel *answer = LblFreAns.add(frame, i);
        answer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        answer->setFrameStyle(QFrame::Box | QFrame::Plain);
        setSystemFace(answer, QPalette::HighlightedText);
        placeTwips(answer, BoxLeft, answerTops[i] - 30, 1200, 315);
        // Two letter widths clear of the caption's text.
        const QFontMetrics metrics(answerCaptions[i]->font());
        const int captionEnd = answerCaptions[i]->x() + metrics.horizontalAdvance(answerCaptions[i]->text()) +
                               2 * metrics.horizontalAdvance(QLatin1Char('x'));
        m_answerRoom[i] = QRect(QPoint(captionEnd, answer->y()), answer->geometry().bottomRight());
    }
}

void frmCTD::buildForceSection()
{
    QGroupBox *frame = fraCTD[ctd::ForceSection];
    // Its note is in the design's teal: the section takes the classic face.
    setFaceColour(frame, classicColour(QPalette::Window));
    for (int i = 0; i < 2; ++i) {
        QLabel *label = LblFF.add(frame, i);
        label->setText(ctd::forceCaptions().value(i));
        // Captions sit at 600 and 1200, each with its box 30 twips higher. The boxes end at 4080 +
        // 1200 = 5280.
        placeTwips(label, 240, 600 + 600 * i, 3600, 255);
        placeTwips(txtFor.add(frame, i), 4080, 570 + 600 * i, 1200, 315);
    }
    // The note goes at 1800, one step of 600 below the second row.
    setTextColour(checklistCaption(frame, QStringLiteral("Both units should be consistant"), 240, 1800, 4000),
                  QColor(0, 128, 128));
}

void frmCTD::buildIndexSection()
{
    QGroupBox *frame = fraCTD[ctd::IndexSection];
    // The legend is written in the design's colours and black: the section
    // takes the classic face.
    setFaceColour(frame, classicColour(QPalette::Window));
    // The two formula lines go at 600 and 1080 and are left without text here.
    for (int i = 0; i < 2; ++i) placeTwips(LblTT.add(frame, i), 240, 600 + 480 * i, 5940, 315);

    const QString legend[4] = {QStringLiteral("Similar to NIOSH Lifting Index, the risk of CTD of a task is"),
                               QStringLiteral("- ACCEPTABLE if the CTD INDEX is less than 1"),
                               QStringLiteral("- UNACCEPTABLE if the CTD INDEX is greater than 1"),
                               QStringLiteral("- at threshold if the CTD INDEX is 1")};
    // Only the first legend line is in Garamond, at 2160. The other three are indented 240 twips
    // and placed at 2520 + 360·(i − 1): 2520, 2880 and 3240.
    for (int i = 0; i < 4; ++i) {
        QLabel *line = Label4.add(frame, i);
        line->setText(legend[i]);
        if (i == 0) {
            line->setFont(namedFont(QStringLiteral("Garamond"), 9.75));
            placeTwips(line, 240, 2160, 5940, 315);
        } else {
            placeTwips(line, 480, 2520 + 360 * (i - 1), 5700, 285);
        }
    }
}
