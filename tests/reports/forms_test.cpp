/*
 * Prints the survey, the certificate and the centre sheet, walks through the print menu, and
 * checks what reaches the page. A test stores its records first and then prints; print returns the
 * words of the PDF, while a picture of its ink is read from the fixture's pdf path. Both come from
 * that one file, so a picture must be taken before the next print. Questions, messages and menus
 * are checked through user instead, in the order in which they appear.
 */
#include "report_fixture.h"

#include <map>

#include "support/catalogue.h"

namespace cuvela::test {
namespace {

// Asked by IMPCPD and DATOSCENTRO when they are opened: Yes leads to the preview, No to the
// printer, and Cancel ends with Response::Cancelled.
constexpr const char* question = "Desea efectuar una vista previa del Reporte ?";

class Forms : public ReportTest {};

TEST_F(Forms, TheSurveyMarksNothingWithoutARecordAndAStoredZeroWithOne) {
  givenPatient();
  const PdfText blank = print([] { RCP(aPatient, true); });
  // The spaces around the X keep a capital X inside a word from counting as a mark.
  EXPECT_THAT(blank.text(0), Not(HasSubstr(" X ")));
  EXPECT_FALSE(marked(blank, 0, "No percibe Ingresos"));

  // No income field is set here, yet "No percibe Ingresos" must now be ticked: the stored record
  // makes its zero an answer, where the blank form above had none. The 9 for CapacitacionLaboral
  // must tick neither of the two boxes refuted below.
  given(PacRelevamientos, of(PAC2.patient) + Values{{PAC2.NivelEstudios, 5},
                                                    {PAC2.CapacitacionLaboral, 9},
                                                    {PAC2.NoConsigueTrabajo, 1},
                                                    {PAC2.Incapacidad, 1}});
  const PdfText survey = print([] { RCP(aPatient, true); });
  EXPECT_TRUE(marked(survey, 0, "No percibe Ingresos"));
  EXPECT_TRUE(marked(survey, 0, "Universitarios"));
  EXPECT_TRUE(marked(survey, 0, "No consigue trabajo"));
  EXPECT_TRUE(marked(survey, 0, "Por incapacidad"));
  EXPECT_FALSE(marked(survey, 0, "Profesional") || marked(survey, 0, "Sin Profesión ni oficio."));
  EXPECT_TRUE(survey.has(0, "Teléfono: 0351 555-0100 - Fax:"));
  EXPECT_TRUE(inside(survey));
}

TEST_F(Forms, TheSurveyFillsTheChosenDwellingCircleAndTicksItsBoxesWithAnX) {
  givenPatient();
  given(PacRelevamientos, of(PAC2.patient) + Values{{PAC2.Vivienda, 2}, {PAC2.BanioInterno, 1}});
  const PdfText text = print([] { RCP(aPatient, true); });
  const PdfPicture page{pdf, 0};
  // The middle of the circle just before the caption.
  const auto middle = [&](const std::string& caption) {
    const PdfWord& word = text.find(0, caption);
    // Samples a square of 1 by 1 whose centre lies 3 to the left of the caption, halfway up the
    // word. A filled circle covers it almost wholly, while an empty one leaves it without ink,
    // because the outline runs outside the square.
    return page.ink(word.x - 3.5, (word.y + word.bottom) / 2 - 0.5, 1, 1);
  };
  EXPECT_GT(middle("Precaria"), 0.9);
  EXPECT_EQ(middle("Material"), 0);
  EXPECT_EQ(middle("Pension u Hotel"), 0);
  // The dwelling is a choice shown by a filled circle, so the same caption must not carry an X as
  // well.
  EXPECT_FALSE(marked(text, 0, "Precaria"));
  EXPECT_TRUE(marked(text, 0, "Con baño dentro de la casa"));
  EXPECT_FALSE(marked(text, 0, "Con cañería de agua dentro de la casa"));
}

TEST_F(Forms, TheAssociationsNamePrintsInABookmanFaceWhereOneIsInstalled) {
  givenPatient();
  const PdfText text = print([] { RCP(aPatient, true); });
  // Needs the URW Bookman face on the machine that runs the test; a failure lists the fonts that
  // were used.
  EXPECT_THAT(text.fonts, Contains(testing::StartsWith("URWBookman-Demi"))) << join(text.fonts, ", ");
}

TEST_F(Forms, AnAgeOfNoneYetPrintsBlank) {
  // Acute, so that the registry entry form reminds of nothing.
  givenPatient({{PAC.FechaNacimiento, Date{15, 6, 2024}}, {PAC.Tipo, PatientType::Acute}});
  // Adds nothing to the keys and the few fixed values, so that each report has a record to print
  // and the age comes from the patient alone.
  givenWhatEveryReportPrints(aPatient, [](const Record&, const FieldList&) { return Values{}; });
  // The line of the age on the first page of every report that has one.
  const auto ages = [&] {
    std::map<std::string, std::string> ages;
    for (const Procedure& report : proceduresOf(Kind::Report)) {
      // The report is opened below without arguments, so the patient has to be left for it first.
      EXPECT_TRUE(leaveFor(report, aPatient));
      const PdfText text = print(report.open);
      if (text.has(0, "Edad:")) ages[std::string{report.name}] = text.line(0, "Edad:");
    }
    return ages;
  };
  for (const auto& [name, line] : ages()) EXPECT_THAT(line, Not(HasSubstr("Días"))) << name;
  // Moves the birth back from 15 to 14 June 2024. The blank age before and the "1 Días" after both
  // depend on the test's today being 15 June 2024.
  sql(concat("UPDATE Pacientes SET FechaNacimiento = ", Date{14, 6, 2024}.number()));
  const std::map<std::string, std::string> dayOld = ages();
  for (const auto& [name, line] : dayOld) EXPECT_THAT(line, HasSubstr("Edad: 1 Días")) << name;
  // The loops above would pass on an empty map, so three reports are named that must have printed
  // an age.
  for (const char* name : {"RCP", "DRI", "HC"}) EXPECT_TRUE(dayOld.contains(name)) << name << " prints no age";
}

TEST_F(Forms, TheCertificateIsOfTheMonthAndOfThePatientsOwnLocality) {
  // Shares postal code 5000 with the fixture's VILLA EJEMPLO; only the order, 2 against 1, tells
  // the two localities apart.
  given(Ciudad, {{CIU.ORDEN, 2}, {CIU.CODPOSTAL, 5000}, {CIU.LOCALIDAD, "BARRIO NORTE"}, {CIU.CodProvincia, 5}});
  givenPatient({{PAC.SESIONES, 13}});
  given(CPDMov, Values{{CPD.CodigoMutual, coverage::Pami},
                       {CPD.NroAfiliado, 1001},
                       {CPD.CodigoCentro, 1},
                       {CPD.Periodo, Date{1, 6, 2024}},
                       {CPD.CodPostal, 5000},
                       {CPD.OrdenCodPostal, 2},
                       {CPD.NroDoc, "1234567890"},
                       {CPD.TipoDialisis, 5}});
  // Any day of the month finds the certificate: the 17th is asked for, while the record's period
  // is the 1st.
  const PdfText text = print([] { IMPCPD(aPatient, Date{17, 6, 2024}.number()); });
  ASSERT_EQ(text.pageCount(), 1);
  EXPECT_TRUE(text.has(0, "Periodo: 06/2024"));
  EXPECT_TRUE(text.has(0, "Localidad: BARRIO NORTE"));
  EXPECT_TRUE(text.has(0, "Nro.: 12345678"));
  // The stored document number has ten digits and the form shows the first eight. The check above
  // would also match the whole number, so this one rules it out.
  EXPECT_FALSE(text.has(0, "1234567890"));
  EXPECT_TRUE(text.has(0, "13 diálisis"));
  EXPECT_TRUE(inside(text));

  // No locality has order 7 under code 5000, and the form then prints VILLA EJEMPLO.
  sql("UPDATE CPDMov SET OrdenCodPostal = 7");
  EXPECT_TRUE(print([] { IMPCPD(aPatient, Date{1, 6, 2024}.number()); }).has(0, "Localidad: VILLA EJEMPLO"));

  // May has no certificate, and the answer No chooses the printer, hence "Print" and not "Preview"
  // in the message.
  user.open([] { IMPCPD(aPatient, Date{1, 5, 2024}.number()); }).expectMessage(question, Answer::No);
  user.expectMessage("Nothing to Print.");
  // June does have a certificate, so the cancelled response here comes from the answer and not
  // from a lack of records.
  user.open([] { IMPCPD(aPatient, Date{1, 6, 2024}.number()); }).expectMessage(question, Answer::Cancel);
  EXPECT_EQ(GlobalResponse, Response::Cancelled);
}

TEST_F(Forms, TheCentreSheetTrimsTheLicenceAndKeepsTheAddressSeparators) {
  sql("UPDATE Centros SET NroPuerta = '1250', Piso = '2', Depto = '4', DirectorMatriculaNacional = '77', "
      "DirectorMatriculaProvincial = '1234', DirectorProvincia = 5, TipoCentro = 0, UGL = 'X9'");
  const PdfText text = print([] { DATOSCENTRO(1); });
  ASSERT_EQ(text.pageCount(), 1);
  // The uneven spaces around the dashes are part of the expected text.
  EXPECT_TRUE(text.has(0, "Direccion: AVENIDA SIEMPRE VIVA - Nro: 1250- Piso: 2 -Dpto: 4"));
  EXPECT_TRUE(text.has(0, "Localidad: 5000-VILLA EJEMPLO(CÓRDOBA)"));
  EXPECT_TRUE(text.has(0, "Matrícula Provincial Nro: 1234 Expedida por Pcia. de: CÓRDOBA"));
  EXPECT_TRUE(text.has(0, "Tipo: Empresa"));
  // Compares the whole line: the caption is followed directly by the next one, so the stored code
  // X9 is not printed.
  EXPECT_EQ(text.line(0, "UGL:"), "UGL: Nro. de Habilitación: Fecha de Habilitación:");
  EXPECT_TRUE(inside(text));

  // Centre 9 is not stored, so after the question there is nothing to show.
  user.open([] { DATOSCENTRO(9); }).expectMessage(question, Answer::Yes);
  user.expectMessage("Nothing to Preview.");
}

TEST_F(Forms, ThePrintMenuOffersTheExitFormOnlyToAPatientWhoLeft) {
  givenPatient({{PAC.NOMBRE, "PEREZ JUAN"}});
  user.open([] { MENUIMP(aPatient, 0, 1); });
  EXPECT_TRUE(user.sees("PEREZ JUAN"));
  EXPECT_FALSE(user.sees("Egreso y Cambio de Modalidad (DEM)"));
  // The month of the certificate is the current one.
  given(CPDMov, Values{{CPD.CodigoMutual, coverage::Pami},
                       {CPD.NroAfiliado, 1001},
                       {CPD.CodigoCentro, 1},
                       {CPD.Periodo, Date{1, 6, 2024}}});
  user.press("Continuidad de Práctica Dialítica (CPD)")
      .expectMessage(question, Answer::Yes)
      .wait(std::chrono::milliseconds{20});
  ASSERT_TRUE(user.window().starts_with("Vista Previa"));
  // Closing the preview leads back to the menu, which needs its own exit; the response is
  // Cancelled even though a form was previewed.
  user.press("Cerrar").press("Salir");
  EXPECT_EQ(GlobalResponse, Response::Cancelled);

  // Patient 4242 is not stored: the menu opens without a name, and the two reports pressed below
  // find nothing and leave the menu open.
  user.open([] { MENUIMP({coverage::Pami, 4242, "", 1}, 0, 2); });
  EXPECT_FALSE(user.sees("Paciente:"));
  EXPECT_TRUE(user.sees("Egreso y Cambio de Modalidad (DEM)"));
  user.press("Laboratorio").expectMessage("Nothing to Preview.");
  user.press("Historia Clínica").expectMessage("Nothing to Preview.");
  EXPECT_EQ(user.window(), "Menú Impresiones");
  user.press("Salir");
}

}  // namespace
}  // namespace cuvela::test
