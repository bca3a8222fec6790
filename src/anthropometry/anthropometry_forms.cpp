// The anthropometry windows by name.
#include "anthropometry/anthropometry_forms.h"

#include "anthropometry/frm_anthro.h"
#include "common/form.h"

// Registers a factory for the frmanthro window; each new window goes to placeInFrame first when
// that callback is set.
void registerAnthropometryForms(const std::function<void(Form *)> &placeInFrame)
{
    forms::registerForm<frmanthro>([placeInFrame] {
        auto *window = new frmanthro;
        if (placeInFrame) placeInFrame(window);
        return window;
    });
}
