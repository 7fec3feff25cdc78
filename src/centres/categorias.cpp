/*
 * Lists the affiliates' categories, of one coverage or, with Coverage::None, of all. The argument
 * picks both the key and the filter and stays fixed while the list is open, so the two conditions
 * have to change together.
 */
#include "cuvela/cuvela.h"
#include "dorvane/centres.h"
#include "dorvane/reference.h"
#include "shared/browse.h"

namespace cuvela {

void CATEGORIAS(Coverage coverage) {
  // Coverage and locality names come from joined files. The locality is matched by order and
  // postal code together, since one code can cover several localities.
  Browse browse{
      CateAfi,
      {.caption = "Categoría de Afiliados",
       .form = UPDATECATEGORIA,
       .orders =
           {{{}, Locator::None, {}, [coverage] { return coverage == Coverage::None ? nullptr : &CAT.CodCobertura; }}},
       .filter = [coverage] { return coverage == Coverage::None ? Filter{} : is(CAT.Cobertura, coverage); },
       .joins = {{Mutuales, MUT.KeyCodigoMutual, {CAT.Cobertura}},
                 {Ciudad, CIU.KeyOrdenCodPostal, {CAT.OrdenCodPostal, CAT.LOCALIDAD}}}},
      {
          column("Codigo", CAT.CATEGORIA, "n4").under("Categoría"),
          column("Descripción", CAT.DESCRIPCION, "s60").width(40).under("Categoría"),
          column("Cod", CAT.Cobertura, "n_5").under("Cobertura"),
          column("Descripción", MUT.NOMBRE, "s100").width(22).under("Cobertura"),
          column("C.P.", CAT.LOCALIDAD, "n_4b").under("Localidad"),
          column("Descripción", CIU.LOCALIDAD, "s80").width(24).under("Localidad"),
          column("Monto", CAT.MONTO, "n-13.2"),
      }};
  browse.run();
}

}  // namespace cuvela
