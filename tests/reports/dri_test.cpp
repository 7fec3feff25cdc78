/*
 * Prints the registry entry form DRI and checks its three pages, along with the reminders shown
 * before printing. Tests store a patient, run the report and look up captions in the PDF text, or
 * inspect the page bands directly for geometry. The report must read the patient named by its key,
 * so two tests leave misleading values in the shared PAC buffer. Most tests use an acute patient,
 * because a chronic one of PAMI would bring up reminders first.
 */
#include "report_fixture.h"
#include "reports/dri_pages.h"

namespace cuvela::test {
namespace {

constexpr const char* historyReminder = "NO OLVIDE Ingresar la HISTORIA CLÍNICA|del Paciente...gracias";

/// How near the band's rules come to its answer circles and tick boxes, in millimetres.
double nearestToAMark(const Band& band) {
  std::vector<PrintedLine> rules;
  std::vector<PrintedCircle> circles;
  std::vector<Area> boxes;
  for (const PrintedItem& item : band.items()) {
    if (const auto* line = std::get_if<PrintedLine>(&item)) rules.push_back(*line);
    if (const auto* circle = std::get_if<PrintedCircle>(&item)) circles.push_back(*circle);
    const auto* box = std::get_if<PrintedBox>(&item);
    // Tick boxes are told from frames by shape: square and under 5 mm a side.
    if (box && box->area.width == box->area.height && box->area.width < 5) boxes.push_back(box->area);
  }
  // A ceiling, returned unchanged when the band has no rules or no marks.
  double nearest = 1000;
  for (const PrintedLine& rule : rules) {
    const double length = std::hypot(rule.x2 - rule.x1, rule.y2 - rule.y1);
    // Walks along the rule in steps of 0.05 mm and measures from each point, so the result can
    // exceed the true distance by a tiny fraction of a millimetre.
    for (double along = 0; along <= length; along += 0.05) {
      const double x = rule.x1 + (rule.x2 - rule.x1) * along / length,
                   y = rule.y1 + (rule.y2 - rule.y1) * along / length;
      for (const PrintedCircle& circle : circles) {
        // Measured to the rim, not the centre: a point 3 mm from the centre of a circle of radius
        // 2 is 1 mm away. A rule crossing the circle gives a negative figure.
        nearest = std::min(nearest, std::hypot(x - circle.x, y - circle.y) - circle.radius);
      }
      for (const Area& box : boxes) {
        // Zero while the point lies level with the box, otherwise the gap to the nearer side. For
        // a box from 10 to 13, x = 9 gives 1 and x = 12 gives 0. Both gaps together give the
        // distance to a corner, and 0 inside the box.
        const double across = std::max({box.x - x, 0.0, x - box.right()});
        const double down = std::max({box.y - y, 0.0, y - box.bottom()});
        nearest = std::min(nearest, std::hypot(across, down));
      }
    }
  }
  return nearest;
}

class RegistryEntryForm : public ReportTest {
 protected:
  // Takes the whole key, letter included, so that a test can give a movement to a near namesake of
  // the patient.
  void movement(const PatientKey& patient, Date date, int kind, int readmissionReason = 0) {
    given(Egresos, of(EGR.patient, patient) + Values{{EGR.FECHAMOVIMIENTO, date},
                                                     {EGR.TipoMovimiento, kind},
                                                     {EGR.MotivoReingreso, readmissionReason}});
  }
};

TEST_F(RegistryEntryForm, RemindsAChronicPamiPatientOfWhatIsMissingAndPrintsAllTheSame) {
  // One serology result out of nine, with no date and no laboratory record, so each of the
  // reminders below has its reason.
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
  // The reminders warn but do not stop the report: it goes on to print after the last one.
  EXPECT_EQ(user.window(), "Generating Report");
  user.leave();
}

TEST_F(RegistryEntryForm, RemindsNoAcutePatientAndNoOtherCoverage) {
  int number = 0;
  // Each case breaks one condition: the first two patients are not chronic, and the third is
  // chronic under another coverage.
  for (const auto& [coverage, type] : {std::pair{coverage::Pami, PatientType::Acute},
                                       {coverage::Pami, PatientType::AcuteInHospital},
                                       {coverage::Osecac, PatientType::Chronic}}) {
    const PatientKey patient{coverage, ++number, "", 1};
    givenPatient({{PAC.Tipo, type}}, patient);
    // Set after storing the patient, so that a report trusting the buffer would take the acute
    // patients for chronic.
    PAC.Tipo = PatientType::Chronic;
    user.open([&] { DRI(patient, true); });
    // The progress window comes up at once only if no reminder was shown; otherwise the failure
    // prints the reminder's text.
    EXPECT_EQ(user.window(), "Generating Report") << user.message().text;
    user.leave();
  }
}

TEST_F(RegistryEntryForm, IsThreePagesOfThreeWithTheCauseAsTheAetiologyLessOne) {
  // Values chosen at the edges of the form's options: sex 0 marks neither box, dialysis type 7
  // marks none of the five kinds tested, and definitive access 4 leaves the permanent catheter
  // unmarked.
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
  // The form prints the stored aetiology less one, so 2 comes out as 1.
  EXPECT_TRUE(text.has(0, "Causa 1"));
  EXPECT_FALSE(marked(text, 0, "Masculino") || marked(text, 0, "Femenino"));
  for (const char* kind : {"DPCA", "Hemo,Bicarbonato", "DPA", "DPI", "Hemodiafiltración"})
    EXPECT_FALSE(marked(text, 0, kind));
  EXPECT_TRUE(marked(text, 2, "Definitivo"));
  EXPECT_FALSE(marked(text, 2, "Catéter Permanente"));
  EXPECT_TRUE(inside(text));

  sql("UPDATE Pacientes SET Etiologia = 0");
  // With 0 there is no cause: the next caption follows directly, with no -1 between them.
  EXPECT_TRUE(print([] { DRI(aPatient, true); }).has(0, "Causa Confirmado con Biopsia ?"));
}

TEST_F(RegistryEntryForm, PrintsTheNineSerologyResultsInOneLineUnansweredAsZero) {
  // Neighbouring results differ, so two exchanged columns would show. CMV is left unanswered and
  // has to print as 0, not as a gap.
  givenPatient({{PAC.Tipo, PatientType::Acute},
                {PAC.SerologiaHBsAg, 1},
                {PAC.SerologiaAnticore, 2},
                {PAC.SerologiaAntiHBsAg, 3},
                {PAC.SerologiaHVC, 1},
                {PAC.SerologiaHIV, 2},
                {PAC.SerologiaChagas, 3},
                {PAC.SerologiaCMV, 0},
                {PAC.SerologiaToxoplasmosis, 2},
                {PAC.SerologiaVDRL, 1}});
  const PdfText text = print([] { DRI(aPatient, true); });
  EXPECT_EQ(text.line(2, "Hbs Ag:"),
            "Hbs Ag: 1 Anticore: 2 Anti Hbs: 3 HVC: 1 HIV: 2 Chagas: 3 CMV: 0 Toxo: 2 VDRL: 1");
}

TEST_F(RegistryEntryForm, PrintsEachComorbidityWithItsMonthOnTheLineOfItsCaption) {
  // Pairs each printed caption with the field whose date belongs on its line. The fields are held
  // by reference, so the same table serves to store the dates and to check them. Lines are found
  // by caption, so the order of the entries does not matter.
  const std::pair<const char*, DateField&> items[] = {
      {"1. Angina Persistente o Infarto de Miocardio", PAC.FechaAngina},
      {"2. Hipertensión. Edad al diagnóstico", PAC.FechaHipertension},
      {"3. Arritmia", PAC.FechaArritmia},
      {"4. Insuficiencia Cardíaca Congestiva", PAC.FechaInsuficienciaCardiaca},
      {"5. Pericarditis (frote y/o derrame anterior y/o posterior)", PAC.FechaPericarditis},
      {"6. Hipertrofia V.I. diagnosticada por:", PAC.FechaHipertrofiaVI},
      {"7. Asma", PAC.FechaAsma},
      {"8. EPOC", PAC.FechaEPOC},
      {"9. Hipoglucemiantes", PAC.FechaHipoglucemiantes},
      {"10. Insulina", PAC.FechaInsulina},
      {"11. Retinopatía Diabética", PAC.FechaRetinopatia},
      {"12. Hipotensión Ortostática", PAC.FechaHipotensionOrtostatica},
      {"13. Gastroparesis", PAC.FechaGastroparesis},
      {"14. Diarrea - Constipación", PAC.FechaDiarreaConstipacion},
      {"15. Cistopatía", PAC.FechaCistopatia},
      {"16. Neuropatía Periféfica", PAC.FechaNeuropatiaPeriferica},
      {"17. Enfermedad Cerebrovascular", PAC.FechaEnfermedadCerebrovascular},
      {"18. Enfermedad Degenerativa Central", PAC.FechaEnfermedadDegenerativaCentral},
      {"26. Paciente en Coma", PAC.FechaComa},
      {"27. Deterioro encefálico severo", PAC.FechaDeterioroEncefalico},
      {"19. Déficit de pulso sin amputación", PAC.FechaDeficitPulsoSinAmputacion},
      {"20. Déficit de pulso con amputación", PAC.FechaDeficitPulsoConAmputacion},
      {"21. TBC", PAC.FechaTuberculosis},
      {"22. HIV", PAC.FechaHIV},
      {"23. Enfermedad de Chagas", PAC.FechaChagas},
      {"H) Paraproteinemia 24", PAC.FechaParaproteinemia},
      {"I) Neoplasia", PAC.FechaNeoplasia},
      {"últimos 10 años)", PAC.FechaTabaquismo},
  };
  // Gives each item a year of its own: the first gets 1990, the third 1992. A date printed beside
  // the wrong caption therefore cannot pass.
  const auto monthOf = [](int item) { return Date{1, 1, 1990 + item}; };
  Values months{{PAC.Tipo, PatientType::Acute}};
  for (int item = 0; item < std::ssize(items); ++item) months.push_back({items[item].second, monthOf(item)});
  givenPatient(months);
  const PdfText text = print([] { DRI(aPatient, true); });
  for (int item = 0; item < std::ssize(items); ++item) {
    EXPECT_THAT(text.line(1, items[item].first), HasSubstr(format(monthOf(item), "d14"))) << items[item].first;
  }
}

TEST_F(RegistryEntryForm, PrintsTheLaboratoryResultsTwoToALine) {
  givenPatient({{PAC.Tipo, PatientType::Acute}});
  // Each result gets a different number, so the expected lines also show which result went where:
  // creatinine is 1, its clearance 2, weight 14.
  givenNumberedResults();
  const PdfText text = print([] { DRI(aPatient, true); });
  for (const char* line :
       {"Peso: 14.00 Kgs. Talla: 15 cm.", "Creatinina: 1.00 mg / dl. Kalemia /K +: 8.00 mEq / l.",
        "Clearence de Creatinina: 2.00 ml / min. Na +: 9.00 mEq / l.",
        "Urea pre diálisis: 4.00 mg / dl. Bicarbonato (CO3H): 6.00 mEq / l.",
        "Albúmina: 13.00 gr / dl. Colesterol: 10.00 mg / dl.", "Hematocrito: 7.00 % Vol. Urinario: 11.00 ml."}) {
    // The line is looked up by its full text, so both results must stand side by side, in this
    // order and with their units.
    EXPECT_THAT(text.line(2, line), HasSubstr(line));
  }
}

TEST_F(RegistryEntryForm, KeepsItsRulesClearOfTheMarks) {
  Pacientes.clear();
  // Builds the pages directly from an empty record, without printing. More than 0.4 mm must remain
  // between a rule and the nearest circle or box.
  for (const Band& page : {entryPage1({}), entryPage2({}), entryPage3({})}) EXPECT_GT(nearestToAMark(page), 0.4);
}

TEST_F(RegistryEntryForm, TakesTheReadmissionOfThePatientItselfLetterIncluded) {
  givenPatient({{PAC.Tipo, PatientType::Acute}});
  movement(aPatient, Date{1, 3, 2024}, 2, 13);
  // A later exit of the patient with letter B must not cancel the readmission of the one without a
  // letter. Reason 13 is expected to print as cause 52.
  movement({coverage::Pami, 1001, "B", 1}, Date{1, 5, 2024}, 1);
  const PdfText text = print([] { DRI(aPatient, true); });
  EXPECT_TRUE(text.has(1, "Fecha: 01/03/2024 Causa: 52")) << text.text(1);

  // An exit of the patient's own after the readmission leaves both date and cause blank.
  movement(aPatient, Date{1, 4, 2024}, 1);
  EXPECT_TRUE(print([] { DRI(aPatient, true); }).has(1, "Fecha: Causa:"));
}

}  // namespace
}  // namespace cuvela::test
