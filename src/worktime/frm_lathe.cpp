// The lathe window's layout and handlers; the equations come from
// standard_data.h.
#include "worktime/frm_lathe.h"
#include "worktime/frm_mill.h"
#include "worktime/frm_drill.h"

#include <QLabel>
#include <QLineEdit>

#include "common/core/number_text.h"

namespace {

// This index places the result row's labels after the seven box rows 0..6.
constexpr int LatheResultRow = 7;
constexpr StandardDataColumns LatheColumns{120, 3120, 3360, 1080, 4560, 1440};

// Each entry gives one box's label, symbol and unit. The entries follow box index k, which is the
// index that latheBoxLeft receives.
const StandardDataRow LatheRows[standardData::TurningBoxCount] = {
    {"Diameter of Work (   )", "d", "inches"},
    {"Feed per Revolution (   )", "f", "inches"},
    {"Speed (     )", "Sf", "ft/min"},
    {"Feed in inches per minute (      )", "Fm", "inches/min"},
    {"Total Length of cut (   )", "L", "inches"},
    {"Cutting Time in minutes (   )", "T", "minutes"},
    {"Total Allowance (optional)", "", "%"},
};

}  // namespace

QString frmLathe::name()
{
    return QStringLiteral("frmLathe");
}

// Rows are stacked from 180 in steps of 420. The allowance row (k = 6) lands at 2700, and the
// result row at 3180 sits just below it.
frmLathe::frmLathe()
    : StandardDataWindow(name(), QStringLiteral("Standard Data [Lathe Work]"), 6150, 4500,
                         Leaving::HideThenShow)
{
    const StandardDataLabels labels{LblLathe, Label2, LblUnits};
    for (int k = 0; k < standardData::TurningBoxCount; ++k)
        addRow(client(), labels, k, LatheRows[k], txtLathe.add(client(), k), LatheColumns, 180 + 420 * k);
    addResultRow(labels, LatheResultRow, QStringLiteral("Standard Time for Lathe Work"),
                 namedFont(QStringLiteral("Courier New"), 9.75, true), LatheColumns, 3180);

    buildWindowMenu(QStringLiteral("&Drill Press Work"), frmDrill::name(),
                    QStringLiteral("&Milling Work"), frmMill::name());

    mirrorValues(txtLathe);
    // When box k is left, latheBoxLeft receives all seven box values and k.
    computeOnLeaving(txtLathe, [this](int k) {
        return standardData::latheBoxLeft(boxValues<standardData::TurningBoxCount>(), k);
    });
}

// The allowance box starts at "0", while the boxes before it start empty. This leaves the optional
// allowance at zero when nothing is typed.
void frmLathe::formLoad()
{
    for (int k = 0; k < standardData::Allowance; ++k) txtLathe[k]->clear();
    txtLathe[standardData::Allowance]->setText(QStringLiteral("0"));
    Label1->clear();
}
