// The lifting windows by name; the tool windows and the about box live
// inside the frame.
#include "lifting/lifting_forms.h"

#include "common/form.h"
#include "lifting/calculator_forms.h"
#include "lifting/frm_er_about.h"
#include "lifting/frm_niosh.h"
#include "lifting/mdi_frm_ergo.h"

void registerLiftingForms()
{
    forms::registerForm<mdifrmergo>();
    forms::registerForm<frmNIOSH>([] {
        auto *calculator = new frmNIOSH;
        mdifrmergo::placeChild(calculator);
        return calculator;
    });
    forms::registerForm<frmERAbout>([] {
        auto *about = new frmERAbout;
        mdifrmergo::placeChild(about, Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        return about;
    });
    registerCalculatorWindows();
}
