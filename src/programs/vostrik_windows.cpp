// Where the two tools of the ergonomics program meet: the one place that
// links the lifting and the anthropometry libraries, so the anthropometry
// window takes its place in the lifting side's frame as the calculator does.
#include "programs/vostrik_windows.h"

#include "anthropometry/anthropometry_forms.h"
#include "lifting/lifting_forms.h"
#include "lifting/mdi_frm_ergo.h"

void registerVostrikWindows()
{
    registerLiftingForms();
    registerAnthropometryForms([](Form *tool) { mdifrmergo::placeChild(tool); });
}
