// The Gantt chart window's life, its box handlers, its three faces and the
// commands that move between them. Each handler reads its box, asks the
// project record's conversions and checks, and writes the values back.
#include "methods/frm_gantt.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/platform/platform.h"
#include "methods/frm_gantt_colours.h"

namespace {

const QString CountMessage =
    QStringLiteral("Number of Activity should be greater than Zero and less than 13");
const QString DurationMessage = QStringLiteral("Activity Time is out of BOUND!!");

void refuse(const QString &message)
{
    showMessage(message, ErrorTitle, MsgIcon::Question);
}

// Ready maps to an empty string, as does any value the switch does not name.
QString projectMessage(ProjectCheck check)
{
    switch (check) {
    case ProjectCheck::Ready:
        break;
    case ProjectCheck::CountOutOfRange:
        return CountMessage;
    case ProjectCheck::PeriodOutOfRange:
        return QStringLiteral("Amount of Project Period should be greater than Zero and less than 54");
    case ProjectCheck::CheckOutOfPeriod:
        return QStringLiteral("Checking Time is out of Project Period");
    }
    return QString();
}

}  // namespace

// Unit 1 is set both on the three unit captions and in the project record. Print stays disabled
// until the activity entry face is reached.
void frmGantt::formLoad()
{
    mnuPrint->setEnabled(false);
    for (int i = 0; i < 3; ++i) LblUnit[i]->setText(ganttUnitName(1));
    m_project.GanttUnit = 1;
    showFace(Face::ProjectInfo);
    GanttClearBoxes();
}

void frmGantt::formUnload()
{
    handOff::backToMainMenu(handOff::Enable);
}

void frmGantt::connectHandlers()
{
    // The count and period boxes never hold a value their fields cannot take:
    // a refused text gives way to the last one taken.
    formEvents::onChangeTaking(
        Text1[0], [this] { return activityCountOf(Text1[0]->text()).has_value(); },
        [this] { projectBoxChanged(); }, [] { refuse(CountMessage); });
    // The period, check and title boxes are not filtered; each change simply recomputes the
    // project fields.
    for (int i = 1; i < 4; ++i) formEvents::onChange(Text1[i], [this] { projectBoxChanged(); });
    for (int i = 0; i < GanttProject::MaxActivities; ++i) {
        formEvents::onChange(txtStTime[i],
                             [this, i] { m_project.GanttStart[i] = startOf(txtStTime[i]->text()); });
        // Results become available only while the first activity's duration is above zero.
        formEvents::onChangeTaking(
            txtPeriod[i], [this, i] { return durationOf(txtPeriod[i]->text()).has_value(); },
            [this, i] {
                m_project.GanttDuration[i] = durationOf(txtPeriod[i]->text()).value_or(0);
                mnuRes->setEnabled(m_project.GanttDuration[0] > 0);
            },
            [] { refuse(DurationMessage); });
        formEvents::onChange(txtPerc[i],
                             [this, i] { m_project.GanttPercent[i] = periodOf(txtPerc[i]->text()); });
    }
    for (int i = 0; i < 3; ++i) formEvents::onOptionClick(optTime[i], [this, i] { unitChosen(i); });

    formEvents::onClick(mnuPInfo, [this] { ProjectInfo(); });
    formEvents::onClick(mnuAct, [this] { ActivityEntry(); });
    formEvents::onClick(mnuRes, [this] { ShowResults(); });
    formEvents::onClick(mnuPrint, [this] { Print(); });
    formEvents::onClick(cmdPrint, [this] { Print(); });
    formEvents::onClick(mnuNew, [this] { New(); });
    formEvents::onClick(mnuOpen, [this] { openFile(); });
    formEvents::onClick(mnuSave, [this] { saveFile(); });
    formEvents::onClick(mnuBack, [this] { forms::unload(this); });
}

// Box use: Text1[0] is the activity count, [1] the period, [2] the checking time, [3] the title.
// Activity entry is enabled only while the period is above zero.
void frmGantt::projectBoxChanged()
{
    // The count box never holds a count its field cannot take.
    m_project.GanttActCount = activityCountOf(Text1[0]->text()).value_or(0);
    m_project.GanttPeriod = periodOf(Text1[1]->text());
    m_project.GanttTitle = Text1[3]->text();
    m_project.GanttCheck = periodOf(Text1[2]->text());
    mnuAct->setEnabled(m_project.GanttPeriod > 0);
}

// unit is the option button's index, 0–2; its captions fill the three unit labels and it is stored
// as the project's GanttUnit.
void frmGantt::unitChosen(int unit)
{
    const GanttUnitCaptions captions = ganttUnitCaptions(unit);
    LblUnit[0]->setText(captions.plural);
    LblUnit[1]->setText(captions.singular);
    LblUnit[2]->setText(captions.heading);
    m_project.GanttUnit = static_cast<qint16>(unit);
}

// Exactly one of the three frames is visible at a time, the one for the chosen face.
void frmGantt::showFace(Face face)
{
    m_face = face;
    fraDatIn->setVisible(face == Face::ProjectInfo);
    Frame1->setVisible(face == Face::ActivityEntry);
    Frame2->setVisible(face == Face::Chart);
}

void frmGantt::GanttClearBoxes()
{
    for (int i = 0; i < GanttProject::MaxActivities; ++i) {
        txtActName[i]->clear();
        txtStTime[i]->clear();
        txtPeriod[i]->clear();
        txtPerc[i]->clear();
    }
    for (int i = 0; i < 4; ++i) Text1[i]->clear();
}

// Resets the period and the start, percent and duration arrays, clears every box, and returns to
// the project face.
void frmGantt::New()
{
    m_project.GanttPeriod = 0;
    GanttClearBoxes();
    m_project.GanttStart.fill(0);
    m_project.GanttPercent.fill(0);
    m_project.GanttDuration.fill(0);
    showFace(Face::ProjectInfo);
}

void frmGantt::ProjectInfo()
{
    mnuRes->setEnabled(m_project.GanttDuration[0] > 0);
    mnuPrint->setEnabled(false);
    showFace(Face::ProjectInfo);
}

// Returns true when the project was refused, after showing the reason and going back to the
// project face.
bool frmGantt::refuseProject(ProjectCheck check)
{
    if (check == ProjectCheck::Ready) return false;
    showMessage(projectMessage(check), ErrorTitle, MsgIcon::Question);
    ProjectInfo();
    return true;
}

void frmGantt::setRowInUse(int row, bool inUse)
{
    const QColor colour = inUse ? ganttColours::inUse() : ganttColours::inactiveBorder();
    for (QLineEdit *b : {txtActName[row], txtStTime[row], txtPeriod[row], txtPerc[row]}) {
        b->setEnabled(inUse);
        setFaceColour(b, colour);
    }
}

// The face is switched and Print enabled before the check, so on a refusal ProjectInfo hides the
// face again and disables Print. Otherwise rows at or beyond the activity count are disabled and
// greyed, and each row's chart labels and shapes are cleared and hidden.
bool frmGantt::ActivityEntry()
{
    mnuPrint->setEnabled(true);
    showFace(Face::ActivityEntry);
    if (refuseProject(checkProject(m_project))) return false;
    for (int i = 0; i < GanttProject::MaxActivities; ++i) {
        setRowInUse(i, i < m_project.GanttActCount);
        LblAct[i]->clear();
        setFaceColour(LblAct[i], ganttColours::inactiveBorder());
        LblFig[i]->hide();
        recSched[i]->hide();
        recComp[i]->hide();
        Line1[i]->hide();
    }
    return true;
}
