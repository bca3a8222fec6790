// The Pareto window's commands: New, Data Input, paging, Draw and Print, and
// the handlers of the title, count and frequency boxes. The window reads
// its boxes, asks the Pareto engine, and places what it answers.
#include "methods/frm_pareto.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/caption_labels.h"
#include "common/elided_text.h"
#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/core/number_text.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "common/line_control.h"
#include "common/printed_window.h"

using namespace pareto;

namespace {


// Every number box is read through numtext::lenientValue, so the handlers below compare numbers
// rather than text.
double valueOf(const QLineEdit *box)
{
    return numtext::lenientValue(box->text());
}

// The chart engine gives its rectangles in twips, and placeTwips turns each one into the control's
// geometry.
void place(QWidget *control, const Rect &r)
{
    placeTwips(control, r.left, r.top, r.width, r.height);
}

// One message covers every refused count: one that does not fit a whole number, one of zero or
// below in DataInput, and one the item table cannot take in Draw.
void wrongCount()
{
    showMessage(QStringLiteral("Please Input the Total number CORRECTLY!!!"), CapitalErrorTitle, MsgIcon::Question);
}

}  // namespace

// The title box writes straight into m_items, so Draw and SaveAs take the title without reading
// Text1 again. Each button and its menu item run the same command.
void frmPareto::connectHandlers()
{
    formEvents::onChange(Text1, [this] { m_items.ParetoTitle = Text1->text(); });
    formEvents::onChange(txtNoItem, [this] { countChanged(); });
    // Each frequency box captures its own row index, so frequencyChanged knows which row to open
    // next.
    for (int i = 0; i < RowsPerPage; ++i) formEvents::onChange(Text2[i], [this, i] { frequencyChanged(i); });

    formEvents::onClick(cmdInput, [this] { DataInput(); });
    formEvents::onClick(mnuDatIn, [this] { DataInput(); });
    formEvents::onClick(cmdNext, [this] { NextPage(); });
    formEvents::onClick(cmdPrev, [this] { PreviousPage(); });
    formEvents::onClick(cmdDrawChart, [this] { Draw(); });
    formEvents::onClick(mnuDraw, [this] { Draw(); });
    formEvents::onClick(cmdPrint, [this] { Print(); });
    formEvents::onClick(mnuPrint, [this] { Print(); });
    formEvents::onClick(mnuNew, [this] { NewChart(); });
    formEvents::onClick(mnuOpen, [this] { Open(); });
    formEvents::onClick(mnuSave, [this] { SaveAs(); });
    formEvents::onClick(mnuGoBack, [this] { forms::unload(this); });
}

// The count is set to 10, as txtNoItem's design text is, before NewChart reads the box through
// DataInput.
void frmPareto::formLoad()
{
    m_items.ParetoItemCount = 10;
    NewChart();
}

void frmPareto::formUnload()
{
    handOff::backToMainMenu(handOff::Enable);
}

// DataInput runs last. With a valid count, its ParetoClearPage disables every row but the first.
// With a refused count, all rows stay open as they are cleared here.
void frmPareto::NewChart()
{
    ParetoResetEntry();
    ParetoClearChart();
    txtNoItem->setEnabled(true);
    Text1->setText(QStringLiteral("New"));
    for (int i = 0; i < RowsPerPage; ++i) {
        for (QLineEdit *box : {Text2[i], Text3[i]}) {
            box->clear();
            box->setEnabled(true);
        }
    }
    m_chart = ParetoChart();
    DataInput();
}

// All ten rows are numbered 1 to 10 and disabled. Drawing and paging are disabled until DataInput
// accepts a count.
void frmPareto::ParetoResetEntry()
{
    cmdInput->setEnabled(true);
    cmdInput->show();
    cmdDrawChart->setEnabled(false);
    for (QPushButton *button : {cmdNext, cmdPrev}) {
        button->show();
        button->setEnabled(false);
    }
    for (int i = 0; i < RowsPerPage; ++i) {
        Label10[i]->setText(numtext::strWhole(i + 1));
        Text2[i]->setEnabled(false);
        Text3[i]->setEnabled(false);
    }
    m_items.clearItems();
    Frame1->hide();
    fraInData->show();
    for (QAction *item : {mnuPrint, mnuSave, mnuDraw}) item->setEnabled(false);
    ParetoClearChart();
}

// Every one of the MaxCharted slots is emptied and hidden, whatever the last chart used. The table
// headings, hidden at build time, are shown again here.
void frmPareto::ParetoClearChart()
{
    for (int i = 0; i < MaxCharted; ++i) {
        Shape1[i]->hide();
        Shape2[i]->hide();
        Line5[i]->hide();
        Label6[i]->clear();
        for (QLabel *cell : {lblResItem[i], lblResCum[i], lblResInd[i]}) {
            cell->clear();
            cell->hide();
        }
        lblResItem[i]->setToolTip(QString());
    }
    Label5->clear();
    for (QLabel *heading : {lblTitItem, lblTitCum, lblTitInd}) heading->show();
}

// A count of zero or below passes here. Callers that need a positive count refuse it themselves.
std::optional<qint16> frmPareto::typedCount()
{
    const std::optional<qint16> n = numtext::tryWhole16(valueOf(txtNoItem));
    if (!n) wrongCount();
    return n;
}

// The count is stored in m_items even when it is refused. For example, a typed 0 sets
// ParetoItemCount to 0, shows the message, and leaves the entry page as it was.
void frmPareto::DataInput()
{
    cmdPrint->hide();
    cmdDrawChart->show();
    const std::optional<qint16> n = typedCount();
    if (!n) return;
    m_items.ParetoItemCount = *n;
    if (*n <= 0) {
        wrongCount();
        return;
    }
    // The page is set before ParetoClearPage, because that method numbers the rows from
    // ParetoPage.
    ParetoPage = 1;
    ParetoClearPage();
    cmdInput->setEnabled(false);
    cmdDrawChart->setEnabled(true);
    txtNoItem->setEnabled(true);
    mnuPrint->setEnabled(false);
    Frame1->hide();
    fraInData->show();
    mnuDraw->setEnabled(true);
    mnuSave->setEnabled(true);
    // Items already held, such as those Open reads, refill the first page.
    ParetoShowPage(1);
    ParetoPageButtons();
}

// Unlike DataInput, a change only enables drawing. The page is not cleared. A count of zero or
// below is still stored.
void frmPareto::countChanged()
{
    const std::optional<qint16> n = typedCount();
    if (!n) return;
    m_items.ParetoItemCount = *n;
    if (*n > 0) {
        mnuDraw->setEnabled(true);
        cmdDrawChart->setEnabled(true);
    } else {
        showMessage(QStringLiteral("Input Number of Items FIRST!!"), CapitalErrorTitle, MsgIcon::Exclamation,
                    MsgButtons::Ok);
    }
}

// Rows open one after another as frequencies are typed.
void frmPareto::frequencyChanged(int row)
{
    // A negative frequency opens nothing. Typing in row index 2, for example, opens row index 3.
    // The last row enables Next instead.
    if (valueOf(Text2[row]) < 0.0) return;
    if (row == RowsPerPage - 1) {
        cmdNext->setEnabled(true);
    } else {
        Text2[row + 1]->setEnabled(true);
        Text3[row + 1]->setEnabled(true);
    }
}

void frmPareto::ParetoPageButtons()
{
    cmdPrev->show();
    cmdPrev->setEnabled(previousEnabled(ParetoPage));
    cmdNext->show();
    cmdNext->setEnabled(nextEnabled(ParetoPage, m_items.ParetoItemCount));
}

// Only the first row stays enabled, so entry starts there. Later rows open one by one through
// frequencyChanged.
void frmPareto::ParetoClearPage()
{
    for (int i = 0; i < RowsPerPage; ++i) {
        Label10[i]->setText(numtext::strWhole(itemNumber(ParetoPage, i)));
        Text2[i]->clear();
        Text3[i]->clear();
        if (i > 0) {
            Text2[i]->setEnabled(false);
            Text3[i]->setEnabled(false);
        }
    }
}

// showsOnPage decides whether item k has stored values. Rows past them are cleared rather than
// left with the previous page's text.
void frmPareto::ParetoShowPage(int p)
{
    for (int i = 0; i < RowsPerPage; ++i) {
        const int k = itemNumber(p, i);
        Label10[i]->setText(numtext::strWhole(k));
        if (showsOnPage(m_items, k)) {
            Text2[i]->setText(numtext::strDouble(m_items.frequency(k)));
            Text3[i]->setText(m_items.description(k));
        } else {
            Text2[i]->clear();
            Text3[i]->clear();
        }
    }
}

// The page shown goes into the items; a count the page raises is shown in
// the count box, whose change handling takes it.
void frmPareto::ParetoStorePage()
{
    // Every row is read, empty ones included, through the same lenient reading.
    std::array<PageRow, RowsPerPage> rows;
    for (int i = 0; i < RowsPerPage; ++i) rows[i] = {valueOf(Text2[i]), Text3[i]->text()};
    if (storePage(m_items, ParetoPage, rows))
        txtNoItem->setText(numtext::plainDouble(m_items.ParetoItemCount));
}

// The count box is read again first, so a count changed since DataInput is checked against this
// page before leaving it.
void frmPareto::NextPage()
{
    const std::optional<qint16> n = typedCount();
    if (!n) return;
    m_items.ParetoItemCount = *n;
    switch (checkNextPage(ParetoPage, *n, valueOf(Text2[RowsPerPage - 1]))) {
    case NextPageCheck::ChangeCount:
        showMessage(QStringLiteral("Change the Number of Items !!"), CapitalErrorTitle, MsgIcon::Exclamation,
                    MsgButtons::Ok);
        return;
    case NextPageCheck::EmptyCells:
        showMessage(QStringLiteral("Some Cells are EMPTY !!"), CapitalErrorTitle, MsgIcon::Exclamation,
                    MsgButtons::Ok);
        return;
    case NextPageCheck::Go:
        break;
    }
    // The page is stored before the increment, because ParetoStorePage writes to the page numbered
    // by ParetoPage.
    ParetoStorePage();
    ++ParetoPage;
    ParetoClearPage();
    // A negative frequency for the new page's first item marks a page never entered, which stays
    // clear.
    if (m_items.frequency(itemNumber(ParetoPage, 0)) >= 0.0) ParetoShowPage(ParetoPage);
    ParetoPageButtons();
}

void frmPareto::PreviousPage()
{
    // Going back checks no count and no empty cells. The page is still stored before the
    // decrement.
    if (!previousEnabled(ParetoPage)) return;
    ParetoStorePage();
    --ParetoPage;
    ParetoClearPage();
    if (m_items.frequency(itemNumber(ParetoPage, 0)) >= 0.0) ParetoShowPage(ParetoPage);
    ParetoPageButtons();
}

void frmPareto::Draw()
{
    // The item table ends at 100; a larger count, or one too large to take,
    // is refused before anything is stored or sorted.
    if (!typedCount()) return;
    if (!fitsItemTable(m_items.ParetoItemCount)) {
        wrongCount();
        return;
    }
    // The page shown is stored before drawing, so its values are in the chart.
    ParetoStorePage();
    // Data Input is enabled before any refusal, so a refused total can still be corrected.
    cmdInput->setEnabled(true);
    // The refused chart is kept in m_chart, replacing the earlier one.
    m_chart = drawParetoChart(m_items);
    switch (m_chart.refusal) {
    case ChartRefusal::NoTotal:
        showMessage(QStringLiteral("Total number of frequency should be greater than ZERO!!!"), CapitalErrorTitle,
                    MsgIcon::Question);
        return;
    case ChartRefusal::TotalTooLarge:
        showMessage(QStringLiteral("Total number of frequency is too LARGE!!!"), CapitalErrorTitle,
                    MsgIcon::Question);
        return;
    case ChartRefusal::None:
        break;
    }
    showChart(m_chart);
}

void frmPareto::showChart(const ParetoChart &chart)
{
    fraInData->hide();
    Frame1->show();
    // Slots beyond the chart's items stay hidden. At most MaxCharted items are placed.
    ParetoClearChart();
    showTitle(m_items.ParetoTitle);
    lblTitItem->setText(chart.itemHeading);
    for (int i = 0; i < chart.items.size() && i < MaxCharted; ++i) {
        const ChartedItem &item = chart.items[i];
        Label6[i]->setText(item.number);
        place(Label6[i], item.numberLabel);
        place(Shape1[i], item.cumulativeBar);
        Shape1[i]->show();
        place(Shape2[i], item.individualBar);
        Shape2[i]->show();
        Line5[i]->setPoints(item.segment.x1, item.segment.y1, item.segment.x2, item.segment.y2);
        Line5[i]->show();
        showWholeOrElided(lblResItem[i], item.tableItem);
        lblResCum[i]->setText(item.tableCum);
        lblResInd[i]->setText(item.tableInd);
        for (QLabel *cell : {lblResItem[i], lblResCum[i], lblResInd[i]}) cell->show();
    }
    // Many narrow bars crowd their numbers: every other one drops below,
    // between the baseline and the chart's title.
    QList<QLabel *> numbers;
    for (int i = 0; i < chart.items.size() && i < MaxCharted; ++i) numbers << Label6[i];
    const int baseline = twips(pareto::Baseline);
    // The band runs the frame's full width, from the baseline down to the title's top.
    keepLabelsApart(numbers, QRect(0, baseline, Frame1->width(), Label5->y() - baseline));
    mnuPrint->setEnabled(true);
    mnuDraw->setEnabled(false);
    mnuDatIn->setEnabled(true);
    cmdDrawChart->hide();
    cmdPrint->show();
}

void frmPareto::Print()
{
    // The face is white only while the image is taken. It is restored before any error message, so
    // the window does not stay white.
    setFaceColour(Frame1, Qt::white);
    const int error = printWindowImage(this);
    setFaceColour(Frame1, classicColour(QPalette::Button));
    if (error) showMessage(errorBoxText(error));
}
