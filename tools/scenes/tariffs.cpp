/*
 * Pictures the modules filtered by coverage 26, then one module's form after its "Importes
 * Históricos / Provisorios" button.
 */
#include "gallery.h"

namespace cuvela::test {

TEST_F(Gallery, Tariffs) {
  user.open([] { ABMMODULOS(); });
  user.type("Cobertura:", "26").press("Filtrar");
  picture("abmmodulos-filtered");
  user.press("Cambiar").press("Importes Históricos / Provisorios");
  picture("updmodulos");
  user.leave();
}

}  // namespace cuvela::test
