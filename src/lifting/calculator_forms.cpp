// The calculator's secondary windows by name.
#include "lifting/calculator_forms.h"

#include "common/controls.h"
#include "lifting/frm_niosh_res.h"
#include "lifting/frm_recs.h"
#include "lifting/mdi_frm_ergo.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWindow>

#include <memory>

namespace {

// A child of the frame that closes as soon as another child of the frame,
// or another window of the program, becomes the active one.
void unloadWhenLeft(Form *child, QMdiSubWindow *place)
{
    QPointer<Form> guarded(child);
    auto wasActive = std::make_shared<bool>(false);
    // Not inside the area's own activation: the window goes once it is over.
    auto leave = [guarded] {
        QMetaObject::invokeMethod(
            qApp,
            [guarded] {
                if (guarded && !guarded->isUnloading()) forms::unload(guarded.data());
            },
            Qt::QueuedConnection);
    };
    QObject::connect(place->mdiArea(), &QMdiArea::subWindowActivated, child,
                     [place, wasActive, leave](QMdiSubWindow *now) {
                         // No active child at all: the whole frame lost the focus.
                         if (!now) return;
                         if (now == place) {
                             *wasActive = true;
                             return;
                         }
                         if (*wasActive) leave();
                     });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, child, [place, wasActive, leave](QWindow *now) {
        if (!*wasActive || !now || now == place->window()->windowHandle()) return;
        if (now->type() == Qt::Popup || now->type() == Qt::ToolTip || now->modality() != Qt::NonModal) return;
        leave();
    });
}

}  // namespace

void registerCalculatorWindows()
{
    forms::registerForm<frmrecs>([] {
        auto *advice = new frmrecs;
        if (QMdiSubWindow *place = mdifrmergo::placeChild(advice)) {
            place->move(twips(200), twips(200));
            unloadWhenLeft(advice, place);
        }
        return advice;
    });
    // An ordinary top-level window, not a child of the frame.
    forms::registerForm<frmNioshRes>();
}
