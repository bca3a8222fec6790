// The learning-curve graph windows' opening, standard-time entry, printing
// and closing. The window writes what lc::openGraph and
// lc::enterStandardTime answer; the arithmetic is theirs.
#include "economics/frm_lc_graph_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/controls.h"
#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/core/number_text.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "common/drawing_surface.h"
#include "common/whole_numbers.h"
#include "common/printed_window.h"
#include "economics/core/learning_curve.h"

namespace {

// Palette colour 3, the curve's.
const QColor Cyan(0, 128, 128);
constexpr int PointWidth = 3;
constexpr int CurveWidth = 1;
constexpr int EquationTop = 3960;
constexpr int EquationHeight = 375;
// Twips kept clear of the canvas' right edge, and between a result and its unit.
constexpr int EdgeMargin = 120;
constexpr int UnitGap = 60;
// Where the half-axis value's room ends and the axis end's begins.
constexpr int AxisValuesSplit = 4260;

void showErrorBox(int error)
{
    showMessage(errorBoxText(error, ErrorTextForm::Blank));
}

}  // namespace

void LearningCurveGraphWindow::connectHandlers()
{
    // Enter in the box, or leaving it for another control of the window.
    QObject::connect(txtStTime, &QLineEdit::returnPressed, this, [this] { enterStandardTime(); });
    formEvents::onLostFocus(txtStTime, [this] { enterStandardTime(); });
    formEvents::onClick(cmdGoBack, [this] { forms::unload(this); });
    formEvents::onClick(cmdPrint, [this] { printGraph(); });
    unloadWhenAnotherWindowActivates(this);
}

void LearningCurveGraphWindow::formLoad()
{
    placeEquation();
    DrawGraph();
}

void LearningCurveGraphWindow::formUnload()
{
    handOff::backToOwner(m_owner, handOff::Enable);
}

void LearningCurveGraphWindow::placeEquation()
{
    const lc::EquationLabels labels = lc::equationLabels(m_kind, lc::learningCurve());
    LblLCk->setText(labels.coefficient);
    placeTwips(LblLCk, labels.coefficientLeft, EquationTop, labels.coefficientWidth, EquationHeight);
    // The digits of the stand-in font run wider than the place allows: the
    // label grows to the left, so its right-aligned text ends where it would.
    const int needed = LblLCk->fontMetrics().horizontalAdvance(labels.coefficient) + 1;
    if (needed > LblLCk->width())
        LblLCk->setGeometry(LblLCk->geometry().adjusted(LblLCk->width() - needed, 0, 0, 0));
    LblLCx->move(twips(labels.xLeft), LblLCx->y());
    LblLCpower->setText(labels.exponent);
    LblLCpower->move(twips(labels.exponentLeft), LblLCpower->y());
}

void LearningCurveGraphWindow::DrawGraph()
{
    const lc::GraphOpening opening =
        lc::openGraph(m_kind, lc::learningCurve(), m_memory, offeredStandardTime());
    m_canvas->clearDrawing();
    LblOverflow->setVisible(opening.axisCapped);
    if (opening.cycleAxis) {
        LblX1->setText(numtext::strDouble(opening.halfCycleAxis));
        LblX2->setText(numtext::strDouble(*opening.cycleAxis));
        // Centred under their ticks, a long axis value widens both ways,
        // each within its half of the axis, the end's up to the canvas' margin.
        const int split = twips(AxisValuesSplit);
        showNumberWhole(LblX1, QRect(QPoint(twips(lc::AxisX + 60), LblX1->y()),
                                     QPoint(split - 1, LblX1->geometry().bottom())));
        showNumberWhole(LblX2, QRect(QPoint(split + twips(60), LblX2->y()),
                                     QPoint(m_canvas->width() - twips(60) - 1, LblX2->geometry().bottom())));
    }
    if (opening.timeAxis) {
        LblY2->setText(numtext::strSingle(*opening.timeAxis));
        LblY1->setText(numtext::strSingle(opening.halfTimeAxis));
    }
    for (const QPoint &point : opening.points)
        m_canvas->drawPoint(point, classicColour(QPalette::WindowText), PointWidth);
    for (const QLine &segment : opening.segments) m_canvas->drawLine(segment, Cyan, CurveWidth);
    if (opening.standardTime) txtStTime->setText(numtext::strDouble(*opening.standardTime));
    showAnswer(opening.cycles, opening.minutes, opening.hours);
    // The regression graph's opening goes on quietly after a failure.
    if (opening.error && m_kind == lc::GraphKind::TwoPoint) showErrorBox(opening.error);
}

void LearningCurveGraphWindow::showAnswer(const std::optional<double> &cycles,
                                          const std::optional<double> &minutes,
                                          const std::optional<double> &hours)
{
    if (cycles) LblNoCycle->setText(numtext::strDouble(*cycles));
    if (minutes) LblNoTime->setText(numtext::strDouble(*minutes));
    if (hours) Label3->setText(numtext::strDouble(*hours));
    // Boxed in their column right of the captions: a long result widens
    // to the right, its unit moving along, up to the canvas' edge; only
    // beyond that does its font step down.
    const std::pair<QLabel *, QLabel *> rows[] = {
        {LblNoCycle, nullptr}, {LblNoTime, LblMin}, {Label3, LblHour}};
    const int right = m_canvas->width() - twips(EdgeMargin);
    for (const auto &[result, unit] : rows) {
        const int unitWidth = unit ? unit->fontMetrics().horizontalAdvance(unit->text()) + 2 : 0;
        const int roomRight = right - (unit ? twips(UnitGap) + unitWidth : 0);
        showNumberWhole(
            result, QRect(QPoint(result->x(), result->y()), QPoint(roomRight, result->geometry().bottom())));
        if (unit)
            unit->setGeometry(result->geometry().right() + 1 + twips(UnitGap), unit->y(), unitWidth,
                              unit->height());
    }
}

void LearningCurveGraphWindow::enterStandardTime()
{
    if (isUnloading()) return;
    const lc::StandardTimeAnswer answer = lc::enterStandardTime(m_kind, lc::learningCurve(), m_memory,
                                                                numtext::lenientValue(txtStTime->text()));
    const QString warning = QStringLiteral("Warning");
    switch (answer.check) {
    case lc::EntryCheck::AboveLimit:
        showMessage(QStringLiteral("Please type Correct Standard Time"), warning, MsgIcon::Question);
        return;
    case lc::EntryCheck::CannotBeAchieved:
        showMessage(QStringLiteral("It cannot be achieved"), warning, MsgIcon::Question);
        return;
    case lc::EntryCheck::Accepted:
        break;
    }
    showAnswer(answer.cycles, answer.minutes, answer.hours);
    if (answer.error) showErrorBox(answer.error);
}

void LearningCurveGraphWindow::printGraph()
{
    cmdGoBack->hide();
    cmdPrint->hide();
    const int error = printWindowImage(this);
    cmdGoBack->show();
    cmdPrint->show();
    if (error) showErrorBox(error);
}
