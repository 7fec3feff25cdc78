/*
 * Lists the reasons for issuing a service order, in the order of PAM7.KeyCodigo, with UPNOMEOP as
 * the form for its records.
 */
#include "cuvela/cuvela.h"
#include "dorvane/centres.h"
#include "shared/browse.h"

namespace cuvela {

void PAMIMOTEMISION() {
  Browse browse{PAMIMotOP,
                {.caption = "NOMENCLADOR: MOTIVOS DE EMISIÓN DE LA ORDEN DE PRESTACIÓN (OP)",
                 .form = UPNOMEOP,
                 .orders = {{PAM7.KeyCodigo, Locator::FirstCharacter}}},
                {column("Codigo", PAM7.CODIGO, "n_6b"), column("Descripción", PAM7.DESCRIPCION, "s100")}};
  browse.run();
}

}  // namespace cuvela
