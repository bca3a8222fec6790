#pragma once
// The frame and the coloured message labels that the noise, illumination
// and heat-stress windows share: a client area of the designed outer size,
// labels whose text colour follows a MessageTone, and coloured button faces.

#include <QColor>

#include "workplace/core/environment_message.h"

class Form;
class QLabel;
class QWidget;

// Sets the caption of the window and gives it a client area of the window's
// outer size in twips; the controls go onto the client area.
QWidget *makeFixedEnvironmentWindow(Form *window, const QString &caption, int widthTwips, int heightTwips);

// A bordered label placed in twips, filled with the background colour, or
// showing the window through it for an invalid colour.
QLabel *makeMessageLabel(QWidget *parent, const QString &name, const QColor &background, int left, int top,
                         int width, int height);

// Writes the message into the label in its colour.
void showEnvironmentMessage(QLabel *label, const EnvironmentMessage &message);
