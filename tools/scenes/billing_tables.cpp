/*
 * Pictures two lists and the form that each opens, one by its button and one by a double click.
 */
#include "gallery.h"

namespace cuvela::test {

TEST_F(Gallery, BillingTables) {
  user.open([] { CATEGORIAS(); });
  picture("categorias");
  user.press("Cambiar");
  picture("updatecategoria");
  user.leave();

  user.open(MUTHISTORICOS);
  picture("muthistoricos");
  user.doubleClick("PROFE");
  picture("upmutualeshist");
  user.leave();
}

}  // namespace cuvela::test
