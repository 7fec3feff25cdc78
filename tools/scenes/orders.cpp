#include "gallery.h"

namespace cuvela::test {
namespace {

constexpr const char* ordersButton = "ORDEN DE PRESTACIÓN DEL PACIENTE:  PAMI / PNC (Vinculación)";

}  // namespace

TEST_F(Gallery, ServiceOrders) {
  user.open(PACIENTES).highlight("APÓCRIFA ANA MARÍA").press(ordersButton);
  picture("pamioppacientes");
  user.press("Cambiar");
  picture("uppautporop");
  user.press("Cancelar").press("Salir");

  user.highlight("DEMO DANIEL").press(ordersButton).press("Cambiar");
  picture("uppautporop-sessions");
  user.press("Cancelar").press("Salir");

  user.highlight("CROQUIS CARMEN").press(ordersButton).press("Agregar");
  picture("uppautporop-transit");
  user.leave();

  user.open(WINNOOLVIDAR);
  picture("winnoolvidar");
  user.leave();
}

TEST_F(Gallery, Registers) {
  const std::vector<std::pair<const char*, Handler>> lists{{"pacientesagudos", PACIENTESAGUDOS},
                                                           {"consultasiosfa", CONSULTASIOSFA}};
  picturesOfListsAndForms(lists);
}

}  // namespace cuvela::test
