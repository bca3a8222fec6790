// The experiment hub's layout and its hand-over to the experiments and the
// main menu.
#include "experiments/frm_cog_exp.h"

#include <QFontMetrics>

#include "common/form_events.h"
#include "common/hand_off.h"
#include "experiments/core/experiments.h"

namespace {

// One hub row: its button, the experiment that button opens, and its description label's text and
// placement in twips.
struct HubRow {
    // A pointer to one of the hub's button fields, so the row loop can store each new button in
    // its named member.
    QPushButton *frmCogExp::*button;
    const char *name;
    const char *caption;
    int top;
    Experiment opens;
    const char *description;
    int labelTop, labelWidth, labelHeight;
};

// The rows run top to bottom. Each row's position in this array is also the index of its
// description in Label1.
const HubRow Rows[] = {
    {&frmCogExp::cmdSR, "cmdSR", "Simple Reaction Time ", 240, Experiment::SimpleReaction,
     "simply to show fastest possible response time", 360, 5295, 375},
    {&frmCogExp::cmdCR, "cmdCR", "Choice Reaction Time ", 960, Experiment::ChoiceReaction,
     "to show effect of information loading on response time", 1080, 5295, 375},
    {&frmCogExp::cmdPsychoPhysics, "cmdPsychoPhysics", "Psychophysics", 1680, Experiment::Psychophysics,
     "a line judgment paradigm to demonstrate just-noticeable differences", 1680, 5295, 495},
    {&frmCogExp::cmdFittsTask, "cmdFittsTask", "Fitt's Tapping Task", 2400, Experiment::Fitts,
     "to demonstrate eye-hand coordination and information loading", 2400, 5295, 495},
    {&frmCogExp::cmdMemorySpan, "cmdMemorySpan", "Short Term Memory Span", 3120, Experiment::MemorySpan,
     "to demonstrate Miller's Rule and short-term memory span", 3240, 5655, 375},
    {&frmCogExp::cmdStroopTest, "cmdStroopTest", "Stroop Test: Color-Word Concentration", 3840,
     Experiment::Stroop, "to demonstrate compatibility and interference issues", 3960, 5295, 375},
    {&frmCogExp::cmdInspection, "cmdInspection", "Visual Inspection", 4560, Experiment::VisualInspection,
     "a relatively real-life example to integrate a variety of above issues", 4560, 5295, 495},
};

// Every button shares the same left edge and size in twips; only each row's top differs.
constexpr int ButtonLeft = 240;
constexpr int ButtonWidth = 3015;
constexpr int ButtonHeight = 495;
constexpr int LabelLeft = 3480;

// A caption wider than its button breaks onto a second line at the last
// blank that lets the first line fit, as the buttons' captions wrap.
void wrapCaption(QPushButton *button)
{
    const QFontMetrics metrics(button->font());
    const int room = button->width() - 12;
    const QString caption = button->text();
    // A caption that already fits is left on one line.
    if (metrics.horizontalAdvance(caption) <= room) return;
    // Blanks are tried from the last one backward, so the longest first line that fits wins. A
    // blank at position 0 is never used, and if no prefix fits, the caption stays on one line.
    for (qsizetype at = caption.lastIndexOf(QLatin1Char(' ')); at > 0;
         at = caption.lastIndexOf(QLatin1Char(' '), at - 1)) {
        if (metrics.horizontalAdvance(caption.left(at)) <= room) {
            // The blank where the caption breaks is dropped; the rest of the caption starts the
            // second line.
            button->setText(caption.left(at) + QLatin1Char('\n') + caption.mid(at + 1));
            return;
        }
    }
}

// A description keeps its place and width and grows downward to hold all
// of its wrapped lines.
void growToText(QLabel *label)
{
    // heightForWidth gives the wrapped text's height at the label's current width. The label only
    // ever grows, never shrinking below its designed height.
    const int needed = label->heightForWidth(label->width());
    if (needed > label->height()) label->resize(label->width(), needed);
}

}  // namespace

QString frmCogExp::name()
{
    // The hub's name comes from handOff, so the hand-off calls that bring back the hub and this
    // registration use the same name.
    return handOff::ExperimentHub;
}

frmCogExp::frmCogExp() : Form(name(), FormBorder::Fixed)
{
    setWindowTitle(QStringLiteral("Cognitive Module "));
    auto *central = new QWidget(this);
    setFaceColour(central, QColor(0, 0, 255));
    setCentralWidget(central);

    // The highlighted-text colour on the hub's own blue: the classic white.
    const QColor descriptionColour = classicColour(QPalette::HighlightedText);
    // Counts the rows, so Label1 entries 0 to 6 line up with Rows.
    int index = 0;
    for (const HubRow &row : Rows) {
        QPushButton *button = makeTextControl<QPushButton>(central, QString::fromLatin1(row.name),
                                                           QString::fromLatin1(row.caption), ButtonLeft,
                                                           row.top, ButtonWidth, ButtonHeight);
        this->*row.button = button;
        // The caption is wrapped after makeTextControl has given the button its width and font,
        // which the fit test measures against.
        wrapCaption(button);
        // The window name is computed once per row and captured by value in the click handler.
        const QString experiment = experimentWindowName(row.opens);
        formEvents::onClick(button, [this, experiment] {
            // The hub is hidden, not unloaded. Unloading would run formUnload() and show the main
            // menu; an experiment window hands control back to the hub when it closes.
            hide();
            forms::show(experiment);
        });

        QLabel *label = Label1.add(central, index++);
        label->setText(QString::fromLatin1(row.description));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFont(namedFont(QStringLiteral("MS Sans Serif"), 9.75));
        setTextColour(label, descriptionColour);
        placeTwips(label, LabelLeft, row.labelTop, row.labelWidth, row.labelHeight);
        // Runs after placeTwips, because the needed height depends on the label's final width.
        growToText(label);
    }

    cmdBack = makeTextControl<QPushButton>(central, QStringLiteral("cmdBack"),
                                           QStringLiteral("Go Back To Main Screen"), ButtonLeft, 5280,
                                           ButtonWidth, ButtonHeight);
    setFaceColour(cmdBack, QColor(128, 255, 255));
    // Unloading runs formUnload(), which shows the main menu again.
    formEvents::onClick(cmdBack, [this] { forms::unload(this); });

    setFixedSize(twips(9225), twips(5895));
}

// The main menu was only hidden on the way here; its enabled state stays.
void frmCogExp::formUnload()
{
    handOff::backToMainMenu(handOff::ShowOnly);
}
