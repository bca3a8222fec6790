// The drill press window's layout and handlers. The equations and what a
// box's focus loss changes come from standard_data.h.
#include "common/controls.h"
#include "worktime/frm_mill.h"
#include "worktime/help_window_names.h"
#include "worktime/frm_lathe.h"
#include "worktime/frm_drill.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

#include "common/form_events.h"
#include "common/core/number_text.h"

namespace {

// These are label-array indices for the two extra rows, placed after the seven box rows 0..6 that
// share the same label arrays.
constexpr int ResultRow = 7;
constexpr int LeadRow = 8;
// Left edges and widths for a row's parts, in the units placeTwips takes. LeadColumns start at 0
// because the lead row is placed inside FraLead and not in the client area.
constexpr StandardDataColumns Columns{120, 3240, 3480, 1215, 4815, 1680};
constexpr StandardDataColumns LeadColumns{0, 1320, 1440, 720, 2280, 720};

// Each entry gives one box's label, symbol and unit. The entries follow box index k, which is the
// index that drillBoxLeft receives.
const StandardDataRow Rows[standardData::TurningBoxCount] = {
    {"Diameter of Drill (   )", "d", "inches"},
    {"Feed per Revolution (   )", "f", "inches"},
    {"Drill Speed (     )", "Sf", "ft/min"},
    {"Feed in inches per minute (      )", "Fm", "inches/min"},
    {"Total Length drill must move (   )", "L", "inches"},
    {"Cutting Time in minutes (   )", "T", "minutes"},
    {"Total Allowance (optional)", "", "%"},
};

}  // namespace

QString frmDrill::name()
{
    return QStringLiteral("frmDrill");
}

// The window is built from top to bottom: the operation-type frame, the lead frame beside it, the
// seven box rows, the result row, and then the menus and handlers.
frmDrill::frmDrill()
    : StandardDataWindow(name(), QStringLiteral("Standard Data [Drill Press Work]"), 6705,
                         5775, Leaving::ShowThenHide)
{
    const StandardDataLabels labels{LblDrill, Label2, LblUnits};
    buildOperationType();
    FraLead = makeControl<QFrame>(client(), QStringLiteral("FraLead"));
    placeTwips(FraLead, 3480, 360, 3060, 375);
    txtLead = makeControl<QLineEdit>(FraLead, QStringLiteral("txtLead"));
    // The lead row is built inside FraLead, so hiding or showing the frame hides or shows the
    // row's label, box and unit together.
    addRow(FraLead, labels, LeadRow, {"Lead of Drill (  )", "l", "inches"}, txtLead, LeadColumns, 0);

    for (int k = 0; k < standardData::TurningBoxCount; ++k)
        addRow(client(), labels, k, Rows[k], txtDrill.add(client(), k), Columns, 1140 + 420 * k);
    addResultRow(labels, ResultRow, QStringLiteral("Standard Time for Drilling Work "),
                 namedFont(QStringLiteral("Courier New"), 9.75, true), Columns, 4140);

    buildWindowMenu(QStringLiteral("&Lathe Work"), frmLathe::name(),
                    QStringLiteral("&Milling Work"), frmMill::name());
    // A top-level item without sub-items: choosing it opens the help at once.
    mnuHlp = addMenuBarItem(menuBar(), QStringLiteral("mnuHlp"), QStringLiteral("&Help"));
    formEvents::onClick(mnuHlp, [] { forms::show(worktimeHelp::standardData()); });

    mirrorValues(txtDrill);
    // Each edit of the lead updates DrillLead at once, so the next box that is left computes with
    // the lead as it is currently typed.
    formEvents::onChange(txtLead, [this] { DrillLead = numtext::lenientValue(txtLead->text()); });
    // When box k is left, drillBoxLeft receives every box value, the current DrillLead and k.
    // DrillLead must therefore already match the chosen operation before any box is left.
    computeOnLeaving(txtDrill, [this](int k) {
        return standardData::drillBoxLeft(boxValues<standardData::TurningBoxCount>(), DrillLead, k);
    });
}

// Frame1 holds two options placed 300 apart. Clicking option i calls operationChosen(i), which
// both shows or hides the lead row and sets the lead that counts.
void frmDrill::buildOperationType()
{
    Frame1 = new QGroupBox(QStringLiteral("Operation Type"), client());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(Frame1, 120, 60, 3240, 900);
    const QString texts[] = {QStringLiteral("Drilling Blind Holes"),
                             QStringLiteral("Penetration (Drilling through)")};
    for (int i = 0; i < 2; ++i) {
        QRadioButton *option = optOType.add(Frame1, i);
        option->setText(texts[i]);
        placeTwips(option, 120, 270 + 300 * i, 3000, 255);
        formEvents::onOptionClick(option, [this, i] { operationChosen(i); });
    }
}

// The allowance box starts at "0", while the other boxes start empty. DrillLead is reset directly
// so that it matches the blind-hole option checked at the end.
void frmDrill::formLoad()
{
    FraLead->hide();
    for (int k = 0; k < standardData::Allowance; ++k) txtDrill[k]->clear();
    txtDrill[standardData::Allowance]->setText(QStringLiteral("0"));
    Label1->clear();
    txtLead->clear();
    DrillLead = 0.0;
    optOType[0]->setChecked(true);
}

// Option 0 is blind holes and option 1 is drilling through, as the option texts are built in
// buildOperationType.
void frmDrill::operationChosen(int option)
{
    if (option == 0) {
        // The box keeps its lead for when drilling through is chosen again.
        FraLead->hide();
        DrillLead = 0.0;
        return;
    }
    FraLead->show();
    // The lead shown in the box is the lead that counts.
    DrillLead = numtext::lenientValue(txtLead->text());
}
