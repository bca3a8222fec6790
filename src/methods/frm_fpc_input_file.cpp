// The flow process chart entry window's file and printer commands: "&Open"
// and "&Save"/"Save &As" of .fpz files, and printing the window's image.
#include <QLabel>

#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "common/printed_window.h"
#include "methods/core/flow_process_file.h"
#include "methods/frm_fpc_input.h"

void frmFPCInput::openChart()
{
    const QString name = platform().files->openFileName(flowProcess::FileFilter);
    if (name.isEmpty()) return;
    // The file is read into a copy: a refused or failed read leaves the
    // chart, its page, the unit and the heading as they were, so nothing
    // typed is lost.
    flowProcess::Chart read = m_chart;
    const flowProcess::ChartFileResult result = flowProcess::openChart(name, read);
    if (result.outcome == flowProcess::ChartFileResult::Foreign) {
        showMessage(flowProcess::ForeignFileMessage);
        return;
    }
    if (result.outcome == flowProcess::ChartFileResult::Failed) {
        showMessage(errorBoxText(result.error));
        return;
    }
    m_chart = read;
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
    if (const int error = printWindowImage(this)) showMessage(errorBoxText(error, ErrorTextForm::Blank));
}
