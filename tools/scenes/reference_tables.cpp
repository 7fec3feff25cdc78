#include "app/demo/records.h"
#include "gallery.h"
#include "peltrix/peltrix.h"
#include "sombral/sombral.h"

namespace cuvela::test {

TEST_F(Gallery, ReferenceTables) {
  const std::vector<std::pair<const char*, Handler>> lists{
      {"abmmutuales", ABMMUTUALES},
      {"profesionales", [] { PROFESIONALES(); }},
      {"abmrangoslab", ABMRANGOSLAB},
      {"abmtipodoc", ABMTIPODOC},
      {"abmestadocivil", ABMESTADOCIVIL},
      {"etiologias", ETIOLOGIAS},
      {"abmcapacitacion", ABMCAPACITACION},
      {"motivosalta", MOTIVOSALTA},
      {"motivosegresos", MOTIVOSEGRESOS},
      {"motivosreingreso", MOTIVOSREINGRESO},
      {"abmmotivosnoincucai", ABMMOTIVOSNOINCUCAI},
      {"provincia", PROVINCIA},
      {"ciudad", CIUDAD},
      {"selectdepartamentos", SELECTDEPARTAMENTOS},
      {"abmciudadessintra", ABMCIUDADESSINTRA},
      {"abmparametros", ABMPARAMETROS},
      {"abmempresas", ABMEMPRESAS},
      {"abmconductores", ABMCONDUCTORES},
      {"abmdependencias", ABMDEPENDENCIAS},
      {"ugls", UGLS},
      {"abmayuda", ABMAYUDA},
  };
  picturesOfListsAndForms(lists);
}

TEST_F(Gallery, ReferenceOrdersFromPami) {
  user.open(ABMPAMIOPS);
  picture("abmpamiops");
  user.press("Actualizar Ops");
  picture("abmpamiops-form");
}

TEST_F(Gallery, ReferenceDialysisData) {
  user.open([] { BROWSEDATOSDIAL(demo::completePatient); });
  picture("browsedatosdial");
}

}  // namespace cuvela::test
