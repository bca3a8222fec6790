// The observation grid's life and handlers: the load from the record, the
// typing, leaving an observed time or a watch reading, the current-cell
// check and the marks of "&Cell Option", and the ways out.
#include "worktime/frm_ts_obs_in.h"
#include "worktime/help_window_names.h"
#include "common/controls.h"
#include "worktime/frm_ts_summary.h"
#include "worktime/frm_ts_fore.h"
#include "worktime/frm_time_study.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "common/elided_text.h"
#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/core/number_text.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "common/printed_window.h"
#include "worktime/core/foreign_elements.h"
#include "worktime/time_study_colours.h"

namespace og = observationGrid;

namespace {

const QString TimeStudyWindow = frmTimeStudy::name();

// How the grid's trapped failures read: "Error: ", the number and the
// description with nothing between them.
QString trappedFailureText(const RunTimeError &e)
{
    return errorBoxText(e.number(), ErrorTextForm::RunTogether);
}

double boxValue(const QLineEdit *box)
{
    return numtext::lenientValue(box->text());
}

}  // namespace

QLineEdit *frmTSObsIn::box(BoxKind kind, Cell cell) const
{
    const int number = og::boxNumber(cell);
    switch (kind) {
    case BoxKind::Rating:
        return txtRat[number];
    case BoxKind::Reading:
        return txtWork[number];
    case BoxKind::ObservedTime:
        return txtOT[number];
    case BoxKind::NormalTime:
        break;
    }
    return txtNT[number];
}

void frmTSObsIn::connectHandlers()
{
    for (int e = 1; e <= TimeStudyRecord::MaxElements; ++e) {
        for (int c = 1; c <= TimeStudyRecord::MaxCycles; ++c) {
            const Cell cell{e, c};
            for (BoxKind kind : {BoxKind::Rating, BoxKind::Reading, BoxKind::ObservedTime})
                onCellTyped(box(kind, cell), kind, cell);
            formEvents::onLostFocus(box(BoxKind::ObservedTime, cell),
                                    [this, cell] { observedTimeLeft(cell); });
            formEvents::onLostFocus(box(BoxKind::Reading, cell), [this, cell] { readingLeft(cell); });
        }
    }
    formEvents::onChange(txtRemarks, [this] { timeStudy().Remarks = txtRemarks->text(); });

    // The control that had the focus before a menu took it from the keyboard.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (!now || now->window() != this) return;
        if (qobject_cast<QMenuBar *>(now) || qobject_cast<QMenu *>(now)) return;
        m_lastFocus = now;
        if (auto *gridBox = qobject_cast<QLineEdit *>(now); gridBox && m_boxes.contains(gridBox))
            showTypingPlace(gridBox);
    });

    connect(mnuCell, &QMenu::aboutToShow, this, [this] { checkCurrentCell(); });
    // A checkable item turns its mark over before it reports the choice: the
    // mark it showed is the opposite of the one it reports.
    connect(mnuCellEle[1], &QAction::triggered, this, [this](bool checked) { foreignChosen(!checked); });
    connect(mnuCellEle[2], &QAction::triggered, this, [this](bool checked) { outlierChosen(!checked); });

    formEvents::onClick(mnuSum, [this] { leaveForSummary(); });
    formEvents::onClick(mnuForEle, [this] { leaveForForeignElements(); });
    formEvents::onClick(mnuPrint, [this] { printWindow(); });
    formEvents::onClick(mnuGoBack, [this] { goBack(); });
    formEvents::onClick(mnuHlp, [] { forms::show(worktimeHelp::timeStudyDataEntry()); });
}

void frmTSObsIn::onCellTyped(QLineEdit *typedBox, BoxKind kind, Cell cell)
{
    // The record keeps 16-bit whole numbers: a value beyond them is refused
    // and the box shows what the record holds.
    formEvents::onChangeTaking(
        typedBox,
        [typedBox, kind, cell] {
            const auto value = og::typedWhole(typedBox->text());
            if (value) og::cellField(timeStudy(), cell, kind) = *value;
            return value.has_value();
        },
        nullptr,
        [] {
            showMessage(QStringLiteral("Error: Please type a number from -32768 to 32767!!"), ErrorTitle,
                        MsgIcon::Question);
        });
}

// ---- Load and unload ------------------------------------------------------

void frmTSObsIn::formLoad()
{
    const TimeStudyRecord &rec = timeStudy();
    showWholeOrElided(LblStNo, rec.StudyNo);
    prepareCells();
    // A study neither opened from a file nor shown in the grid before starts
    // with empty cells and remarks, whatever the record holds.
    if (rec.DataLoaded || rec.ObsEntered) showStoredValues();
    txtRemarks->setFocus();
    m_lastFocus = txtRemarks;
}

void frmTSObsIn::prepareCells()
{
    const TimeStudyRecord &rec = timeStudy();
    const QColor white = timeStudyColours::plainCell();
    for (int e = 1; e <= og::elementCount(rec); ++e) {
        setFaceColour(LblEleDes[e - 1], white);
        m_headingTexts[e - 1] = rec.ElementDesc[e];
        showHeading(e);
        for (int c = 1; c <= og::cycleCount(rec); ++c) {
            const Cell cell{e, c};
            if (rec.RatingMethod == 1) {
                setFaceColour(box(BoxKind::Rating, cell), white);
                box(BoxKind::Rating, cell)->setEnabled(true);
            }
            if (rec.TimingMethod == 1) {
                setFaceColour(box(BoxKind::Reading, cell), white);
                box(BoxKind::Reading, cell)->setEnabled(true);
            }
            setFaceColour(box(BoxKind::ObservedTime, cell), white);
            box(BoxKind::ObservedTime, cell)->setEnabled(true);
            setFaceColour(box(BoxKind::NormalTime, cell), white);
        }
    }
}

void frmTSObsIn::showStoredValues()
{
    TimeStudyRecord &rec = timeStudy();
    // Each text put into a box runs its change handler, which stores the
    // value the record already holds.
    if (!rec.Remarks.isEmpty()) txtRemarks->setText(rec.Remarks);
    for (int e = 1; e <= og::elementCount(rec); ++e) {
        for (int c = 1; c <= og::cycleCount(rec); ++c) {
            const Cell cell{e, c};
            if (rec.CellRating[e][c] > 0 && rec.RatingMethod == 1)
                box(BoxKind::Rating, cell)->setText(og::wholeText(rec.CellRating[e][c]));
            if (rec.TimingMethod == 1) {
                box(BoxKind::Reading, cell)->setEnabled(true);
                if (rec.CellReading[e][c] > 0)
                    box(BoxKind::Reading, cell)->setText(og::wholeText(rec.CellReading[e][c]));
            }
            showObservedTimeColour(cell);
            if (rec.CellOT[e][c] > 0) {
                box(BoxKind::ObservedTime, cell)->setText(og::wholeText(rec.CellOT[e][c]));
                box(BoxKind::NormalTime, cell)->setText(og::normalTimeCut(rec.CellNT[e][c]));
            }
        }
    }
}

void frmTSObsIn::formUnload()
{
    // The cell being typed is taken as leaving it would take it, so its
    // normal time (and a reading's observed time) reach the record too.
    formEvents::leaveBox(m_lastFocus);
    timeStudy().ObsEntered = true;
    handOff::backToOwner(TimeStudyWindow, handOff::Enable);
}

// ---- Leaving a box ----------------------------------------------------------

void frmTSObsIn::observedTimeLeft(Cell cell)
{
    TimeStudyRecord &rec = timeStudy();
    try {
        og::computeNormalTime(rec, cell);
        box(BoxKind::NormalTime, cell)->setText(og::normalTimeRounded(rec.CellNT[cell.element][cell.cycle]));
        QLineEdit *reading = box(BoxKind::Reading, cell);
        if (rec.TimingMethod == 1 && boxValue(reading) == 0) {
            // Stored in the record step by step; the box shows it once whole.
            const qint16 derived =
                og::readingFromObservedTime(rec, cell, boxValue(box(BoxKind::ObservedTime, cell)));
            reading->setText(og::wholeText(derived));
        }
    } catch (const RunTimeError &e) {
        showMessage(trappedFailureText(e));
    }
}

void frmTSObsIn::readingLeft(Cell cell)
{
    QLineEdit *observed = box(BoxKind::ObservedTime, cell);
    if (boxValue(observed) != 0) return;
    TimeStudyRecord &rec = timeStudy();
    try {
        switch (og::observedTimeFromReading(rec, cell).outcome) {
        case og::ObservedFromReading::NotAfterPrevious:
            return;
        case og::ObservedFromReading::ForeignTooLong:
            showMessage(QStringLiteral("Error occurs when considering Foreign Element"), ErrorTitle,
                        MsgIcon::Question);
            return;
        case og::ObservedFromReading::Derived:
            observed->setText(og::wholeText(rec.CellOT[cell.element][cell.cycle]));
            return;
        }
    } catch (const RunTimeError &e) {
        // A reading beyond the 16-bit range: reported as leaving an observed
        // time reports it, and nothing more is derived.
        showMessage(trappedFailureText(e));
    }
}

void frmTSObsIn::showObservedTimeColour(Cell cell)
{
    const TimeStudyRecord &rec = timeStudy();
    setFaceColour(box(BoxKind::ObservedTime, cell),
                  timeStudyColours::markedCell(og::isForeign(rec, cell), og::isOutlier(rec, cell)));
}

// ---- "&Cell Option" -----------------------------------------------------------

bool frmTSObsIn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_surface && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            mnuCell->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

QWidget *frmTSObsIn::focusedControl() const
{
    QWidget *focused = focusWidget();
    if (!focused || qobject_cast<QMenuBar *>(focused) || qobject_cast<QMenu *>(focused))
        return m_lastFocus.data();
    return focused;
}

void frmTSObsIn::checkCurrentCell()
{
    const auto it = m_boxes.constFind(focusedControl());
    const int position = it == m_boxes.constEnd() ? -1 : og::tabPosition(it->cell, it->kind);
    if (!og::isGridTabPosition(position)) {
        setCellItemsEnabled(false);
        showMessage(QStringLiteral("Select Data Cell First!!!"), ErrorTitle);
        return;
    }
    const int number = og::boxNumber(it->cell);
    CARR[1] = number / 100;
    CARR[2] = number % 100;
    const TimeStudyRecord &rec = timeStudy();
    if (rec.CellOT[CARR[1]][CARR[2]] <= 0) {
        setCellItemsEnabled(false);
        showMessage(QStringLiteral("This Cell contains no DATA !!!"), ErrorTitle);
        return;
    }
    setCellItemsEnabled(true);
    mnuCellEle[2]->setChecked(rec.CellOutlier[CARR[1]][CARR[2]]);
    mnuCellEle[1]->setChecked(rec.CellForeign[CARR[1]][CARR[2]] != 0);
}

void frmTSObsIn::setCellItemsEnabled(bool enabled)
{
    // After a failed check the items cannot be chosen: there is no cell to
    // mark. The next check that passes offers them again.
    mnuCellEle[1]->setEnabled(enabled);
    mnuCellEle[2]->setEnabled(enabled);
}

bool frmTSObsIn::currentCellKnown() const
{
    return og::isStudyCell(timeStudy(), Cell{CARR[1], CARR[2]});
}

void frmTSObsIn::outlierChosen(bool wasChecked)
{
    // The item's mark stays as the check set it.
    mnuCellEle[2]->setChecked(wasChecked);
    if (!currentCellKnown()) return;
    const Cell cell{CARR[1], CARR[2]};
    og::setOutlier(timeStudy(), cell, !wasChecked);
    showObservedTimeColour(cell);
}

void frmTSObsIn::foreignChosen(bool wasChecked)
{
    mnuCellEle[1]->setChecked(wasChecked);
    if (!currentCellKnown()) return;
    const Cell cell{CARR[1], CARR[2]};
    TimeStudyRecord &rec = timeStudy();
    if (!wasChecked) {
        switch (og::markForeign(rec, cell)) {
        case og::ForeignMarking::Marked:
            break;
        case og::ForeignMarking::AlreadyMarked:
            return;
        case og::ForeignMarking::NoEntryLeft:
            showMessage(QStringLiteral("You can't identify more than 7 Foreign Elements !!!"), ErrorTitle,
                        MsgIcon::Exclamation);
            return;
        }
    } else {
        try {
            // The cell's observed time takes the foreign element's time back;
            // its box keeps the old text until the grid is shown again.
            foreignElements::removeEntryOfCell(rec, cell.element, cell.cycle);
        } catch (const RunTimeError &e) {
            showMessage(trappedFailureText(e));
            return;
        }
    }
    showObservedTimeColour(cell);
}

// ---- "&Window" ------------------------------------------------------------------

void frmTSObsIn::storeRemarks()
{
    timeStudy().Remarks = txtRemarks->text();
}

void frmTSObsIn::leaveForSummary()
{
    storeRemarks();
    timeStudy().ObsEntered = true;
    forms::unload(this);
    forms::show(frmTSSummary::name());
}

void frmTSObsIn::leaveForForeignElements()
{
    storeRemarks();
    TimeStudyRecord &rec = timeStudy();
    if (rec.NumForeign <= 0) {
        showMessage(QStringLiteral("You didn't identify Foreign Element !!!"),
                    QStringLiteral("No Foreign Element"), MsgIcon::Information);
        return;
    }
    rec.ObsEntered = true;
    forms::unload(this);
    forms::show(frmTSFore::name());
}

void frmTSObsIn::printWindow()
{
    storeRemarks();
    if (const int error = printWindowImage(m_surface))
        showMessage(errorBoxText(error), QStringLiteral("Olvenmark.."), MsgIcon::Question);
}

void frmTSObsIn::goBack()
{
    storeRemarks();
    timeStudy().ObsEntered = true;
    forms::unload(this);
    handOff::backToOwner(TimeStudyWindow, handOff::Enable);
}
