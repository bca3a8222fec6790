#pragma once
// Where a label or button shows its caption: the room its style gives the
// text and the rectangle the text needs there, in the control's own
// coordinates. Shared by the fit check (is the text cut?) and the contrast
// check (where are the text's pixels?).

#include <QRect>
#include <QString>

#include <optional>

class QWidget;

struct CaptionPlace {
    QString text;
    QRect room;
    QRect needed;
};

// Nothing for a control without a plain-text caption (an empty or rich-text
// label, a picture, a control that is neither label nor button).
std::optional<CaptionPlace> captionPlace(QWidget *w);
