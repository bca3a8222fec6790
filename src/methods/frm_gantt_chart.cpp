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
#include "common/core/caption_placement.h"
#include "common/elided_text.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "common/printed_window.h"
#include "methods/frm_gantt.h"
#include "methods/frm_gantt_colours.h"

namespace {


// Where a centred period number's figures lie: its text's place less the
// leading blank of a number in sign form, which shows nothing.
QRect figuresPlace(const QLabel *figure)
{
    const QString text = figure->text();
    const qsizetype blanks = text.size() - QStringView(text).trimmed().size();
    const int blankWidth = figure->fontMetrics().horizontalAdvance(text.left(blanks));
    return textPlace(figure).adjusted(blankWidth, 0, 0, 0);
}

// The period numbers moved, where their figures would meet a separator or
// one another, clear of them by the common rule: figures, not the numbers'
// boxes (100 twips a character), must stand apart, so each is moved as its
// figures are.
void keepFiguresClear(const QList<QLabel *> &figures, const QRect &heading, const QList<QRect> &separators)
{
    QList<QRect> places;
    for (const QLabel *figure : figures) places << figuresPlace(figure);
    const QList<QRect> kept = keepCaptionsApart(places, heading, separators);
    for (qsizetype i = 0; i < figures.size(); ++i)
        figures[i]->move(figures[i]->pos() + kept[i].topLeft() - places[i].topLeft());
}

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
        showWholeOrElided(LblAct[i], inUse ? txtActName[i]->text() : QString());
        setFaceColour(LblAct[i], inUse ? ganttColours::inUse() : ganttColours::inactiveBorder());
    }
}

void frmGantt::drawChart(const GanttChart &chart)
{
    using namespace ganttChart;
    LineToday->move(twips(chart.checkLineX), twips(LineTop));
    for (int i = 0; i < chart.bars.size() && i < GanttProject::MaxActivities; ++i) {
        const GanttBar &bar = chart.bars[i];
        const int top = ganttChart::RowTop + ganttChart::RowStep * i;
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
    // A period's end a little after the last separator leaves its number
    // no room in the row: it stands above the heading, clear of the
    // separators by 2 pixels and of the other numbers.
    QList<QLabel *> figures;
    for (const GanttPeriodLabel &l : chart.labels)
        if (QLabel *figure = LblFig[l.index]) figures << figure;
    QList<QRect> separators;
    for (const GanttSeparator &s : chart.separators)
        if (s.index < PeriodControls) separators << Line1[s.index]->geometry().adjusted(-2, 0, 2, 0);
    keepFiguresClear(figures, QRect(0, 0, Frame2->width(), twips(ganttChart::RowTop)), separators);
}

void frmGantt::Print()
{
    if (m_face != Face::Chart) return;
    cmdPrint->hide();
    const int error = printWindowImage(centralWidget());
    if (error) showMessage(errorBoxText(error, ErrorTextForm::Blank));
    cmdPrint->show();
}
