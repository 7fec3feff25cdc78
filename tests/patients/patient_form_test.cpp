/*
 * Drives the patient form through a simulated user and checks the messages, the focus and the rows
 * that end up in the tables. The fixture fills the lookup tables and supplies a set of answers
 * that the form accepts, so a test states just the values it is about. An insert puts its values
 * straight into the global record PAC, while a change stores a row and reads it back before the
 * form opens. The tables, the records and the user carry over from step to step within a test, so
 * the order of the steps matters.
 */
#include <chrono>
#include <optional>

#include "dorvane/comorbidities.h"
#include "runtime/store/connection.h"
#include "runtime/system/ini_file.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

class PatientForm : public Fixture {
 protected:
  PatientForm() {
    // Code 27 is the coverage an insert starts with when a test names none. Its 8 digits are why
    // the number 1234 is shown as 00001234.
    for (const int code : {27, 52, 7306, 99}) {
      given(Mutuales, {{MUT.CODIGO, code}, {MUT.NOMBRE, concat("COBERTURA ", code)}, {MUT.DigitosAfiliado, 8}});
    }
    given(MotivosAlta, {{MOT1.CODIGO, 4}});
    // The codes in these tables are the ones answers() uses. The form refuses to save a list value
    // that its table lacks, so the two must change together.
    given(TipoDoc, {{TIP1.CODIGO, 4}, {TIP1.DOCUMENTO, "DNI"}});
    given(EstadoCivil, {{EST.CODIGO, 1}, {EST.ESTADO, "Soltero"}});
    given(MotivosNoIncucai, {{MOT4.CODIGO, 1}, {MOT4.DESCRIPCION, "EN ESTUDIO"}});
  }

  /// All that the form demands, but for the key.
  static Values answers() {
    // Day, month, year: 10 January 2020.
    const Date day{10, 1, 2020};
    // Tests add their own values to the right of these, and those win over the ones given here.
    Values values{{PAC.TipoDoc, 4},
                  {PAC.EstadoCivil, 1},
                  {PAC.CUIL, "20123456786"},
                  {PAC.Direccion, "CALLE 1"},
                  {PAC.RegistroNacionalDialisis, 1},
                  {PAC.InscriptoTrasplante, answer::No},
                  {PAC.MotivoNoIncucai, 1},
                  {PAC.FechaDeclaracionJurada, day},
                  {PAC.FechaSerologia, day},
                  {PAC.DIALISISCUNO, day},
                  {PAC.PrimeraDialisisObraSocial, day},
                  {PAC.CapacidadMayores, 1},
                  {PAC.Tipo, PatientType::Chronic},
                  {PAC.TipoDialisis, DialysisType::Haemodialysis}};
    // Questions that must not stay unanswered: a 0 in Cirugias, for one, stops the save with
    // "Especifique una opción".
    for (const Field* field :
         FieldList{PAC.Sexo, PAC.EcografiaRenal, PAC.MutualSolicitoHC, PAC.Transfusiones, PAC.Cirugias,
                   PAC.VacunacionHepatitisB, PAC.AtencionRenalPrevia, PAC.RecibeAntiHipertensivos}) {
      values.push_back({*field, answer::No});
    }
    // Taken from the form's own list, so a comorbidity added there is answered here too.
    for (const Comorbidity& comorbidity : comorbidities()) values.push_back({comorbidity.answerOf(PAC), answer::No});
    for (const SerologyTest& test : serologyTests()) values.push_back({test.of(PAC), 2});
    return values;
  }

  // Removes earlier patients first, because reopen() takes whichever row comes first. Other tables
  // keep their rows, so a test can store movements before it calls this. The values go into the
  // table without passing the form, which is how a test gets a faulty patient onto the screen.
  User& change(const Values& values = {}) {
    sql("DELETE FROM Pacientes");
    givenPatient(answers() + values);
    return reopen();
  }

  // Opens the stored patient as the last save left it, for tests that go through the form several
  // times. The check is an EXPECT because ASSERT cannot be used in a function that returns a
  // value.
  User& reopen() {
    EXPECT_TRUE(Pacientes.first({}).found());
    return open(Request::Change, UPDATEPACIENTES);
  }

  // Nothing is stored until the form saves: the values are only in PAC when it opens. With an
  // empty list the form opens on a blank patient.
  User& insert(const Values& values = answers()) {
    Pacientes.clear();
    // The fields are looked up by name, so each must be one that PAC has. A field listed twice
    // keeps its last value.
    for (const auto& [field, value] : values) PAC.find(field.name())->assign(value);
    return open(Request::Insert, UPDATEPACIENTES);
  }

  // Each call adds one movement. Reason 3 makes the form report a death, so the default keeps
  // clear of it.
  static void givenMovement(MovementKind kind, Date date, int reason = 9) {
    given(Egresos, of(EGR.patient) +
                       Values{{EGR.TipoMovimiento, kind}, {EGR.FECHAMOVIMIENTO, date}, {EGR.MotivoEgreso, reason}});
  }

  // Reads the record of the current month only. With the clock at 20 January 2024 a record of
  // December 2023 is left out.
  static std::string continuity(const std::string& columns) {
    return stored(concat("SELECT ", columns, " FROM CPDMov WHERE Periodo = ", today().firstOfMonth()));
  }
};

TEST_F(PatientForm, AddsAPatientWithOneRegistryCopyAndAContinuityRecord) {
  insert().expectWindow("Agregando Nuevo Paciente");
  EXPECT_TRUE(user.isOn("Nro Afiliado:"));
  // The value that an earlier "SI" leaves behind. Esc in the confirmation must still count as a
  // refusal and empty the field.
  ConfirmaNroAfiliado = 1;
  user.type("Nro Afiliado:", "1234");
  EXPECT_TRUE(user.sees("00001234"));
  user.key("Esc");
  EXPECT_TRUE(user.isOn("Nro Afiliado:") && user.text("Nro Afiliado:").empty());

  // As copied from a spreadsheet's cell.
  user.type("Nro Afiliado:", "1234").press("SI").paste("Nombre:", "NÚÑEZ ANA\r\n");
  user.type("Fecha Nacimiento:", "15/06/2008");
  // Right only while the test clock stands between 15/06/2024 and 14/06/2025.
  EXPECT_EQ(user.text("Edad:"), "16");
  // Replaces the CapacidadMayores of 1 from answers() with the 3 that the query below expects.
  user.press("C A P A C I D A D")
      .press("Solo capaz de realizar actividad física bajo cuidado personal")
      .press("Cerrar");
  // The first write to Pacientes fails. The form has to stay open with its contents, so that the
  // second "Aceptar" can save the same patient.
  failAt(Operation::Write, 1, &Pacientes);
  user.press("Aceptar").expectMessage("Un error se ha experimentado").press("Aceptar").expectWindow("");
  // In the sort column the accent is gone and Ñ has become "N~". As "~" comes after the letters in
  // ASCII, byte order puts Ñ after a plain N.
  EXPECT_EQ(stored("SELECT CodigoMutual, NroAfiliado, CodigoCentro, Estado, CapacidadMayores, NOMBRE, NOMBRE_sort "
                   "FROM Pacientes"),
            "27|1234|1|1|3|NÚÑEZ ANA|NUN~EZ ANA");
  EXPECT_EQ(stored("SELECT NOMBRE FROM DRI"), "NÚÑEZ ANA");
  // Without any movement the month's record says situation 1 and movement type 3.
  EXPECT_EQ(continuity("NOMBRE, Situacion, TipoMovimiento"), "NÚÑEZ ANA|1|3");
}

// Coverages 27 and 20 pad the number to the 8 and 20 digits of their rows. Coverage 5002 shows 16
// digits although its row says 8, coverage 5 adds no zeros although its row says 5, and 404, which
// has no row, shows the number as typed.
TEST_F(PatientForm, ShowsTheAffiliateNumberWithTheDigitsOfItsCoverage) {
  for (const auto& [code, digits] : {std::pair{5002, 8}, {20, 20}, {5, 5}}) {
    given(Mutuales, {{MUT.CODIGO, code}, {MUT.DigitosAfiliado, digits}});
  }
  for (const auto& [coverage, shown] : {std::pair{5002, "0000000000001234"},
                                        {27, "00001234"},
                                        {20, "00000000000000001234"},
                                        {5, "1234"},
                                        {404, "1234"}}) {
    EXPECT_TRUE(user.open([coverage] { WINNROAFI("1234", static_cast<Coverage>(coverage)); }).sees(shown)) << coverage;
    user.press("SI");
    // The "SI" is told by ConfirmaNroAfiliado alone. GlobalResponse says Cancelled even then, so a
    // caller that went by it would take a yes for a refusal.
    EXPECT_TRUE(ConfirmaNroAfiliado == 1 && GlobalResponse == Response::Cancelled);
  }
}

TEST_F(PatientForm, AnUntouchedOrRefusedInsertLeavesNothing) {
  // With nothing entered, cancelling closes the form without asking for confirmation.
  insert({}).press("Cancelar").expectWindow("");
  // Stored under another coverage and number, so that the CUIL is all it shares with the new
  // patient.
  givenPatient({{PAC.CUIL, "20123456786"}, {PAC.Estado, PatientState::Discharged}}, {coverage::Apross, 5, "", 2});
  insert().tool(Tool::Insert).expectMessage("Existe otro Paciente: PRUEBA ANA ESTADO: DE BAJA").leave();
  // No CUIL at all is a CUIL that another patient may have already.
  givenPatient({{PAC.CUIL, ""}}, {coverage::Apross, 6, "", 2});
  // "DE ALTA" shows that the match is the patient without a CUIL, not the discharged one stored
  // before.
  insert(answers() + Values{{PAC.CUIL, ""}}).press("Aceptar").expectMessage("ESTADO: DE ALTA, que posee").leave();
  settings().set("Denegado", "2", "agregar");
  insert().expectMessage("No posee permisos").expectWindow("");
  // The sum is 0 only if both are, so none of the inserts above left a continuity record or a
  // registry copy.
  EXPECT_EQ(count(CPDMov) + count(DRIFile), 0);
}

TEST_F(PatientForm, NamesTheKeyOfAPatientWhoIsThereAlreadyAndStays) {
  given(Ayuda, {{AYU.Orden, 13}, {AYU.Titulo, "ALTA DE PACIENTES"}});
  // The CUIL differs from the one in answers(). Otherwise the check for another patient with the
  // same CUIL would answer before the key does.
  givenPatient({{PAC.CUIL, "20000000001"}});
  EXPECT_TRUE(
      insert(answers() + Values{{PAC.NroAfiliado, aPatient.affiliate}}).press("Ayuda").sees("ALTA DE PACIENTES"));
  user.press("Salir");
  // The number was put in PAC and not typed, so its confirmation comes up during the save.
  user.press("Aceptar").press("SI").expectMessage("duplicación para la clave: Clave Mutual Afiliado Centro");
  EXPECT_TRUE(user.isOn("Nro Afiliado:"));
  // The one row is the patient stored above: the refused insert added neither a patient nor a
  // registry copy.
  EXPECT_EQ(count(Pacientes) + count(DRIFile), 1);
  user.leave();
  // Giving up an insert writes no month's record, whereas giving up a change does.
  EXPECT_EQ(count(CPDMov), 0);

  // For a change the button opens no help window, as the only help stored here is the one shown
  // for an insert.
  change().press("Ayuda");
  EXPECT_EQ(user.window(), "Modificando Datos del Paciente");
}

// Each case replaces a few of the accepted answers with faulty ones. Where a case has two faults,
// the message must be that of the first check: 123456789 has nine digits against the eight of
// coverage 27, and this is told before the birth date of tomorrow.
TEST_F(PatientForm, StopsAtTheFirstFaultWithTheFocusOnIt) {
  const Date tomorrow = today() + 1;
  // A null focus means that the case does not check where the focus goes.
  const struct {
    Values faults;
    const char* message;
    const Field* focus;
  } cases[] = {
      {{{PAC.NroAfiliado, 123456789}, {PAC.FechaNacimiento, tomorrow}}, "El Total de Caracteres", &PAC.NroAfiliado},
      {{{PAC.FechaNacimiento, tomorrow}, {PAC.InscriptoTrasplante, 0}}, "La fecha de Nacimiento", nullptr},
      {{{PAC.InscriptoTrasplante, 1}, {PAC.FechaInscripcion, today()}},
       "Ingrese Nro. de inscripción",
       &PAC.NroInscripcion},
      {{{PAC.MotivoNoIncucai, 50}}, "motivo de NO TRASPLANTE", &PAC.MotivoNoIncucai},
      {{{PAC.MotivoNoIncucai, 20}}, "motivo de NO TRASPLANTE", &PAC.MotivoNoTrasplante},
      {{{PAC.FechaSerologia, tomorrow}, {PAC.Direccion, ""}}, "La fecha de la Serología", &PAC.FechaSerologia},
      {{{PAC.TipoDialisis, 0}, {PAC.Angina, 0}}, "Determine Tipo de Diálisis", &PAC.TipoDialisis},
      {{{PAC.Angina, 1}, {PAC.Cirugias, 0}}, "Especifique una opción", &PAC.Cirugias},
      {{{PAC.HipertrofiaVI, 1}}, "por cual método", &PAC.HipertrofiaRXTorax},
      {{{PAC.HipertrofiaVI, 1}, {PAC.HipertrofiaECO, 1}}, "se diagnosticó la Hipertrofia", &PAC.FechaHipertrofiaVI},
      {{{PAC.Neoplasia, 1}, {PAC.FechaNeoplasia, today()}}, "Indique Neoplasia", &PAC.CualNeoplasia},
      {{{PAC.RecibeAntiHipertensivos, 1}, {PAC.Medicacion1, "X"}}, "Indique la Dosis", &PAC.DosisDiaria1},
      {{{PAC.CapacidadMayores, 0}}, "CAPACIDAD DEL PACIENTE", nullptr},
      {{{PAC.CUIL, "20123456787"}}, "Error Digito Verificador.", &PAC.CUIL},
      {{{PAC.Hipertension, 1}, {PAC.FechaHipertension, today()}, {PAC.EdadHipertension, 41}, {PAC.Edad, 40}},
       "hipertensión: 41 años, no puede ser superior a la edad actual del paciente: 40 años",
       &PAC.EdadHipertension},
  };
  // The CUIL case differs from answers() in its last digit only. The weights 5, 4, 3, 2, 7, 6, 5,
  // 4, 3, 2 over 2012345678 add up to 148, which leaves 5 when divided by 11, and 11 - 5 = 6, so 7
  // is wrong.
  for (const auto& c : cases) {
    change(c.faults).press("Aceptar").expectMessage(c.message).expectWindow("Modificando Datos del Paciente");
    EXPECT_TRUE(!c.focus || user.isOn(*c.focus)) << c.message;
    // Closes the form, so that the next case opens its own patient.
    user.leave();
  }
}

TEST_F(PatientForm, AsksForTheMonthOfEachComorbidityInItsOrder) {
  // Written out rather than taken from comorbidities(), so that a change in the order of the
  // questions is noticed.
  const DateField* months[] = {&PAC.FechaAngina,
                               &PAC.FechaHipertension,
                               &PAC.FechaArritmia,
                               &PAC.FechaInsuficienciaCardiaca,
                               &PAC.FechaPericarditis,
                               &PAC.FechaHipertrofiaVI,
                               &PAC.FechaAsma,
                               &PAC.FechaEPOC,
                               &PAC.FechaHipoglucemiantes,
                               &PAC.FechaInsulina,
                               &PAC.FechaRetinopatia,
                               &PAC.FechaHipotensionOrtostatica,
                               &PAC.FechaGastroparesis,
                               &PAC.FechaCistopatia,
                               &PAC.FechaDiarreaConstipacion,
                               &PAC.FechaNeuropatiaPeriferica,
                               &PAC.FechaEnfermedadCerebrovascular,
                               &PAC.FechaEnfermedadDegenerativaCentral,
                               &PAC.FechaComa,
                               &PAC.FechaDeterioroEncefalico,
                               &PAC.FechaDeficitPulsoSinAmputacion,
                               &PAC.FechaDeficitPulsoConAmputacion,
                               &PAC.FechaTuberculosis,
                               &PAC.FechaHIV,
                               &PAC.FechaChagas,
                               &PAC.FechaParaproteinemia,
                               &PAC.FechaNeoplasia,
                               &PAC.FechaTabaquismo};
  // Details that the form demands along with a yes, such as the method for HipertrofiaVI. If one
  // were lacking, its message would come up in place of the one about the month. The age at
  // hypertension, 30, has to stay within the age of 40.
  Values yes{{PAC.Edad, 40},
             {PAC.EdadHipertension, 30},
             {PAC.HipertrofiaECO, 1},
             {PAC.TuberculosisActiva, 1},
             {PAC.CualNeoplasia, "X"}};
  for (const Comorbidity& comorbidity : comorbidities()) yes.push_back({comorbidity.answerOf(PAC), answer::Yes});
  change(yes);
  // Each "Aceptar" stops at the first month still missing, and filling it in lets the next one
  // reach the following question. A wrong focus ends the test, since typing into the wrong field
  // would upset all the steps after it.
  for (const DateField* month : months) {
    user.press("Aceptar").expectMessage("mes/año");
    ASSERT_TRUE(user.isOn(*month)) << month->name();
    user.type(*month, "01/2020");
  }
  // No month is demanded beyond those listed.
  user.press("Aceptar").expectWindow("");
}

TEST_F(PatientForm, SavesOnlyTheEntriesOfItsDropLists) {
  // Silent, the refusal is seen on the list until one of its entries is chosen.
  const int beeps = user.beeps();
  insert(answers() + Values{{PAC.TipoDoc, 0}}).press("Aceptar").expectWindow("Agregando Nuevo Paciente");
  EXPECT_TRUE(user.isOn("Tipo Doc.:") && user.marked("Tipo Doc.:") && user.beeps() == beeps);
  EXPECT_EQ(count(Pacientes), 0);
  // Leaving the field does not remove the mark; choosing an entry does.
  EXPECT_TRUE(user.key("Tab").marked("Tipo Doc.:"));
  EXPECT_FALSE(user.choose("Tipo Doc.:", "DNI").marked("Tipo Doc.:"));
  user.press("Aceptar").expectWindow("");
  EXPECT_EQ(stored("SELECT TipoDoc FROM Pacientes"), "4");

  // Codes that have gone from their tables.
  for (const Field* list : FieldList{PAC.EstadoCivil, PAC.MotivoNoIncucai}) {
    // Code 9 is in neither table. The row is stored directly, as the form itself would not save
    // it.
    change({{*list, 9}}).press("Aceptar").expectWindow("Modificando Datos del Paciente");
    EXPECT_TRUE(user.isOn(*list) && user.marked(*list)) << list->name();
    user.leave();
  }

  // A list that cannot be used holds nothing back.
  change({{PAC.InscriptoTrasplante, 3}, {PAC.MotivoNoIncucai, 0}}).press("Aceptar").expectWindow("");
}

TEST_F(PatientForm, RemindersDoNotStopTheSave) {
  // Three things left blank, and three reminders below. The registration comes with its date and
  // number, because without the number the save would stop.
  change({{PAC.RegistroNacionalDialisis, 0},
          {PAC.FechaSerologia, 0},
          {PAC.SerologiaVDRL, 0},
          {PAC.InscriptoTrasplante, 1},
          {PAC.FechaInscripcion, today()},
          {PAC.NroInscripcion, "7"}});
  user.press("Aceptar").expectMessage("No Olvide cargar").expectMessage("NO OLVIDE CARGAR FECHA");
  user.expectMessage("NO OLVIDE COMPLETAR").expectWindow("");
  // A registered patient gets reason 50 in place of the 1 from answers(). With the answer "No" the
  // form refuses that same 50.
  EXPECT_EQ(stored("SELECT MotivoNoIncucai FROM Pacientes"), "50.00");
}

TEST_F(PatientForm, OffersWhatTheCoverageHas) {
  insert();
  // Type 4 is chosen under coverage 27 and is not offered by 52, so the change of coverage empties
  // it instead of keeping a choice that is no longer on the screen.
  user.press("4. Agudo - Internado").press("5. DPA - Diálisis Peritoneal Vulnerable").type("Cobertura:", "52");
  EXPECT_TRUE(PAC.Tipo == PatientType::None && user.sees("2. En tránsito") && user.sees("5. DPA"));
  EXPECT_FALSE(user.sees("4. Agudo - Internado") || user.sees("8. Diálisis Peritoneal Pediátrico (< 15 años)"));
  user.type("Cobertura:", "7306");
  EXPECT_TRUE(!user.sees("2. En tránsito") && user.sees("4. Agudo - Internado"));
  user.leave();
  // A stored patient is offered type 2 under 7306, which an insert under the same coverage is not.
  EXPECT_TRUE(change({{PAC.CodigoMutual, 7306}}).sees("2. En tránsito"));
}

TEST_F(PatientForm, AnswersClearWhatDependsOnThem) {
  change({{PAC.Neoplasia, 1},
          {PAC.FechaNeoplasia, today()},
          {PAC.CualNeoplasia, "X"},
          {PAC.Asma, 1},
          {PAC.FechaAsma, today()},
          {PAC.Medicacion1, "A"},
          {PAC.DosisDiaria1, "1"},
          {PAC.Medicacion2, "B"}});
  // A "No" to one question clears its month and its details, but the button that answers them all
  // leaves the months alone: FechaAsma is still there afterwards.
  user.choose(PAC.Neoplasia, "No").press("Marca Todas la comorbilidades: NO");
  EXPECT_TRUE(PAC.CualNeoplasia.blank() && !PAC.FechaNeoplasia && PAC.Asma == answer::No && PAC.FechaAsma);
  // The second medication has no dose yet, so the third is not shown.
  EXPECT_FALSE(user.sees(PAC.Medicacion3));
  // Emptying the first dose hides the second medication and clears it too, so no hidden value is
  // left to be saved.
  user.type(PAC.DosisDiaria1, "");
  EXPECT_TRUE(PAC.Medicacion2.blank() && !user.sees(PAC.Medicacion2));
}

TEST_F(PatientForm, LeavingAListOrTheCalendarWithoutAChoiceKeepsTheValue) {
  change({{PAC.FechaSerologia, Date{1, 8, 2024}}});
  EXPECT_TRUE(user.sees("COBERTURA 27"));
  user.pressBeside("Cobertura:").expectWindow("Coberturas").key("Esc");
  EXPECT_EQ(user.text("Cobertura:"), "27");
  EXPECT_FALSE(user.sees("COBERTURA 27")) << "no name is shown for a code left unchosen";
  EXPECT_TRUE(user.type("Cobertura:", "52").sees("COBERTURA 52"));

  // Esc must leave the calendar even from a field inside it.
  user.pressBeside("Fecha del Análisis:").focus("Year").key("Esc");
  EXPECT_EQ(user.text("Fecha del Análisis:"), "01/08/2024");
  user.pressBeside("Fecha del Análisis:").rightClick("Month");
  EXPECT_EQ(user.text("Fecha del Análisis:"), "01/08/2024");
  user.pressBeside("Fecha del Análisis:").press("5");
  // The day is taken from the current month and not from August 2024, the month of the value in
  // the field.
  EXPECT_EQ(PAC.FechaSerologia, Date(5, today().month(), today().year()));
}

TEST_F(PatientForm, TheKeyCanBeCorrectedUntilThereAreClinicalRecords) {
  // A movement alone does not lock the key; the clinical record given further down does.
  givenMovement(MovementKind::Readmission, today());
  change().type("Nro Afiliado:", "2002");
  EXPECT_FALSE(user.canUse(PAC.TipoDialisis));
  user.press("Aceptar");
  // The corrected number has to reach the movement stored earlier as well as the month's record,
  // or they would no longer belong to the patient.
  EXPECT_EQ(stored("SELECT Egresos.NroAfiliado, CPDMov.NroAfiliado FROM Egresos, CPDMov"), "2002|2002");

  // A locked key stays as it is even when its coverage has gone from the table.
  given(PacModul, of(PAC3.patient));
  sql("DELETE FROM Mutuales");
  // The missing type gives the user something to fill in, which shows that the rest of the form
  // still works while the key is locked.
  change({{PAC.TipoDialisis, 0}});
  EXPECT_FALSE(user.canUse("Nro Afiliado:") || user.canUse("Cobertura:"));
  user.press("2. Hemodiálisis").press("Aceptar").expectWindow("");
}

TEST_F(PatientForm, ADeceasedPatientIsNeverWritten) {
  givenMovement(MovementKind::Discharge, today(), 3);
  change().expectMessage("dado de baja por fallecimiento");
  EXPECT_FALSE(user.sees("Aceptar"));
  // Typing, Return and the toolbar are tried in turn, and all they lead to is the question about
  // cancelling.
  user.type("Nombre:", "OTRO").key("Return").tool(Tool::Next).expectMessage("desea cancelar?", Answer::Yes);
  // The month's record exists all the same, with the stored name and not the one typed.
  EXPECT_EQ(stored("SELECT Pacientes.NOMBRE, CPDMov.NOMBRE FROM Pacientes, CPDMov"), "PRUEBA ANA|PRUEBA ANA");
}

TEST_F(PatientForm, GivesUpOnAPatientThatAnotherStationHolds) {
  change();
  // A second handle on the same table, with its own position and hold, plays the other station.
  Alias<PacientesRecord> other{Pacientes};
  ASSERT_TRUE(other.file.first({}).found() && other.file.hold({}));
  user.press("Aceptar").expectMessage("Probable Causa: Pacientes.");
  other.file.release();
  // The form kept its contents after the refusal, so a second try is enough once the record is
  // free.
  user.press("Aceptar").expectWindow("");
  // Succeeds only if the form gave up its own hold after saving.
  EXPECT_TRUE(other.file.hold({}));
}

// Whichever read fails, the user is told, and a patient with clinical records never gets an open key.
TEST_F(PatientForm, EveryReadThatFailsIsTold) {
  givenPatient(answers());
  // This clinical record is what keeps the key locked in each run below.
  given(PacLab, of(PAC1.patient));
  given(Provincias, {{PRO.CodProvincia, 5}, {PRO.Provincia, "CORDOBA"}});
  ASSERT_TRUE(Pacientes.first({}).found());
  // The form changes PAC and moves the file position. Both are put back at the start of a run, so
  // that each begins from the same patient.
  const Snapshot patient = PAC.snapshot();
  const Position stored = Pacientes.position();
  expectEveryFailedReadTold([&] {
    PAC.restore(patient);
    Pacientes.setPosition(stored);
    open(Request::Change, UPDATEPACIENTES);
    std::vector<std::string> said = user.answerEveryMessage();
    // A failed read may keep the form from opening. Then the messages gathered so far are all
    // there is to check.
    if (user.window() == "Modificando Datos del Paciente") {
      EXPECT_FALSE(user.canUse("Nro Afiliado:"));
      // A code whose record could not be read opens no list over the form.
      user.type("Provincia:", "5");
      // Messages answered here must be added to the result, or a failure that was told would count
      // as a silent one.
      std::ranges::move(user.answerEveryMessage(), std::back_inserter(said));
      user.press("Aceptar");
      std::ranges::move(user.answerEveryMessage(), std::back_inserter(said));
    }
    return said;
  });
}

TEST_F(PatientForm, ABusyDatabaseIsToldAfterOneWaitNotAfterOneForEveryRead) {
  givenPatient(answers());
  ASSERT_TRUE(Pacientes.first({}).found());
  // Empty until the hook below takes the lock, and released when the test ends.
  std::optional<DatabaseLock> anotherStation;
  // It begins to commit while the form opens, just before the form reads the coverage.
  injectFaults([&](Operation, std::string_view file) {
    // Taken once, at the first operation on Mutuales. The hook injects no fault: it returns an
    // empty status and serves only to catch the moment.
    if (file == Mutuales.label() && !anotherStation) anotherStation.emplace(DatabaseLock::Stage::Committing);
    return Status{};
  });
  const auto start = std::chrono::steady_clock::now();
  open(Request::Change, UPDATEPACIENTES);
  user.expectMessage(
      "(Archivo en uso por otra estación (32)) mientras se intentaba acceder al registro del archivo "
      "Mutuales.  Volviendo a la ventana previa.");
  // One wait, with two seconds to spare.
  EXPECT_LT(std::chrono::steady_clock::now() - start, Connection::usualWait + std::chrono::seconds{2});
  // The month's record that the form writes as it closes waits no longer than its own transaction allows.
  user.expectMessage("Error al loguear Tablas... ").expectWindow("");
  // Measured from the same start, so the month's record has about two seconds of its own.
  EXPECT_LT(std::chrono::steady_clock::now() - start, Connection::usualWait + std::chrono::seconds{4});
}

TEST_F(PatientForm, GivingItUpUnderAnotherStationsLockWaitsOnce) {
  givenPatient(answers());
  user.open(PACIENTES).press("Cambiar").type("Nombre:", "OTRA ANA");
  // This stage makes the save fail. The later one, Committing, makes the reads fail as well, which
  // is what the closing of the form has to cope with.
  std::optional<DatabaseLock> anotherStation{DatabaseLock::Stage::Writing};
  user.press("Aceptar").expectMessage("Update transación cancelada.");
  user.expectMessage("¿Desea intentar guardar el registro?", Answer::Cancel);
  anotherStation.reset();
  anotherStation.emplace(DatabaseLock::Stage::Committing);

  user.key("Escape").expectMessage("¿Está seguro que desea cancelar?", Answer::Yes);
  // Started after the failed save, so the limit below covers only the closing of the form and the
  // return to the list.
  const auto start = std::chrono::steady_clock::now();
  // Only the month's record waits, for as long as its transaction allows; every read after it gives up at once.
  user.expectMessage("Error al loguear Tablas... ");
  EXPECT_THAT(user.answerEveryMessage(), Contains(HasSubstr("abrir la vista actual")));
  EXPECT_EQ(user.window(), "ALTAS / BAJAS Y MODIFICACIONES DE PACIENTES");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{3});
}

TEST_F(PatientForm, TheContinuityRecordFollowsTheLatestMovements) {
  clock.date = {20, 1, 2024};
  // Last month's record. Its region and occupation must pass into the new record for January.
  given(CPDMov, of(CPD.patient) +
                    Values{{CPD.Periodo, Date{1, 12, 2023}}, {CPD.RegionSanitaria, "SUR"}, {CPD.Ocupacion, "SASTRE"}});
  // Even a cancelled change writes the month's record, and the rest of the test relies on it.
  change().press("Cancelar");
  EXPECT_EQ(continuity("RegionSanitaria, Ocupacion, Situacion, TipoMovimiento"), "SUR|SASTRE|1|3") << "an anniversary";

  // Row 2 is January's. Its region must now stay as it is and not be taken from December again.
  sql("UPDATE CPDMov SET RegionSanitaria = 'NORTE' WHERE _id = 2");
  // Stored before the discharge but dated after it, 5 January against 2 January: the date decides
  // which movement is the latest, not the order of the rows.
  givenMovement(MovementKind::Readmission, {5, 1, 2024});
  givenMovement(MovementKind::Discharge, {2, 1, 2024});
  reopen().press("Cancelar");
  EXPECT_EQ(continuity("RegionSanitaria, Situacion, TipoMovimiento"), "NORTE|1|1");
  // Now the discharge is the latest, and the situation goes from 1 to 2.
  givenMovement(MovementKind::Discharge, {9, 1, 2024});
  reopen().press("Cancelar");
  EXPECT_EQ(continuity("FechaEgreso, FechaReingreso, Situacion"),
            concat(Date{9, 1, 2024}, "|", Date{5, 1, 2024}, "|2"));

  reopen().type("Pra. Diálisis en este Centro:", "03/01/2024");
  failAt(Operation::Write, 1, &CPDMov);
  user.press("Aceptar").expectMessage("Error al actualizar Continuidad de Práctica Dialítica...90");
  // The patient is saved although the month's record was not; the next opening writes that one.
  EXPECT_EQ(GlobalResponse, Response::Completed);
  reopen().press("Cancelar");
  // A first dialysis on 3 January falls within the month of the record, which then says 3 and 1 in
  // spite of the discharge on the 9th.
  EXPECT_EQ(continuity("Situacion, TipoMovimiento"), "3|1");
}

}  // namespace
}  // namespace cuvela::test
