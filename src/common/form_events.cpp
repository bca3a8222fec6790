// Adapter from Qt's signals to the window events the tools rely on.
#include "common/form_events.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <memory>

namespace formEvents {

namespace {

// A box's lost-focus handler, kept with the box so that a command can take
// what the box shows as leaving it would.
class LeftBoxHandler : public QObject {
public:
    LeftBoxHandler(QObject *box, std::function<void()> handler) : QObject(box), run(std::move(handler)) {}
    std::function<void()> run;
};

}  // namespace

void onChange(QLineEdit *box, std::function<void()> handler)
{
    // Qt may signal a "change" to the same text; the handlers must not run then.
    auto last = std::make_shared<QString>(box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, [last, handler](const QString &text) {
        if (text == *last) return;
        *last = text;
        handler();
    });
}

void onOptionClick(QRadioButton *option, std::function<void()> handler)
{
    QObject::connect(option, &QRadioButton::toggled, option, [handler](bool on) {
        if (on) handler();
    });
}

void onLostFocus(QWidget *control, std::function<void()> handler)
{
    new LeftBoxHandler(control, handler);
    QPointer<QWidget> guarded(control);
    QObject::connect(qApp, &QApplication::focusChanged, control,
                     [guarded, handler](QWidget *old, QWidget *now) {
                         if (!guarded || old != guarded || !now) return;
                         if (now->window() != guarded->window()) return;
                         // The menu bar takes the focus while its menus are
                         // worked from the keyboard (Alt, Alt+letter); that
                         // is opening a menu, not leaving the box.
                         if (qobject_cast<QMenuBar *>(now) || qobject_cast<QMenu *>(now)) return;
                         handler();
                     });
}

void leaveBox(QWidget *control)
{
    if (!control) return;
    const QObjectList children = control->children();
    for (QObject *child : children)
        if (auto *left = dynamic_cast<LeftBoxHandler *>(child)) left->run();
}

void onClick(QAbstractButton *button, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button, [handler] { handler(); });
}

void onClick(QAction *menuItem, std::function<void()> handler)
{
    QObject::connect(menuItem, &QAction::triggered, menuItem, [handler] { handler(); });
}

void onListClick(QComboBox *list, std::function<void()> handler)
{
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [handler](int index) {
        if (index >= 0) handler();
    });
}

void onCheckedChange(QAbstractButton *checkBox, std::function<void()> handler)
{
    QObject::connect(checkBox, &QAbstractButton::toggled, checkBox, [handler](bool) { handler(); });
}

void onScrollChange(QAbstractSlider *bar, std::function<void()> handler)
{
    // valueChanged comes only for a new value, whoever sets it.
    QObject::connect(bar, &QAbstractSlider::valueChanged, bar, [handler](int) { handler(); });
}

void onChangeTaking(QLineEdit *box, std::function<bool()> takes, std::function<void()> taken,
                    std::function<void()> refused)
{
    struct State {
        QString lastTaken;
        bool restoring = false;
    };
    auto state = std::make_shared<State>();
    state->lastTaken = box->text();
    onChange(box, [box, state, takes, taken, refused] {
        if (state->restoring) return;
        if (takes()) {
            state->lastTaken = box->text();
            if (taken) taken();
            return;
        }
        state->restoring = true;
        box->setText(state->lastTaken);
        state->restoring = false;
        if (refused) refused();
    });
}

}  // namespace formEvents
