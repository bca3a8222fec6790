// The flow process chart entry window's file and printer commands: "&Open"
// and "&Save"/"Save &As" of .fpz files, and printing the window's image.
#include <QLabel>

#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "methods/core/flow_process_file.h"
#include "methods/frm_fpc_input.h"

void frmFPCInput::openChart()
{
    const QString name = platform().files->openFileName(flowProcess::FileFilter);
    if (name.isEmpty()) return;
    const flowProcess::ChartFileResult result = flowProcess::openChart(name, m_chart);
    if (result.outcome == flowProcess::ChartFileResult::Foreign) {
        showMessage(flowProcess::ForeignFileMessage);
        return;
    }
    if (result.outcome == flowProcess::ChartFileResult::Failed) {
        // What was done before the failure stays: the file's unit is in force
        // and the page is cleared with the rows read so far stored, while the
        // page number, the page count, the label and the heading stay as they
        // were.
        if (result.unitRead) flowProcess::unit() = result.unit;
        if (result.rowsReplaced) ClearPage();
        showMessage(errorBoxText(result.error));
        return;
    }
    setUnit(result.unit == flowProcess::Metric ? flowProcess::Metric : flowProcess::English);
    m_chart.startAtFirstPage();
    setPreviousPage();
    ClearPage();
    ShowPageRows(m_chart.pageCount == 1 ? m_chart.rowCount - 1 : flowProcess::RowsPerPage - 1);
    LblPage->setText(m_chart.pageLabel());
}

void frmFPCInput::saveChart()
{
    // A cancelled dialog gives an empty name, which the writer refuses
    // before anything is written.
    const QString name = platform().files->saveFileName(flowProcess::FileFilter);
    if (const int error = flowProcess::saveChart(name, m_chart, flowProcess::unit()))
        showMessage(errorBoxText(error));
}

void frmFPCInput::printWindow()
{
    if (const int error = platform().printer->printImage(grab().toImage()))
        showMessage(errorBoxText(error, ErrorTextForm::Blank));
}
