#include "gallery.h"

namespace cuvela::test {

TEST_F(Gallery, PamiTables) {
  const std::pair<const char*, Handler> lists[] = {
      {"pamisucursales", PAMISUCURSALES}, {"pamimotemision", PAMIMOTEMISION}, {"pamipracticas", PAMIPRACTICAS}};
  for (const auto& [name, list] : lists) {
    user.open(list);
    picture(name);
    user.press("Agregar");
    picture(concat(name, "-form"));
    pictureOfDesktop("desktop");
    user.leave();
  }
}

}  // namespace cuvela::test
