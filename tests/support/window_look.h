#pragma once
// A window's look as the fit and free-room checks read it: its pixels and,
// for each control, what a check reads besides them (place, shown or not,
// texts and tool tips, the font). Two equal looks give the same findings,
// so a walk that checks every window after every step checks again only
// the windows a step changed.

#include <QByteArray>
#include <QImage>

class QWidget;

class WindowLook {
public:
    WindowLook() = default;
    // The window as it is now; it must be shown.
    static WindowLook of(QWidget *window);

    bool operator==(const WindowLook &other) const = default;

private:
    QImage m_pixels;
    QByteArray m_controls;
};
