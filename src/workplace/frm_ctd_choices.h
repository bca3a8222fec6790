#pragma once
// The checklist rows that the CTD window and its printed page both carry:
// a row caption and a row of bordered choice labels per item, the arrays
// under their own names, and the marking of a chosen answer.

#include <QColor>
#include <QLabel>
#include <array>
#include <functional>

#include "common/controls.h"
#include "workplace/ctd_checklist.h"

// A choice label: answers a click of the left mouse button.
class CtdChoiceLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The system colours the checklist marks its answers with.
QColor highlightTextColour();
QColor buttonFaceColour();
QColor windowBackgroundColour();
void setBackground(QWidget *w, const QColor &colour);
void setTextColour(QWidget *w, const QColor &colour);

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
    ControlArray<CtdChoiceLabel> LblWP{QStringLiteral("LblWP")};
    ControlArray<CtdChoiceLabel> LblHP1{QStringLiteral("LblHP1")};
    ControlArray<CtdChoiceLabel> LblHP2{QStringLiteral("LblHP2")};
    ControlArray<CtdChoiceLabel> LblHP3{QStringLiteral("LblHP3")};
    ControlArray<CtdChoiceLabel> LblHP4{QStringLiteral("LblHP4")};
    ControlArray<CtdChoiceLabel> LblHP5{QStringLiteral("LblHP5")};
    ControlArray<CtdChoiceLabel> LblTR{QStringLiteral("LblTR")};
    ControlArray<CtdChoiceLabel> LblHD1{QStringLiteral("LblHD1")};
    ControlArray<CtdChoiceLabel> LblHD2{QStringLiteral("LblHD2")};
    ControlArray<CtdChoiceLabel> LblHD3{QStringLiteral("LblHD3")};
    ControlArray<CtdChoiceLabel> LblHD4{QStringLiteral("LblHD4")};
    ControlArray<CtdChoiceLabel> LblFR{QStringLiteral("LblFR")};
    ControlArray<CtdChoiceLabel> LblEA{QStringLiteral("LblEA")};
    ControlArray<CtdChoiceLabel> LblSA{QStringLiteral("LblSA")};
    ControlArray<CtdChoiceLabel> LblSF{QStringLiteral("LblSF")};
    ControlArray<CtdChoiceLabel> LblBA{QStringLiteral("LblBA")};
    ControlArray<CtdChoiceLabel> LblBL{QStringLiteral("LblBL")};
    ControlArray<CtdChoiceLabel> LblSE{QStringLiteral("LblSE")};
    ControlArray<CtdChoiceLabel> LblGL{QStringLiteral("LblGL")};
    ControlArray<CtdChoiceLabel> LblVI{QStringLiteral("LblVI")};
    ControlArray<CtdChoiceLabel> LblTA{QStringLiteral("LblTA")};
    ControlArray<CtdChoiceLabel> LblTE{QStringLiteral("LblTE")};
    ControlArray<QLabel> LblPost{QStringLiteral("LblPost")};  // posture row captions
    ControlArray<QLabel> LblMF{QStringLiteral("LblMF")};      // miscellaneous row captions

    // The choice labels of ctd::checklistItems()[item]; nullptr outside.
    ControlArray<CtdChoiceLabel> *choicesOf(int item);

    // Builds the rows of the items of one scale into their frame, every
    // choice label in `colour`.
    void build(QWidget *frame, ctd::Scale scale, const ChoiceRowGeometry &geometry, const QColor &colour);

    // Choice `chosen` of the item in one colour, the item's other choices
    // in the other.
    void mark(int item, int chosen, const QColor &chosenColour, const QColor &otherColour);

private:
    std::array<ControlArray<CtdChoiceLabel> *, ctd::ItemCount> inItemOrder();
};
