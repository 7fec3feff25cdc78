/*
 * Runs the shared nomenclator form on PAMIMotOP, with its code and description fields.
 */
#include "centres/nomenclator_form.h"
#include "cuvela/cuvela.h"
#include "dorvane/centres.h"

namespace cuvela {

void UPNOMEOP() { runNomenclatorForm(PAMIMotOP, PAM7.CODIGO, "Descripcion:", PAM7.DESCRIPCION); }

}  // namespace cuvela
