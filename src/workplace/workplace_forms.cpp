// The workplace-check windows by name.
#include "workplace/workplace_forms.h"

void registerWorkplaceForms()
{
    registerCtdForms();
    registerEnvironmentForms();
}
