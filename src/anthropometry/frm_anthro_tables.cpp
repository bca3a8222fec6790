// The anthropometry window's table operations: each reads the options and
// members the tables depend on, asks its engine and writes back its own
// members, lines and labels.
#include "anthropometry/core/hand_tools.h"
#include "anthropometry/core/lifting_zones.h"
#include "anthropometry/core/reach_arcs.h"
#include "anthropometry/core/stature_regression.h"
#include "anthropometry/frm_anthro.h"
#include "common/core/number_text.h"
#include "common/line_control.h"

#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

using namespace anthro;

// UnitFlag 0 selects English units and any other value Metric. Every engine call in these tables
// takes its units from here, so changing the flag changes every table on its next refresh.
UnitSystem frmanthro::unitSystem() const
{
    return UnitFlag == 0 ? UnitSystem::English : UnitSystem::Metric;
}

// The options are tested in a fixed order: heavy (standing only), then moderate, precision and
// monitoring, and the first checked one wins. With none checked the result is empty, and
// LookupWorkHeights gets that empty task.
std::optional<WorkTask> frmanthro::chosenTask(Posture posture) const
{
    // Seated work has no heavy entry, so the seated tables never look at it.
    if (posture == Posture::Standing && optheavy->isChecked()) return WorkTask::Heavy;
    if (optmoderate->isChecked()) return WorkTask::Moderate;
    if (optprecision->isChecked()) return WorkTask::Precision;
    if (optmonitor->isChecked()) return WorkTask::Monitoring;
    return std::nullopt;
}

// The 5th, 95th and population-range options are tested in that order, and the first checked wins.
// With none checked the result is empty, which the engines below take as no percentile row.
std::optional<PercentileChoice> frmanthro::chosenPercentile() const
{
    if (opt5th->isChecked()) return PercentileChoice::Fifth;
    if (opt95th->isChecked()) return PercentileChoice::NinetyFifth;
    if (opt95pop->isChecked()) return PercentileChoice::PopulationRange;
    return std::nullopt;
}

void frmanthro::showWorkHeights(Posture posture)
{
    const std::optional<WorkTask> task = chosenTask(posture);
    const std::optional<WorkHeightPair> pair = LookupWorkHeights(posture, PopulationIndex, task);
    // When the lookup gives no pair, the members, lines and labels all keep what they showed
    // before.
    if (!pair) return;
    const ShownWorkHeights shown =
        ShowWorkHeights(*task, *pair, unitSystem(), UnitSuffix, chosenPercentile());
    WorkHeightLow = shown.low;
    WorkHeightHigh = shown.high;
    // Standing uses linemon1, linemon2 and lineheight1, and seated uses linemon3, linemon4 and
    // lineheight2. The monitoring pair and the height line are never shown together.
    const bool standing = posture == Posture::Standing;
    (standing ? linemon1 : linemon3)->setVisible(shown.monitoringLines);
    (standing ? linemon2 : linemon4)->setVisible(shown.monitoringLines);
    (standing ? lineheight1 : lineheight2)->setVisible(!shown.monitoringLines);
    // Without text, the members and lines are already updated but both labels keep their old text.
    if (!shown.text) return;
    (standing ? lblheight : lblheights)->setText(*shown.text);
    // lblrecheights always mirrors whichever posture wrote last.
    lblrecheights->setText(*shown.text);
}

void frmanthro::FirstStandPop()
{
    // An index outside the first half falls through to SecondStandPop, which shows heights only
    // for the second half. An index in neither half leaves everything unchanged.
    if (!inFirstHalf(Posture::Standing, PopulationIndex)) {
        SecondStandPop();
        return;
    }
    showWorkHeights(Posture::Standing);
}

void frmanthro::SecondStandPop()
{
    if (inSecondHalf(Posture::Standing, PopulationIndex)) showWorkHeights(Posture::Standing);
}

void frmanthro::SeatedFirstPop()
{
    // Same split as the standing table: the first half is shown here, otherwise SeatedSecondPop
    // tries the second half.
    if (!inFirstHalf(Posture::Seated, PopulationIndex)) {
        SeatedSecondPop();
        return;
    }
    showWorkHeights(Posture::Seated);
}

void frmanthro::SeatedSecondPop()
{
    if (inSecondHalf(Posture::Seated, PopulationIndex)) showWorkHeights(Posture::Seated);
}

void frmanthro::showReach(ReachFrequency frequency, QLabel *arcLabel)
{
    const std::optional<ReachArcs> arcs = reachArcs(PopulationIndex, frequency, unitSystem());
    if (!arcs) return;
    // The arcs are stored before the text is built, so ReachHigh and ReachLow change even when no
    // text comes back.
    ReachHigh = arcs->high;
    ReachLow = arcs->low;
    const std::optional<QString> text = reachArcText(*arcs, chosenPercentile(), UnitSuffix);
    if (!text) return;
    arcLabel->setText(*text);
    lblrecreach->setText(*text);
}

void frmanthro::workreach()
{
    // With infrequent checked, the infrequent arcs go to lblinfrequent. Otherwise the frequent
    // arcs go to lblfrequent.
    if (!optinfrequent->isChecked()) {
        workreach2();
        return;
    }
    showReach(ReachFrequency::Infrequent, lblinfrequent);
}

void frmanthro::workreach2()
{
    showReach(ReachFrequency::Frequent, lblfrequent);
}

void frmanthro::handtool()
{
    const std::optional<HandToolSizes> sizes = handToolSizes(PopulationIndex, unitSystem());
    if (!sizes) return;
    GripSpan = sizes->gripSpan;
    HandleLength = sizes->handleLength;
    HandleDiameter = sizes->handleDiameter;
    // Each size is shown as signed text followed by the unit suffix.
    lblspan->setText(signedText(GripSpan) + UnitSuffix);
    lbllength->setText(signedText(HandleLength) + UnitSuffix);
    lbldiameter->setText(signedText(HandleDiameter) + UnitSuffix);
}

void frmanthro::lift()
{
    // Without a row (no percentile choice) the body measures keep what they
    // show: converting them again would compound the inch conversion.
    if (const std::optional<BodyMeasures> m =
            liftingZoneMeasures(PopulationIndex, chosenPercentile(), unitSystem())) {
        // Members and labels pair by index with the measures, so both arrays must keep the order
        // in which BodyMeasures indexes stature, shoulder, elbow, knuckle, knee, short reach and
        // long reach.
        QString *members[] = {&LiftStature, &LiftShoulder,   &LiftElbow,    &LiftKnuckle,
                              &LiftKnee,    &LiftReachShort, &LiftReachLong};
        QLabel *labels[] = {lblliftstature, lblshoulder,   lblliftelbow, lblknuckle,
                            lblknee,        lblreachshort, lblreachlong};
        for (int i = 0; i < BodyMeasureCount; ++i) {
            *members[i] = (*m)[i];
            labels[i]->setText(signedText(*members[i]));
        }
    }
    // The unit and zone-limit legend is rewritten on every call, even when the measures above kept
    // their old values.
    const ZoneLegend legend = zoneLegend(unitSystem());
    lblunit->setText(legend.lengthUnit);
    lblpounds->setText(legend.weightUnit);
    for (int zone = 0; zone < ZoneCount; ++zone) lblzone[zone]->setText(legend.limits[zone]);
}

void frmanthro::stature()
{
    const Posture posture = optseated->isChecked() ? Posture::Seated : Posture::Standing;
    // If neither posture option is checked, no regression runs and the labels keep their text.
    if (!optseated->isChecked() && !optstanding->isChecked()) return;
    const std::optional<StatureResult> result =
        StatureRegression(posture, chosenTask(posture), vsbstature->value(), unitSystem());
    if (!result) return;
    OperatorStature = result->operatorStature;
    StatureHeight = result->statureHeight;
    const QString text = WorkHeightText(StatureHeight, UnitSuffix);
    (posture == Posture::Seated ? lblheights : lblheight)->setText(text);
    lblrecheights->setText(text);
}
