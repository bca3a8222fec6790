#pragma once
// What the noise, illumination and heat-stress checks say back: a text for
// the window's message label and the colour it is written in. Kept apart
// from the windows so the checks can be computed and tested without widgets.

#include <QString>

enum class MessageTone {
    Default,  // the label's own text colour
    Black,
    Red,
    Green,
    Blue,
};

struct EnvironmentMessage {
    QString text;
    MessageTone tone = MessageTone::Default;

    bool operator==(const EnvironmentMessage &) const = default;
};

// The line break inside the labels' texts.
inline const QString LabelLineBreak = QStringLiteral("\r\n");
