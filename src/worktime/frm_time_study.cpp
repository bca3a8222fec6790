// The time-study window's life, its box handlers and its gates. Each handler
// reads its boxes, asks the header arithmetic, and writes the record and the
// captions back.
#include "worktime/frm_time_study.h"
#include "worktime/help_window_names.h"
#include "worktime/frm_ts_summary.h"
#include "worktime/frm_ts_fore.h"
#include "worktime/frm_ts_obs_in.h"
#include "worktime/frm_westing.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>

#include "common/form_events.h"
#include "common/whole_numbers.h"
#include "common/hand_off.h"
#include "common/core/number_text.h"
#include "common/core/program_state.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "worktime/time_study_colours.h"
#include "worktime/core/time_study_header.h"

namespace {


// The box text is read leniently, as numtext::lenientValue reads it.
double studyValueOf(const QLineEdit *box)
{
    return numtext::lenientValue(box->text());
}

// Ready breaks out of the switch and gives an empty text. Every other check result has its own
// message.
QString observationMessage(ObservationCheck check)
{
    switch (check) {
    case ObservationCheck::Ready:
        break;
    case ObservationCheck::RatingEmpty:
        return QStringLiteral("Error: Overall Rating is EMPTY!!");
    case ObservationCheck::NoCyclesOrElements:
        return QStringLiteral("Error: No. of Cycles and Elements should be greater than ZERO!!");
    case ObservationCheck::StudyTimeTooShort:
        return QStringLiteral("Error: Please Check Starting and Finishing Time!!");
    case ObservationCheck::ElapsedNegative:
        return QStringLiteral("Error: Time Data Error!!");
    case ObservationCheck::StudyNotLongerThanElapsed:
        return QStringLiteral("STUDY time is less than ELAPSED TIME");
    }
    return QString();
}

// Refusals of values that do not fit their fields.
const QString RatingOutOfRange = QStringLiteral("Error: Overall Rating is out of range!!");
const QString AllowanceOutOfRange = QStringLiteral("Error: Allowance is out of range!!");
const QString TimeDataError = QStringLiteral("Error: Time Data Error!!");

}  // namespace

// Each load of the window starts from the sample study.
void frmTimeStudy::formLoad()
{
    NewStudy();
}

// Closing the window hands control back to the main menu with the Enable hand-off.
void frmTimeStudy::formUnload()
{
    handOff::backToMainMenu(handOff::Enable);
}

// The record is reset with today's date from the clock service. shareCycleCount runs straight
// after, so the program-wide NumCycles matches the reset record.
void frmTimeStudy::NewStudy()
{
    TimeStudyRecord &rec = timeStudy();
    resetToSampleStudy(rec, services().clock->today());
    shareCycleCount();

    Text1->setText(rec.StudyNo);
    Text2->setText(rec.OperationName);
    Text4->clear();
    Text5->clear();
    Text7->clear();
    Text15->clear();
    Text3->setText(rec.StudyDate);
    {
        // The boxes of every field the reset cleared show it cleared too, so
        // the window never shows a value the record no longer holds. The
        // record has these values already: half-refreshed boxes must not be
        // checked against each other.
        const QScopedValueRollback showingRecord(m_showingRecord, true);
        // While m_showingRecord is true, onChangeRefusing accepts each text without calling the
        // checking handler. The record's Allowance array is read from 1 to 4 for the boxes, and
        // index 5 holds the total.
        Text6->setText(QString::number(rec.OverallRating));
        for (int k = 0; k < 4; ++k) txtST[k]->clear();
        for (int k = 0; k < 2; ++k) txtTE[k]->clear();
        for (int k = 0; k < 4; ++k) txtAllow[k]->setText(QString::number(rec.Allowance[k + 1]));
    }
    // The total is shown outside the block because it goes to a label, not to a checked box.
    showTotalAllowance(QString::number(rec.Allowance[5]));
    showPeriodCaption(0, studyTimeCaption(rec.StudyTime));
    showPeriodCaption(1, elapsedTimeCaption(rec.ElapsedTime));
    optRating[0]->setChecked(true);
    optTime[0]->setChecked(true);

    // A box whose text changes hands its letter to the record's description;
    // the others keep "Element 1" .. "Element 6" underneath their letters.
    for (int k = 0; k < 6; ++k) Text8[k]->setText(sampleDescription(k));
    // With a count of 0, the test k < count never holds, so all six description boxes are
    // disabled.
    enableDescriptions(0, UnusedFace::InactiveBorder);
}

QString frmTimeStudy::sampleDescription(int box)
{
    // 'A' plus the box index gives box 0 → "A" and box 5 → "F".
    return QString(QChar(u'A' + box));
}

void frmTimeStudy::enableDescriptions(int count, UnusedFace unused)
{
    // The first count boxes are enabled and the rest are disabled. For example, a count of 3
    // enables boxes 0..2 and disables boxes 3..5.
    for (int k = 0; k < 6; ++k) setDescriptionBox(k, k < count, unused);
}

void frmTimeStudy::setDescriptionBox(int k, bool enabled, UnusedFace unused)
{
    QLineEdit *box = Text8[k];
    box->setEnabled(enabled);
    if (enabled)
        setSystemFace(box, QPalette::Base);
    else if (unused == UnusedFace::ButtonFace)
        setSystemFace(box, QPalette::Button);
    else
        setFaceColour(box, timeStudyColours::inactiveBorder());
}

void frmTimeStudy::connectHandlers()
{
    TimeStudyRecord &rec = timeStudy();
    formEvents::onChange(Text1, [this, &rec] { rec.StudyNo = Text1->text(); });
    formEvents::onChange(Text2, [this, &rec] { rec.OperationName = Text2->text(); });
    formEvents::onChange(Text4, [this, &rec] { rec.OperatorName = Text4->text(); });
    formEvents::onChange(Text5, [this, &rec] { rec.ObserverName = Text5->text(); });
    formEvents::onLostFocus(Text3, [this] { studyDateLeft(); });
    onChangeRefusing(Text6, [this] { return overallRatingChanged(); });
    formEvents::onChange(Text7, [this] { elementCountChanged(); });
    formEvents::onChange(Text15, [this] { cycleCountChanged(); });
    for (int k = 0; k < 6; ++k)
        formEvents::onChange(Text8[k], [this, &rec, k] { rec.ElementDesc[k + 1] = Text8[k]->text(); });
    for (int k = 0; k < 4; ++k) onChangeRefusing(txtAllow[k], [this, k] { return allowanceChanged(k); });
    for (int k = 0; k < 4; ++k) onChangeRefusing(txtST[k], [this, k] { return studyTimeChanged(k); });
    // Both elapsed boxes share one handler, which reads the two boxes together.
    for (int k = 0; k < 2; ++k) onChangeRefusing(txtTE[k], [this] { return elapsedTimeChanged(); });
    for (int i = 0; i < 3; ++i) formEvents::onOptionClick(optRating[i], [this, i] { ratingChosen(i); });
    for (int i = 0; i < 2; ++i)
        formEvents::onOptionClick(optTime[i], [&rec, i] { rec.TimingMethod = static_cast<qint16>(i); });

    formEvents::onClick(mnuFileItem[1], [this] { NewStudy(); });
    formEvents::onClick(mnuFileItem[2], [this] { openFile(); });
    formEvents::onClick(mnuFileItem[3], [this] { saveFile(); });
    formEvents::onClick(mnuFileItem[5], [this] { printWindow(); });
    formEvents::onClick(mnuFileItem[7], [this] { forms::unload(this); });
    formEvents::onClick(mnuFE, [this] { foreignElementsGate(); });
    formEvents::onClick(mnuObs, [this] { observationDataGate(); });
    formEvents::onClick(mnuSumm, [this] { summaryGate(); });
    formEvents::onClick(mnuHlp, [] { forms::show(worktimeHelp::timeStudyDataEntry()); });
}

void frmTimeStudy::onChangeRefusing(QLineEdit *box, CheckedHandler handler)
{
    // The first callback runs the handler, unless the record's own values are being shown. It
    // keeps the handler's message in m_refusal and reports whether the text was taken. The last
    // callback shows that kept message.
    formEvents::onChangeTaking(
        box,
        [this, handler] {
            m_refusal = m_showingRecord ? QString() : handler();
            return m_refusal.isEmpty();
        },
        nullptr, [this] { showMessage(m_refusal, ErrorTitle, MsgIcon::Question); });
}

// While a file is read, the text is accepted without touching the record. Otherwise a value that
// tryWhole16 cannot convert is refused with RatingOutOfRange.
QString frmTimeStudy::overallRatingChanged()
{
    if (Loading) return QString();
    const auto rating = numtext::tryWhole16(studyValueOf(Text6));
    if (!rating) return RatingOutOfRange;
    timeStudy().OverallRating = *rating;
    return QString();
}

void frmTimeStudy::elementCountChanged()
{
    // A count that countInRange rejects is ignored without a message, because Text7 uses a plain
    // change handler and not a refusing one. In that case the record and the description boxes
    // stay as they were.
    const auto count = countInRange(studyValueOf(Text7), TimeStudyRecord::MaxElements);
    if (!count) return;
    TimeStudyRecord &rec = timeStudy();
    takeElementCount(rec, *count);
    enableDescriptions(*count, UnusedFace::InactiveBorder);
}

void frmTimeStudy::cycleCountChanged()
{
    if (Loading) return;
    // A cycle count outside the range is ignored without a message. Only a count that is taken
    // updates the record and the program-wide copy.
    if (const auto count = countInRange(studyValueOf(Text15), TimeStudyRecord::MaxCycles)) {
        timeStudy().NumCycles = *count;
        shareCycleCount();
    }
}

void frmTimeStudy::shareCycleCount()
{
    programState().NumCycles = timeStudy().NumCycles;
}

QString frmTimeStudy::allowanceChanged(int k)
{
    if (Loading) return QString();
    const auto allowance = numtext::tryWhole16(studyValueOf(txtAllow[k]));
    // The total is computed from all four boxes, including the text just typed. Both the changed
    // value and the total must be valid before the record is touched.
    const auto total = allowanceTotal(
        {studyValueOf(txtAllow[0]), studyValueOf(txtAllow[1]), studyValueOf(txtAllow[2]), studyValueOf(txtAllow[3])});
    if (!allowance || !total) return AllowanceOutOfRange;
    TimeStudyRecord &rec = timeStudy();
    // The record's allowances are stored from 1, so box k is stored at k + 1.
    takeAllowance(rec, k + 1, *allowance, *total);
    showTotalAllowance(total->text);
    return QString();
}

QString frmTimeStudy::studyTimeChanged(int k)
{
    if (Loading) return QString();
    QLineEdit *box = txtST[k];
    // Odd boxes (1, 3) hold minutes and even boxes (0, 2) hold hours, and each keeps only the text
    // its kind allows.
    const QString kept = k % 2 ? keptMinutesText(box->text()) : keptHoursText(box->text());
    if (kept != box->text()) {
        // Returning an empty text accepts this intermediate text. The handler is then entered
        // again with the kept text, and that pass computes the period.
        box->setText(kept);  // its own change brings the times up to date
        return QString();
    }
    const auto period =
        studyPeriod(studyValueOf(txtST[0]), studyValueOf(txtST[1]), studyValueOf(txtST[2]), studyValueOf(txtST[3]));
    if (!period) return TimeDataError;
    TimeStudyRecord &rec = timeStudy();
    takeStudyPeriod(rec, *period);
    showPeriodCaption(0, studyTimeCaption(rec.StudyTime));
    return QString();
}

QString frmTimeStudy::elapsedTimeChanged()
{
    if (Loading) return QString();
    const auto times = elapsedTimes(studyValueOf(txtTE[0]), studyValueOf(txtTE[1]));
    if (!times) return TimeDataError;
    TimeStudyRecord &rec = timeStudy();
    takeElapsedTimes(rec, *times);
    showPeriodCaption(1, elapsedTimeCaption(rec.ElapsedTime));
    return QString();
}

void frmTimeStudy::showPeriodCaption(int k, const QString &text)
{
    LblElap[k]->setText(text);
    // The caption is shown whole within the room kept for it in m_periodCaptionRoom.
    showNumberWhole(LblElap[k], m_periodCaptionRoom[k]);
}

void frmTimeStudy::showTotalAllowance(const QString &text)
{
    Label22->setText(text);
    showNumberWhole(Label22, m_totalAllowanceRoom);
}

void frmTimeStudy::studyDateLeft()
{
    // A date that cannot be read keeps the previous one, without a word.
    if (acceptsStudyDate(Text3->text())) timeStudy().StudyDate = Text3->text();
}

// The rating method is stored before any warning. Choosing the overall rating (option 0) while
// Text6 reads 0 only warns, and the choice stays.
void frmTimeStudy::ratingChosen(int i)
{
    timeStudy().RatingMethod = static_cast<qint16>(i);
    if (i == 0 && studyValueOf(Text6) == 0) {
        showMessage(QStringLiteral("You SHOULD type OVERALL Rating!!!"), QStringLiteral("Warning"));
    } else if (i == 2 && !Loading) {
        // The Westinghouse option disables this window while frmWesting is open. During a file
        // read it opens nothing, so the file's values stand.
        setEnabled(false);
        forms::show(frmWesting::name());
    }
}

void frmTimeStudy::observationDataGate()
{
    try {
        // An empty study number becomes "Sample". The number is then copied into the record so
        // that the check sees it.
        if (Text1->text().isEmpty()) Text1->setText(QStringLiteral("Sample"));
        TimeStudyRecord &rec = timeStudy();
        rec.StudyNo = Text1->text();
        const ObservationCheck check = checkObservationData(rec);
        if (check != ObservationCheck::Ready) {
            showMessage(observationMessage(check), ErrorTitle, MsgIcon::Question);
            return;
        }
        // The grid window is shown before this one is disabled. A RunTimeError raised while
        // showing the grid skips the disabling, so this window stays usable.
        forms::show(frmTSObsIn::name());
        setEnabled(false);
    } catch (const RunTimeError &e) {
        // The grid's load runs inside this command and may fail.
        showMessage(errorBoxText(e.number(), ErrorTextForm::Blank));
    }
}

void frmTimeStudy::summaryGate()
{
    const TimeStudyRecord &rec = timeStudy();
    // A summary needs observations that were either entered in the grid or read from a file.
    if (!rec.ObsEntered && !rec.DataLoaded) {
        showMessage(QStringLiteral("Sorry, There is no data to be summarized"), ErrorTitle,
                    MsgIcon::Information);
        return;
    }
    setEnabled(false);
    forms::show(frmTSSummary::name());
}

void frmTimeStudy::foreignElementsGate()
{
    // The foreign-element table opens only when the record counts at least one foreign element.
    if (timeStudy().NumForeign <= 0) {
        showMessage(QStringLiteral("Sorry, There is no Foreign Element!!!"), QStringLiteral("TIME STUDY"),
                    MsgIcon::Exclamation);
        return;
    }
    setEnabled(false);
    forms::show(frmTSFore::name());
}
