/*
 * Lists the PAMI branches by Keydescripcion although the code column stands first, so the locator
 * works on descriptions, not codes.
 */
#include "cuvela/cuvela.h"
#include "dorvane/centres.h"
#include "shared/browse.h"

namespace cuvela {

void PAMISUCURSALES() {
  Browse browse{
      SucPami,
      {.caption = "Sucrusales Pami", .form = UPSUCPAMI, .orders = {{SUC.Keydescripcion, Locator::FirstCharacter}}},
      {column("Codigo", SUC.CODIGO, "n_4"), column("Descripción", SUC.DESCRIPCION, "s40")}};
  browse.run();
}

}  // namespace cuvela
