// The window registry and the life of a window.
#include "common/form.h"

#include "common/controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWindow>
#include <memory>

namespace {

QHash<QString, forms::Factory> &factories()
{
    static QHash<QString, forms::Factory> table;
    return table;
}

QHash<QString, QPointer<Form>> &loaded()
{
    static QHash<QString, QPointer<Form>> table;
    return table;
}

// Tab and Shift+Tab move the focus between the controls; they type nothing,
// so key preview lets them pass.
bool movesFocus(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
}

}  // namespace

struct FormLife {
    static void runLoad(Form *f) { f->formLoad(); }
    static void runUnload(Form *f) { f->formUnload(); }
    static bool &unloading(Form *f) { return f->m_unloading; }
    static void stopTimers(Form *f) { f->stopTimers(); }
};

Form::Form(const QString &name, QWidget *parent) : QMainWindow(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The windows are laid out in twips for this face and size; a desktop's
    // general font would cut captions or spread them into their neighbours.
    setFont(baseFont());
}

namespace {

Qt::WindowFlags borderFlags(FormBorder border)
{
    const Qt::WindowFlags titled = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (border) {
    case FormBorder::Fixed:
        return Qt::Window | titled | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    case FormBorder::FixedMinimize:
        return Qt::Window | titled | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowCloseButtonHint;
    case FormBorder::FixedNoMenu:
        return Qt::Window | titled | Qt::WindowCloseButtonHint;
    case FormBorder::Dialog:
        return Qt::Dialog | titled | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    case FormBorder::Tool:
        return Qt::Tool | titled | Qt::WindowCloseButtonHint;
    case FormBorder::None:
        break;
    }
    return Qt::Tool | Qt::FramelessWindowHint;
}

}  // namespace

Form::Form(const QString &name, FormBorder border, QWidget *parent) : Form(name, parent)
{
    setWindowFlags(borderFlags(border));
}

Form::~Form()
{
    if (m_keyPreview) qApp->removeEventFilter(this);
}

Timer *Form::addTimer(Timer::Kind kind, std::function<void()> onTimeout)
{
    m_timers.push_back(platform().timers->create(kind));
    Timer *timer = m_timers.back().get();
    timer->onTimeout = std::move(onTimeout);
    return timer;
}

void Form::stopTimers()
{
    for (const auto &timer : m_timers) timer->stop();
}

void Form::setKeyPreview(bool on)
{
    if (on == m_keyPreview) return;
    m_keyPreview = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

// Key preview sees a key press once, at the control it is meant for, before
// that control. A key the window lets pass is sent on to that control with
// the preview stepped aside, so the usual passing up to the parents cannot
// bring it back here a second time.
bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_keyPreview || m_passingKeyOn || m_unloading ||
        movesFocus(static_cast<QKeyEvent *>(event)))
        return QMainWindow::eventFilter(watched, event);
    auto *target = qobject_cast<QWidget *>(watched);
    if (!target || target->window() != this || !isEnabled()) return QMainWindow::eventFilter(watched, event);
    const QPointer<QWidget> guarded(target);
    if (formKeyPress(static_cast<QKeyEvent *>(event))) return true;
    if (!m_keyPreview || m_unloading || !guarded) return false;
    m_passingKeyOn = true;
    QCoreApplication::sendEvent(guarded, event);
    m_passingKeyOn = false;
    return true;
}

void Form::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!m_unloading) forms::unload(this);
}

bool Form::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        formActivate();
    else if (event->type() == QEvent::WindowDeactivate)
        formDeactivate();
    return QMainWindow::event(event);
}

namespace forms {

void registerForm(const QString &name, Factory factory)
{
    if (factories().contains(name))
        throw DuplicateRegistration("window registered twice: " + name.toStdString());
    factories().insert(name, std::move(factory));
}

void unregisterForm(const QString &name)
{
    factories().remove(name);
}

void clearRegistry()
{
    factories().clear();
}

bool isRegistered(const QString &name)
{
    return factories().contains(name);
}

Form *find(const QString &name)
{
    const auto it = loaded().constFind(name);
    return it == loaded().constEnd() ? nullptr : it.value().data();
}

bool isLoaded(const QString &name)
{
    return find(name) != nullptr;
}

Form *load(const QString &name)
{
    if (Form *f = find(name)) return f;
    const auto it = factories().constFind(name);
    if (it == factories().constEnd()) return nullptr;
    Form *f = it.value()();
    if (!f) return nullptr;
    f->setObjectName(name);
    loaded().insert(name, f);
    FormLife::runLoad(f);
    return find(name);  // the load may have unloaded the window again
}

Form *show(const QString &name)
{
    Form *f = load(name);
    if (!f) return nullptr;
    f->show();
    f->raise();
    f->activateWindow();
    return f;
}

void hide(const QString &name)
{
    if (Form *f = find(name)) f->hide();
}

void setEnabled(const QString &name, bool enabled)
{
    if (Form *f = load(name)) f->setEnabled(enabled);
}

void unload(const QString &name)
{
    if (Form *f = find(name)) unload(f);
}

void unload(Form *form)
{
    if (!form || FormLife::unloading(form)) return;
    FormLife::unloading(form) = true;
    const QString name = form->objectName();
    if (loaded().value(name) == form) loaded().remove(name);
    FormLife::runUnload(form);
    FormLife::stopTimers(form);
    form->setKeyPreview(false);
    form->hide();
    form->deleteLater();
}

void discardAll()
{
    const auto windows = loaded().values();
    loaded().clear();
    for (const QPointer<Form> &f : windows) {
        if (!f) continue;
        FormLife::unloading(f) = true;
        FormLife::stopTimers(f);
        f->hide();
        f->deleteLater();
    }
}

QStringList loadedNames()
{
    QStringList names;
    for (auto it = loaded().cbegin(); it != loaded().cend(); ++it)
        if (it.value()) names << it.key();
    return names;
}

QStringList registeredNames()
{
    QStringList names = factories().keys();
    names.sort();
    return names;
}

}  // namespace forms

void unloadWhenAnotherWindowActivates(Form *form)
{
    // Only a window that has been active can be left: activations still
    // queued from before it was shown do not count.
    QPointer<Form> guarded(form);
    auto wasActive = std::make_shared<bool>(false);
    auto leave = [guarded] {
        if (guarded && !guarded->isUnloading()) forms::unload(guarded.data());
    };
    // A child of a multiple-document frame shares the frame's window: it
    // turns active, and is left, among the frame's children.
    QPointer<QMdiSubWindow> place = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    if (place && place->mdiArea()) {
        auto childActivated = [place, wasActive, leave](QMdiSubWindow *now) {
            // No active child at all: the whole frame lost the focus.
            if (!now) return;
            if (now == place)
                *wasActive = true;
            else if (*wasActive)
                // Not inside the area's own activation: the window goes once it is over.
                QMetaObject::invokeMethod(qApp, leave, Qt::QueuedConnection);
        };
        QObject::connect(place->mdiArea(), &QMdiArea::subWindowActivated, form, childActivated);
    }
    auto windowActivated = [guarded, place, wasActive, leave](QWindow *now) {
        if (!guarded || !now) return;
        if (now == guarded->window()->windowHandle()) {
            if (!place) *wasActive = true;
            return;
        }
        if (!*wasActive) return;
        if (now->type() == Qt::Popup || now->type() == Qt::ToolTip) return;
        // A message box or file dialog the window itself asked for is not
        // another window turning active.
        if (now->modality() != Qt::NonModal) return;
        leave();
    };
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, form, windowActivated);
}
