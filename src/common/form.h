#pragma once
// Window life shared by every window of both programs. A window (a Form) is
// created and loaded on first use, shown modeless, hidden with its contents
// kept, and unloaded: its unload handler runs and the next use creates it
// afresh. Each window class names itself once, in a static name(), and is
// registered by type; other subsystems reach it by that name through this
// registry without linking to its code.
//
// A window's timers come from addTimer(): they belong to the window and are
// stopped when it unloads, so none fires after its unload handler. Key
// preview, switched on and off at run time with setKeyPreview(), hands every
// key press meant for a control of the window to formKeyPress() first, except
// Tab and Shift+Tab, which only move the focus.

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "common/platform/platform.h"

class QKeyEvent;

// The borders the windows are drawn with.
enum class FormBorder {
    Fixed,          // title bar with system menu and close box
    FixedMinimize,  // the same with a minimize button
    FixedNoMenu,    // title bar and close box, no system menu
    Dialog,         // a dialog frame with system menu and close box
    Tool,           // a small tool-window title with a close box
    None,           // no border at all (print layouts)
};

class Form : public QMainWindow {
    Q_OBJECT
public:
    // Every window takes the base font the windows are laid out in ("MS Sans
    // Serif" 8.25), whatever font the desktop gives.
    explicit Form(const QString &name, QWidget *parent = nullptr);
    // The same with a border.
    Form(const QString &name, FormBorder border, QWidget *parent = nullptr);
    ~Form() override;

    bool isUnloading() const { return m_unloading; }

    // A timer owned by the window, not started yet; stopped when the window
    // unloads (after its unload handler ran).
    Timer *addTimer(Timer::Kind kind, std::function<void()> onTimeout);

    void setKeyPreview(bool on);
    bool keyPreview() const { return m_keyPreview; }

protected:
    // Runs once, right after the window was created on first use.
    virtual void formLoad() {}
    // Runs when the window is unloaded, by the program or by its close box.
    virtual void formUnload() {}
    virtual void formActivate() {}
    virtual void formDeactivate() {}
    // With key preview on: a key pressed in the window, before the control
    // with the focus gets it. Return true to keep it from the control.
    virtual bool formKeyPress(QKeyEvent *) { return false; }

    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend struct FormLife;
    void stopTimers();

    bool m_unloading = false;
    bool m_keyPreview = false;
    bool m_passingKeyOn = false;
    std::vector<std::unique_ptr<Timer>> m_timers;
};

namespace forms {

using Factory = std::function<Form *()>;

// A second registration under a name already taken: a programming error that
// would otherwise silently replace a window.
class DuplicateRegistration : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Tells the registry how to create the window of that name; throws
// DuplicateRegistration when the name is taken.
void registerForm(const QString &name, Factory factory);
// The same for a window class T with its static name(); by default the
// window is made with new T.
template <class T>
void registerForm(Factory factory = [] { return new T; })
{
    registerForm(T::name(), std::move(factory));
}
bool isRegistered(const QString &name);
// Takes a name out of the registry, so a test can put a stand-in there.
void unregisterForm(const QString &name);
// Forgets every registration (tests start each case from an empty registry).
void clearRegistry();

// The loaded window of that name, or nullptr.
Form *find(const QString &name);
bool isLoaded(const QString &name);

// Get-or-create: creates and loads the window when it is not loaded. Returns
// nullptr when no window of that name is registered or when the window
// unloaded itself while loading.
Form *load(const QString &name);

template <class T>
T *load(const QString &name)
{
    return qobject_cast<T *>(load(name));
}
template <class T>
T *find(const QString &name)
{
    return qobject_cast<T *>(find(name));
}
// The same by window class, through its static name().
template <class T>
T *load()
{
    return load<T>(T::name());
}
template <class T>
T *find()
{
    return find<T>(T::name());
}

// Load if needed, then show modeless and bring to the front.
Form *show(const QString &name);
void hide(const QString &name);
void setEnabled(const QString &name, bool enabled);

// Runs the window's unload handler and destroys it. Does nothing for a
// window that is not loaded.
void unload(const QString &name);
void unload(Form *form);

// Program end: every loaded window is destroyed without its unload handler.
void discardAll();

// Names of the windows loaded now (for tests and program end).
QStringList loadedNames();
// Names of every registered window, sorted.
QStringList registeredNames();

}  // namespace forms

// Unloads the window as soon as another window of the same program becomes
// the active one (help windows, about boxes); for a child of a
// multiple-document frame, another child of the frame counts as well. Call it
// once the window has its place. Switching to another program leaves it open.
void unloadWhenAnotherWindowActivates(Form *form);
