#include "app/demo/records.h"
#include "gallery.h"

namespace cuvela::test {

/// The independent centre, then as it depends on a company and shows "Empresa:".
TEST_F(Gallery, CentreForm) {
  CEN.CodigoCentro = demo::otherCentre;
  ASSERT_TRUE(Centros.get(CEN.KeyCodigo).found());
  open(Request::Change, UPDATECENTROS);
  picture("updatecentros-independent");
  user.choose(CEN.TipoCentro, "Depende de una Empresa");
  picture("updatecentros-company");
  user.leave();
}

/// A list that holds none of its entries, where Aceptar stops.
TEST_F(Gallery, RefusedDropList) {
  CEN.CodigoCentro = demo::mainCentre;
  ASSERT_TRUE(Centros.get(CEN.KeyCodigo).found());
  CEN.Dependencia = 0;
  open(Request::Change, UPDATECENTROS).press("Aceptar");
  picture("updatecentros-refused");
  user.leave();
}

}  // namespace cuvela::test
