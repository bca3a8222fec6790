// The window registry and the life of a window.
#include "common/form.h"

#include "common/controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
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

}  // namespace

struct FormLife {
    static void runLoad(Form *f) { f->formLoad(); }
    static void runUnload(Form *f) { f->formUnload(); }
    static bool &unloading(Form *f) { return f->m_unloading; }
};

Form::Form(const QString &name, QWidget *parent) : QMainWindow(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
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
    setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25));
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

}  // namespace forms

void unloadWhenAnotherWindowActivates(Form *form)
{
    // Only a window that has been active can be left: activations still
    // queued from before it was shown do not count.
    QPointer<Form> guarded(form);
    auto wasActive = std::make_shared<bool>(false);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, form, [guarded, wasActive](QWindow *now) {
        if (!guarded || !now || guarded->isUnloading()) return;
        if (now == guarded->windowHandle()) {
            *wasActive = true;
            return;
        }
        if (!*wasActive) return;
        if (now->type() == Qt::Popup || now->type() == Qt::ToolTip) return;
        // A message box or file dialog the window itself asked for is not
        // another window turning active.
        if (now->modality() != Qt::NonModal) return;
        forms::unload(guarded.data());
    });
}
