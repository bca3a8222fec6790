// The Stroop test window: its layout, the run of trials and the report.
#include "experiments/frm_stroop.h"

#include <QKeyEvent>

#include "common/core/number_text.h"
#include "common/core/program_random.h"
#include "common/form_events.h"
#include "experiments/results_windows.h"
#include "experiments/trials_bar.h"

namespace {

const QString Sans = QStringLiteral("MS Sans Serif");
const QString Arial = QStringLiteral("Arial");

// The example rows under the condition buttons: word and ink per column.
struct ExampleWord {
    // The ink index both colours the word through inkOf and chooses which colour-named label array
    // the word label joins.
    const char *word;
    int ink;
};
// There is one row per condition. Row 0 prints each word in its own ink. Row 1 moves each ink one
// column along. Rows 2 and 3 repeat those ink patterns with the letters rearranged.
const ExampleWord Examples[4][4] = {
    {{"RED", 0}, {"AQUA", 1}, {"GREEN", 2}, {"BLUE", 3}},
    {{"RED", 1}, {"AQUA", 2}, {"GREEN", 3}, {"BLUE", 0}},
    {{"DER", 0}, {"UAQA", 1}, {"NERGE", 2}, {"ELUB", 3}},
    {{"DER", 1}, {"UAQA", 2}, {"NERGE", 3}, {"ELUB", 0}},
};
const int ExampleLefts[4] = {360, 1080, 1800, 2640};
const int ExampleWidths[4] = {705, 705, 825, 795};
// The rows are 600 apart, and each row's four example words sit 240 below its option button.
const int RowTops[4] = {480, 1080, 1680, 2280};
const int ResponseLefts[4] = {3960, 5040, 6120, 7200};
// In Qt, the ampersand makes the next letter the button's mnemonic, so the captions show Z, X, C
// and V underlined.
const char *const ResponseCaptions[4] = {"<&Z>", "<&X>", "<&C>", "<&V>"};

// The box frame and top-left wrapped text are shared by the heading, the instruction and the
// message panel.
QLabel *borderedLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                      int height)
{
    auto *label = makeTextControl<QLabel>(parent, name, text, left, top, width, height);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

frmStroop::frmStroop() : ExperimentWindow(Experiment::Stroop)
{
    setWindowTitle(QStringLiteral("Stroop Test"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto *central = new QWidget(this);
    central->setFont(namedFont(Sans, 8.25));
    setCentralWidget(central);
    buildConditionFrame(central);
    buildResponseArea(central);
    // The size is fixed only after both builders have placed their controls.
    setFixedSize(twips(8595), twips(5445));
}

void frmStroop::buildConditionFrame(QWidget *central)
{
    fraCondition = makeControl<QFrame>(central, QStringLiteral("fraCondition"));
    placeTwips(fraCondition, 120, 240, 3495, 2775);
    setFaceColour(fraCondition, QColor(0xE0, 0xE0, 0xE0));
    Label1 = borderedLabel(fraCondition, QStringLiteral("Label1"), QStringLiteral("Select Condition"), 0, 0,
                           3495, 375);
    Label1->setFont(namedFont(Arial, 9.75, true));
    Label1->setAlignment(Qt::AlignCenter);

    // Indexed by ink: 0 red, 1 purple, 2 green, 3 blue. Every example row uses each ink exactly
    // once, so each array gets exactly one label per row index, and add never sees the same index
    // twice.
    ControlArray<QLabel> *byInk[4] = {&lblRed, &lblPurple, &lblGreen, &lblBlue};
    for (int row = 0; row < 4; ++row) {
        QRadioButton *option = optCond.add(fraCondition, row);
        option->setText(stroop::conditionCaption(row));
        placeTwips(option, 120, RowTops[row], 3255, 255);
        // Clicking an option updates ConditionIndex at once. startRun reads the checked option
        // again in any case.
        formEvents::onOptionClick(option, [this, row] { ConditionIndex = row; });
        for (int column = 0; column < 4; ++column) {
            const ExampleWord &example = Examples[row][column];
            QLabel *word = byInk[example.ink]->add(fraCondition, row);
            word->setText(QString::fromLatin1(example.word));
            placeTwips(word, ExampleLefts[column], RowTops[row] + 240, ExampleWidths[column], 255);
            // A word's ink comes from the same inkOf used for the response buttons, so the
            // examples match the buttons' colours.
            setTextColour(word, frmStroop::inkOf(example.ink));
        }
    }
}

void frmStroop::buildResponseArea(QWidget *central)
{
    Label4 = borderedLabel(
        central, QStringLiteral("Label4"),
        QStringLiteral("In all conditions, a correct response should be the color corresponding "
                       "to what the written word indicates."),
        3840, 240, 4575, 975);
    Label4->setFont(namedFont(Arial, 12));
    setFaceColour(Label4, QColor(0xC0, 0xFF, 0xC0));

    Shape1 = makeControl<QFrame>(central, QStringLiteral("Shape1"));
    placeTwips(Shape1, 3840, 1320, 4575, 2655);
    setFaceColour(Shape1, Qt::white);
    setOutline(Shape1, Qt::red, 2);
    lblStimulus =
        makeTextControl<QLabel>(central, QStringLiteral("lblStimulus"), QString(), 4560, 2040, 3015, 615);
    lblStimulus->setAlignment(Qt::AlignCenter);
    lblStimulus->setFont(namedFont(Sans, 13.5));

    for (int i = 0; i < stroop::ColourCount; ++i) {
        QPushButton *button = cmdResp.add(central, i);
        button->setText(QString::fromLatin1(ResponseCaptions[i]));
        placeTwips(button, ResponseLefts[i], 3240, 975, 495);
        // With Qt::TabFocus, a click does not give these buttons keyboard focus; only Tab can.
        button->setFocusPolicy(Qt::TabFocus);
        // Button i answers with colour index i, which is the same index whose ink it is painted
        // in.
        formEvents::onClick(button, [this, i] { respond(i); });
    }

    Shape3 = makeControl<QFrame>(central, QStringLiteral("Shape3"));
    placeTwips(Shape3, 120, 3120, 3495, 960);
    setFaceColour(Shape3, QColor(0xC0, 0xC0, 0xC0));
    Label2 = makeTextControl<QLabel>(central, QStringLiteral("Label2"), QStringLiteral("No. Trials"), 360,
                                     3240, 1215, 255);
    lblNTrials = makeTextControl<QLabel>(central, QStringLiteral("lblNTrials"), QStringLiteral("40"), 1800,
                                         3210, 735, 315);
    lblNTrials->setFont(namedFont(Sans, 12));
    // Both overlap the grey panel without being its children.
    for (QLabel *label : {Label2, lblNTrials}) setTextColour(label, classicColour(QPalette::WindowText));
    // The bar keeps lblNTrials showing its value, and its value becomes TrialCount when a run
    // starts.
    HSBNTrials = makeTrialsBar(central, StroopTrials, lblNTrials);
    placeTwips(HSBNTrials, 360, 3600, 2895, 255);

    cmdResults = makeTextControl<QPushButton>(central, QStringLiteral("cmdResults"),
                                              QStringLiteral("View Results"), 3840, 4200, 1935, 495);
    cmdEndST = makeTextControl<QPushButton>(central, QStringLiteral("cmdEndST"), QStringLiteral("Exit"), 3840,
                                            4800, 1935, 495);
    cmdStart = makeTextControl<QPushButton>(central, QStringLiteral("cmdStart"), QStringLiteral("Start"),
                                            6480, 4440, 1935, 615);
    cmdStart->setFont(namedFont(Sans, 12));
    lblMsgPanel = borderedLabel(central, QStringLiteral("lblMsgPanel"), QStringLiteral("  Click Start"), 120,
                                4200, 3495, 1095);
    lblMsgPanel->setFont(namedFont(Arial, 12));
    setFaceColour(lblMsgPanel, QColor(0xFF, 0xFF, 0xC0));

    formEvents::onClick(cmdStart, [this] { startRun(); });
    formEvents::onClick(cmdResults, [this] { showReport(); });
    formEvents::onClick(cmdEndST, [this] { forms::unload(this); });
}

void frmStroop::experimentLoad()
{
    lblStimulus->clear();
    resetStroopWindow();
    // Key preview lets formKeyPress see Z, X, C, V and Escape before any focused control does.
    setKeyPreview(true);
}

void frmStroop::resetStroopWindow()
{
    // The count label is rewritten from the bar so it matches the bar's current value when the
    // window loads.
    lblNTrials->setText(numtext::plainDouble(HSBNTrials->value()));
    optCond[0]->setChecked(true);
    ConditionIndex = 0;
    lblStimulus->hide();
    TrialCount = 0;
    CurrentTrial = 0;
    cmdResults->setEnabled(false);
    // The buttons are painted in their inks but left disabled until the first word appears.
    for (int i = 0; i < stroop::ColourCount; ++i) setFaceColour(cmdResp[i], inkOf(i));
    setResponseButtonsEnabled(false);
}

void frmStroop::setResponseButtonsEnabled(bool on)
{
    for (int i = 0; i < stroop::ColourCount; ++i) cmdResp[i]->setEnabled(on);
}

void frmStroop::startRun()
{
    lblMsgPanel->setText(
        QStringLiteral("There is a 2-second interval between your response and the next stimulus."));
    for (int i = 0; i < stroop::ColourCount; ++i) {
        // Whichever condition option is checked when Start is pressed sets the condition for the
        // run.
        if (optCond[i]->isChecked()) ConditionIndex = i;
        setFaceColour(cmdResp[i], inkOf(i));
    }
    setResponseButtonsEnabled(false);
    m_run.start();
    fraCondition->setEnabled(false);
    // The settings are locked and TrialCount is read from the bar before the first trial. With a
    // bar value of 40, the run ends after the 40th accepted answer.
    TrialCount = HSBNTrials->value();
    HSBNTrials->setEnabled(false);
    cmdStart->setEnabled(false);
    cmdResults->setEnabled(false);
    lblStimulus->hide();
    // CurrentTrial starts at 0 because the first showStimulus with newTrial true moves it to 1.
    CurrentTrial = 0;
    presentNextStimulus(true);
}

void frmStroop::presentNextStimulus(bool newTrial)
{
    // The last word is cleared and repainted before the 2-second wait starts, so it is not left
    // visible during the wait.
    lblStimulus->clear();
    timing.redraw();
    timing.startForeperiod(stroop::ForeperiodSeconds, [this, newTrial] { showStimulus(newTrial); });
}

void frmStroop::showStimulus(bool newTrial)
{
    const stroop::Stimulus stimulus =
        stroop::drawStimulus(ConditionIndex, [] { return programRandom::next(); });
    StimulusColour = stimulus.colour;
    lblMsgPanel->setText(
        QStringLiteral("Click or Press a key with the same color that the written word indicates."));
    // After a rejected response newTrial is false, so the same CurrentTrial slot in m_run.stimuli
    // is overwritten by the new draw rather than a new trial being counted.
    if (newTrial) ++CurrentTrial;
    m_run.stimuli[CurrentTrial] = StimulusColour;
    setTextColour(lblStimulus, inkOf(stimulus.ink));
    lblStimulus->setText(stimulus.text);
    setResponseButtonsEnabled(true);
    lblStimulus->show();
}

QColor frmStroop::inkOf(int colour)
{
    const stroop::Rgb rgb = stroop::colourValue(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QColor frmStroop::stimulusInk() const
{
    // The colour is read back from the label's WindowText palette colour rather than from stored
    // state.
    return lblStimulus->palette().color(QPalette::WindowText);
}

bool frmStroop::formKeyPress(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape clicks Exit, so it runs the same unload handler that a mouse click on Exit runs.
        cmdEndST->click();
        return true;
    }
    const QString typed = event->text();
    if (typed.isEmpty()) return false;
    // Only the first character of the typed text is mapped through stroop::answerForKey.
    respond(stroop::answerForKey(typed.at(0)));
    return true;
}

void frmStroop::respond(int answer)
{
    timing.receive([this, answer](qint64 reading) {
        // An answer given during the wait, or after the word has already been answered, is dropped
        // here.
        if (!timing.awaitingResponse()) return;
        const float time = timing.takeResponse(reading);
        lblStimulus->hide();
        // The time is stored before it is checked. A rejected time is left in this slot until the
        // repeated trial overwrites it.
        m_run.times[CurrentTrial] = time;
        if (!timing.checkResponse(time, ResponseCheck::Stroop)) {
            // A rejected time repeats the same trial number with a fresh stimulus and does not
            // call record.
            presentNextStimulus(false);
            return;
        }
        m_run.record(CurrentTrial, StimulusColour, answer, time);
        // Completion compares against TrialCount. With 40 trials, the 40th accepted answer leaves
        // CurrentTrial at 40, and the run ends.
        if (CurrentTrial >= TrialCount)
            completeStroopRun();
        else
            presentNextStimulus(true);
    });
}

void frmStroop::completeStroopRun()
{
    lblStimulus->clear();
    setResponseButtonsEnabled(false);
    lblMsgPanel->setText(QStringLiteral("Task Complete!!"));
    // The settings, Start and View Results are unlocked again once the last trial is recorded.
    fraCondition->setEnabled(true);
    HSBNTrials->setEnabled(true);
    cmdStart->setEnabled(true);
    cmdResults->setEnabled(true);
}

void frmStroop::showReport()
{
    // The report is built from the stored run together with the current TrialCount and
    // ConditionIndex.
    showResults(Experiment::Stroop, stroop::report(m_run, TrialCount, ConditionIndex));
}
