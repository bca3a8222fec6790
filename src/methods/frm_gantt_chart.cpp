// The Gantt chart window's "Show &Results" and "&Print": the checks, then
// the chart drawn by moving, sizing and showing the chart frame's controls
// where the chart geometry puts them.
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/caption_labels.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "methods/frm_gantt.h"
#include "methods/frm_gantt_colours.h"

namespace {

const QString ErrorTitle = QStringLiteral("Error");

QString activityMessage(ActivityProblem problem)
{
    switch (problem) {
    case ActivityProblem::None:
        break;
    case ActivityProblem::StartOutOfBound:
        return QStringLiteral("Start Time of An Activity is out of BOUND!!");
    case ActivityProblem::DurationNotPositive:
        return QStringLiteral("Activity Time is out of BOUND!!");
    case ActivityProblem::PercentOutOfBound:
        return QStringLiteral("Activity Completion Percent is out of BOUND!!");
    }
    return QString();
}

}  // namespace

void frmGantt::ShowResults()
{
    // A chart needs a project that fits its rows and its width, whichever
    // face the command is chosen from.
    if (refuseProject(checkProject(m_project))) return;
    const ActivityCheck activities = checkActivities(m_project);
    if (activities.problem != ActivityProblem::None) {
        showMessage(activityMessage(activities.problem), ErrorTitle, MsgIcon::Question);
        ActivityEntry();
        return;
    }
    const std::optional<GanttChart> chart = ganttChartOf(m_project);
    if (!chart) {
        showMessage(QStringLiteral("Project Period is too short to be charted!!"), ErrorTitle,
                    MsgIcon::Question);
        ProjectInfo();
        return;
    }
    clearChart();
    showFace(Face::Chart);
    drawChart(*chart);
    mnuPrint->setEnabled(true);
}

void frmGantt::clearChart()
{
    for (int i = 0; i < ganttChart::PeriodControls; ++i) {
        Line1[i]->hide();
        LblFig[i]->hide();
    }
    for (int i = 0; i < GanttProject::MaxActivities; ++i) {
        recSched[i]->hide();
        recComp[i]->hide();
        const bool inUse = i < m_project.GanttActCount;
        LblAct[i]->setText(inUse ? txtActName[i]->text() : QString());
        setFaceColour(LblAct[i], inUse ? ganttColours::inUse() : ganttColours::inactiveBorder());
    }
}

void frmGantt::drawChart(const GanttChart &chart)
{
    using namespace ganttChart;
    LineToday->move(twips(chart.checkLineX), twips(LineTop));
    for (int i = 0; i < chart.bars.size() && i < GanttProject::MaxActivities; ++i) {
        const GanttBar &bar = chart.bars[i];
        const int top = RowTop + RowStep * i;
        placeTwips(recSched[i], bar.left, top, bar.width, 255);
        recSched[i]->show();
        if (bar.completedShown) {
            placeTwips(recComp[i], bar.left, top, bar.completedWidth, 255);
            recComp[i]->show();
        }
    }
    for (const GanttSeparator &s : chart.separators) {
        if (QFrame *separator = Line1[s.index]; separator && s.index < PeriodControls) {
            placeTwips(separator, s.x, SeparatorTop, 15, LineBottom - SeparatorTop);
            separator->show();
        }
    }
    for (const GanttPeriodLabel &l : chart.labels) {
        if (QLabel *figure = LblFig[l.index]) {
            figure->setText(l.caption);
            placeTwips(figure, l.left, LabelTop, l.width, 255);
            figure->show();
        }
    }
    // The period's end can fall inside the last group, its number on the
    // group's: kept apart in the heading, above the activities' rows.
    QList<QLabel *> figures;
    for (const GanttPeriodLabel &l : chart.labels)
        if (QLabel *figure = LblFig[l.index]) figures << figure;
    keepLabelsApart(figures, QRect(0, 0, Frame2->width(), twips(ganttChart::RowTop)));
}

void frmGantt::Print()
{
    if (m_face != Face::Chart) return;
    cmdPrint->hide();
    const int error = platform().printer->printImage(centralWidget()->grab().toImage());
    if (error) showMessage(errorBoxText(error, ErrorTextForm::Blank));
    cmdPrint->show();
}
