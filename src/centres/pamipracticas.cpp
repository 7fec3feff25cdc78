/*
 * Lists the practices to transmit by KeyCodigo, the only order given, so the locator works on
 * codes; UPPRACATRANS is named as the form.
 */
#include "cuvela/cuvela.h"
#include "dorvane/centres.h"
#include "shared/browse.h"

namespace cuvela {

void PAMIPRACTICAS() {
  Browse browse{PAMIPracticas,
                {.caption = "NOMENCLADOR PAMI: PRACTICAS A TRANSMITIR",
                 .form = UPPRACATRANS,
                 .orders = {{PAM8.KeyCodigo, Locator::FirstCharacter}}},
                {column("Codigo", PAM8.CODIGO, "n_6"), column("Descripcion", PAM8.DESCRIPCION, "s100")}};
  browse.run();
}

}  // namespace cuvela
