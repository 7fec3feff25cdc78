/*
 * Checks what the patient record lists have in common, mostly through the laboratory one. With no
 * record for the patient a list goes straight to adding, and closes when that form returns; with
 * one it opens the form to change it, then stays open. The last test comes in from the patient
 * list, to prove that the highlighted patient is the one handed on.
 */
#include "clinical_fixture.h"

namespace cuvela::test {
namespace {

class PatientRecords : public ClinicalFixture {};

TEST_F(PatientRecords, AddWithThePatientsKeyAndCloseWhenTheNewFormReturns) {
  // Differs from the fixture's patient in coverage and centre, so a list that took its key from
  // the patient buffer would be caught.
  const PatientKey other{coverage::Pami, 1001, "", 2};
  const std::pair<void (*)(const PatientKey&), const DataFile*> lists[] = {
      {LABORATORIO, &PacLab},         {RELEVAMIENTO, &PacRelevamientos}, {WINHC, &HClinicas},
      {INFORMEPSICOLOGICO, &InfSico}, {INFORMEAMBIENTAL, &InfAmb},       {BROWSEECORENAL, &Ecografia},
  };
  for (const auto& [list, file] : lists) {
    openRecords(list, other).expectWindow("Agregando Registro");
    EXPECT_EQ(handedOverPatient(), other) << file->label();
    // Cancelling the new form must close the list too and leave no row behind.
    user.press("Cancelar").expectWindow("");
    EXPECT_EQ(count(*file), 0) << file->label();
  }
}

TEST_F(PatientRecords, ChangeTheRecordAndStayOpenOnIt) {
  given(PacLab, of(PAC1.patient) + Values{{PAC1.NroInforme, 5}});
  // Another patient's record, which must come through the change with its 6 intact.
  given(PacLab, of(PAC1.patient, {coverage::Pami, 1001, "", 2}) + Values{{PAC1.NroInforme, 6}});
  openRecords(LABORATORIO).expectWindow("Modificando Registro");
  EXPECT_EQ(user.text(PAC1.NroInforme), "5");
  user.type(PAC1.NroInforme, "7").press("Aceptar").expectWindow("Laboratorio");
  EXPECT_THAT(user.rows(), ElementsAre(ElementsAre("1001")));
  EXPECT_FALSE(user.sees("Agregar"));
  EXPECT_EQ(stored("SELECT group_concat(NroInforme) FROM PacLab ORDER BY CodCentro"), "7,6");

  // The record is the patient's only one, so a second is refused.
  user.key("Insert").expectWindow("Agregando Registro").press("Aceptar").expectMessage("RECUERDE");
  user.expectMessage("clave: Clave Mutual Afiliado Centro").press("Cancelar").expectWindow("");

  openRecords(LABORATORIO).press("Cancelar").press("Borrar").expectMessage("eliminar el registro");
  EXPECT_EQ(user.window(), "Laboratorio");
  EXPECT_THAT(user.rows(), IsEmpty());
  // With the list empty only adding remains enabled.
  EXPECT_THAT(user.popUpMenu(), ElementsAre("&Agregar", "~&Cambiar", "~&Borrar"));
  user.press("Agregar").press("Aceptar").expectMessage("RECUERDE").expectWindow("");
  // The record just added and the other patient's.
  EXPECT_EQ(count(PacLab), 2);
}

TEST_F(PatientRecords, OpenFromThePatientList) {
  givenPatient({{PAC.NOMBRE, "OTRA PERSONA"}}, {coverage::Pami, 1002, "", 1});
  given(CPDMov, of(CPD.patient, {coverage::Pami, 1002, "", 1}) + Values{{CPD.Periodo, Date{1, 6, 2024}}});
  user.open(PACIENTES).highlight("OTRA PERSONA").press("C. P. D.").expectWindow("Movimientos CPD");
  EXPECT_EQ(join(user.column(0), " "), "06/2024");
  user.press("Salir").press(
      "Historia Clínica / Ecografía Renal / Laboratorio / Relevamiento / Informe "
      "Psicológico / Informe Ambiental");
  user.press("Historia Clínica").expectWindow("Agregando Registro");
  EXPECT_TRUE(user.sees("OTRA PERSONA"));
  // This history is new, so saving closes its list as well and the window with the record buttons
  // comes back on top.
  user.type(HCL.NroHC, "HC-2").press("Aceptar").expectWindow("VARIOS");
  EXPECT_EQ(stored("SELECT NroAfiliado, NroHC FROM HClinicas"), "1002|HC-2");
  user.leave();
}

}  // namespace
}  // namespace cuvela::test
