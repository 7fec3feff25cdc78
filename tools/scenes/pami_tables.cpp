/*
 * Pictures the whole main window after Agregar is pressed in a list.
 */
#include "gallery.h"

namespace cuvela::test {

TEST_F(Gallery, Desktop) {
  user.open(PAMISUCURSALES).press("Agregar");
  pictureOfDesktop("desktop");
}

}  // namespace cuvela::test
