// The printed CTD checklist's page: every section of the checklist on white,
// the factor values beside their sections, the formula, date and version.
#include "workplace/frm_ctdp.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "common/caption_labels.h"
#include "common/core/program_info.h"
#include "common/whole_numbers.h"

namespace {

// All page measures are in twips. The frames keep a 120 margin on each side, so PageFrameWidth is
// 10410 − 240 = 10170.
constexpr int PageWidth = 10410;
constexpr int PageHeight = 11145;
constexpr int PageFrameLeft = 120;
constexpr int PageFrameWidth = PageWidth - 2 * PageFrameLeft;
// Indexed by section number. For example, section 2 runs from 3000 to 3000 + 4500 = 7500, which
// leaves 60 twips before section 3 at 7560. The last section ends at 9840 + 900 = 10740, just
// above the version line at 10800.
constexpr int SectionTops[ctd::SectionCount] = {480, 1320, 3000, 7560, 8400, 9840};
constexpr int SectionHeights[ctd::SectionCount] = {780, 1620, 4500, 780, 1425, 900};
// These positions are measured inside a frame, not on the page. The factor column runs from 7080
// to 10050, which is 120 short of the frame's width.
constexpr int FactorLine = 6960;  // the vertical line before the factor column
constexpr int FactorLeft = FactorLine + 120;
constexpr int FactorRight = PageFrameWidth - 120;
// Unlike the twip constants, Gap is in pixels. It is applied only after a twips() conversion or to
// a textPlace rectangle.
constexpr int Gap = 4;  // pixels kept between a number and its neighbours

QLabel *label(QWidget *parent, const QString &text, int left, int top, int width, int height = 255)
{
    auto *l = makeCaption(parent, text);
    placeTwips(l, left, top, width, height);
    return l;
}

}  // namespace

// The page is sized in twips and filled with the classic Base colour. Each section frame is added
// before the build steps index into fraCTD. Each lblXxxF pointer is set from the value that
// buildFactorColumn returns, which fillForPrint later writes to.
frmCTDP::frmCTDP() : Form(name(), FormBorder::Tool)
{
    setWindowTitle(QStringLiteral("CTD Checklist"));
    auto *central = new QWidget(this);
    central->setFixedSize(twips(PageWidth), twips(PageHeight));
    setFaceColour(central, classicColour(QPalette::Base));
    setCentralWidget(central);

    // The date label ends at 7440 + 2850 = 10290. Its right edge therefore lines up with the
    // frames' right edge, 120 inside the page.
    Label6 = makeTextControl<QLabel>(central, QStringLiteral("Label6"), QStringLiteral("CTD RISK INDEX"), 120,
                                     120, 4000, 375);
    Label6->setFont(namedFont(QStringLiteral("Arial"), 14.25, true));
    Label7 = makeTextControl<QLabel>(central, QStringLiteral("Label7"), QString(), 7440, 120, 2850, 285);
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    for (int i = 0; i < ctd::SectionCount; ++i)
        placeTwips(fraCTD.add(central, i), PageFrameLeft, SectionTops[i], PageFrameWidth, SectionHeights[i]);

    buildTaskSection();
    buildFrequencySection();
    // The print rows are packed tighter than the window's, starting at 150 and 255 apart. Choices
    // start at 2640, 960 apart. Every choice label starts in the page's own face colour.
    choices.build(fraCTD[ctd::PostureSection], ctd::Scale::Posture, {120, 2400, 2640, 960, 150, 255},
                  classicColour(QPalette::Base));
    lblPostF = buildFactorColumn(ctd::PostureSection, QStringLiteral("Posture Factor (Divide by 10)"),
                                 QStringLiteral("lblPostF"));
    buildForceSection();
    choices.build(fraCTD[ctd::MiscSection], ctd::Scale::Misc, {120, 2400, 2640, 960, 150, 255},
                  classicColour(QPalette::Base));
    lblMiscF = buildFactorColumn(ctd::MiscSection, QStringLiteral("Miscellaneous Factor (Divide by 3)"),
                                 QStringLiteral("lblMiscF"));
    buildFormulaSection();

    Label4 = makeTextControl<QLabel>(central, QStringLiteral("Label4"), QString(), 5400, 10800, 4890, 255);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void frmCTDP::buildTaskSection()
{
    // Two rows: title, department and analyst; then description and counter.
    struct Place {
        // The table is in page order, not index order: index 4, the counter, sits on the first row
        // at 150. For that reason each caption and box is looked up by p.index rather than by loop
        // position.
        int index, captionLeft, captionWidth, boxLeft, boxWidth, top;
    };
    const Place places[] = {{0, 120, 900, 1020, 2400, 150},
                            {1, 3540, 1080, 4680, 1980, 150},
                            {4, 6780, 720, 7500, 2520, 150},
                            {2, 120, 1300, 1440, 5220, 450},
                            {3, 6780, 1140, 7920, 2100, 450}};
    QGroupBox *frame = fraCTD[ctd::TaskSection];
    for (const Place &p : places) {
        QLabel *caption = LblGen.add(frame, p.index);
        caption->setText(ctd::taskCaptions().value(p.index));
        placeTwips(caption, p.captionLeft, p.top, p.captionWidth, 255);
        // Here a box shares its caption's top and its 255 height, so both sit on the same line.
        placeTwips(txtGen.add(frame, p.index), p.boxLeft, p.top, p.boxWidth, 255);
    }
}

void frmCTDP::buildFrequencySection()
{
    QGroupBox *frame = fraCTD[ctd::FrequencySection];
    const QFont captionFont = namedFont(QStringLiteral("Arial"), 9.75);
    // Row i starts at 150 + 230·i, giving 150, 380, 610, 840 and 1070. The motions row follows at
    // 150 + 230·5 = 1300.
    constexpr int pitch = 230;
    for (int i = 0; i < 5; ++i) {
        const int top = 150 + pitch * i;
        label(frame, ctd::frequencyCaptions().value(i), 120, top, 4440, 225)->setFont(captionFont);
        placeTwips(txtFreq.add(frame, i), 4680, top, 900, 225);
    }
    const int motionsTop = 150 + pitch * 5;
    QLabel *motionsCaption = label(frame, ctd::motionsCaption(), 120, motionsTop, 4440, 225);
    motionsCaption->setFont(namedFont(QStringLiteral("Arial"), 9.75, true));

    // This caption heads a second column at 5700. The cycles answer sits under it on the second
    // row, at 380. The motions answer sits in the box column at 4680, on its own row.
    label(frame, QStringLiteral("# Cycles / day"), 5700, 150, 1245, 225)->setFont(captionFont);
    const int answerTops[2] = {150 + pitch, motionsTop};
    const int answerLefts[2] = {5700, 4680};
    for (int i = 0; i < 2; ++i) {
        QLabel *answer = LblFreAns.add(frame, i);
        answer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        answer->setFrameStyle(QFrame::Box | QFrame::Plain);
        placeTwips(answer, answerLefts[i], answerTops[i], 1140, 225);
    }
    // The cycles may take the free room up to the factor column's line, the
    // motions also the room back to their caption's end.
    const int lineLeft = twips(FactorLine) - Gap;
    m_numberRooms[LblFreAns[0]] = QRect(QPoint(twips(5700), LblFreAns[0]->y()),
                                        QPoint(lineLeft - 1, LblFreAns[0]->geometry().bottom()));
    // The motions room starts Gap pixels after the end of its caption's text. A long number can
    // therefore spread leftwards over the caption's unused width.
    m_numberRooms[LblFreAns[1]] = QRect(QPoint(textPlace(motionsCaption).right() + Gap, LblFreAns[1]->y()),
                                        QPoint(lineLeft - 1, LblFreAns[1]->geometry().bottom()));
    lblFreqF = buildFactorColumn(ctd::FrequencySection, QStringLiteral("Frequency Factor (Divide by 10,000)"),
                                 QStringLiteral("lblFreqF"));
}

void frmCTDP::buildForceSection()
{
    QGroupBox *frame = fraCTD[ctd::ForceSection];
    for (int i = 0; i < 2; ++i) {
        QLabel *caption = LblFF.add(frame, i);
        caption->setText(ctd::forceCaptions().value(i));
        placeTwips(caption, 120, 150 + 300 * i, 3000, 255);
        placeTwips(txtFor.add(frame, i), 3240, 150 + 300 * i, 1200, 255);
    }
    lblForceF = buildFactorColumn(ctd::ForceSection, QStringLiteral("Force Factor (Divide by .15)"),
                                  QStringLiteral("lblForceF"));
}

void frmCTDP::buildFormulaSection()
{
    QGroupBox *frame = fraCTD[ctd::IndexSection];
    const QFont courier = namedFont(QStringLiteral("Courier New"), 9.75);
    for (int i = 0; i < 2; ++i) {
        QLabel *line = LblTT.add(frame, i);
        line->setFont(courier);
        placeTwips(line, 120, 180 + 330 * i, PageFrameWidth - 240, 285);
        // Each formula line's room is its own geometry, so its text is fitted within the label
        // itself.
        m_numberRooms[line] = line->geometry();
    }
}

QLabel *frmCTDP::buildFactorColumn(int section, const QString &caption, const QString &valueName)
{
    QGroupBox *frame = fraCTD[section];
    const int height = SectionHeights[section];
    auto *line = new QFrame(frame);
    line->setFrameShape(QFrame::VLine);
    placeTwips(line, FactorLine, 90, 30, height - 180);

    constexpr int ValueHeight = 360;
    // The force section is only 780 high, so its title and value share a row.
    const bool beside = section == ctd::ForceSection;  // too low for a line of its own
    QLabel *title =
        label(frame, caption, FactorLeft, 90, beside ? 2160 : FactorRight - FactorLeft, height - 180);
    title->setFont(namedFont(QStringLiteral("Arial"), 12, true));
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Resizing to heightForWidth makes the title exactly as tall as its wrapped text. valueTop
    // below depends on that height.
    if (!beside) title->resize(title->width(), title->heightForWidth(title->width()));

    // The value keeps to the column's right edge and takes the column's width
    // in its line: under the title, or beside it where the section is low.
    const int valueTop = beside ? 210 : 90 + title->height() * 15 + 30;
    auto *value =
        makeTextControl<QLabel>(frame, valueName, QString(), FactorRight - 780, valueTop, 780, ValueHeight);
    value->setFont(namedFont(QStringLiteral("MS Sans Serif"), 12, true));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A value beside its title may take the room from the end of the title's text plus Gap. A
    // value under its title may take the column's whole width, starting at FactorLeft. Either way
    // the room ends one pixel before FactorRight.
    const int roomLeft = beside ? textPlace(title).right() + Gap : twips(FactorLeft);
    m_numberRooms[value] =
        QRect(QPoint(roomLeft, value->y()), QPoint(twips(FactorRight) - 1, value->geometry().bottom()));
    return value;
}

void frmCTDP::formLoad()
{
    // This version line is overwritten by the one fillForPrint is given.
    Label4->setText(ctd::versionLine(programInfo().versionText()));
}

void frmCTDP::fillForPrint(const QString &date, const ctd::FactorTexts &factors, const QString &versionLine)
{
    // All texts are set before showNumbersWhole runs, so every number is fitted to the text it
    // will print.
    Label7->setText(date);
    lblFreqF->setText(factors.frequency);
    lblPostF->setText(factors.posture);
    lblForceF->setText(factors.force);
    lblMiscF->setText(factors.misc);
    Label4->setText(versionLine);
    showNumbersWhole();
}

void frmCTDP::showNumbersWhole()
{
    // Eight labels are registered in m_numberRooms: two frequency answers, two formula lines and
    // four factor values. Each is fitted to its own room.
    for (auto it = m_numberRooms.cbegin(); it != m_numberRooms.cend(); ++it)
        showNumberWhole(it.key(), it.value());
}
