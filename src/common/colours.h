#pragma once
// The colours of the windows' controls, set in one place so that a text and
// what it is painted on always come from the same hand: both the window's
// own (a half it leaves to the system takes the classic light scheme's
// value: black text, white boxes and pages, the grey face), or both one of
// the desktop's matching pairs (window and window text, button face and
// button text, text box and its text, highlight and highlighted text).
// Controls given no colour follow the desktop's scheme, light or dark. A
// disabled control writes in the disabled text of its face's hand: the
// classic grey, or the desktop's own. A frame's title on a face a helper
// painted is written in that face's text colour, whichever style draws it.
//
// Each helper records on the control what it set ("colourRoles", the
// colour of each palette role in each colour group, as helperColour reads
// it; "colourSheet", the style sheet; "faceColour" and "face", the face
// asked for and where it shows), so a check can tell a colour set here
// from one set by hand.

#include <QColor>
#include <QPalette>

class QGroupBox;
class QWidget;

// The classic light scheme the windows were drawn in.
QColor classicColour(QPalette::ColorRole role);
// The grey the classic scheme writes a disabled control's text in: it reads
// on the classic faces and the windows' own light ones.
QColor classicDisabledText();

// The colour a helper set for that role in that colour group of the
// control's palette (or its style sheet did, for the helper), or an invalid
// colour where none did.
QColor helperColour(const QWidget *control, QPalette::ColorGroup group, QPalette::ColorRole role);

// A control in a colour of its own, painted where each kind shows it: the
// face of a command button, the text area of a text box or list, the
// background of anything else (label, frame, option button). Its text, and
// the text of labels sitting on it, is black unless setTextColour gives
// another; disabled, it is the classic disabled grey.
void setFaceColour(QWidget *control, const QColor &colour);

// A control in the desktop's system colour of that role, following the
// desktop's scheme as it changes. Its text takes the role's partner (the
// partner's disabled colour where the control is disabled); a
// system colour that is no face of a pair (the highlighted-text white of
// the help pages, the 3D shades) takes the classic value, with black text.
void setSystemFace(QWidget *control, QPalette::ColorRole role);

// A control that carries no text (a rule line's shade) filled with the
// desktop's colour of that role, as it is at each paint, so it follows the
// desktop's scheme; recorded as "systemFill".
void setSystemFill(QWidget *control, QPalette::ColorRole role);

// The text colour of a label, caption, option button or command button;
// disabled, the classic disabled grey.
// Where its face is the desktop's, the box it sits on must have a face of
// the window's own (or the classic one), so both halves come from one hand.
void setTextColour(QWidget *control, const QColor &colour);

// A text in a colour of the window's own that sits on the desktop's window:
// the control takes a face of its own in the classic window grey, so both
// halves come from the window's hand on any desktop.
void setTextColourOnClassicFace(QWidget *control, const QColor &colour);

// The colour of a frame's title alone; the frame's contents keep theirs.
// The title keeps the colour while the frame is disabled: no window
// disables a frame with a title colour of its own.
void setTitleColour(QGroupBox *frame, const QColor &colour);

// A shape's outline over its face, in a pen of its own (a frame style draws
// only solid lines): a child that follows the shape's size and lets clicks
// through. Setting it again replaces the pen.
void setOutline(QWidget *shape, const QColor &colour, int width = 1, Qt::PenStyle style = Qt::SolidLine);
