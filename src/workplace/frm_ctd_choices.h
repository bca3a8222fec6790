#pragma once
// The checklist rows that the CTD window and its printed page both carry:
// a row caption and a row of bordered choice labels per item, the arrays
// under their own names, and the marking of a chosen answer.

#include <QColor>
#include <QLabel>
#include <array>

#include "common/clickable_label.h"
#include "common/controls.h"
#include "workplace/core/ctd_checklist.h"

// The system colours the checklist marks its answers with.
QColor highlightTextColour();
QColor buttonFaceColour();
QColor windowBackgroundColour();

// Where the rows of one section go inside its frame, in twips.
struct ChoiceRowGeometry {
    int captionLeft;
    int captionWidth;
    int choiceLeft;
    int choicePitch;  // from one choice label to the next
    int firstTop;
    int rowPitch;
};

struct CtdChoiceLabels {
    ControlArray<ClickableLabel> LblWP{QStringLiteral("LblWP")};
    ControlArray<ClickableLabel> LblHP1{QStringLiteral("LblHP1")};
    ControlArray<ClickableLabel> LblHP2{QStringLiteral("LblHP2")};
    ControlArray<ClickableLabel> LblHP3{QStringLiteral("LblHP3")};
    ControlArray<ClickableLabel> LblHP4{QStringLiteral("LblHP4")};
    ControlArray<ClickableLabel> LblHP5{QStringLiteral("LblHP5")};
    ControlArray<ClickableLabel> LblTR{QStringLiteral("LblTR")};
    ControlArray<ClickableLabel> LblHD1{QStringLiteral("LblHD1")};
    ControlArray<ClickableLabel> LblHD2{QStringLiteral("LblHD2")};
    ControlArray<ClickableLabel> LblHD3{QStringLiteral("LblHD3")};
    ControlArray<ClickableLabel> LblHD4{QStringLiteral("LblHD4")};
    ControlArray<ClickableLabel> LblFR{QStringLiteral("LblFR")};
    ControlArray<ClickableLabel> LblEA{QStringLiteral("LblEA")};
    ControlArray<ClickableLabel> LblSA{QStringLiteral("LblSA")};
    ControlArray<ClickableLabel> LblSF{QStringLiteral("LblSF")};
    ControlArray<ClickableLabel> LblBA{QStringLiteral("LblBA")};
    ControlArray<ClickableLabel> LblBL{QStringLiteral("LblBL")};
    ControlArray<ClickableLabel> LblSE{QStringLiteral("LblSE")};
    ControlArray<ClickableLabel> LblGL{QStringLiteral("LblGL")};
    ControlArray<ClickableLabel> LblVI{QStringLiteral("LblVI")};
    ControlArray<ClickableLabel> LblTA{QStringLiteral("LblTA")};
    ControlArray<ClickableLabel> LblTE{QStringLiteral("LblTE")};
    ControlArray<QLabel> LblPost{QStringLiteral("LblPost")};  // posture row captions
    ControlArray<QLabel> LblMF{QStringLiteral("LblMF")};      // miscellaneous row captions

    // The choice labels of ctd::checklistItems()[item]; nullptr outside.
    ControlArray<ClickableLabel> *choicesOf(int item);

    // Builds the rows of the items of one scale into their frame, every
    // choice label in `colour`.
    void build(QWidget *frame, ctd::Scale scale, const ChoiceRowGeometry &geometry, const QColor &colour);

    // Choice `chosen` of the item in one colour, the item's other choices
    // in the other.
    void mark(int item, int chosen, const QColor &chosenColour, const QColor &otherColour);

private:
    std::array<ControlArray<ClickableLabel> *, ctd::ItemCount> inItemOrder();
};
