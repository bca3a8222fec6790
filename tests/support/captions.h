#pragma once
// Where a label or button shows its caption: the room its style gives the
// text and the rectangle the text needs there, in the control's own
// coordinates. Shared by the fit check (is the text cut?) and the contrast
// check (where are the text's pixels?).

#include <QRect>
#include <QString>

#include <optional>

class QLabel;
class QWidget;

struct CaptionPlace {
    QString text;
    QRect room;
    QRect needed;
};

// Nothing for a control without a plain-text caption (an empty or rich-text
// label, a picture, a control that is neither label nor button).
std::optional<CaptionPlace> captionPlace(QWidget *w);

// How far a label keeps its text in from its contents (inside its frame) on
// a side, by the rule labels follow, measured here apart from the windows'
// own code: its margin, and its indent where it sets one; a framed label
// that sets none keeps half the width of an "x" of its font in from its
// frame. A label writes its text this far in from the side it is aligned
// to; a number keeps it on both sides.
int labelInnerMargin(const QLabel *label);
