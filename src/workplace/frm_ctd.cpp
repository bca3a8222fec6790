// The CTD checklist window's handlers: the section buttons, the choices,
// the frequency and force boxes, the index calculation, "PRINT" and the way
// back. The figures come from ctd_risk_index.h; every entry is mirrored
// into the printed checklist frmCTDP.
#include "workplace/frm_ctd.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include "common/elided_text.h"
#include "common/form_events.h"
#include "common/whole_numbers.h"
#include "common/hand_off.h"
#include "common/core/number_text.h"
#include "common/platform/platform.h"
#include "common/core/program_info.h"
#include "common/core/run_time_error.h"
#include "common/printed_window.h"
#include "workplace/core/ctd_print_texts.h"
#include "workplace/core/ctd_risk_index.h"
#include "workplace/frm_ctdp.h"

namespace {

// Shown by calculateIndex for the matching ctd::ForceRefusal value. It is raised only when the
// index is calculated, never while the boxes are typed into.
const QString UsedAboveMaximumMessage =
    QStringLiteral("Error: The Task Grip Force should not be greater than the Maximum Grip Force");
// Also raised only by calculateIndex, after it brings the force section to the front.
const QString MaximumNotPositiveMessage =
    QStringLiteral("Error: The Maximum Grip Force must be greater than ZERO!!");
// Figures beyond the number range, which the arithmetic cannot take.
const QString ForcesTooLargeMessage = QStringLiteral("Error: The Grip Forces are too large!!");
// Shown by frequencyChanged when ctd::frequency gives nothing. In that case HandMotionsPerDay and
// the answers keep their previous values.
const QString FrequencyTooLargeMessage = QStringLiteral("Error: The Frequency Factors are too large!!");

// Every force figure goes through this one lenient parse of the box text.
double valueOf(const QLineEdit *box)
{
    return numtext::lenientValue(box->text());
}

}  // namespace

void frmCTD::connectHandlers()
{
    // Each section button shows its own section. The index section's button also recalculates, so
    // the index reflects the entries as they stand when that section is opened.
    for (int i = 0; i < ctd::SectionCount; ++i)
        formEvents::onClick(cmdCTD[i], [this, i] {
            showSection(i);
            if (i == ctd::IndexSection) calculateIndex();
        });
    for (int item = 0; item < ctd::ItemCount; ++item) {
        ControlArray<ClickableLabel> *labels = choices.choicesOf(item);
        // Each answer label gets a closure holding its item and answer index. choicesOf maps the
        // item number to its label array in checklist order.
        for (int c : labels->indexes()) labels->at(c)->onClick = [this, item, c] { chooseItem(item, c); };
    }
    for (int i = 0; i < 5; ++i) {
        // Any change in any of the five boxes recomputes the frequency from all five, not just the
        // edited one.
        formEvents::onChange(txtFreq[i], [this] { frequencyChanged(); });
        formEvents::onChange(txtGen[i], [this, i] {
            // The printed page has no room to scroll a long name: its end
            // gives way to "…".
            if (frmCTDP *page = layout()) showWholeOrElided(page->txtGen[i], txtGen[i]->text());
        });
    }
    // The box's index is passed along so that only the edited force box is copied to the page.
    for (int i = 0; i < 2; ++i) formEvents::onChange(txtFor[i], [this, i] { forceChanged(i); });
    formEvents::onClick(cmdPrint, [this] { printChecklist(); });
    formEvents::onClick(cmdCancel, [this] { forms::unload(this); });

    // "PRINT" is the window's cancel button: Esc presses it.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Because Esc clicks "PRINT", pressing Esc prints the checklist instead of closing the window.
    connect(escape, &QShortcut::activated, cmdPrint, &QPushButton::click);
}

// All sections start hidden with every button enabled, and all scores and answers are reset, so a
// reloaded window starts from zero.
void frmCTD::formLoad()
{
    for (int i = 0; i < ctd::SectionCount; ++i) {
        fraCTD[i]->hide();
        cmdCTD[i]->setEnabled(true);
    }
    m_items = {};
    HandMotionsPerDay = 0;
    ForceScore = 0;
    PostureScore = 0;
    MiscScore = 0;
    CTDIndex = 0;
}

void frmCTD::formUnload()
{
    // The printed checklist stays loaded: it keeps what was copied into it.
    handOff::backToMainMenu(handOff::Enable);
}

// Every copy to the printed page goes through this call. Callers check for null before writing.
frmCTDP *frmCTD::layout()
{
    return forms::load<frmCTDP>();
}

void frmCTD::showSection(int index)
{
    // Exactly one section is visible, and its own button is disabled so it cannot be pressed
    // again. An index outside the range hides every section.
    for (int i = 0; i < ctd::SectionCount; ++i) {
        fraCTD[i]->setVisible(i == index);
        cmdCTD[i]->setEnabled(i != index);
    }
}

void frmCTD::chooseItem(int item, int index)
{
    if (item < 0 || item >= ctd::ItemCount) return;
    // When ctd::choose refuses the answer, nothing is marked, so the marked labels always match
    // m_items.
    if (!ctd::choose(m_items, ctd::checklistItems()[item], index)) return;
    choices.mark(item, index, classicColour(QPalette::HighlightedText), buttonFaceColour());
    // The page shades the chosen answer on white.
    if (frmCTDP *page = layout())
        page->choices.mark(item, index, buttonFaceColour(), classicColour(QPalette::HighlightedText));
}

void frmCTD::frequencyChanged()
{
    std::array<QString, 5> boxes;
    // All five boxes are read each time, so the frequency result never depends on which box
    // changed.
    for (int i = 0; i < 5; ++i) boxes[i] = txtFreq[i]->text();
    const std::optional<ctd::Frequency> f = ctd::frequency(boxes);
    if (!f) {
        showMessage(FrequencyTooLargeMessage, ErrorTitle, MsgIcon::Question);
        return;
    }
    HandMotionsPerDay = f->handMotionsPerDay;
    LblFreAns[0]->setText(f->cyclesText);
    LblFreAns[1]->setText(f->motionsText);
    // Each answer is widened into its free room so that a long count reads whole.
    for (int i = 0; i < 2; ++i) showNumberWhole(LblFreAns[i], m_answerRoom[i]);
    if (frmCTDP *page = layout()) {
        page->LblFreAns[0]->setText(f->cyclesText);
        page->LblFreAns[1]->setText(f->motionsText);
    }
}

void frmCTD::forceChanged(int index)
{
    // Only an out-of-range refusal stops here. The other refusals wait for calculateIndex, so
    // half-typed forces raise no message while the user is typing.
    const ctd::ForceUpdate update = ctd::updatedForceScore(valueOf(txtFor[0]), valueOf(txtFor[1]));
    if (update.refusal == ctd::ForceRefusal::OutOfRange) {
        showMessage(ForcesTooLargeMessage, ErrorTitle, MsgIcon::Question);
        return;
    }
    // Without a score, ForceScore keeps its last value, but the box is still copied to the page.
    if (update.score) ForceScore = *update.score;
    if (frmCTDP *page = layout()) page->txtFor[index]->setText(txtFor[index]->text());
}

void frmCTD::refuseForces(const QString &message)
{
    // The force section is brought to the front first, so the message appears next to the boxes it
    // refers to.
    showSection(ctd::ForceSection);
    showMessage(message, ErrorTitle, MsgIcon::Question);
}

void frmCTD::calculateIndex()
{
    // Forces are checked before anything else. On any refusal the function returns before any
    // score changes, so the index, formula and legend keep their last values.
    const ctd::ForceUpdate forces = ctd::checkedForceScore(valueOf(txtFor[0]), valueOf(txtFor[1]));
    switch (forces.refusal) {
    case ctd::ForceRefusal::UsedAboveMaximum:
        return refuseForces(UsedAboveMaximumMessage);
    case ctd::ForceRefusal::MaximumNotPositive:
        return refuseForces(MaximumNotPositiveMessage);
    case ctd::ForceRefusal::OutOfRange:
        return refuseForces(ForcesTooLargeMessage);
    case ctd::ForceRefusal::None:
        break;
    }
    // If there is no refusal but also no score, the function returns quietly and shows nothing.
    if (!forces.score) return;
    ForceScore = *forces.score;
    frmCTDP *page = layout();
    if (page)
        for (int i = 0; i < 2; ++i) page->txtFor[i]->setText(txtFor[i]->text());

    // Posture and miscellaneous scores are recomputed from m_items on every calculation. The hand
    // motions come from the last accepted frequency entry.
    PostureScore = ctd::postureScore(m_items);
    MiscScore = ctd::miscScore(m_items);
    CTDIndex = ctd::riskIndex(HandMotionsPerDay, PostureScore, ForceScore, MiscScore).index;

    const QString formula = ctd::formulaText(HandMotionsPerDay, PostureScore, ForceScore, MiscScore);
    const QString result = ctd::indexText(CTDIndex);
    LblTT[0]->setText(formula);
    LblTT[1]->setText(result);
    if (page) {
        page->LblTT[0]->setText(formula);
        page->LblTT[1]->setText(result);
    }
    showVerdict(CTDIndex);
}

// Each legend line is coloured only for its own verdict, and the others turn black. Label4[0] is
// never changed here.
void frmCTD::showVerdict(double index)
{
    const ctd::Verdict verdict = ctd::verdict(index);
    const QColor black(0, 0, 0);
    setTextColour(Label4[1], verdict == ctd::Verdict::Acceptable ? QColor(0, 255, 0) : black);
    setTextColour(Label4[2], verdict == ctd::Verdict::Unacceptable ? QColor(255, 0, 0) : black);
    setTextColour(Label4[3], verdict == ctd::Verdict::AtThreshold ? QColor(255, 255, 0) : black);
}

void frmCTD::printChecklist()
{
    frmCTDP *page = layout();
    if (!page) return;
    // The frequency boxes are copied only here. The other entries were already mirrored to the
    // page as they were typed.
    for (int i = 0; i < 5; ++i) page->txtFreq[i]->setText(txtFreq[i]->text());
    page->fillForPrint(ctd::printDate(services().clock->today()),
                       ctd::factorTexts(HandMotionsPerDay, PostureScore, ForceScore, MiscScore),
                       ctd::versionLine(programInfo().versionText()));
    // A non-zero result from printing the page's client area is reported to the user as an error
    // message.
    if (const int error = printWindowImage(page->centralWidget())) showMessage(errorBoxText(error));
}
