/*
 * Runs the shared nomenclator form on PAMIPracticas, with its code and description fields.
 */
#include "centres/nomenclator_form.h"
#include "cuvela/cuvela.h"
#include "dorvane/centres.h"

namespace cuvela {

void UPPRACATRANS() { runNomenclatorForm(PAMIPracticas, PAM8.CODIGO, "Descripción:", PAM8.DESCRIPCION); }

}  // namespace cuvela
