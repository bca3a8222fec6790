// The anthropometry window: its construction, load, and the handlers that
// call the table operations in their fixed orders after each change.
#include "anthropometry/frm_anthro.h"

#include "anthropometry/core/population_names.h"
#include "anthropometry/core/stature_regression.h"
#include "common/controls.h"
#include "common/core/number_text.h"
#include "common/form_events.h"
#include "common/drawing_surface.h"
#include "common/ergonomics_windows.h"
#include "common/line_control.h"
#include "common/narrow_tabs.h"
#include "common/platform/platform.h"
#include "common/program_life.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

using namespace anthro;

namespace {

// The calculator belongs to the lifting side; this window reaches it and
// the shared about box by name only.
const QString Calculator = ergonomicsWindows::Calculator;
const QString AboutBox = ergonomicsWindows::AboutBox;

// An option of a group can be left with none chosen only by the program.
void unchoose(QRadioButton *option)
{
    // Qt ignores an uncheck of the checked button in an auto-exclusive group, so exclusivity is
    // turned off for the uncheck and restored afterwards, so that later clicks still leave one
    // option chosen.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

}  // namespace

QString frmanthro::name()
{
    return ergonomicsWindows::Anthropometry;
}

// The build functions assign the member pointers that connectEvents uses, so connectEvents has to
// run last, after every control exists.
frmanthro::frmanthro() : Form(name(), FormBorder::Fixed)
{
    setWindowTitle(QStringLiteral("Pellorine"));
    buildMenus();
    auto *client = new QWidget(this);
    setCentralWidget(client);
    buildLeftColumn(client);

    SSTab1 = makeControl<QTabWidget>(client, QStringLiteral("SSTab1"));
    // The tabs start at 2760 twips, just right of the left column, which ends at 120 + 2520 =
    // 2640.
    placeTwips(SSTab1, 2760, 60, 5520, 6180);
    const char *captions[] = {"Heights", "Work-Reach Arcs", "Hand Tools", "Material Handling"};
    QWidget *pages[4];
    for (int i = 0; i < 4; ++i) {
        pages[i] = new QWidget;
        pages[i]->setObjectName(QStringLiteral("SSTab1Page(%1)").arg(i));
        SSTab1->addTab(pages[i], QString::fromLatin1(captions[i]));
    }
    // The pages were added in the order 0 to 3, so the Tab values index both this array and the
    // tab widget.
    buildHeightsTab(pages[HeightsTab]);
    buildReachTab(pages[ReachTab]);
    buildHandToolsTab(pages[HandToolsTab]);
    buildMaterialHandlingTab(pages[MaterialHandlingTab]);
    SSTab1->setCurrentIndex(HeightsTab);
    // The four tabs stand in one row, each as wide as its caption needs.
    SSTab1->setUsesScrollButtons(false);
    SSTab1->setElideMode(Qt::ElideNone);
    setNarrowTabs(SSTab1->tabBar());

    setFixedSize(twips(8400), twips(6800));
    connectEvents();
}

void frmanthro::connectEvents()
{
    // The list signals row -1 when it loses its current item, and that case runs no tables.
    QObject::connect(lstpopulation, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) populationClicked();
    });
    for (QRadioButton *percentile : {opt5th, opt95th, opt95pop})
        formEvents::onOptionClick(percentile, [this] { percentileClicked(); });
    formEvents::onOptionClick(optheight, [this] { statureChosen(); });
    formEvents::onOptionClick(optstanding, [this] { standingClicked(); });
    formEvents::onOptionClick(optseated, [this] { seatedClicked(); });
    for (QRadioButton *task : {optheavy, optmoderate, optprecision})
        formEvents::onOptionClick(task, [this] { taskClicked(); });
    // Monitoring has no stature regression.
    formEvents::onOptionClick(optmonitor, [this] { workHeightTableByPosture(); });
    formEvents::onOptionClick(optinfrequent, [this] { reachFrequencyClicked(true); });
    formEvents::onOptionClick(optfrequent, [this] { reachFrequencyClicked(false); });
    formEvents::onScrollChange(vsbstature, [this] { statureBarChanged(); });
    QObject::connect(SSTab1, &QTabWidget::currentChanged, this, [this] { tabChanged(); });
    formEvents::onClick(mnuenglish, [this] { chooseUnits(UnitSystem::English); });
    formEvents::onClick(mnumetric, [this] { chooseUnits(UnitSystem::Metric); });
    formEvents::onClick(nmuniosh, [this] { switchToCalculator(); });
    formEvents::onClick(mnuabout, [] { forms::show(AboutBox); });
    // Nothing is asked or saved.
    formEvents::onClick(mnuexit, [] { programLife::endProgram(); });
}

void frmanthro::formLoad()
{
    // PopulationCounter ends equal to PopulationCount, one past the last name added.
    PopulationCounter = 0;
    PopulationNames = anthro::PopulationNames();
    while (PopulationCounter < PopulationCount) {
        lstpopulation->addItem(PopulationNames[PopulationCounter]);
        ++PopulationCounter;
    }
    // Selecting the first entry runs the list's handling before the units
    // are set; everything it writes but the population label is written
    // again below.
    lstpopulation->setCurrentRow(0);
    PopulationIndex = lstpopulation->currentRow();
    // The tables below read UnitFlag and UnitSuffix, so both are set to English before the first
    // table runs, matching the English menu check and the English stature bar made at build time.
    UnitFlag = static_cast<int>(UnitSystem::English);
    UnitSuffix = unitSuffix(UnitSystem::English);
    FirstStandPop();
    workreach();
    handtool();
    // At load opt5th is the option checked, so this runs stature() only if that has changed.
    statureIfChosen();
    lift();
    lblstature->setText(numtext::strWhole(vsbstature->value()) + UnitSuffix);
    // The controls are enabled or disabled to suit the tab that is current at load, the same way
    // tabChanged does it.
    const bool handTools = SSTab1->currentIndex() == HandToolsTab;
    for (QWidget *w : std::initializer_list<QWidget *>{frameanthro, opt5th, opt95th, opt95pop})
        w->setEnabled(!handTools);
    platform().desktop->setHourglass(false);
}

void frmanthro::workHeightTableByPosture()
{
    // If neither posture option is checked, no work-height table runs.
    if (optstanding->isChecked())
        FirstStandPop();
    else if (optseated->isChecked())
        SeatedFirstPop();
}

void frmanthro::statureIfChosen()
{
    if (optheight->isChecked()) stature();
}

void frmanthro::populationClicked()
{
    // The work heights are written before the label, and the label is written only when the row
    // falls within the loaded names.
    PopulationIndex = lstpopulation->currentRow();
    workHeightTableByPosture();
    if (PopulationIndex >= 0 && PopulationIndex < PopulationNames.size())
        lblpopulation->setText(QStringLiteral("Selected Population: ") + PopulationNames[PopulationIndex]);
    workreach();
    handtool();
    lift();
}

void frmanthro::percentileClicked()
{
    // The tables run first; then the view returns from the stature frame to the population list,
    // which occupies the same place in the left column.
    workHeightTableByPosture();
    workreach();
    lift();
    framestature->hide();
    lstpopulation->show();
    lblselect->show();
    optmonitor->setEnabled(true);
    lblpopulation->show();
}

void frmanthro::statureChosen()
{
    // The stature frame takes the place of the list and its labels, and Monitoring is disabled
    // here.
    lblselect->hide();
    lstpopulation->hide();
    framestature->show();
    optmonitor->setEnabled(false);
    lblpopulation->hide();
    stature();
}

void frmanthro::standingClicked()
{
    pctstandheight->show();
    pctseated->hide();
    // Heavy work is enabled again, because seatedClicked disabled it.
    optheavy->setEnabled(true);
    FirstStandPop();
    statureIfChosen();
}

void frmanthro::seatedClicked()
{
    pctstandheight->hide();
    pctseated->show();
    optheavy->setEnabled(false);
    // Heavy work is dropped before the seated table runs. Its three labels are cleared, and the
    // seated table then runs with no task option chosen.
    if (optheavy->isChecked()) {
        unchoose(optheavy);
        showMessage(QStringLiteral("Heavy work is recommended for standing workstations only"),
                    QStringLiteral("Task Selection Error"), MsgIcon::Information, MsgButtons::Ok);
        lblheights->clear();
        lblrecheights->clear();
        lblheight->clear();
    }
    SeatedFirstPop();
    statureIfChosen();
}

void frmanthro::taskClicked()
{
    workHeightTableByPosture();
    statureIfChosen();
}

void frmanthro::reachFrequencyClicked(bool infrequent)
{
    // Each frequency shows only its own dimension lines and value label; workreach then fills in
    // the value.
    for (LineControl *l : lineinfrequent) l->setVisible(infrequent);
    lblinfrequent->setVisible(infrequent);
    for (LineControl *l : linefrequent) l->setVisible(!infrequent);
    lblfrequent->setVisible(!infrequent);
    workreach();
}

void frmanthro::statureBarChanged()
{
    // The label is written before stature() runs, so both reflect the bar's new value.
    lblstature->setText(numtext::strWhole(vsbstature->value()) + UnitSuffix);
    stature();
}

void frmanthro::tabChanged()
{
    const int tab = SSTab1->currentIndex();
    // The stature option is offered only on the Heights tab. On the other tabs the population list
    // comes back in its place.
    if (tab != HeightsTab) {
        optheight->setEnabled(false);
        framestature->hide();
        lstpopulation->show();
        lblselect->show();
        optmonitor->setEnabled(true);
        lblpopulation->show();
    } else {
        optheight->setEnabled(true);
    }
    // opt5th shares a group with optheight, so checking it here also drops an operator stature
    // that was chosen on the Heights tab.
    opt5th->setChecked(true);
    const bool handTools = tab == HandToolsTab;
    for (QRadioButton *percentile : {opt5th, opt95th, opt95pop}) {
        percentile->setEnabled(!handTools);
        // The hand tools do not depend on the percentile: none is chosen there.
        if (handTools) unchoose(percentile);
    }
    // The whole percentile frame is disabled on the hand-tools tab, as it is at load.
    frameanthro->setEnabled(!handTools);
}

void frmanthro::chooseUnits(UnitSystem unit)
{
    // The suffix is set first because the stature label written below uses it.
    UnitSuffix = unitSuffix(unit);
    // UnitFlag still holds the previous unit at this point, so the bar is converted only on an
    // actual change. setRange comes before setValue so that the converted position is not clamped
    // to the old ends.
    if (UnitFlag != static_cast<int>(unit)) {
        const StatureBarSwitch bar = switchStatureBar(vsbstature->value(), unit);
        lblupper->setText(bar.ends.upperCaption);
        lbllower->setText(bar.ends.lowerCaption);
        vsbstature->setRange(bar.ends.bottom, bar.ends.top);
        vsbstature->setValue(bar.position);
        lblstature->setText(numtext::strWhole(vsbstature->value()) + UnitSuffix);
    }
    UnitFlag = static_cast<int>(unit);
    // The two unit items are not grouped, so each is checked or unchecked here by hand.
    mnuenglish->setChecked(unit == UnitSystem::English);
    mnumetric->setChecked(unit == UnitSystem::Metric);
    workHeightTableByPosture();
    workreach();
    handtool();
    lift();
    statureIfChosen();
}

void frmanthro::switchToCalculator()
{
    // The hourglass is set here and stays on through the hand-over.
    platform().desktop->setHourglass(true);
    // The calculator comes up shown and active, as at start-up. This window
    // goes only after it: still loaded, it tells the calculator's load that
    // this is a switch, which the request file must not turn back.
    forms::show(Calculator);
    forms::unload(this);
}
