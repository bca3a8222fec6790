// The noise window's layout and its three buttons. The dose, the TWA level
// and their verdicts come from noise_dose.h.
#include "workplace/frm_noise.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/form_events.h"
#include "common/hand_off.h"
#include "workplace/environment_window.h"

namespace {

// Rows are laid out in twips inside the frame: row r starts at 720 + 435 r, so the eighth row (r =
// 7) starts at 3765 and ends at 4080, within the frame's 4815 twips of height.
constexpr int RowTop = 720;
constexpr int RowStep = 435;
constexpr int RowHeight = 315;

// A centred caption on the frame's heading line, 360 twips down and 255 high, so it sits above the
// first row at 720.
QLabel *columnHead(QWidget *parent, const QString &text, int left, int width)
{
    auto *head = makeCaption(parent, text);
    head->setAlignment(Qt::AlignCenter);
    placeTwips(head, left, 360, width, 255);
    return head;
}

}  // namespace

frmNoise::frmNoise() : Form(name(), FormBorder::Fixed)
{
    // The exposure rows are built first, then the panel and the buttons, which sit in a column at
    // left 4800, to the right of the frame's edge at 120 + 4515 = 4635.
    QWidget *client = makeFixedEnvironmentWindow(this, QStringLiteral("Noise Dose Calculation"), 8790, 5610);
    buildExposureRows(client);

    lblMsgPanel =
        makeMessageLabel(client, QStringLiteral("lblMsgPanel"), QColor(255, 255, 192), 4800, 240, 3735, 2775);
    lblMsgPanel->setFont(namedFont(QStringLiteral("Arial"), 12));
    lblMsgPanel->setMargin(4);

    cmdNoiseDose =
        makeTextControl<QPushButton>(client, QStringLiteral("cmdNoiseDose"),
                                     QStringLiteral("Calculate OSHA Noise Dose"), 4800, 3135, 3735, 435);
    setFaceColour(cmdNoiseDose, QColor(0, 255, 0));
    Command1 =
        makeTextControl<QPushButton>(client, QStringLiteral("Command1"),
                                     QStringLiteral("Calculate TWA Sound Level"), 4800, 3660, 3735, 435);
    setFaceColour(Command1, QColor(128, 255, 255));
    auto *note = makeCaption(client, QStringLiteral("TWA: 8-hour Time Weighted Average"));
    note->setAlignment(Qt::AlignCenter);
    placeTwips(note, 4800, 4125, 3735, 255);
    cmdExit = makeTextControl<QPushButton>(client, QStringLiteral("cmdExit"),
                                           QStringLiteral("Go Back to Main"), 4800, 4500, 3735, 435);

    // Each click reads the boxes afresh through exposures(), so a box edited after a calculation
    // counts on the next click. No result is kept between clicks.
    formEvents::onClick(cmdNoiseDose,
                        [this] { showEnvironmentMessage(lblMsgPanel, noiseDose::doseMessage(exposures())); });
    formEvents::onClick(Command1,
                        [this] { showEnvironmentMessage(lblMsgPanel, noiseDose::twaMessage(exposures())); });
    // This handler only unloads the form; the hand-off back to the main menu is in formUnload.
    formEvents::onClick(cmdExit, [this] { forms::unload(this); });
}

void frmNoise::buildExposureRows(QWidget *client)
{
    fraNoiseLevel = makeControl<QGroupBox>(client, QStringLiteral("fraNoiseLevel"));
    fraNoiseLevel->setTitle(QStringLiteral("Noise Exposure Data (up to 8) "));
    placeTwips(fraNoiseLevel, 120, 120, 4515, 4815);
    columnHead(fraNoiseLevel, QStringLiteral("Case"), 120, 615);
    columnHead(fraNoiseLevel, QStringLiteral("Noise Level (dB)"), 840, 1695);
    columnHead(fraNoiseLevel, QStringLiteral("Time Spent (hrs)"), 2640, 1695);
    // Index r is 0-based for the control arrays, while the case number shown is r + 1. exposures()
    // reads txtSLevel and txtDuration with the same indices, so a row's level and hours stay
    // paired.
    for (int r = 0; r < noiseDose::ExposureRows; ++r) {
        const int top = RowTop + RowStep * r;
        QLabel *number = Label1.add(fraNoiseLevel, r);
        number->setText(QString::number(r + 1));
        number->setAlignment(Qt::AlignCenter);
        number->setFrameStyle(QFrame::Box | QFrame::Plain);
        placeTwips(number, 240, top, 375, RowHeight);
        placeTwips(txtSLevel.add(fraNoiseLevel, r), 960, top, 1455, RowHeight);
        placeTwips(txtDuration.add(fraNoiseLevel, r), 2760, top, 1455, RowHeight);
    }
}

void frmNoise::formLoad()
{
    // On load the panel shows the starting text in the default tone, replacing any verdict shown
    // before.
    showEnvironmentMessage(lblMsgPanel, {noiseDose::startText(), MessageTone::Default});
}

void frmNoise::formUnload()
{
    handOff::backToMainMenu(handOff::ShowOnly);
}

// Collects the raw texts of each row as a level and duration pair, without parsing them. Reading
// the numbers, and how an empty row counts, are left to noiseDose.
noiseDose::Exposures frmNoise::exposures() const
{
    noiseDose::Exposures rows;
    for (int r = 0; r < noiseDose::ExposureRows; ++r)
        rows[r] = {txtSLevel[r]->text(), txtDuration[r]->text()};
    return rows;
}
