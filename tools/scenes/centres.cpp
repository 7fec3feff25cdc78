/*
 * Pictures the list of centres, its change form and the list opened beside "Empresa:", each over
 * the last.
 */
#include "gallery.h"

namespace cuvela::test {

TEST_F(Gallery, Centres) {
  user.open(CENTROS);
  picture("centros");
  user.press("Cambiar datos del Centro Seleccionado");
  picture("updatecentros");
  user.pressBeside("Empresa:");
  picture("empresas");
  user.leave();
}

}  // namespace cuvela::test
