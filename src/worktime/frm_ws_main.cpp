// The work-sampling sample-size window: its layout, the calculations of its
// two frames and GENERATE. The arithmetic is in sample_size.h.
#include "common/controls.h"
#include "worktime/frm_ws_rnd.h"
#include "worktime/help_window_names.h"
#include "worktime/frm_ws_main.h"

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/core/number_text.h"
#include "common/platform/platform.h"
#include "common/whole_numbers.h"
#include "worktime/core/observation_schedule.h"
#include "worktime/core/sample_size.h"

namespace {


constexpr int PanelRowHeight = 315;
constexpr int CaptionHeight = 255;
constexpr int CaptionWidth = 3540;
constexpr int InputLeft = 3720;
// The Greek alpha is never typed into a caption; it is drawn as its own label in the gap the
// caption leaves, like the italic letters.
const QString Alpha = QStringLiteral("\u03B1");

QGroupBox *panelFrame(QWidget *parent, const QString &title, int left, int top, int width, int height)
{
    auto *box = new QGroupBox(title, parent);
    placeTwips(box, left, top, width, height);
    setTitleColour(box, Qt::blue);
    return box;
}

// The caption stands 30 twips below the row's top, so its 255-twip height sits inside the 315-twip
// row of the box beside it.
QLabel *panelCaption(QWidget *parent, const QString &text, int left, int top, int width)
{
    auto *label = makeCaption(parent, text);
    placeTwips(label, left, top + 30, width, CaptionHeight);
    return label;
}

// Where the run of blanks before a caption's last ")" begins and ends: the
// gap the caption leaves for a symbol.
std::pair<qsizetype, qsizetype> symbolGap(const QString &text)
{
    // For "Maximum Limit of Error (   )" close is the last index and start walks back over the
    // three blanks to just after "(", so the gap is those three blanks. With no ")" close is -1,
    // the loop does not run and both ends are -1.
    const qsizetype close = text.lastIndexOf(QLatin1Char(')'));
    qsizetype start = close;
    while (start > 0 && text[start - 1] == QLatin1Char(' ')) --start;
    return {start, close};
}

// A symbol put into the gap of a caption that starts at (left, top): an
// italic letter, or the Greek alpha.
QLabel *symbol(QWidget *parent, const QString &name, const QString &captionText, const QFont &captionFont,
               const QString &text, int captionLeftPx, int topPx, int heightPx, bool italic)
{
    // All positions here are pixels, not twips. The gap's left is the caption font's width of the
    // text before the gap, and the symbol is centred in the gap's width. A symbol wider than the
    // gap gives a negative offset and reaches past the gap on both sides.
    const QFontMetrics metrics(captionFont);
    const auto [start, close] = symbolGap(captionText);
    QFont font = captionFont;
    font.setItalic(italic);
    auto *label = makeCaption(parent, text);
    label->setObjectName(name);
    label->setFont(font);
    const int gapLeft = metrics.horizontalAdvance(captionText.left(start));
    const int gapWidth = metrics.horizontalAdvance(captionText.mid(start, close - start));
    // The width is measured in the symbol's own font, which may be italic, and the label gets two
    // spare pixels beyond it.
    const int width = QFontMetrics(font).horizontalAdvance(text);
    label->setGeometry(captionLeftPx + gapLeft + (gapWidth - width) / 2, topPx, width + 2, heightPx);
    return label;
}

// A caption with a symbol in its gap, the two named with the same index so
// each symbol is known to stand in its own caption.
void symbolCaption(QWidget *parent, int index, const QString &text, const QString &symbolText, int left,
                   int top, bool italic)
{
    // The caption is placed first, because the symbol takes its pixel position and height from the
    // placed caption.
    QLabel *label = panelCaption(parent, text, left, top, CaptionWidth);
    label->setObjectName(arrayName(QStringLiteral("lblSymbolCaption"), index));
    // The symbol is a sibling of the caption, not its child, so it is positioned in the same
    // parent coordinates as the caption.
    symbol(parent, arrayName(QStringLiteral("symbol"), index), text, label->font(), symbolText, label->x(),
           label->y(), label->height(), italic);
}

// The symbol in the gap of a frame's title, wherever the style puts the title.
void titleSymbol(QGroupBox *box, int index, const QString &symbolText)
{
    // The option is filled the way a group box describes itself to its style, so the style's label
    // rectangle matches where the title is actually drawn.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    const QRect title =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // Some styles (Windows) give the title no more height than the line
    // they measure; the letter takes a caption's height, its top on the
    // title's top so both stand on one line.
    const int height = std::max(title.height(), twips(CaptionHeight));
    // The symbol is a child of the frame, so the label rectangle, which is in the frame's
    // coordinates, can be used as it stands.
    QLabel *label = symbol(box, arrayName(QStringLiteral("titleSymbol"), index), box->title(), box->font(),
                           symbolText, title.x(), title.y(), height, true);
    // Top alignment keeps the letter's top on the title's top even when the label is taller than
    // the title.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(label, Qt::blue);
}

}  // namespace

QString frmWSMain::name()
{
    return QStringLiteral("frmWSMain");
}

frmWSMain::frmWSMain() : Form(name(), FormBorder::FixedMinimize)
{
    setWindowTitle(QStringLiteral("Work Sampling"));
    auto *central = new QWidget(this);
    central->setFixedSize(twips(9600), twips(5520));
    // The frames' blue titles are the window's own colour: the window under
    // them keeps the classic grey on every desktop.
    setFaceColour(central, classicColour(QPalette::Window));
    setCentralWidget(central);

    // The three blanks in the parentheses are the gap that titleSymbol fills with the letter.
    Frame1 = panelFrame(central, QStringLiteral("Calculate Number of Samples (   )"), 120, 120, 4680, 3240);
    titleSymbol(Frame1, 1, QStringLiteral("n"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Frame index 0 is the sample-size frame and 1 the limit-of-error frame; the index picks the
    // item of every control array.
    buildFrame(0, Frame1);
    Frame2 = panelFrame(central, QStringLiteral("Calculate Maximum Acceptable Limit of Error (   )"), 4860, 120,
                   4680, 3240);
    titleSymbol(Frame2, 2, QStringLiteral("l"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    buildFrame(1, Frame2);

    Frame3 = panelFrame(central, QStringLiteral("Generate Random Sampling"), 120, 3480, 9360, 1200);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    panelCaption(Frame3, QStringLiteral("Number of Observations"), 240, 480, 2400);
    Text3 = makeControl<QLineEdit>(Frame3, QStringLiteral("Text3"));
    placeTwips(Text3, 2760, 480, 1200, PanelRowHeight);
    Command2 = makeTextControl<QPushButton>(Frame3, QStringLiteral("Command2"), QStringLiteral("GENERATE"),
                                            4560, 420, 1695, 435);

    mnuFile = addNamedMenu(menuBar(), QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuGoBack = addMenuItem(mnuFile, QStringLiteral("mnuGoBack"), QStringLiteral("Go &Back"));
    // A top-level command: choosing it opens the help at once.
    mnuHelp = addMenuBarItem(menuBar(), QStringLiteral("mnuHelp"), QStringLiteral("&Help"));

    // Handlers are connected last, after both frames have added their items, because each handler
    // reaches its frame's items by index.
    connectHandlers();
}

void frmWSMain::buildFrame(int i, QGroupBox *box)
{
    const bool first = i == 0;
    // Four symbol captions in each frame: 1-4 in the first, 5-8 in the second.
    const int row = 4 * i;
    // Every symbol caption and symbol gets the index row+1 to row+4, so the names stay distinct
    // across the two frames.
    symbolCaption(box, row + 1, QStringLiteral("Probability of Machine being Down (   )"),
                  QStringLiteral("p"), 120, 360, true);
    txtMCP.add(box, i);
    placeTwips(txtMCP[i], InputLeft, 360, 840, PanelRowHeight);

    symbolCaption(box, row + 2, QStringLiteral("Level of Confidence Interval  ( 1 -     )"), Alpha, 120, 840,
                  false);
    QComboBox *levels = Combo1.add(box, i);
    placeTwips(levels, InputLeft, 840, 840, PanelRowHeight);
    // No level is selected at first, so m_z stays empty until the user picks one.
    levels->setEditable(false);
    levels->addItems(sampleSize::confidenceLevels());
    levels->setCurrentIndex(-1);

    symbolCaption(box, row + 3,
                  first ? QStringLiteral("z-Value corresponding to ( 1 -     )")
                        : QStringLiteral("z-Value corresponding to  ( 1 -     )"),
                  Alpha, 120, 1320, false);
    QLabel *z = Lblz1.add(box, i);
    placeTwips(z, InputLeft, 1320, 840, PanelRowHeight);
    z->setFrameStyle(QFrame::Box | QFrame::Plain);
    z->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The fourth row is the known value: the limit of error when the frame computes the sample
    // size, the sample size when it computes the limit.
    symbolCaption(
        box, row + 4,
        first ? QStringLiteral("Maximum Limit of Error (   )") : QStringLiteral("Maximum Sample Size (   )"),
        first ? QStringLiteral("l") : QStringLiteral("n"), 120, 1800, true);
    placeTwips(Text1.add(box, i), InputLeft, 1800, 840, PanelRowHeight);
    // The boxes end at the frame's edge: a long number steps their font down.
    keepNumberWhole(txtMCP[i]);
    keepNumberWhole(Text1[i]);

    cmdAns.add(box, i)->setText(QStringLiteral("CALCULATE"));
    placeTwips(cmdAns[i], 1560, 2280, 1455, 375);
    QLabel *answer = LblAns.add(box, i);
    placeTwips(answer, 120, 2760, 4380, 315);
    answer->setAlignment(Qt::AlignCenter);
    QFont bold = answer->font();
    bold.setBold(true);
    answer->setFont(bold);
}

void frmWSMain::connectHandlers()
{
    // Each lambda captures its frame index by value, so a handler always updates and reads only
    // its own frame.
    for (int i = 0; i < 2; ++i) {
        formEvents::onListClick(Combo1[i], [this, i] { levelChosen(i); });
        // m_p and m_x are refreshed on every text change, so calculate works from stored values
        // and does not read the boxes again.
        formEvents::onChange(txtMCP[i], [this, i] { m_p[i] = numtext::lenientValue(txtMCP[i]->text()); });
        formEvents::onChange(Text1[i], [this, i] { m_x[i] = numtext::lenientValue(Text1[i]->text()); });
        formEvents::onClick(cmdAns[i], [this, i] { calculate(i); });
    }
    formEvents::onClick(Command2, [this] { generate(); });
    formEvents::onClick(mnuGoBack, [this] { forms::unload(this); });
    formEvents::onClick(mnuHelp, [] { forms::show(worktimeHelp::workSampling()); });
}

void frmWSMain::formUnload()
{
    handOff::backToMainMenu(handOff::Enable);
}

// If the list gives no z-value, the earlier z and its label are kept as they were.
void frmWSMain::levelChosen(int i)
{
    const auto z = sampleSize::zValue(Combo1[i]->currentIndex());
    if (!z) return;
    m_z[i] = z;
    Lblz1[i]->setText(sampleSize::zText(z));
}

// Frame 0 passes its limit of error as m_x to sampleSize; frame 1 passes its sample size as m_x to
// limitOfError.
void frmWSMain::calculate(int i)
{
    const sampleSize::Answer answer = i == 0 ? sampleSize::sampleSize(m_z[i], m_p[i], m_x[i])
                                             : sampleSize::limitOfError(m_z[i], m_p[i], m_x[i]);
    // A refusal only shows a message, so the earlier answer stays in the label.
    switch (answer.refusal) {
    case sampleSize::Refusal::ProbabilityOutOfRange:
        showMessage(QStringLiteral("Probability of M/C being down is greater than 0 and less than 1"),
                    ErrorTitle, MsgIcon::Critical);
        return;
    case sampleSize::Refusal::InformationMissing:
        showMessage(
            QStringLiteral("The information is incorrect or missing!!\r\nClick Help for further information"),
            ErrorTitle, MsgIcon::Critical);
        return;
    case sampleSize::Refusal::None:
        break;
    }
    // Frame 0 also copies its answer into the observation count, so GENERATE can use it without
    // retyping.
    if (i == 0) {
        LblAns[0]->setText(QStringLiteral("Sample Size = ") + answer.value);
        Text3->setText(answer.value);
    } else {
        LblAns[1]->setText(QStringLiteral("Limit of Error = ") + answer.value);
    }
}

void frmWSMain::generate()
{
    const sampleSize::ObservationCount count =
        sampleSize::observationCount(numtext::lenientValue(Text3->text()));
    // The count is stored before the refusal is checked, so a refused count is written to the
    // state too.
    workSampling().WSObsCount = count.count;
    switch (count.refusal) {
    case sampleSize::CountRefusal::NotAboveZero:
        showMessage(QStringLiteral("Sample Size should be greater than ZERO!!!"), ErrorTitle,
                    MsgIcon::Critical);
        return;
    case sampleSize::CountRefusal::TooMany:
        showMessage(QStringLiteral("Sample Size should be less than 400!!!"), ErrorTitle, MsgIcon::Critical);
        return;
    case sampleSize::CountRefusal::None:
        break;
    }
    // The window is hidden, not unloaded, so its entries are still there when it is shown again.
    forms::show(frmWSRnd::name());
    hide();
}
