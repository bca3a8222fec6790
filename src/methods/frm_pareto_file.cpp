// The Pareto window's file commands: "&Save As" stores the entry page shown
// and writes the items, "&Open" replaces them with a file's and returns to the
// first entry page.
#include <QLineEdit>

#include "common/core/number_text.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "methods/frm_pareto.h"
#include "methods/core/pareto_file.h"

using namespace pareto;

void frmPareto::SaveAs()
{
    if (m_items.ParetoItemCount <= 0) return;
    // What the entry page shows is what the file holds, stored or not.
    if (!fraInData->isHidden()) ParetoStorePage();
    // A cancelled dialog gives an empty name, which the writer refuses before
    // anything is written.
    const QString name = platform().files->saveFileName(ParetoFileFilter);
    if (const int error = saveParetoFile(name, m_items)) showMessage(errorBoxText(error));
}

void frmPareto::Open()
{
    const QString name = platform().files->openFileName(ParetoFileFilter);
    const ParetoFileRead read = readParetoFile(name);
    // A file that cannot be opened (a cancelled dialog among them) leaves
    // the page and the items as they were.
    if (!read.opened) {
        showMessage(errorBoxText(read.error));
        return;
    }
    ParetoClearPage();
    m_items.clearItems();
    if (read.title) Text1->setText(*read.title);
    if (read.count) {
        m_items.ParetoItemCount = *read.count;
        txtNoItem->setText(numtext::strWhole(*read.count));
    }
    m_items.ParetoFreq = read.items.ParetoFreq;
    m_items.ParetoDesc = read.items.ParetoDesc;
    if (read.error) {
        showMessage(errorBoxText(read.error));
        return;
    }
    ParetoPage = 1;
    DataInput();
    ParetoShowPage(1);
}
