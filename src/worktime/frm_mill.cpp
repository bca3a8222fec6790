// The milling window's layout and handlers; the equations and the teeth
// calculation come from standard_data.h.
#include "worktime/frm_mill.h"
#include "worktime/frm_lathe.h"
#include "worktime/frm_drill.h"

#include <QLabel>
#include <QLineEdit>

#include "common/form_events.h"
#include "common/core/number_text.h"

namespace {

// These are label-array indices after the nine box rows 0..8. On screen, however, the chip row
// sits directly under the teeth row, and the boxes below it move down one row.
constexpr int ChipRow = 9;
constexpr int MillResultRow = 10;
constexpr StandardDataColumns MillColumns{120, 3360, 3540, 1080, 4740, 1860};
// The chip box is narrower than the others. Its unit label moves to 120 past the box's end: 3540 +
// 720 + 120 = 4380.
constexpr int ChipBoxWidth = 720;

// Each entry gives one box's label, symbol and unit. The entries follow box index k, which is the
// index that millBoxLeft receives.
const StandardDataRow MillRows[standardData::MillingBoxCount] = {
    {"Outside Diameter of Cutter (   )", "d", "inches"},
    {"Cutter Speed (     )", "Sf", "ft/min"},
    {"Cutter Speed in RPM (     )", "Nr", "revolution/min (RPM)"},
    {"Feed in (inch/tooth of cutter) (   )", "f", "inches/tooth"},
    {"Number of Cutter Teeth (     )", "n<sub>t</sub>", ""},
    {"Total Length of cut (   )", "L", "inches"},
    {"Feed of Work into the Cutter (      )", "Fm", "inches/min"},
    {"Cutting Time in minutes (   )", "T", "minutes"},
    {"Total Allowance (optional)", "", "%"},
};

// Row 0 starts at 120, and each following row is 420 lower. For example, row 5 is at 2220.
int rowTop(int row)
{
    return 120 + 420 * row;
}

}  // namespace

QString frmMill::name()
{
    return QStringLiteral("frmMill");
}

frmMill::frmMill()
    : StandardDataWindow(name(), QStringLiteral("Standard Data [Milling Work]"), 6705,
                         6120, Leaving::HideThenShow)
{
    using namespace standardData;
    const StandardDataLabels labels{LblMilling, Label2, LblUnits};
    // The chip thickness sits under the teeth it is there to calculate.
    for (int k = 0; k < MillingBoxCount; ++k)
        addRow(client(), labels, k, MillRows[k], txtMilling.add(client(), k), MillColumns,
               rowTop(k <= CutterTeeth ? k : k + 1));
    txtChip = makeControl<QLineEdit>(client(), QStringLiteral("txtChip"));
    StandardDataColumns chipColumns = MillColumns;
    chipColumns.boxWidth = ChipBoxWidth;
    // Only the box width and the unit column change for the chip row. The label and box columns
    // stay the same as in the other rows.
    chipColumns.unitLeft = MillColumns.boxLeft + ChipBoxWidth + 120;
    addRow(client(), labels, ChipRow, {"Chip Thickness (    )", "F<sub>t</sub>", "inches"}, txtChip,
           chipColumns, rowTop(CutterTeeth + 1));
    const QString hint = QStringLiteral("for calculating number of cutter teeth");
    LblMilling[ChipRow]->setToolTip(hint);
    txtChip->setToolTip(hint);
    addResultRow(labels, MillResultRow, QStringLiteral("Standard Time for Milling Work "),
                 namedFont(QStringLiteral("Courier New"), 9.75, true), MillColumns, 4380);

    buildWindowMenu(QStringLiteral("&Drill Press Work"), frmDrill::name(),
                    QStringLiteral("&Lathe Work"), frmLathe::name());

    mirrorValues(txtMilling);
    // ChipThickness follows every edit, so the lost-focus handler below always computes with the
    // current text.
    formEvents::onChange(txtChip, [this] { ChipThickness = numtext::lenientValue(txtChip->text()); });
    computeOnLeaving(txtMilling, [this](int k) { return millBoxLeft(boxValues<MillingBoxCount>(), k); });
    // The chip box is not part of txtMilling, so computeOnLeaving does not cover it. When it loses
    // focus, millChipLeft computes from all nine box values and the chip thickness, and apply
    // writes the results back into txtMilling.
    formEvents::onLostFocus(
        txtChip, [this] { apply(millChipLeft(boxValues<MillingBoxCount>(), ChipThickness), txtMilling); });
}

// All nine boxes are cleared first, and then the allowance box alone is set to "0". ChipThickness
// is reset directly so that it matches the chip box's "0".
void frmMill::formLoad()
{
    for (int k = 0; k < standardData::MillingBoxCount; ++k) txtMilling[k]->clear();
    txtMilling[standardData::MillingAllowance]->setText(QStringLiteral("0"));
    txtChip->setText(QStringLiteral("0"));
    ChipThickness = 0.0;
    Label1->clear();
}
