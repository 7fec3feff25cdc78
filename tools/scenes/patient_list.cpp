/*
 * Pictures the patient list when full, with a form over it, and when empty, and then the photo
 * window.
 */
#include "gallery.h"

namespace cuvela::test {

TEST_F(Gallery, PatientList) {
  // The remainders mix the rows: i % 4 / 3 is 1 only for 3, 7, 11 and so on, which gives seven of
  // the thirty an Estado of 2. Every third has Facturar at 0, every fifth a photo path and every
  // sixth a letter.
  for (int i = 0; i < 30; ++i)
    givenPatient({{PAC.NOMBRE, concat("FERNÁNDEZ MARÍA DE LOS ÁNGELES ", i)},
                  {PAC.CUIL, 27123456780 + i},
                  {PAC.SESIONES, 13},
                  {PAC.Estado, 1 + i % 4 / 3},
                  {PAC.Facturar, i % 3 > 0},
                  {PAC.Tipo, 1 + i % 5},
                  {PAC.TipoDialisis, 1 + i % 8},
                  {PAC.DIALISISCUNO, Date{1, 2, 2020}},
                  {PAC.OTROTEXTO1, i % 5 ? "" : "C:/fotos/x.jpg"}},
                 {coverage::Pami, 15012345678900 + i, i % 6 ? "" : "A", 1});
  user.open(PACIENTES).press("Ver Todos");
  pictureOfDesktop("pacientes-desktop");
  picture("pacientes-all");
  user.press("Modificar Dirección / Sesiones Prescriptas / Estado del Paciente (Factura / No factura)");
  picture("updatedirpacientes");
  user.press("Cancelar").type("Cobertura:", "27").type("Nro Afiliado:", "1");
  picture("pacientes-empty");
}

TEST_F(Gallery, PatientPhoto) {
  user.open([] { WINIMAGENPACIENTE("", "PRUEBA ANA"); });
  picture("winimagenpaciente");
}

}  // namespace cuvela::test
