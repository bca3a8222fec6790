#pragma once
// A window as it looks on a light desktop, while it is printed: paper is
// white whatever the desktop's scheme. While a ClassicLook lives, the widget
// and everything in it take the classic light scheme's colours (the faces
// that follow the desktop's scheme too), except the colours the window chose
// for a control, which it keeps; a disabled text takes the classic disabled
// grey. When it ends, the widget's palette and its controls' faces are as
// they were, before anything is painted on screen again.

#include <QPalette>
#include <QPointer>

class QWidget;

class ClassicLook {
public:
    explicit ClassicLook(QWidget *widget);
    ~ClassicLook();
    ClassicLook(const ClassicLook &) = delete;
    ClassicLook &operator=(const ClassicLook &) = delete;

private:
    QPointer<QWidget> m_widget;
    QPalette m_palette;  // the widget's own: the roles it set itself, the rest inherited
};

// The classic light scheme as a palette: each role's classic value
// (colours.h), the disabled texts in the classic disabled grey.
QPalette classicPalette();

// The system faces (colours.h) of the control and those inside it in the
// colours of the scheme given, until followTheDesktop has them follow the
// desktop's scheme again.
void followScheme(QWidget *root, const QPalette &scheme);
void followTheDesktop(QWidget *root);
