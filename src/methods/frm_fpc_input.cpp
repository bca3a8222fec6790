// The flow process chart entry window's handlers: showing and clearing a
// page, the symbol list's choices, paging, units, New and the summary.
#include "methods/frm_fpc_input.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "common/hand_off.h"
#include "common/core/number_text.h"
#include "common/platform/platform.h"
#include "methods/core/flow_process_summary.h"
#include "methods/frm_fpc_summary.h"

using flowProcess::Chart;

void frmFPCInput::recommend(const QString &text)
{
    showMessage(text, QStringLiteral("Recommendation"), MsgIcon::Information);
}

void frmFPCInput::formLoad()
{
    // newChart clears both the boxes and the chart before the distance heading is set for the
    // current unit.
    newChart();
    Label2->setText(flowProcess::distanceHeading(flowProcess::unit()));
}

void frmFPCInput::formUnload()
{
    // The summary belongs to this window and goes with it.
    forms::unload(frmFPSum::name());
    handOff::backToMainMenu(handOff::Enable);
}

void frmFPCInput::ClearPage()
{
    // The rollback sets m_filling for this call and restores the earlier value on return, so when
    // showPage calls this and then ShowPageRows, the flag is still set while the rows are filled.
    const QScopedValueRollback filling(m_filling, true);
    for (int i = 0; i < flowProcess::RowsPerPage; ++i) {
        txtDesc[i]->setText(QString());
        txtDist[i]->setText(QString());
        txtTime[i]->setText(QString());
        {
            // The blocker keeps this clear from reaching listChoice as a choice of no symbol.
            const QSignalBlocker quiet(lstFPC[i]);
            lstFPC[i]->clear();
        }
        FillSymbolList(i);
        imgSym[i]->clear();
    }
}

void frmFPCInput::ShowPageRows(int last)
{
    const QScopedValueRollback filling(m_filling, true);
    // A larger last is cut down to the page's final row index.
    for (int i = 0; i <= qMin(last, flowProcess::RowsPerPage - 1); ++i) {
        const flowProcess::Row &row = m_chart.row(m_chart.chartRow(i));
        // A row without a symbol keeps the boxes ClearPage left empty; curRow ends at the last
        // shown row that has a symbol.
        if (!row.hasSymbol()) continue;
        txtDesc[i]->setText(row.description.value_or(QString()));
        // An absent distance shows as 0, while an absent description shows as empty.
        txtDist[i]->setText(numtext::strDouble(row.distance.value_or(0.0)));
        txtTime[i]->setText(numtext::strSingle(row.time));
        selectSymbol(i, row.symbol);
        m_chart.curRow = i;
    }
}

void frmFPCInput::showPage()
{
    ClearPage();
    ShowPageRows(flowProcess::RowsPerPage - 1);
}

void frmFPCInput::showPicture(int i, int code)
{
    // When symbolPicture finds no drawing for the code, the row's picture is cleared.
    if (QLabel *drawing = symbolPicture(code))
        imgSym[i]->setPixmap(drawing->pixmap());
    else
        imgSym[i]->clear();
}

// Selecting a row's symbol on the window's own account is not a choice.
void frmFPCInput::selectSymbol(int i, int code)
{
    {
        const QSignalBlocker quiet(lstFPC[i]);
        // List positions count from 0 and codes from 1, so code 3 selects position 2; NoSymbol or
        // lower selects nothing.
        lstFPC[i]->setCurrentIndex(code > flowProcess::NoSymbol ? code - 1 : -1);
    }
    showPicture(i, code);
}

void frmFPCInput::listChoice(int i)
{
    const int position = lstFPC[i]->currentIndex();
    switch (m_chart.choose(i, position)) {
    case Chart::Choice::Symbol:
        showPicture(i, position + 1);
        break;
    case Chart::Choice::Deleted:
    case Chart::Choice::Inserted:
        // A deleted or inserted row shifts the rows after it, so the whole page is shown again.
        showPage();
        break;
    case Chart::Choice::Refused:
        recommend(QStringLiteral("This Chart can manage only 90 rows!!"));
        // After a refusal, the list goes back to the symbol the chart still holds for this row.
        selectSymbol(i, m_chart.row(m_chart.chartRow(i)).symbol);
        break;
    }
}

void frmFPCInput::setPreviousPage()
{
    const bool back = m_chart.curPage > 1;
    cmdPrevi->setEnabled(back);
    cmdPrevi->setVisible(back);
}

void frmFPCInput::nextPage()
{
    const QScopedValueRollback filling(m_filling, true);
    switch (m_chart.nextPage()) {
    case Chart::Paging::Incomplete:
        recommend(QStringLiteral("All data must be filled before moving to the next data entry screen!!"));
        break;
    case Chart::Paging::AtLimit:
        recommend(QStringLiteral("This Chart can manage only 5 pages!!"));
        break;
    case Chart::Paging::Added:
        // A page just added holds nothing to show, so its boxes are only cleared.
        ClearPage();
        setPreviousPage();
        break;
    case Chart::Paging::Moved:
        showPage();
        setPreviousPage();
        break;
    }
    // The page label is reset whichever way the paging went.
    LblPage->setText(m_chart.pageLabel());
}

void frmFPCInput::previousPage()
{
    m_chart.previousPage();
    showPage();
    setPreviousPage();
    LblPage->setText(m_chart.pageLabel());
}

void frmFPCInput::newChart()
{
    ClearPage();
    m_chart.clear();
    setPreviousPage();
    LblPage->setText(m_chart.pageLabel());
}

void frmFPCInput::setUnit(int unit)
{
    // unit() is assigned through the reference it returns, so the new unit is set there as well as
    // in the heading.
    flowProcess::unit() = unit;
    Label2->setText(flowProcess::distanceHeading(unit));
}

void frmFPCInput::showSummary()
{
    const std::optional<flowProcess::SummaryTexts> present = flowProcess::presentColumn(m_chart);
    if (!present) {
        recommend(QStringLiteral("The distance or time total is too large for the summary!!"));
        return;
    }
    // This window stays disabled while the summary is up; it is enabled again here only when the
    // summary could not be shown.
    setEnabled(false);
    auto *summary = qobject_cast<frmFPSum *>(forms::show(frmFPSum::name()));
    if (!summary) {
        setEnabled(true);
        return;
    }
    summary->showPresent(*present);
}
