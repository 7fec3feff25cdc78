/*
 * Drives the laboratory form through a scripted user and compares what it says with what it
 * stores. The fixture gives thirteen ranges of 10 to 20 and one record whose results are all 15,
 * so a test hears only of the values it changes. A result out of range brings a message but does
 * not stop the save, whereas a biochemist who is not in the list does.
 */
#include "clinical_fixture.h"

namespace cuvela::test {
namespace {

class LaboratoryForm : public ClinicalFixture {
 protected:
  LaboratoryForm() {
    Values inRange;
    for (const Field* result : results) inRange.push_back({*result, 15});
    for (int code = 1; code <= 13; ++code) {
      given(RangosLaboratorio, {{RAN.Codigo, code}, {RAN.Minimo, 10}, {RAN.Maximo, 20}});
    }
    given(PacLab, of(PAC1.patient) + inRange);
  }

  // Position carries meaning: the result at index i belongs to range code i + 1, so Hematocrito,
  // the seventh, is judged by code 7. As a member it is filled before the constructor's body loops
  // over it.
  const FieldList results{PAC1.Creatinina,  PAC1.ClearenceMedido,  PAC1.ClearenceCalculado,
                          PAC1.UreaInicio,  PAC1.UreaPostDialisis, PAC1.Bicarbonato,
                          PAC1.Hematocrito, PAC1.Kalemia,          PAC1.Sodio,
                          PAC1.Colesterol,  PAC1.VolumenUrinario,  PAC1.EPO,
                          PAC1.Albumina};
};

TEST_F(LaboratoryForm, TellsOfEachResultOutOfRangeInCodeOrderAndSavesAllTheSame) {
  // Typed out of code order, so the order of the messages must come from the form. The limits
  // 10.00 and 20.00 count as inside, and neither a ClearenceMedido of 0.00 nor an EPO of 1 draws a
  // message, although both are below 10.
  const std::pair<const Field&, const char*> typed[] = {
      {PAC1.Albumina, "9.99"},        {PAC1.VolumenUrinario, "20.01"},
      {PAC1.Hematocrito, "20.01"},    {PAC1.Creatinina, "9.99"},
      {PAC1.UreaInicio, "10.00"},     {PAC1.ClearenceCalculado, "20.00"},
      {PAC1.ClearenceMedido, "0.00"}, {PAC1.EPO, "1"},
  };
  openRecords(LABORATORIO);
  for (const auto& [field, value] : typed) user.type(field, value);
  user.press("Aceptar");
  for (const char* which : {"Ingresado de Creatinina", "Ingresado de Hematocrito", "El Volumen Urinario Ingresado",
                            "Ingresado de Albúmina"}) {
    user.expectMessage(concat(which, " del Paciente está fuera de rango"));
  }
  user.expectWindow("Laboratorio");
  EXPECT_EQ(stored("SELECT Creatinina, Hematocrito, Albumina, EPO FROM PacLab"), "9.99|20.01|9.99|1.00");
}

TEST_F(LaboratoryForm, HoldsEachResultToTheRangeOfItsOwnCode) {
  // Each result stands just above its own range and within the range of every later code.
  sql("DELETE FROM RangosLaboratorio; DELETE FROM PacLab");
  Values above;
  // For code 3 the range is 0 to 30 and the result 35, which the range of code 4, up to 40, would
  // let through without a message.
  for (int code = 1; code <= std::ssize(results); ++code) {
    given(RangosLaboratorio, {{RAN.Codigo, code}, {RAN.Minimo, 0}, {RAN.Maximo, 10 * code}});
    above.push_back({*results[code - 1], 10 * code + 5});
  }
  given(PacLab, of(PAC1.patient) + above);
  openRecords(LABORATORIO).press("Aceptar");
  for (const char* which : {"de Creatinina", "del Clearence Medido", "del Clearence Calculado", "de la Urea del",
                            "de la Urea Post-Diálisis", "del Bicarbonato", "de Hematocrito", "de Kalemia", "de Sodio",
                            "de Colesterol", "El Volumen Urinario", "Las Unidades de EPO", "de Albúmina"}) {
    user.expectMessage(which);
  }
  user.expectWindow("Laboratorio");
}

TEST_F(LaboratoryForm, CountsAMissingRangeAsNoneAndRemindsOfTheDischargeResultsOnlyWhenNew) {
  // With no range for code 9 a Sodio of 0 passes in silence, while the 0.01 typed below is
  // reported, as if the range ran from 0 to 0.
  sql("DELETE FROM RangosLaboratorio WHERE Codigo = 9; UPDATE PacLab SET Sodio = 0");
  openRecords(LABORATORIO).press("Aceptar").press("Salir");

  sql("DELETE FROM PacLab");
  openRecords(LABORATORIO).type(PAC1.Sodio, "0.01").press("Aceptar");
  user.expectMessage("RECUERDE: |El resultado de:|Creatinina|Clearence Medido y Calculado");
  user.expectMessage("El resultado Ingresado de Creatinina");
  user.expectMessage("El resultado Ingresado de la Urea del Paciente");
  // Bar both clearances, the urine volume and EPO, the results left empty in a new record are
  // reported too.
  for (const char* which :
       {"Post-Diálisis", "Bicarbonato", "Hematocrito", "Kalemia", "Sodio", "Colesterol", "Albúmina"}) {
    user.expectMessage(which);
  }
  user.expectWindow("");
  EXPECT_EQ(stored("SELECT CodigoMutual, NroAfiliado, CodCentro, Sodio FROM PacLab"), "27|1001|1|0.01");
}

TEST_F(LaboratoryForm, SavesOnlyABiochemistOfTheList) {
  // Esc after a typed code leaves 999 in the field, so Aceptar has to open the list again.
  openRecords(LABORATORIO).type(PAC1.CodBioquimico, "999").expectWindow("Profesionales").key("Esc");
  EXPECT_EQ(user.text(PAC1.CodBioquimico), "999");
  user.press("Aceptar").expectWindow("Profesionales").doubleClick("BIOQ. TOMÁS");
  user.expectWindow("Laboratorio");
  EXPECT_EQ(stored("SELECT CodBioquimico FROM PacLab"), concat(biochemist));

  user.press("Cambiar");
  EXPECT_TRUE(user.sees("BIOQ. TOMÁS"));
  // Esc after Buscar empties the field instead, and an empty biochemist is saved as 0.
  user.press("Buscar").expectWindow("Profesionales").key("Esc");
  EXPECT_EQ(user.text(PAC1.CodBioquimico), "");
  EXPECT_FALSE(user.sees("BIOQ. TOMÁS"));
  user.press("Aceptar").expectWindow("Laboratorio");
  EXPECT_EQ(stored("SELECT CodBioquimico FROM PacLab"), "0");
}

}  // namespace
}  // namespace cuvela::test
