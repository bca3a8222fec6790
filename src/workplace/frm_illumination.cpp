// The illumination window's layout, its category choice and its
// calculation. The table, the weights and the verdicts come from
// illumination_level.h.
#include "workplace/frm_illumination.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/controls.h"
#include "common/form_events.h"
#include "common/hand_off.h"
#include "common/core/number_text.h"
#include "workplace/environment_window.h"
#include "workplace/core/illumination_level.h"

namespace {

QLabel *lightCaption(QWidget *parent, const QString &text, int left, int top, int width, int height = 255)
{
    auto *label = makeCaption(parent, text);
    // A caption wraps only when it is taller than one 255-twip line. Bottom alignment keeps its
    // last line resting just above the list beneath it.
    label->setWordWrap(height > 255);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    placeTwips(label, left, top, width, height);
    return label;
}

QComboBox *selectOnlyList(QWidget *parent, const QString &name, const QStringList &entries, int left, int top,
                          int width)
{
    auto *list = makeControl<QComboBox>(parent, name);
    list->addItems(entries);
    // Each list starts with nothing chosen, so currentIndex stays −1 until the user picks an
    // entry.
    list->setCurrentIndex(-1);
    placeTwips(list, left, top, width, 315);
    return list;
}

}  // namespace

frmIllumination::frmIllumination() : Form(name(), FormBorder::Fixed)
{
    QWidget *client =
        makeFixedEnvironmentWindow(this, QStringLiteral("Environmental Design - Illumination"), 9210, 5955);

    QLabel *prompt =
        lightCaption(client, QStringLiteral("Enter the current illuminance level (fc) (enter 0 if unknown)"), 120,
                180, 5895);
    prompt->setFont(namedFont(QStringLiteral("MS Sans Serif"), 9.75));
    Text1 = makeControl<QLineEdit>(client, QStringLiteral("Text1"));
    Text1->setText(QStringLiteral("20"));
    placeTwips(Text1, 6120, 120, 1095, 315);

    buildActivity(client);
    buildCharacteristics(client);

    Command1 = makeTextControl<QPushButton>(client, QStringLiteral("Command1"),
                                            QStringLiteral("Calculate Recommended Illumination Level"), 120,
                                            4125, 4335, 495);
    setFaceColour(Command1, QColor(255, 255, 0));
    lblRecIll = makeMessageLabel(client, QStringLiteral("lblRecIll"), QColor(), 4680, 4125, 1455, 495);
    lblRecIll->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblRecIll->setMargin(4);
    lblCompare =
        makeMessageLabel(client, QStringLiteral("lblCompare"), QColor(255, 255, 255), 120, 4740, 8895, 735);
    lblCompare->setAlignment(Qt::AlignCenter);
    // The empty message sets the verdict label's look before any verdict is shown. formLoad then
    // hides the label.
    showEnvironmentMessage(lblCompare, {QString(), MessageTone::Blue});

    // Only the category list and the button react. The other lists are read only when calculate
    // runs.
    formEvents::onListClick(cmbCategory, [this] { categoryChosen(); });
    formEvents::onClick(Command1, [this] { calculate(); });
}

void frmIllumination::buildActivity(QWidget *client)
{
    fraActivity = makeControl<QGroupBox>(client, QStringLiteral("fraActivity"));
    fraActivity->setTitle(QStringLiteral("Select Type of Activity "));
    placeTwips(fraActivity, 120, 600, 8895, 1935);
    lightCaption(fraActivity, QStringLiteral("Category"), 240, 300, 3135);
    cmbCategory = selectOnlyList(fraActivity, QStringLiteral("cmbCategory"), illumination::categoryNames(),
                                 240, 600, 3135);
    lightCaption(fraActivity, QStringLiteral("Description"), 3600, 300, 5055);
    lblDescAct = makeMessageLabel(fraActivity, QStringLiteral("lblDescAct"), QColor(), 3600, 600, 5055, 1215);
    lblDescAct->setMargin(3);
}

void frmIllumination::buildCharacteristics(QWidget *client)
{
    fraChar = makeControl<QGroupBox>(client, QStringLiteral("fraChar"));
    fraChar->setTitle(QStringLiteral("Select Task and Worker Characteristics"));
    placeTwips(fraChar, 120, 2640, 8895, 1335);
    // The long captions take two lines above their lists.
    lightCaption(fraChar, QStringLiteral("Age"), 240, 300, 1455, 435);
    cmbAge = selectOnlyList(fraChar, QStringLiteral("cmbAge"), illumination::ageChoices(), 240, 780, 1455);
    lightCaption(fraChar, QStringLiteral("Reflectance of task/surface background"), 1920, 300, 2415, 435);
    cmbReflect = selectOnlyList(fraChar, QStringLiteral("cmbReflect"), illumination::reflectanceChoices(),
                                1920, 780, 1695);
    lightCaption(fraChar, QStringLiteral("Speed and Accuracy (only for categories D-I)"), 4440, 300, 4335, 435);
    cmbSpeed =
        selectOnlyList(fraChar, QStringLiteral("cmbSpeed"), illumination::speedChoices(), 4440, 780, 2175);
    // The user can type into the speed box, but NoInsert means typed text never becomes an entry.
    // speedIndex therefore matches the shown text against the list.
    cmbSpeed->setEditable(true);
    cmbSpeed->setInsertPolicy(QComboBox::NoInsert);
    clearSpeed();
}

void frmIllumination::formLoad()
{
    lblCompare->clear();
    lblCompare->hide();
    lblCompare->setFont(namedFont(QStringLiteral("MS Sans Serif"), 10));
}

void frmIllumination::formUnload()
{
    handOff::backToMainMenu(handOff::ShowOnly);
}

// The index is cleared first, then the prompt is written into the edit field. speedIndex returns
// −1 for the prompt unless it equals an entry.
void frmIllumination::clearSpeed()
{
    cmbSpeed->setCurrentIndex(-1);
    cmbSpeed->setEditText(SpeedPrompt);
}

int frmIllumination::speedIndex() const
{
    // The box may be typed into: a speed counts only while the box shows one
    // of its entries.
    return cmbSpeed->findText(cmbSpeed->currentText(), Qt::MatchExactly);
}

void frmIllumination::categoryChosen()
{
    const int category = cmbCategory->currentIndex();
    lblCompare->hide();
    lblDescAct->setText(illumination::categoryDescription(category));
    // A category below FirstSpeedCategory, including −1 when none is chosen, clears and disables
    // the speed list, so speedIndex returns −1 for it. A later category enables the list again but
    // leaves it on the prompt.
    if (category < illumination::FirstSpeedCategory) {
        clearSpeed();
        cmbSpeed->setEnabled(false);
    } else {
        cmbSpeed->setEnabled(true);
    }
    // The old result is cleared so a number worked out for another category does not stay on
    // screen.
    lblRecIll->clear();
}

void frmIllumination::calculate()
{
    // Age and reflectance may still be −1 and are passed on as they are. Only a missing category
    // is caught here.
    const illumination::Choices choices{cmbCategory->currentIndex(), cmbAge->currentIndex(),
                                        cmbReflect->currentIndex(), speedIndex()};
    if (choices.category < 0) {
        // No table entry to read: say so where the verdict goes.
        showEnvironmentMessage(lblCompare, illumination::noCategoryMessage());
        lblCompare->show();
        return;
    }
    // The verdict compares the level's displayed text, not the raw number. The typed reading is
    // read leniently from Text1.
    lblRecIll->setText(numtext::strSingle(illumination::recommendedLevel(choices)));
    showEnvironmentMessage(lblCompare,
                           illumination::verdict(lblRecIll->text(), numtext::lenientValue(Text1->text())));
    lblCompare->show();
}
