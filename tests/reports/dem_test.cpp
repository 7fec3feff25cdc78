/*
 * Prints the exit form DEM for a discharged patient and reads the resulting PDF back as text and
 * marks. Second argument 1 makes the form look up the patient's movements itself; 2 makes it use
 * the cause and date passed with it. The tests seed Egresos through movement, print, and check the
 * heading, the marked options and the dates of the sections.
 */
#include "report_fixture.h"

namespace cuvela::test {
namespace {

constexpr const char* question = "Desea una vista previa del reporte ?";

class ExitForm : public ReportTest {
 protected:
  ExitForm() { givenPatient({{PAC.Estado, PatientState::Discharged}}); }

  // Kind 1 is an exit and kind 2 a readmission. The extra values are appended to the record, for
  // fields few tests need.
  void movement(Date date, int kind, int reason, const Values& more = {}) {
    given(Egresos, of(EGR.patient) +
                       Values{{EGR.FECHAMOVIMIENTO, date}, {EGR.TipoMovimiento, kind}, {EGR.MotivoEgreso, reason}} +
                       more);
  }
};

TEST_F(ExitForm, PrintsTheLatestDischargeOnOnePage) {
  // The earlier exit has another cause, so a form that took the wrong one would show both in the
  // date and in the marks.
  movement(Date{1, 2, 2024}, 1, 3);
  movement(Date{10, 5, 2024}, 1, 9);
  const PdfText text = print([] { DEM(aPatient, 1, 0, 0); });
  ASSERT_EQ(text.pageCount(), 1);
  EXPECT_TRUE(text.has(0, "Página: 01 de 1"));
  EXPECT_TRUE(text.has(0, "Fecha del Egreso/Cambio: 10/05/2024 Causa del Egreso o Cambio: 3-1")) << text.text(0);
  EXPECT_TRUE(marked(text, 0, "NUEVA MODALIDAD TERAPÉUTICA"));
  EXPECT_TRUE(marked(text, 0, "D.P.C.A."));
  EXPECT_FALSE(marked(text, 0, "TRANSPLANTE"));
  // The section is marked but its date stays blank here, although the heading carries the date of
  // the exit.
  EXPECT_EQ(text.line(0, "NUEVA MODALIDAD TERAPÉUTICA"), "X NUEVA MODALIDAD TERAPÉUTICA Fecha:");
  EXPECT_TRUE(inside(text));
}

TEST_F(ExitForm, ALaterReadmissionOrAnotherLettersMovementLeavesTheExitBlank) {
  movement(Date{10, 5, 2024}, 1, 9);
  // Same number but letter B, hence another patient: this later readmission must not hide the exit
  // of the first.
  given(Egresos, of(EGR.patient, {coverage::Pami, 1001, "B", 1}) +
                     Values{{EGR.FECHAMOVIMIENTO, Date{1, 6, 2024}}, {EGR.TipoMovimiento, 2}});
  EXPECT_TRUE(print([] { DEM(aPatient, 1, 0, 0); }).has(0, "Causa del Egreso o Cambio: 3-1"));
  // The patient's own readmission, ten days after the exit, does hide it: the date goes blank and
  // the cause changes from 3-1 to 1 1.
  movement(Date{20, 5, 2024}, 2, 0);
  const PdfText text = print([] { DEM(aPatient, 1, 0, 0); });
  EXPECT_TRUE(text.has(0, "Fecha del Egreso/Cambio: Causa del Egreso o Cambio: 1 1"));
}

TEST_F(ExitForm, TheChosenMovementDatesOnlyTheSectionsOfItsCause) {
  // No movement is stored yet, so date and cause can come only from the arguments.
  const PdfText death = print([] { DEM(aPatient, 2, 3, Date{4, 4, 2024}.number()); });
  EXPECT_TRUE(death.has(0, "Fecha del Egreso/Cambio: 04/04/2024 Causa del Egreso o Cambio: 1 1"));
  EXPECT_THAT(death.text(0), Not(HasSubstr("Fecha: 04/04/2024")));

  // The transplant took place two days before the movement, which shows which of the two dates the
  // section prints.
  movement(Date{4, 4, 2024}, 1, 7, {{EGR.FechaTrasplante, Date{2, 4, 2024}}});
  const PdfText transplant = print([] { DEM(aPatient, 2, 7, Date{4, 4, 2024}.number()); });
  EXPECT_TRUE(transplant.has(0, "TRANSPLANTE Fecha: 02/04/2024"));
  EXPECT_TRUE(marked(transplant, 0, "Donante Vivo"));
  EXPECT_EQ(transplant.line(0, "NUEVA MODALIDAD TERAPÉUTICA"), "NUEVA MODALIDAD TERAPÉUTICA Fecha:");

  // The stored movement of that day still has cause 7; the cause passed in decides which section
  // is marked and dated.
  const PdfText modality = print([] { DEM(aPatient, 2, 21, Date{4, 4, 2024}.number()); });
  EXPECT_TRUE(modality.has(0, "NUEVA MODALIDAD TERAPÉUTICA Fecha: 04/04/2024"));
  EXPECT_TRUE(marked(modality, 0, "DPA"));
}

TEST_F(ExitForm, CancelAtTheQuestionPrintsNothing) {
  const auto before = everything();
  user.open([] { DEM(aPatient, 1, 0, 0); }).expectMessage(question, Answer::Cancel);
  EXPECT_EQ(user.window(), "");
  EXPECT_EQ(GlobalResponse, Response::Cancelled);
  // Cancelling must also give back the patients file that the report opened.
  EXPECT_EQ(Pacientes.Used, 0);
}

}  // namespace
}  // namespace cuvela::test
