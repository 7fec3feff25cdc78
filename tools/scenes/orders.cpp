/*
 * Pictures the service order form for three patients. The patient list stays open throughout, so
 * Cancelar and Salir have to close the form and the orders above it before another patient can be
 * highlighted.
 */
#include "gallery.h"

namespace cuvela::test {
namespace {

constexpr const char* ordersButton = "ORDEN DE PRESTACIÓN DEL PACIENTE:  PAMI / PNC (Vinculación)";

}  // namespace

TEST_F(Gallery, ServiceOrders) {
  user.open(PACIENTES).highlight("APÓCRIFA ANA MARÍA").press(ordersButton);
  picture("pamioppacientes-orders");
  user.press("Cambiar");
  picture("uppautporop");
  user.press("Cancelar").press("Salir");

  user.highlight("DEMO DANIEL").press(ordersButton).press("Cambiar");
  picture("uppautporop-sessions");
  user.press("Cancelar").press("Salir");

  user.highlight("CROQUIS CARMEN").press(ordersButton).press("Agregar");
  picture("uppautporop-transit");
}

}  // namespace cuvela::test
