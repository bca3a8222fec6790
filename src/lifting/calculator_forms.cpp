// The calculator's secondary windows by name.
#include "lifting/calculator_forms.h"

#include "common/controls.h"
#include "lifting/frm_niosh_res.h"
#include "lifting/frm_recs.h"
#include "lifting/mdi_frm_ergo.h"

#include <QMdiSubWindow>

void registerCalculatorWindows()
{
    forms::registerForm<frmrecs>([] {
        auto *advice = new frmrecs;
        if (QMdiSubWindow *place = mdifrmergo::placeChild(advice)) {
            place->move(twips(200), twips(200));
            unloadWhenAnotherWindowActivates(advice);
        }
        return advice;
    });
    // An ordinary top-level window, not a child of the frame.
    forms::registerForm<frmNioshRes>();
}
