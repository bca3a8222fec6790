// The noise, illumination and heat-stress windows by name.
#include "workplace/workplace_forms.h"

#include "common/form.h"
#include "workplace/frm_heat_stress.h"
#include "workplace/frm_illumination.h"
#include "workplace/frm_noise.h"

void registerEnvironmentForms()
{
    forms::registerForm<frmNoise>();
    forms::registerForm<frmIllumination>();
    forms::registerForm<frmHeatStress>();
}
