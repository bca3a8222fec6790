// The flow process chart entry window's file and printer commands: "&Open"
// and "&Save"/"Save &As" of .fpz files, and printing the window's image.
#include <QLabel>

#include "common/platform/platform.h"
#include "common/run_time_error.h"
#include "methods/flow_process_file.h"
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
    if (result.rowsReplaced) {
        // The unit goes with the rows it measures, also when the reading
        // failed part-way; so do the pages, which show the rows read.
        setUnit(result.unit == flowProcess::Metric ? flowProcess::Metric : flowProcess::English);
        m_chart.startAtFirstPage();
        setPreviousPage();
        ClearPage();
        ShowPageRows(m_chart.pageCount == 1 ? m_chart.rowCount - 1 : flowProcess::RowsPerPage - 1);
        LblPage->setText(m_chart.pageLabel());
    }
    if (result.outcome == flowProcess::ChartFileResult::Failed) showMessage(errorBoxText(result.error));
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
