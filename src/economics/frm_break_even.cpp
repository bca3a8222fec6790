// The break-even window's handlers: data entry, the calculation with its
// graph, printing, help and the way back to the main menu.
#include "economics/frm_break_even.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/form_events.h"
#include "common/hand_off.h"
#include "economics/help_windows.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "common/printed_window.h"
#include "economics/core/break_even_analysis.h"

namespace {

const QString NewLine = QStringLiteral("\r\n");
const QString RateMessage = QStringLiteral("Production Rate for Both Methods should be greater than ZERO !!");
const QString TooLargeMessage = QStringLiteral("The cost data are too large to be calculated !!");

// The four boxes of one method's column in index order 0 to 3, the order methodFromTexts receives
// them.
QStringList columnTexts(const ControlArray<QLineEdit> &column)
{
    QStringList texts;
    for (int row = 0; row < 4; ++row) texts << column[row]->text();
    return texts;
}

}  // namespace

void frmBreakEven::connectHandlers()
{
    // Each command has a button and a menu item wired to the same handler, so their enabled states
    // are set in pairs.
    formEvents::onClick(cmdDataInput, [this] { enterDataEntryMode(); });
    formEvents::onClick(mnuDataIn, [this] { enterDataEntryMode(); });
    formEvents::onClick(cmdCalBE, [this] { calculate(); });
    formEvents::onClick(mnuCalBE, [this] { calculate(); });
    formEvents::onClick(cmdPrintGr, [this] { printGraph(); });
    formEvents::onClick(mnuPrint, [this] { printGraph(); });
    // Going back unloads the window; formUnload then hands control back to the main menu.
    formEvents::onClick(cmdGoBack, [this] { forms::unload(this); });
    formEvents::onClick(mnuGB, [this] { forms::unload(this); });
    formEvents::onClick(mnuhlpBreakEven, [] { forms::show(economicsHelp::BreakEven); });
}

void frmBreakEven::formLoad()
{
    lblImpCost->setText(QStringLiteral("Fixed Implementation Costs") + NewLine +
                        QStringLiteral("(new fixtures, reprofit & costs, etc.)"));
    lblLaborCost->setText(QStringLiteral("Labor Costs ($/hr)"));
    lblMatCost->setText(QStringLiteral("Material Costs ($/unit)"));
    lblProdRate->setText(QStringLiteral("Production Rate (# units/hr)"));
    // Entry mode comes before the boxes are cleared, so the window opens on an empty table with
    // only Calculate enabled.
    enterDataEntryMode();
    // Only shows the buttons; whether each one is enabled was set by enterDataEntryMode.
    for (QPushButton *b : {cmdDataInput, cmdCalBE, cmdPrintGr}) b->show();
    for (int row = 0; row < 4; ++row) {
        txtMethod1[row]->clear();
        txtMethod2[row]->clear();
    }
}

void frmBreakEven::formUnload()
{
    handOff::backToMainMenu(handOff::Enable);
}

void frmBreakEven::enterDataEntryMode()
{
    lblMsgPanel->setText(QStringLiteral("Enter your cost data in the table.") + NewLine +
                         QStringLiteral("Then, click 'Calculate Break-Even' button below."));
    // Hiding the drawing keeps an earlier graph out of sight while the data is edited.
    fraDrawing->hide();
    fraDataIn->show();
    cmdDataInput->setEnabled(false);
    mnuDataIn->setEnabled(false);
    cmdCalBE->setEnabled(true);
    mnuCalBE->setEnabled(true);
    cmdPrintGr->setEnabled(false);
    mnuPrint->setEnabled(false);
}

void frmBreakEven::calculate()
{
    const breakEven::Analysis result =
        breakEven::analyse(breakEven::methodFromTexts(columnTexts(txtMethod1)),
                           breakEven::methodFromTexts(columnTexts(txtMethod2)));
    // A refusal shows its message and returns before anything is stored, so the kept costs, the
    // panel and the graph stay as they were.
    switch (result.refusal) {
    case breakEven::Refusal::ProductionRate:
        showMessage(RateMessage, ErrorTitle, MsgIcon::Question);
        return;
    case breakEven::Refusal::TooLarge:
        showMessage(TooLargeMessage, ErrorTitle, MsgIcon::Question);
        return;
    case breakEven::Refusal::None:
        break;
    }

    CostAt100[0] = result.costAt100[0];
    CostAt100[1] = result.costAt100[1];
    BreakEvenQuantity = result.breakEvenQuantity;
    lblMsgPanel->setText(result.panelText);

    mnuCalBE->setEnabled(false);
    fraDataIn->hide();
    fraDrawing->show();

    // Labels are indexed 1 to 4 and take entries 0 to 3 of the analysis.
    for (int i = 1; i <= 4; ++i) {
        LblY[i]->setText(result.graph.costLabels[i - 1]);
        LblX[i]->setText(result.graph.quantityLabels[i - 1]);
    }
    LineControl *lines[] = {LineM1, LineM2};
    for (int m = 0; m < 2; ++m) {
        const auto &segment = result.graph.lines[m];
        // A method without a segment keeps its old points but is hidden.
        if (segment) lines[m]->setPoints(segment->x1, segment->y1, segment->x2, segment->y2);
        lines[m]->setVisible(segment.has_value());
    }
    // The legend is placed after the lines are set, using the same segments.
    placeLegendClearOf(result.graph.lines);

    // After a calculation Calculate stays disabled until Data Input is used again; Print and Data
    // Input are enabled.
    cmdCalBE->setEnabled(false);
    cmdPrintGr->setEnabled(true);
    mnuPrint->setEnabled(true);
    cmdDataInput->setEnabled(true);
    cmdDataInput->show();
    mnuDataIn->setEnabled(true);
}

void frmBreakEven::printGraph()
{
    const int error = printWindowImage(this);
    // A nonzero result is shown as its error text; 0 shows nothing.
    if (error) showMessage(errorBoxText(error));
}
