#include "report_fixture.h"

namespace cuvela::test {
namespace {

constexpr const char* historyReminder = "NO OLVIDE Ingresar la HISTORIA CLÍNICA|del Paciente...gracias";

class RegistryEntryForm : public ReportTest {
 protected:
  void movement(const PatientKey& patient, Date date, int kind, int readmissionReason = 0) {
    given(Egresos, of(EGR.patient, patient) + Values{{EGR.FECHAMOVIMIENTO, date},
                                                     {EGR.TipoMovimiento, kind},
                                                     {EGR.MotivoReingreso, readmissionReason}});
  }
};

TEST_F(RegistryEntryForm, RemindsAChronicPamiPatientOfWhatIsMissingAndPrintsAllTheSame) {
  givenPatient({{PAC.SerologiaHBsAg, 1}});
  // What the buffer holds is another patient's, acute and complete: the reminders read the one of the key.
  Pacientes.clear();
  PAC.Tipo = PatientType::Acute;
  PAC.FechaSerologia = Date{1, 1, 2024};
  for (Field* result :
       {&PAC.SerologiaHBsAg, &PAC.SerologiaAnticore, &PAC.SerologiaAntiHBsAg, &PAC.SerologiaHVC, &PAC.SerologiaHIV,
        &PAC.SerologiaChagas, &PAC.SerologiaCMV, &PAC.SerologiaToxoplasmosis, &PAC.SerologiaVDRL}) {
    result->assign(2);
  }
  user.open([] { DRI(aPatient, true); }).expectMessage(historyReminder);
  user.expectMessage("NO OLVIDE CARGAR DATOS DEL LABORATORIO");
  user.expectMessage("NO OLVIDE CARGAR FECHA DEL ESTUDIO: SEROLOGIA");
  user.expectMessage("NO OLVIDE COMPLETAR LOS RESULTADOS DEL ESTUDIO: SEROLOGIA");
  EXPECT_EQ(user.window(), "Generating Report");
  user.leave();
}

TEST_F(RegistryEntryForm, RemindsNoAcutePatientAndNoOtherCoverage) {
  int number = 0;
  for (const auto& [coverage, type] : {std::pair{coverage::Pami, PatientType::Acute},
                                       {coverage::Pami, PatientType::AcuteInHospital},
                                       {coverage::Osecac, PatientType::Chronic}}) {
    const PatientKey patient{coverage, ++number, "", 1};
    givenPatient({{PAC.Tipo, type}}, patient);
    PAC.Tipo = PatientType::Chronic;
    user.open([&] { DRI(patient, true); });
    EXPECT_EQ(user.window(), "Generating Report") << user.message().text;
    user.leave();
  }
}

TEST_F(RegistryEntryForm, IsThreePagesOfThreeWithTheCauseAsTheAetiologyLessOne) {
  givenPatient({{PAC.Tipo, PatientType::Acute},
                {PAC.Etiologia, 2},
                {PAC.Sexo, 0},
                {PAC.TipoDialisis, 7},
                {PAC.AccesoVascular, 2},
                {PAC.AccesoVascularDefinitivo, 4},
                {PAC.CapacidadMenores, 3}});
  const PdfText text = print([] { DRI(aPatient, true); });
  ASSERT_EQ(text.pageCount(), 3);
  for (int page = 0; page < 3; ++page) EXPECT_TRUE(text.has(page, concat("Pag.Nro: 0", page + 1, " de 3")));
  EXPECT_TRUE(text.has(0, "Causa 1"));
  EXPECT_FALSE(marked(text, 0, "Masculino") || marked(text, 0, "Femenino"));
  for (const char* kind : {"DPCA", "Hemo,Bicarbonato", "DPA", "DPI", "Hemodiafiltración"})
    EXPECT_FALSE(marked(text, 0, kind));
  EXPECT_TRUE(marked(text, 2, "Definitivo"));
  EXPECT_FALSE(marked(text, 2, "Catéter Permanente"));
  EXPECT_TRUE(inside(text));

  sql("UPDATE Pacientes SET Etiologia = 0");
  EXPECT_TRUE(print([] { DRI(aPatient, true); }).has(0, "Causa Confirmado con Biopsia ?"));
}

TEST_F(RegistryEntryForm, TakesTheReadmissionOfThePatientItselfLetterIncluded) {
  givenPatient({{PAC.Tipo, PatientType::Acute}});
  movement(aPatient, Date{1, 3, 2024}, 2, 13);
  movement({coverage::Pami, 1001, "B", 1}, Date{1, 5, 2024}, 1);
  const PdfText text = print([] { DRI(aPatient, true); });
  EXPECT_TRUE(text.has(1, "Fecha: 01/03/2024 Causa: 52")) << text.text(1);

  movement(aPatient, Date{1, 4, 2024}, 1);
  EXPECT_TRUE(print([] { DRI(aPatient, true); }).has(1, "Fecha: Causa:"));
}

}  // namespace
}  // namespace cuvela::test
