// The time-study window's file and print commands: "&Open" fills the boxes
// field by field as the reader goes, then the time captions, "Save &As"
// writes the record, "&Print" sends the window's image to the printer.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>

#include "common/core/number_text.h"
#include "common/form_events.h"
#include "common/platform/platform.h"
#include "common/core/run_time_error.h"
#include "common/printed_window.h"
#include "worktime/frm_time_study.h"
#include "worktime/core/time_study_header.h"

void frmTimeStudy::openFile()
{
    // Asking first means a cancelled dialog leaves the study as it was.
    const QString name = platform().files->openFileName(StudyFileFilter);
    if (name.isEmpty()) return;
    NewStudy();

    StudyFileResult result;
    {
        const QScopedValueRollback loading(Loading, true);
        result = OpenStudyFile(name, timeStudy(),
                               [this](StudyField field, int item) { showReadField(field, item); });
    }
    // The study and elapsed times the file gave, as typing them shows them:
    // a study opened again shows the figures it was saved with.
    showPeriodCaption(0, studyTimeCaption(timeStudy().StudyTime));
    showPeriodCaption(1, elapsedTimeCaption(timeStudy().ElapsedTime));
    switch (result.outcome) {
    case StudyFileResult::Read:
        break;
    case StudyFileResult::NotAStudyFile:
        showMessage(QStringLiteral("Error: This is not a Time Study Data File"), QStringLiteral("Error"),
                    MsgIcon::Question);
        break;
    case StudyFileResult::Corrupted:
        showMessage(QStringLiteral("Data File seems to be CORRUPTED !!"), QStringLiteral("FILE OPEN ERROR"),
                    MsgIcon::Question);
        break;
    case StudyFileResult::Failed:
        showMessage(errorBoxText(result.error));
        break;
    }
}

void frmTimeStudy::showReadField(StudyField field, int item)
{
    const TimeStudyRecord &rec = timeStudy();
    const auto showClock = [this](int hoursBox, float minutesAfterMidnight) {
        const ClockReading clock = clockOf(minutesAfterMidnight);
        txtST[hoursBox]->setText(QString::number(clock.hours));
        txtST[hoursBox + 1]->setText(QString::number(clock.minutes));
    };
    const auto choose = [](const ControlArray<QRadioButton> &options, int index) {
        if (QRadioButton *option = options[index]) option->setChecked(true);
    };

    switch (field) {
    case StudyField::StudyNo:
        Text1->setText(rec.StudyNo);
        break;
    case StudyField::StudyDate:
        Text3->setText(rec.StudyDate);
        break;
    case StudyField::StartTime:
        showClock(0, rec.StartTime);
        break;
    case StudyField::FinishTime:
        showClock(2, rec.FinishTime);
        break;
    case StudyField::BeforeTime:
        txtTE[0]->setText(numtext::plainSingle(rec.BeforeTime));
        break;
    case StudyField::AfterTime:
        txtTE[1]->setText(numtext::plainSingle(rec.AfterTime));
        break;
    case StudyField::OperationName:
        Text2->setText(rec.OperationName);
        break;
    case StudyField::OperatorName:
        Text4->setText(rec.OperatorName);
        break;
    case StudyField::ObserverName:
        Text5->setText(rec.ObserverName);
        break;
    // The count box's own change handler enables the description boxes.
    case StudyField::NumElements:
        Text7->setText(QString::number(rec.NumElements));
        break;
    case StudyField::RatingMethod:
        choose(optRating, rec.RatingMethod);
        break;
    case StudyField::TimingMethod:
        choose(optTime, rec.TimingMethod);
        break;
    case StudyField::OverallRating:
        Text6->setText(QString::number(rec.OverallRating));
        break;
    case StudyField::ElementDesc:
        // Each box gets its description as it is read; a box whose
        // description is not read yet keeps what it showed.
        setDescriptionBox(item - 1, true, UnusedFace::ButtonFace);
        Text8[item - 1]->setText(rec.ElementDesc[item]);
        // After the last one, the boxes past the element count keep their
        // text but are greyed out.
        if (item == rec.NumElements) enableDescriptions(rec.NumElements, UnusedFace::ButtonFace);
        break;
    case StudyField::NumCycles:
        Text15->setText(QString::number(rec.NumCycles));
        shareCycleCount();
        break;
    case StudyField::Allowance:
        if (item <= 4)
            txtAllow[item - 1]->setText(QString::number(rec.Allowance[item]));
        else
            showTotalAllowance(QString::number(rec.Allowance[5]));
        break;
    }
}

void frmTimeStudy::saveFile()
{
    // A date still being typed is taken as leaving its box would take it.
    formEvents::leaveBox(focusWidget());
    // A cancelled dialog gives an empty name, which the writer refuses
    // before anything is written.
    const QString name = platform().files->saveFileName(StudyFileFilter);
    if (const int error = SaveStudyFile(timeStudy(), name)) showMessage(errorBoxText(error));
}

void frmTimeStudy::printWindow()
{
    if (const int error = printWindowImage(centralWidget())) showMessage(errorBoxText(error));
}
