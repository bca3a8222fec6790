// The flow process chart summary window: its table of present, proposed
// and savings cells, reading the proposed file, the marks, printing.
#include "methods/frm_fpc_summary.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/platform/platform.h"
#include "common/elided_text.h"
#include "common/whole_numbers.h"
#include "common/core/run_time_error.h"
#include "common/printed_window.h"
#include "methods/core/flow_process_file.h"
#include "methods/frm_fpc_input.h"

namespace {

// Each column starts 1200 twips after the one before (3840, 5040, 6240, 7440), but cells are 1215
// wide, so adjacent cells overlap by 15 and share one border line.
constexpr int CellWidth = 1215;
constexpr int CellHeight = 300;
constexpr int CaptionLeft = 3840;
constexpr int PresentLeft = 5040;
constexpr int ProposedLeft = 6240;
constexpr int SavingsLeft = 7440;
constexpr int FirstRowTop = 720;
// The eighth row, "Cost", is built differently from rows 0–6 (see the row loop).
constexpr int CostRow = 7;
// Wide enough for "Proposed" in the stand-in font.
constexpr int MarkWidth = 795;

// Adds a boxed, centred label of CellWidth × CellHeight to the given array at the given index, in
// Times New Roman at the given point size.
QLabel *cell(ControlArray<QLabel> &array, QWidget *parent, int index, const QString &text, int left, int top,
             double points)
{
    QLabel *label = array.add(parent, index);
    label->setText(text);
    placeTwips(label, left, top, CellWidth, CellHeight);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(namedFont(QStringLiteral("Times New Roman"), points));
    return label;
}

// Marks start unframed; mark() frames the chosen one.
QLabel *markLabel(ControlArray<QLabel> &array, QWidget *parent, int index, const QString &text, int left,
                  int top)
{
    QLabel *label = array.add(parent, index);
    label->setText(text);
    placeTwips(label, left, top, MarkWidth, 300);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

frmFPSum::frmFPSum() : Form(name(), FormBorder::Fixed)
{
    buildWindow();
}

void frmFPSum::buildWindow()
{
    setWindowTitle(QStringLiteral("  Flow Process Chart (Summary)"));
    move(twips(1005), twips(2040));
    auto *central = new QWidget(this);
    // Tall enough for the buttons at the foot of the design.
    central->setFixedSize(twips(8895), twips(4485));
    setSystemFace(central, QPalette::HighlightedText);
    setCentralWidget(central);

    // The title is built as an ordinary cell, then made bold and widened to 4815 twips, so it
    // spans all four columns: 3840 + 4815 = 8655, the right edge of the last cell (7440 + 1215).
    QLabel *title = cell(Label2, central, 0, QStringLiteral("Summary"), CaptionLeft, 120, 12);
    title->setFont(namedFont(QStringLiteral("Times New Roman"), 12, true));
    placeTwips(title, CaptionLeft, 120, 4815, CellHeight);
    const char *const Header[] = {"Event", "Present", "Proposed", "Savings"};
    const int Columns[] = {CaptionLeft, PresentLeft, ProposedLeft, SavingsLeft};
    // The header cells take Label2 indices 1–4.
    for (int c = 0; c < 4; ++c)
        cell(Label2, central, c + 1, QString::fromLatin1(Header[c]), Columns[c], 420, 9.75);

    const char *const Rows[] = {"Operation", "Transport",     "Delay",      "Inspection",
                                "Storage",   "Distance (ft)", "Time (min)", "Cost"};
    // Each row's caption takes Label2 index 5 + 4k, so row 0 is 5, the distance row (k = 5) is 25,
    // and Cost (k = 7) is 33.
    for (int k = 0; k <= CostRow; ++k) {
        const int top = FirstRowTop + CellHeight * k;
        cell(Label2, central, 5 + 4 * k, QString::fromLatin1(Rows[k]), CaptionLeft, top, 9.75);
        // The Cost row's present cell is Label2[34] rather than an LblPres entry, and its proposed
        // and savings cells are LblPro[35] and LblSav[36]; LblPres holds only indices 0–6.
        if (k == CostRow) {
            cell(Label2, central, 34, QString(), PresentLeft, top, 12);
            cell(LblPro, central, 35, QString(), ProposedLeft, top, 12);
            cell(LblSav, central, 36, QString(), SavingsLeft, top, 12);
        } else {
            cell(LblPres, central, k, QString(), PresentLeft, top, 12);
            cell(LblPro, central, k, QString(), ProposedLeft, top, 12);
            cell(LblSav, central, k, QString(), SavingsLeft, top, 12);
        }
    }

    const char *const Captions[] = {"Location:", "Activity:", "Date:", "Operator:", "Analyst:"};
    // Five boxed captions with their free-text boxes, txtSum1 indices 0–4, stacked 300 twips apart
    // from the top.
    for (int i = 0; i < 5; ++i) {
        const int top = 120 + 300 * i;
        QLabel *caption = Label1.add(central, i);
        caption->setText(QString::fromLatin1(Captions[i]));
        placeTwips(caption, 120, top, 855, CellHeight);
        caption->setFrameStyle(QFrame::Box | QFrame::Plain);
        placeTwips(txtSum1.add(central, i), 960, top, 2880, CellHeight);
    }

    const QFont courier = namedFont(QStringLiteral("Courier New"), 9.75, true);
    QLabel *method = Label4.add(central, 0);
    method->setText(QStringLiteral("Method:"));
    method->setFont(courier);
    placeTwips(method, 120, 2160, 1000, 300);
    QLabel *type = Label4.add(central, 1);
    type->setText(QStringLiteral("Type:"));
    type->setFont(courier);
    placeTwips(type, 120, 2640, 700, 300);
    markLabel(Label5, central, 0, QStringLiteral("Present"), 1200, 2160);
    markLabel(Label5, central, 1, QStringLiteral("Proposed"), 2400, 2160);
    markLabel(Label6, central, 0, QStringLiteral("Worker"), 840, 2640);
    markLabel(Label6, central, 1, QStringLiteral("Material"), 1800, 2640);
    markLabel(Label6, central, 2, QStringLiteral("Machine"), 2880, 2640);
    // Every mark label reports to this window's eventFilter, which is how a click selects a mark.
    for (ControlArray<QLabel> *marks : {&Label5, &Label6})
        for (int i : marks->indexes()) marks->at(i)->installEventFilter(this);

    Label3 =
        makeTextControl<QLabel>(central, QStringLiteral("Label3"),
                                QStringLiteral("Select appropriate Method and Type:"), 120, 1800, 3600, 300);
    Label3->setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // The prompt is created hidden and never shown here.
    Label3->hide();

    Command1 = makeTextControl<QPushButton>(central, QStringLiteral("Command1"), QStringLiteral("Go Back"),
                                            240, 3960, 1695, 495);
    Command3 = makeTextControl<QPushButton>(central, QStringLiteral("Command3"), QStringLiteral("Print"),
                                            2520, 3960, 1575, 495);
    // The caption wraps onto three lines, as the button shows it.
    Command2 = makeTextControl<QPushButton>(
        central, QStringLiteral("Command2"),
        QStringLiteral("Click here to open\nother file for a\nProposed Summary"), 5040, 3720, 2175, 735);

    formEvents::onClick(Command1, [this] { forms::unload(this); });
    formEvents::onClick(Command2, [this] { ReadProposed(); });
    formEvents::onClick(Command3, [this] { printWindow(); });
}

void frmFPSum::formLoad()
{
    // Index 25 is the distance row's caption (5 + 4 × 5), relabelled for the unit in use when the
    // window loads.
    Label2[25]->setText(flowProcess::distanceCaption(flowProcess::unit()));
}

// Re-enables the entry window only when it still exists and is not itself unloading.
void frmFPSum::formUnload()
{
    // When the entry window itself is going, there is nothing to return to.
    if (Form *owner = forms::find(frmFPCInput::name()); owner && !owner->isUnloading())
        handOff::backToOwner(frmFPCInput::name(), handOff::Enable);
}

// Fills the present column from the texts passed in, stepping each cell's font down as needed so
// its number shows whole.
void frmFPSum::showPresent(const flowProcess::SummaryTexts &present)
{
    for (int k = 0; k < flowProcess::SummaryRows; ++k) {
        LblPres[k]->setText(present[k]);
        showNumberWhole(LblPres[k]);
    }
}

// Choose a file, read its proposed values, compare them with the present column, then fill the
// proposed and savings columns. A cancelled dialog, a foreign or failed file, or a failed
// comparison each shows a message and leaves the table as it was.
void frmFPSum::ReadProposed()
{
    const QString name = platform().files->openFileName(flowProcess::FileFilter);
    if (name.isEmpty()) return;
    const flowProcess::ProposedFileResult result = flowProcess::readProposed(name);
    if (result.outcome == flowProcess::ProposedFileResult::Foreign) {
        showMessage(flowProcess::ForeignFileMessage);
        return;
    }
    if (result.outcome == flowProcess::ProposedFileResult::Failed) {
        showMessage(errorBoxText(result.error));
        return;
    }
    flowProcess::SummaryTexts present;
    // A cell at the legibility floor may show its number ended in "…".
    for (int k = 0; k < flowProcess::SummaryRows; ++k) present[k] = wholeTextOf(LblPres[k]);
    flowProcess::ComparedColumns columns;
    // compareColumns may throw RunTimeError; its number becomes the message text, and nothing is
    // written.
    try {
        columns = flowProcess::compareColumns(present, result.values);
    } catch (const RunTimeError &e) {
        showMessage(errorBoxText(e.number()));
        return;
    }
    for (int k = 0; k < flowProcess::SummaryRows; ++k) {
        LblPro[k]->setText(columns.proposed[k]);
        LblSav[k]->setText(columns.savings[k]);
        // The table's cells abut: a long number steps its font down.
        for (QLabel *cell : {LblPro[k], LblSav[k]}) showNumberWhole(cell);
    }
}

// The three buttons are hidden during printing so they stay out of the printed image, and are
// shown again before any error message appears.
void frmFPSum::printWindow()
{
    for (QPushButton *button : {Command1, Command2, Command3}) button->hide();
    const int error = printWindowImage(this);
    for (QPushButton *button : {Command1, Command2, Command3}) button->show();
    if (error)
        showMessage(errorBoxText(error, ErrorTextForm::Blank), QStringLiteral("Flow Process Chart"),
                    MsgIcon::Question);
}

// Frames exactly the label at chosen and removes the frame from the others; a chosen index not in
// the array leaves them all unframed.
void frmFPSum::mark(ControlArray<QLabel> &labels, int chosen)
{
    for (int i : labels.indexes())
        labels[i]->setFrameStyle(i == chosen ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

// A mouse press on any mark label marks it within its own group (Method or Type). The event is
// still passed to Form::eventFilter, so it is not consumed here.
bool frmFPSum::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (ControlArray<QLabel> *marks : {&Label5, &Label6})
            for (int i : marks->indexes())
                if (marks->at(i) == watched) mark(*marks, i);
    }
    return Form::eventFilter(watched, event);
}
