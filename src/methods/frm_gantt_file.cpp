// The Gantt chart window's "&Open" and "&Save": the open fills the boxes
// field by field as the reader goes, through their own change handlers; the
// save writes what the boxes and the project record hold.
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>

#include "common/core/number_text.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "methods/frm_gantt.h"

void frmGantt::openFile()
{
    // A cancelled dialog's empty name fails to open before anything is cleared.
    const QString name = platform().files->openFileName(GanttFileFilter);
    GanttFile file;
    const int error = openGanttFile(
        name, file, [this] { New(); },
        [this, &file](GanttField field, int row) { showReadField(file, field, row); });
    if (error) {
        showMessage(errorBoxText(error));
        return;
    }
    mnuPrint->setEnabled(true);
}

void frmGantt::showReadField(const GanttFile &file, GanttField field, int row)
{
    switch (field) {
    case GanttField::Title:
        Text1[3]->setText(file.title);
        break;
    case GanttField::Unit:
        if (QRadioButton *option = optTime[file.unit]) option->setChecked(true);
        break;
    case GanttField::Period:
        Text1[1]->setText(numtext::strDouble(file.period));
        break;
    case GanttField::Check:
        Text1[2]->setText(numtext::strDouble(file.check));
        break;
    case GanttField::Count:
        Text1[0]->setText(numtext::strWhole(file.count));
        break;
    case GanttField::Activity:
        if (row < 0 || row >= file.activities.size() || !txtActName.contains(row)) break;
        const GanttActivityTexts &a = file.activities[row];
        txtActName[row]->setText(a.name);
        txtPerc[row]->setText(a.percent);
        txtPeriod[row]->setText(a.period);
        txtStTime[row]->setText(a.start);
        break;
    }
}

void frmGantt::saveFile()
{
    const GanttProject &p = m_project;
    if (p.GanttActCount <= 0 || p.GanttPeriod <= 0 || p.GanttCheck < 1) {
        showMessage(QStringLiteral("Activity Information is INCOMPLETE"), QStringLiteral("Error"),
                    MsgIcon::Question);
        // Back to the project frame with everything typed kept, so the user
        // can complete the project and save again.
        showFace(Face::ProjectInfo);
        return;
    }
    const QString name = platform().files->saveFileName(GanttFileFilter);
    GanttFile file;
    file.title = p.GanttTitle;
    file.unit = p.GanttUnit;
    file.period = p.GanttPeriod;
    file.check = p.GanttCheck;
    file.count = p.GanttActCount;
    // A count beyond the rows fails the save with 9 and writes nothing.
    for (int row = 0; row < p.GanttActCount && row < GanttProject::MaxActivities; ++row)
        file.activities << GanttActivityTexts{txtActName[row]->text(), txtPerc[row]->text(),
                                              txtPeriod[row]->text(), txtStTime[row]->text()};
    if (const int error = saveGanttFile(file, name)) showMessage(errorBoxText(error));
}
