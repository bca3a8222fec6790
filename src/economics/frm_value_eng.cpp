// The value-engineering window's handlers: New, the weighted ratings as the
// lists are chosen, the analysis, the print through the layout window, help
// and the way back to the main menu.
#include "economics/frm_value_eng.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "common/cell_text.h"
#include "common/form_events.h"
#include "common/hand_off.h"
#include "economics/help_windows.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "economics/frm_value_eng_pr.h"
#include "common/printed_window.h"

namespace {

using valueEngineering::AlternativeCount;
using valueEngineering::FactorRows;

// A Windows-style line break that joins the two parts of the panel's tooltip.
const QString NewLine = QStringLiteral("\r\n");
// Shown after any weight or rating choice. It differs from newSheet's panel text by its leading
// spaces.
const QString ChoiceMade = QStringLiteral("  Data Entry Mode");
// The sheet is a landscape page and the program prints it so: the box says
// so and still lets the user take the print back.
const QString LandscapeMessage = QStringLiteral(
    "Landscape Orientation: This document is printed in the Landscape Orientation. Click OK to continue "
    "printing, CANCEL to abort printing");

// Index -1 leaves no entry chosen; the placeholder (Wt or Rt) is then set as the list's edit text.
void clearList(QComboBox *list, const QString &placeholder)
{
    list->setCurrentIndex(-1);
    list->setEditText(placeholder);
}

}  // namespace

// Every weight list and every rating list captures its row, and a rating list also captures its
// alternative. A choice therefore recomputes only that row's weighted ratings.
void frmValueEng::connectHandlers()
{
    // lists[k] holds alternative k's rating lists, indexed by row.
    const auto lists = ratingLists();
    for (int row = 0; row < FactorRows; ++row) {
        formEvents::onListClick(Combo1[row], [this, row] { weightChosen(row); });
        for (int k = 0; k < AlternativeCount; ++k)
            formEvents::onListClick(lists[k]->at(row), [this, k, row] { ratingChosen(k, row); });
    }
    formEvents::onClick(mnuNew, [this] { newSheet(); });
    formEvents::onClick(cmdAnalyze, [this] { analyse(); });
    formEvents::onClick(mnuEval, [this] { analyse(); });
    formEvents::onClick(cmdPrint, [this] { print(); });
    formEvents::onClick(mnuPrint, [this] { print(); });
    formEvents::onClick(cmdGoBack, [this] { forms::unload(this); });
    formEvents::onClick(mnuGB, [this] { forms::unload(this); });
    formEvents::onClick(mnuHelp, [] { forms::show(economicsHelp::ValueEngineering); });
}

void frmValueEng::formLoad()
{
    // The instructions stay at hand on the panel without taking its place.
    lblMsgPanel->setToolTip(
        QStringLiteral("Type all necessary information and select Weight first before selecting ratings. "
                       "Weighted ratings are automatically calculated.") +
        NewLine + QStringLiteral("Then, click 'Analyze Data' button below."));
    // The tooltip is set first, then the sheet starts empty.
    newSheet();
}

void frmValueEng::formUnload()
{
    // The print layout goes away with the sheet, before the main menu is handed back enabled.
    forms::unload(frmValueEngPr::name());
    handOff::backToMainMenu(handOff::Enable);
}

void frmValueEng::newSheet()
{
    lblMsgPanel->setText(QStringLiteral("Data Entry Mode"));
    // Print and Analyze are enabled and shown again every time a new sheet starts.
    for (QPushButton *b : {cmdPrint, cmdAnalyze}) {
        b->setEnabled(true);
        b->show();
    }
    for (QLineEdit *box : {txtPlant, txtProj, txtDate, txtAnalyst}) box->clear();
    for (int k = 0; k < AlternativeCount; ++k) txtAlter[k]->clear();
    const auto lists = ratingLists();
    const auto cells = weightedRatingCells();
    for (int row = 0; row < FactorRows; ++row) {
        txtFactor[row]->clear();
        txtComm[row]->clear();
        clearList(Combo1[row], QStringLiteral("Wt"));
        for (int k = 0; k < AlternativeCount; ++k) {
            cells[k]->at(row)->clear();
            clearList(lists[k]->at(row), QStringLiteral("Rt"));
        }
    }
    // The layout window is loaded so its sheet is cleared too. If load gives no layout, only this
    // window is reset.
    if (auto *layout = forms::load<frmValueEngPr>()) layout->clearSheet();
}

void frmValueEng::ratingChosen(int alternative, int row)
{
    // Weight and rating are passed as list positions, not values. With no weight chosen yet (-1)
    // the cell is left as it is, and weightChosen fills it later from the rating already picked.
    const int weight = Combo1[row]->currentIndex();
    if (weight >= 0)
        weightedRatingCells()[alternative]->at(row)->setText(valueEngineering::weightedRatingText(
            ratingLists()[alternative]->at(row)->currentIndex(), weight));
    // The panel leaves any earlier analysis text once a choice changes.
    lblMsgPanel->setText(ChoiceMade);
}

void frmValueEng::weightChosen(int row)
{
    const int weight = Combo1[row]->currentIndex();
    const auto lists = ratingLists();
    const auto cells = weightedRatingCells();
    // Only alternatives that already have a rating in this row get their cell recomputed; the
    // others keep their cell.
    for (int k = 0; k < AlternativeCount; ++k) {
        const int rating = lists[k]->at(row)->currentIndex();
        if (rating >= 0) cells[k]->at(row)->setText(valueEngineering::weightedRatingText(rating, weight));
    }
    lblMsgPanel->setText(ChoiceMade);
}

void frmValueEng::analyse()
{
    // The whole sheet is gathered as list positions and cell text, so valueEngineering::analyse
    // works without touching the widgets.
    valueEngineering::Sheet sheet;
    const auto lists = ratingLists();
    const auto cells = weightedRatingCells();
    for (int row = 0; row < FactorRows; ++row) {
        sheet.weightPositions[row] = Combo1[row]->currentIndex();
        for (int k = 0; k < AlternativeCount; ++k) {
            sheet.ratingPositions[k][row] = lists[k]->at(row)->currentIndex();
            sheet.weightedRatingCells[k][row] = cells[k]->at(row)->text();
        }
    }
    for (int k = 0; k < AlternativeCount; ++k) sheet.names[k] = txtAlter[k]->toPlainText();

    const valueEngineering::Analysis result = valueEngineering::analyse(sheet);
    // A refused analysis keeps the earlier counts, totals and panel text.
    if (result.refused) {
        showMessage(QStringLiteral("No Factor Weight was selected !!"), QStringLiteral("Error"),
                    MsgIcon::Question);
        return;
    }
    // The counts, flags and totals are kept on the window for later use.
    WeightedFactorCount = result.weightedFactorCount;
    RatedAlternativeCount = result.ratedAlternativeCount;
    AlternativeActive = result.active;
    AlternativeTotal = result.totals;
    if (auto *layout = forms::load<frmValueEngPr>()) {
        for (int k = 0; k < AlternativeCount; ++k)
            if (result.totalCells[k]) layout->txtTotals[k]->setText(*result.totalCells[k]);
    }
    lblMsgPanel->setText(result.panelText);
}

void frmValueEng::copyToLayout()
{
    // Loads the layout if needed. If none is available, nothing is copied and print goes on to
    // report a printer error.
    auto *layout = forms::load<frmValueEngPr>();
    if (!layout) return;
    // The sheet's cells are fixed: a name or comment wraps where its cell
    // has room for the lines, and otherwise ends in "…".
    showWrappedOrElided(layout->txtPlant, txtPlant->text());
    showWrappedOrElided(layout->txtproj, txtProj->text());
    showWrappedOrElided(layout->txtDate, txtDate->text());
    showWrappedOrElided(layout->txtAnalyst, txtAnalyst->text());
    for (int k = 0; k < AlternativeCount; ++k)
        showWrappedOrElided(layout->txtAlter[k], txtAlter[k]->toPlainText());

    const auto lists = ratingLists();
    const auto cells = weightedRatingCells();
    const auto layoutRatings = layout->ratingCells();
    const auto layoutCells = layout->weightedRatingCells();
    for (int row = 0; row < FactorRows; ++row) {
        showWrappedOrElided(layout->txtFactor[row], txtFactor[row]->text());
        const int weight = Combo1[row]->currentIndex();
        // An unchosen weight or rating leaves the layout's previous text, but the weighted-rating
        // cells are copied blank or not.
        if (weight >= 0) layout->lblWt[row]->setText(valueEngineering::weightText(weight));
        for (int k = 0; k < AlternativeCount; ++k) {
            const int rating = lists[k]->at(row)->currentIndex();
            if (rating >= 0) layoutRatings[k]->at(row)->setText(valueEngineering::ratingText(rating));
            layoutCells[k]->at(row)->setText(cells[k]->at(row)->text());
        }
        showWrappedOrElided(layout->txtComm[row], txtComm[row]->text());
    }
    // The layout's panel repeats whatever this window's panel shows, such as an analysis result.
    layout->lblMsgPanel->setText(lblMsgPanel->text());
}

void frmValueEng::print()
{
    // Cancel at the landscape prompt stops before anything is copied or printed.
    if (showMessage(LandscapeMessage, QStringLiteral("Information"), MsgIcon::None, MsgButtons::OkCancel) ==
        MsgAnswer::Cancel)
        return;
    copyToLayout();
    // find, unlike load, does not load the layout. If copyToLayout got no layout, this gives null
    // and the print reports err::PrinterError.
    auto *layout = forms::find<frmValueEngPr>();
    const int error =
        layout ? printWindowImage(layout->centralWidget(), PageOrientation::Landscape) : err::PrinterError;
    // A zero result means the image was printed; any other value is shown as its error box.
    if (error) showMessage(errorBoxText(error));
}
