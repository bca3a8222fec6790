// Key presses through the X test extension.
#include "x_keys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

// Holds one Xlib display connection and the space key's keycode, looked up once on opening.
// Callers open, focus the target window, then press and release; closing frees the connection and
// the struct.
struct XKeys {
    Display *display;
    KeyCode space;
};

XKeys *openXKeys()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) return nullptr;
    return new XKeys{display, XKeysymToKeycode(display, XK_space)};
}

void closeXKeys(XKeys *keys)
{
    XCloseDisplay(keys->display);
    delete keys;
}

void focusXWindow(XKeys *keys, unsigned long window)
{
    XSetInputFocus(keys->display, window, RevertToParent, CurrentTime);
    // XSync waits until the server has handled the focus change, so the first press reaches that
    // window.
    XSync(keys->display, False);
}

void pressSpace(XKeys *keys)
{
    XTestFakeKeyEvent(keys->display, keys->space, True, CurrentTime);
    XFlush(keys->display);
}

void releaseSpace(XKeys *keys)
{
    XTestFakeKeyEvent(keys->display, keys->space, False, CurrentTime);
    XSync(keys->display, False);
}
