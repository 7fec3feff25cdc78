/*
 * Pictures what "Actualizar Ops" brings up from the window of ABMPAMIOPS.
 */
#include "gallery.h"
#include "peltrix/peltrix.h"

namespace cuvela::test {

TEST_F(Gallery, ReferenceOrdersFromPami) {
  user.open(ABMPAMIOPS).press("Actualizar Ops");
  picture("abmpamiops-update");
}

}  // namespace cuvela::test
