// The lifting windows by name; the tool windows live inside the frame.
#include "lifting/lifting_forms.h"

#include "common/form.h"
#include "lifting/calculator_forms.h"
#include "lifting/frm_niosh.h"
#include "lifting/mdi_frm_ergo.h"

void registerLiftingForms()
{
    forms::registerForm(QStringLiteral("mdifrmergo"), [] { return new mdifrmergo; });
    forms::registerForm(QStringLiteral("frmNIOSH"), [] {
        auto *calculator = new frmNIOSH;
        mdifrmergo::placeChild(calculator);
        return calculator;
    });
    registerCalculatorWindows();
}
