// The heat-stress window's layout and its buttons. The WBGT, the allowance
// and the work-rest cycle come from heat_stress_allowance.h.
#include "workplace/frm_heat_stress.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/controls.h"
#include "common/form_events.h"
#include "common/hand_off.h"
#include "workplace/environment_window.h"
#include "workplace/core/heat_stress_allowance.h"

namespace {

// Both unit lists show this prompt while no entry is chosen.
const QString UnitPrompt = QStringLiteral("unit");
// Room between the metabolic heat label, its box and the unit list.
constexpr int MetabolicGap = 150;

QLabel *heatCaption(QWidget *parent, const QString &text, const QString &tip, int left, int top, int width)
{
    // Each caption gets the same tooltip as the box below it, so the abbreviation is explained on
    // both.
    auto *label = makeCaption(parent, text);
    label->setAlignment(Qt::AlignCenter);
    label->setToolTip(tip);
    placeTwips(label, left, top, width, 255);
    return label;
}

QLineEdit *reading(QWidget *parent, const QString &name, const QString &tip, int left)
{
    auto *box = makeControl<QLineEdit>(parent, name);
    box->setToolTip(tip);
    // All three readings share the top and the width. Only the left edge changes: 240, 1200 and
    // 2160, which are 960 apart and leave 105 twips between the boxes.
    placeTwips(box, left, 600, 855, 315);
    return box;
}

QComboBox *unitList(QWidget *parent, const QString &name, const QStringList &entries)
{
    auto *list = makeControl<QComboBox>(parent, name);
    list->addItems(entries);
    list->setPlaceholderText(UnitPrompt);
    // With the index at −1 nothing is selected, so Qt shows the placeholder text instead of an
    // entry.
    list->setCurrentIndex(-1);
    return list;
}

}  // namespace

frmHeatStress::frmHeatStress() : Form(name(), FormBorder::Fixed)
{
    QWidget *client =
        makeFixedEnvironmentWindow(this, QStringLiteral("Environmental Design - Heat Stress"), 9165, 5640);
    // Combo1, cmdIndoor and cmdOutdoors are created inside buildWbgt. It must therefore run before
    // the handlers at the end of this constructor connect to them.
    buildWbgt(client);

    lblMeta = makeControl<QLabel>(client, QStringLiteral("lblMeta"));
    lblMeta->setText(QStringLiteral("Metabolic Heat  is"));
    lblMeta->setToolTip(QStringLiteral("1-hour time-weighted average"));
    lblMeta->move(twips(240), twips(2820));
    // adjustSize makes the label exactly as wide as its text. formLoad reads that width to place
    // the box and the list after it.
    lblMeta->adjustSize();
    txtMetabolic = makeControl<QLineEdit>(client, QStringLiteral("txtMetabolic"));
    // The box and the list start at left 0. Their real left edges are set in formLoad.
    placeTwips(txtMetabolic, 0, 2760, 1095, 315);
    cmbUnit = unitList(client, QStringLiteral("cmbUnit"), heatStress::rateUnitNames());
    placeTwips(cmbUnit, 0, 2760, 1215, 315);

    cmdShowRec =
        makeTextControl<QPushButton>(client, QStringLiteral("cmdShowRec"),
                                     QStringLiteral("Recommended Heat Stress Levels"), 240, 3360, 3255, 495);
    lblRecomHeat = makeMessageLabel(client, QStringLiteral("lblRecomHeat"), QColor(255, 255, 224), 4560, 2640,
                                    4455, 2415);
    lblRecomHeat->setFont(namedFont(QStringLiteral("MS Sans Serif"), 12));
    lblRecomHeat->setMargin(4);
    cmdClear = makeTextControl<QPushButton>(client, QStringLiteral("cmdClear"), QStringLiteral("Clear"), 240,
                                            4080, 1455, 435);
    cmdExit = makeTextControl<QPushButton>(client, QStringLiteral("cmdExit"), QStringLiteral("Exit"), 2040,
                                           4080, 1455, 435);

    // The chosen unit is copied into TempUnitIndex only when the list is clicked. Clearing the
    // list alone would not change the unit used for the WBGT.
    formEvents::onListClick(Combo1, [this] { TempUnitIndex = Combo1->currentIndex(); });
    // Both buttons share showWbgt. Only the outdoor case also reads the dry bulb.
    formEvents::onClick(cmdIndoor, [this] { showWbgt(false); });
    formEvents::onClick(cmdOutdoors, [this] { showWbgt(true); });
    formEvents::onClick(cmdShowRec, [this] { showRecommendation(); });
    formEvents::onClick(cmdClear, [this] { ClearHeatStress(); });
    formEvents::onClick(cmdExit, [this] { forms::unload(this); });
}

void frmHeatStress::buildWbgt(QWidget *client)
{
    fraWBGT = makeControl<QGroupBox>(client, QStringLiteral("fraWBGT"));
    fraWBGT->setTitle(QStringLiteral("WBGT Calculation"));
    placeTwips(fraWBGT, 120, 120, 8895, 2295);
    const QString nwbTip = QStringLiteral("Natural Wet Bulb Temperature");
    const QString gtTip = QStringLiteral("Globe Temperature");
    const QString dbTip = QStringLiteral("Dry Bulb Temperature");
    heatCaption(fraWBGT, QStringLiteral("NWB"), nwbTip, 240, 300, 855);
    heatCaption(fraWBGT, QStringLiteral("GT"), gtTip, 1200, 300, 855);
    heatCaption(fraWBGT, QStringLiteral("DB"), dbTip, 2160, 300, 855);
    txtNWB = reading(fraWBGT, QStringLiteral("txtNWB"), nwbTip, 240);
    txtGT = reading(fraWBGT, QStringLiteral("txtGT"), gtTip, 1200);
    txtDB = reading(fraWBGT, QStringLiteral("txtDB"), dbTip, 2160);
    Combo1 = unitList(fraWBGT, QStringLiteral("Combo1"), heatStress::temperatureUnitNames());
    placeTwips(Combo1, 3120, 600, 855, 315);

    cmdIndoor = makeTextControl<QPushButton>(fraWBGT, QStringLiteral("cmdIndoor"),
                                             QStringLiteral("Indoors or Outdoors with No Solar Load"), 240,
                                             1200, 3735, 435);
    cmdOutdoors =
        makeTextControl<QPushButton>(fraWBGT, QStringLiteral("cmdOutdoors"),
                                     QStringLiteral("Outdoors with Solar Load"), 240, 1710, 3735, 435);

    const QString wbgtTip = QStringLiteral("Wet Bulb Globe Temperature");
    heatCaption(fraWBGT, QStringLiteral("WBGT"), wbgtTip, 4680, 840, 1815);
    lblWBGT =
        makeMessageLabel(fraWBGT, QStringLiteral("lblWBGT"), QColor(255, 255, 192), 4680, 1140, 1815, 435);
    lblWBGT->setAlignment(Qt::AlignCenter);
    lblWBGT->setToolTip(wbgtTip);
}

void frmHeatStress::formLoad()
{
    // The box and the list follow the label, whatever width its text takes.
    txtMetabolic->move(lblMeta->x() + lblMeta->width() + twips(MetabolicGap), txtMetabolic->y());
    cmbUnit->move(txtMetabolic->x() + txtMetabolic->width() + twips(MetabolicGap), cmbUnit->y());
    // Clearing on load means the window opens with the cleared message and empty readings each
    // time.
    ClearHeatStress();
}

void frmHeatStress::formUnload()
{
    handOff::backToMainMenu(handOff::ShowOnly);
}

void frmHeatStress::ClearHeatStress()
{
    showEnvironmentMessage(lblRecomHeat, heatStress::clearedMessage());
    txtNWB->clear();
    txtGT->clear();
    txtDB->clear();
    lblWBGT->clear();
    txtMetabolic->clear();
    // Both lists go back to −1, so they show the prompt again. TempUnitIndex returns to
    // Fahrenheit, so a WBGT computed before any unit is chosen is read as Fahrenheit.
    cmbUnit->setCurrentIndex(-1);
    Combo1->setCurrentIndex(-1);
    TempUnitIndex = heatStress::Fahrenheit;
}

void frmHeatStress::showWbgt(bool outdoors)
{
    const std::optional<float> wbgt =
        outdoors ? heatStress::outdoorWbgt(txtNWB->text(), txtGT->text(), txtDB->text())
                 : heatStress::indoorWbgt(txtNWB->text(), txtGT->text());
    // When there is no value, the message goes to lblRecomHeat and lblWBGT keeps whatever it
    // showed before.
    if (!wbgt) {
        showEnvironmentMessage(lblRecomHeat, heatStress::wbgtOutOfRangeMessage());
        return;
    }
    lblWBGT->setText(heatStress::wbgtText(*wbgt, TempUnitIndex));
}

void frmHeatStress::showRecommendation()
{
    // The WBGT is read back from lblWBGT's text rather than from a stored number. The
    // recommendation therefore uses exactly what is shown, which is empty after a clear. cmbUnit
    // passes −1 while no unit is chosen.
    showEnvironmentMessage(lblRecomHeat,
                           heatStress::recommendation(lblWBGT->text(), TempUnitIndex, txtMetabolic->text(),
                                                      cmbUnit->currentIndex()));
}
