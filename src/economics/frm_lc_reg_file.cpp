// The regression window's "&Open" and "&Save" of .lcd files.
#include <QLineEdit>

#include "common/core/number_text.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "economics/frm_lc_reg.h"
#include "economics/core/lcd_file.h"
#include "economics/core/learning_curve_regression.h"

using lc::learningCurve;

void frmLCReg::Open()
{
    const QString name = platform().files->openFileName(lc::LcdFileFilter);
    const lc::LcdFileRead read = lc::readLcdFile(name);
    // A file that cannot be opened (a cancelled dialog among them) leaves
    // the rows and the page as they were.
    if (!read.opened) {
        showMessage(errorBoxText(read.error));
        return;
    }
    firstPage();
    // The file's points replace every earlier one, so no row of an earlier
    // set lingers behind the file's end row.
    for (int j = 0; j < lc::RowsPerPage; ++j) {
        Text2[j]->clear();
        Text3[j]->clear();
    }
    lc::takeReadRows(read, learningCurve());
    RowCount = read.rowCount;
    fillPage();
    if (read.error) showMessage(errorBoxText(read.error));
}

void frmLCReg::Save()
{
    const int n = lc::savedPointCount(learningCurve());
    RowCount = n;
    if (n == 0) return;
    // A cancelled dialog gives an empty name, which the writer refuses before
    // anything is written.
    const QString name = platform().files->saveFileName(lc::LcdFileFilter);
    if (const int error = lc::saveLcdFile(name, learningCurve(), n)) showMessage(errorBoxText(error));
}
