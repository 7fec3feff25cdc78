/*
 * Opens BROWSEDATOSDIAL for one patient key and checks what it shows, and that the patient record
 * already in memory is not overwritten.
 */
#include "sombral/sombral.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

using DialysisData = Fixture;

TEST_F(DialysisData, ShowsThePatientAskedForAndLeavesTheListsRecordAlone) {
  const PatientKey lettered{aPatient.coverage, aPatient.affiliate, "B", aPatient.centre};
  givenPatient();
  givenPatient({{PAC.TipoDialisis, DialysisType::Dpa}, {PAC.SESIONES, 30}, {PAC.Tipo, 200}}, lettered);
  // Plays the list's current row, which reading the other patient must not replace.
  PAC.NOMBRE = "EN LA LISTA";

  user.open([&] { BROWSEDATOSDIAL(lettered); });
  EXPECT_EQ(user.text("Tipo de diálisis:"), "DPA");
  EXPECT_EQ(user.text("Sesiones prescriptas en el mes:"), "30");
  // A type of 200 is shown as blank text.
  EXPECT_EQ(user.text("Tipo de paciente:"), "");
  user.press("Salir");
  EXPECT_EQ(PAC.NOMBRE.text(), "EN LA LISTA");

  user.open([] { BROWSEDATOSDIAL({}); }).expectMessage("El paciente ya no existe.");
}

}  // namespace
}  // namespace cuvela::test
