// The checklist rows shared by the CTD window and its printed page.
#include "common/controls.h"
#include "workplace/frm_ctd_choices.h"

#include <QApplication>
#include <QPalette>

#include "common/elided_text.h"
#include "common/legibility_floor.h"

// The answers are shaded in the system's button face or its highlighted-
// text white, under the window's own black text. The desktop pairs its
// button face with its button text, not with that black, so the face takes
// the classic grey: one hand for face and text, on any desktop.
QColor buttonFaceColour()
{
    return classicColour(QPalette::Button);
}

std::array<ControlArray<ClickableLabel> *, ctd::ItemCount> CtdChoiceLabels::inItemOrder()
{
    return {&LblWP, &LblHP1, &LblHP2, &LblHP3, &LblHP4, &LblHP5, &LblTR, &LblHD1, &LblHD2, &LblHD3, &LblHD4,
            &LblFR, &LblEA,  &LblSA,  &LblSF,  &LblBA,  &LblBL,  &LblSE, &LblGL,  &LblVI,  &LblTA,  &LblTE};
}

ControlArray<ClickableLabel> *CtdChoiceLabels::choicesOf(int item)
{
    if (item < 0 || item >= ctd::ItemCount) return nullptr;
    return inItemOrder()[item];
}

namespace {

// The stand-in font runs wider than the answers' cells allow for the longest
// answers: those take a smaller size, down to the legibility floor, so each
// reads whole in its cell.
void shrinkToFit(QLabel *label)
{
    const int room = label->contentsRect().width();
    const QFont font =
        stepFontDown(label->font(), [&](const QFont &f) { return fitsWidth(f, label->text(), room); });
    if (font != label->font()) label->setFont(font);
}

}  // namespace

void CtdChoiceLabels::build(QWidget *frame, ctd::Scale scale, const ChoiceRowGeometry &g,
                            const QColor &colour)
{
    const auto &items = ctd::checklistItems();
    int row = 0;
    for (int i = 0; i < ctd::ItemCount; ++i) {
        const ctd::ChecklistItem &item = items[i];
        if (item.scale != scale) continue;
        const int top = g.firstTop + g.rowPitch * row++;
        QLabel *caption = (scale == ctd::Scale::Posture ? LblPost : LblMF).add(frame, item.captionIndex);
        caption->setText(item.caption);
        placeTwips(caption, g.captionLeft, top, g.captionWidth, 255);

        ControlArray<ClickableLabel> &choices = *choicesOf(i);
        for (int c = 0; c < item.choices.size(); ++c) {
            ClickableLabel *label = choices.add(frame, c);
            label->setText(item.choices[c]);
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setAlignment((c == item.centredChoice ? Qt::AlignHCenter : Qt::AlignLeft) |
                                Qt::AlignVCenter);
            placeTwips(label, g.choiceLeft + g.choicePitch * c, top, 900, 255);
            shrinkToFit(label);
            setFaceColour(label, colour);
        }
    }
}

void CtdChoiceLabels::mark(int item, int chosen, const QColor &chosenColour, const QColor &otherColour)
{
    ControlArray<ClickableLabel> *choices = choicesOf(item);
    if (!choices) return;
    for (int c : choices->indexes()) setFaceColour(choices->at(c), c == chosen ? chosenColour : otherColour);
}
