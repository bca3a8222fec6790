// The foreign-element table: its layout, the load that sorts the entries
// and fills the rows, the time from two readings, OK, Cancel and Print.
#include "worktime/frm_ts_fore.h"
#include "common/controls.h"
#include "worktime/frm_ts_obs_in.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "common/printed_window.h"
#include "worktime/core/foreign_elements.h"
#include "worktime/core/observation_grid.h"
#include "worktime/core/time_study_record.h"

namespace fe = foreignElements;

namespace {

const QString Grid = frmTSObsIn::name();

constexpr int FirstRowTop = 1320;
constexpr int RowStep = 360;
constexpr int RowHeight = 315;

// Columns: left and width in twips.
constexpr int ElementLeft = 240, ElementWidth = 900;
constexpr int CycleLeft = 1200, CycleWidth = 900;
constexpr int NumberLeft = 2280, NumberWidth = 720;
// Readings of eight digits and a description of forty capitals show whole.
constexpr int NumberBoxWidth = 945, NumberBoxStep = NumberBoxWidth + 60;
constexpr int W1Left = 3120, W2Left = W1Left + NumberBoxStep, TimeLeft = W2Left + NumberBoxStep;
constexpr int DescriptionLeft = TimeLeft + NumberBoxStep, DescriptionWidth = 4095;
constexpr int WindowWidth = DescriptionLeft + DescriptionWidth + 240;

QLabel *heading(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                int height = 435)
{
    auto *label = makeTextControl<QLabel>(parent, name, text, left, top, width, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setWordWrap(true);
    return label;
}

// A bordered, centred label of a row; element and cycle numbers in green.
QLabel *rowLabel(QLabel *label, int left, int top, int width, bool green)
{
    placeTwips(label, left, top, width, RowHeight);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    if (green) {
        setTextColour(label, QColor(0, 255, 0));
    }
    return label;
}

void placeBox(QLineEdit *box, int left, int top, int width)
{
    placeTwips(box, left, top, width, RowHeight);
    box->setEnabled(false);
}

}  // namespace

QString frmTSFore::name()
{
    return QStringLiteral("frmTSFore");
}

frmTSFore::frmTSFore() : Form(name(), FormBorder::Fixed)
{
    buildWindow();
    connectHandlers();
}

void frmTSFore::buildWindow()
{
    setWindowTitle(QStringLiteral("  TIME STUDY [Foreign Element]"));
    // A fixed border without minimise or maximise button.
    auto *central = new QWidget(this);
    central->setFixedSize(twips(WindowWidth), twips(4800));
    // The green numbers are the window's own colour: the window under them
    // keeps the classic grey on every desktop.
    setFaceColour(central, classicColour(QPalette::Window));
    setCentralWidget(central);

    Label5 = heading(central, QStringLiteral("Label5"), QStringLiteral("OBSERVATION"), ElementLeft, 360,
                     CycleLeft + CycleWidth - ElementLeft, 255);
    Label5->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label5->setAlignment(Qt::AlignCenter);
    Label6 = heading(central, QStringLiteral("Label6"), QStringLiteral("FOREIGN ELEMENT"), NumberLeft, 360,
                     DescriptionLeft + DescriptionWidth - NumberLeft, 255);
    Label6->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label6->setAlignment(Qt::AlignCenter);

    Label4 = heading(central, QStringLiteral("Label4"), QStringLiteral("Element Number"), ElementLeft, 780,
                     ElementWidth);
    Label1 = heading(central, QStringLiteral("Label1"), QStringLiteral("Cycle Number"), CycleLeft, 780,
                     CycleWidth);
    Label2 =
        heading(central, QStringLiteral("Label2"), QStringLiteral("Number"), NumberLeft, 780, NumberWidth);
    LblForW1 =
        heading(central, QStringLiteral("LblForW1"), QStringLiteral("W1"), W1Left, 780, NumberBoxWidth);
    LblForW2 =
        heading(central, QStringLiteral("LblForW2"), QStringLiteral("W2"), W2Left, 780, NumberBoxWidth);
    LblForOT =
        heading(central, QStringLiteral("LblForOT"), QStringLiteral("OT"), TimeLeft, 780, NumberBoxWidth);
    Label3 = heading(central, QStringLiteral("Label3"), QStringLiteral("Description"), DescriptionLeft, 780,
                     DescriptionWidth);

    // The tab order is the order of creation: row by row, W1, W2, OT and
    // description, then the buttons.
    for (int r = 0; r < Rows; ++r) {
        const int top = FirstRowTop + r * RowStep;
        rowLabel(LblOENo.add(central, r), ElementLeft, top, ElementWidth, true);
        rowLabel(LblOCNo.add(central, r), CycleLeft, top, CycleWidth, true);
        rowLabel(LblForNo.add(central, r), NumberLeft, top, NumberWidth, false);
        placeBox(Text1.add(central, r), W1Left, top, NumberBoxWidth);
        placeBox(Text2.add(central, r), W2Left, top, NumberBoxWidth);
        placeBox(Text3.add(central, r), TimeLeft, top, NumberBoxWidth);
        placeBox(Text4.add(central, r), DescriptionLeft, top, DescriptionWidth);
    }
    const int buttonTop = FirstRowTop + Rows * RowStep + 240;
    Command1 = makeTextControl<QPushButton>(central, QStringLiteral("Command1"), QStringLiteral("OK"), 2280,
                                            buttonTop, 1215, 375);
    cmdCancel = makeTextControl<QPushButton>(central, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"),
                                             3840, buttonTop, 1215, 375);
    cmdPrint = makeTextControl<QPushButton>(central, QStringLiteral("cmdPrint"), QStringLiteral("Print"),
                                            5400, buttonTop, 1215, 375);
}

void frmTSFore::connectHandlers()
{
    for (int r = 0; r < Rows; ++r) {
        formEvents::onChange(Text1[r], [this, r] { readingsChanged(r); });
        formEvents::onChange(Text2[r], [this, r] { readingsChanged(r); });
    }
    formEvents::onClick(Command1, [this] { ok(); });
    formEvents::onClick(cmdCancel, [this] { forms::unload(this); });
    formEvents::onClick(cmdPrint, [this] { printWindow(); });
}

void frmTSFore::formLoad()
{
    TimeStudyRecord &rec = timeStudy();
    const int count = fe::entryCount(rec);
    if (count == 0) {
        showMessage(QStringLiteral("Error: There is no Foreign Element!!!"), QStringLiteral("Error"),
                    MsgIcon::Information);
        return;
    }
    // The new order stays in the record whichever button ends the table.
    fe::sortEntries(rec);
    for (int k = 1; k <= count; ++k) {
        const int r = k - 1;
        LblOENo[r]->setText(observationGrid::wholeText(rec.ForeignElement[k]));
        LblOCNo[r]->setText(observationGrid::wholeText(rec.ForeignCycle[k]));
        LblForNo[r]->setText(observationGrid::wholeText(k));
        // Each reading put in runs the time-from-readings handler; a stored
        // time above 0 then takes the time box over.
        if (rec.ForeignW1[k] >= 0) Text1[r]->setText(observationGrid::wholeText(rec.ForeignW1[k]));
        if (rec.ForeignW2[k] > 0) Text2[r]->setText(observationGrid::wholeText(rec.ForeignW2[k]));
        if (rec.ForeignOT[k] > 0) Text3[r]->setText(observationGrid::wholeText(rec.ForeignOT[k]));
        Text4[r]->setText(rec.ForeignDesc[k]);
        for (QLineEdit *box : {Text1[r], Text2[r], Text3[r], Text4[r]}) box->setEnabled(true);
    }
}

void frmTSFore::formUnload()
{
    // OK shows the grid; Cancel and the close box also enable it.
    Form *grid = forms::show(Grid);
    if (grid && !m_stored) grid->setEnabled(true);
}

void frmTSFore::readingsChanged(int row)
{
    Text3[row]->setText(fe::timeFromReadings(Text1[row]->text(), Text2[row]->text()));
}

void frmTSFore::ok()
{
    TimeStudyRecord &rec = timeStudy();
    const int count = fe::entryCount(rec);
    // The rows OK is going to store must fit the record's 16-bit numbers;
    // when one does not, nothing is stored and the table stays.
    for (int k = 1; k <= count && !fe::hasNoTime(Text3[k - 1]->text()); ++k) {
        const int r = k - 1;
        if (!fe::entryValues({Text1[r]->text(), Text2[r]->text(), Text3[r]->text(), Text4[r]->text()})) {
            showMessage(
                QStringLiteral("Error: W1, W2 and OT of Foreign Element %1 must lie between -32768 and "
                               "32767!!")
                    .arg(k),
                QStringLiteral("Error"), MsgIcon::Question);
            return;
        }
    }
    for (int k = 1; k <= count; ++k) {
        const int r = k - 1;
        // A row without a time ends OK as Cancel would: the rows before it
        // are stored, this one and the later ones keep their values.
        if (fe::hasNoTime(Text3[r]->text())) {
            forms::unload(this);
            return;
        }
        fe::storeEntry(
            rec, k,
            *fe::entryValues({Text1[r]->text(), Text2[r]->text(), Text3[r]->text(), Text4[r]->text()}));
    }
    m_stored = true;
    forms::unload(this);
}

void frmTSFore::printWindow()
{
    // Reported as the grid reports its print failures.
    if (const int error = printWindowImage(centralWidget()))
        showMessage(errorBoxText(error), QStringLiteral("Olvenmark.."), MsgIcon::Question);
}
