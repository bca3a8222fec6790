#pragma once
// Driving windows as a user would: find a window and its controls by name
// ("txtOT(101)" for array elements), type, click, choose menu items, move
// the focus. Message boxes and file dialogs are answered through the fakes.

#include "common/form.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace ui {

// The loaded window of that name; fails the test when there is none.
Form *window(const QString &name);

template <class T = QWidget>
T *control(const QString &windowName, const QString &controlName)
{
    Form *w = window(windowName);
    return w ? w->findChild<T *>(controlName) : nullptr;
}

QAction *menuItem(const QString &windowName, const QString &itemName);

// Makes the window the active one so focus and keys reach it.
void activate(QWidget *window);

// Gives the box the focus, selects its text and types text key by key.
void typeInto(QLineEdit *box, const QString &text);
// Types the text key by key into `w`: every
// character, those beyond Latin-1 ("Ł", "€", "組") too, as a keyboard
// layout or an input method hands them over.
void typeKeys(QWidget *w, const QString &text);
void typeInto(const QString &windowName, const QString &boxName, const QString &text);
// Gives the box the focus, selects its text and pastes text there with
// Ctrl+V, as a user pastes a name copied with its line breaks; the
// clipboard then holds what it held before.
void pasteInto(QLineEdit *box, const QString &text);

// Moves the focus to another control, as Tab or a click would.
void focus(QWidget *control);
void focus(const QString &windowName, const QString &controlName);

void click(QWidget *buttonLike);
void click(const QString &windowName, const QString &controlName);

// Triggers a menu item as a click on it would.
void choose(const QString &windowName, const QString &itemName);

// Registers a plain window under that name, standing in for a window of
// another tool (the main menu, a help window) that the window under test
// shows; it takes the place of a window registered under that name.
void registerPlainWindow(const QString &name);

// Lets deferred deletes and queued events run.
void settle();

QString text(const QString &windowName, const QString &controlName);

bool isShown(const QString &windowName);
bool isEnabled(const QString &windowName);

}  // namespace ui

// Unloads every window between tests.
struct WindowsCleanup {
    ~WindowsCleanup();
};
