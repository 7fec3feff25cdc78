/*
 * Drives the special billing form that FACTESPECIAL opens for one patient and checks its messages,
 * its layout and the PacModul record it stores. A test first stores a coverage with its billing
 * type and a patient, then perhaps a billing record, and opens the form: with a record it opens to
 * change it, without one to add it. Billing type and coverage decide the layout and the checks, so
 * many tests walk a table of cases and empty the database tables before each. Pressing "Aceptar"
 * runs the checks as a series of messages; a refusal keeps the form open, and an accepted change
 * leads back to the list.
 */
#include "billing/checks.h"
#include "dorvane/billing.h"
#include "runtime/system/ini_file.h"
#include "shared/patient_key.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

// The function given has to run before givenRecord and billing, because both work on the patient
// it chooses. Calling it again replaces that patient, but not the rows stored earlier, which a
// test has to delete itself.
class SpecialBilling : public Fixture {
 protected:
  /// A coverage of that billing type, and a patient of it who is the one in the patient buffer.
  void given(int coverage, int billingType, const Values& coverageValues = {}, const Values& patientValues = {}) {
    // The fixture's function is named in full because the one declared in this class hides it.
    Fixture::given(Mutuales, Values{{MUT.CODIGO, coverage},
                                    {MUT.NOMBRE, concat("COBERTURA ", coverage)},
                                    {MUT.TipoFacturacion, billingType}} +
                                 coverageValues);
    // One patient number serves all tests; just the coverage changes, and the centre is 1.
    patient_ = {static_cast<Coverage>(coverage), 4321, "", 1};
    givenPatient(Values{{PAC.SESIONES, 12}} + patientValues, patient_);
    // Leaves the patient in the buffer PAC, from which billing takes the type of dialysis.
    ASSERT_TRUE(Pacientes.get(belongsTo(PAC.patient, patient_)).found());
  }

  /// The patient's special billing record at a centre.
  void givenRecord(const Values& values, int centre = 1) {
    // Works on a copy, so that a record at another centre does not move the patient that the form
    // is opened for.
    PatientKey here = patient_;
    here.centre = centre;
    Fixture::given(PacModul, of(PAC3.patient, here) + values);
  }

  /// Opens the list as the patient list's button does.
  User& billing() {
    // The key is copied into the function that opens the window, while PAC.TipoDialisis is read
    // when that function runs. The 12 is the number of sessions that the form then writes into the
    // record.
    const PatientKey patient = patient_;
    return user.open([patient] { FACTESPECIAL(patient, 12, PAC.TipoDialisis); });
  }

  std::string record(const std::string& columns, int centre = 1) const {
    // The columns come joined by bars, as in "10|4.00". The record is picked by centre alone, so a
    // test should keep no more than one at a centre.
    return stored(concat("SELECT ", columns, " FROM PacModul WHERE CodCentro = ", centre));
  }

  // Set by given; its default value names no patient of the tests.
  PatientKey patient_;
};

TEST_F(SpecialBilling, APatientWithoutARecordGoesStraightToANewOneAndBack) {
  given(9001, 0);
  // Belongs to centre 2, so the patient still counts as having no record at centre 1 and the form
  // opens to add one.
  givenRecord({{PAC3.SesionesPrescriptas, 10}, {PAC3.KMS, 4}}, 2);
  billing().expectWindow("Agregando Registro");
  EXPECT_TRUE(user.sees("Paciente: PRUEBA ANA - HEMODIÁLISIS"));
  // Without a layout of its own the first tab is empty, so the form opens on the next.
  EXPECT_TRUE(user.isOn(" El paciente se trasladó en ambulancia durante el periodo a facturar"));
  user.press("Aceptar").expectWindow("");
  // Nothing was typed: the key comes from the patient, the 12 sessions from the call, and the last
  // two columns are filled in by the form.
  EXPECT_EQ(record("CodigoMutual, NroAfiliado, SesionesPrescriptas, TipoPac, TratamientoMensual"), "9001|4321|12|1|1");
  EXPECT_EQ(record("SesionesPrescriptas, KMS", 2), "10|4.00");

  // Takes away the record just added, so that the form opens to add once more. Cancelling stores
  // nothing and leaves just the record of centre 2.
  sql("DELETE FROM PacModul WHERE CodCentro = 1");
  billing().press("Cancelar").expectWindow("");
  EXPECT_EQ(count(PacModul), 1);
}

TEST_F(SpecialBilling, AStoredRecordTakesTodaysSessionsAndStaysListed) {
  given(9001, 0);
  // Stored with 10 sessions; accepting without typing replaces them with the 12 of the call and
  // keeps the kilometres.
  givenRecord({{PAC3.SesionesPrescriptas, 10}, {PAC3.KMS, 7.5}});
  billing().expectWindow("Modificando Registro").press("Aceptar").expectWindow("Módulo Especial de Facturación ");
  EXPECT_THAT(user.rows(), ElementsAre(ElementsAre("4321", "7.50")));
  EXPECT_EQ(record("SesionesPrescriptas"), "12");
  // Taken after the first accept, since that one does change the record. A second accept has to
  // leave the whole database as it is.
  const auto before = everything();
  user.press("Cambiar").press("Aceptar").press("Salir").expectWindow("");
  EXPECT_EQ(everything(), before);
}

TEST_F(SpecialBilling, OffersAnInsertBesideTheRecordAndRefusesItAsADuplicate) {
  given(9001, 0);
  givenRecord({{PAC3.KMS, 3}});
  // The form opens on the existing record, so it is cancelled first to reach the list, where the
  // insert is offered.
  billing().press("Cancelar").press("Agregar").expectWindow("Agregando Registro");
  // The new record would have the same coverage, number and centre. The form stays open after the
  // refusal, so the entry can be cancelled.
  user.press("Aceptar").expectMessage("PAC3:KeyMutualAfiCentro").expectWindow("Agregando Registro");
  user.press("Cancelar").expectWindow("");
  EXPECT_EQ(count(PacModul), 1);
}

TEST_F(SpecialBilling, AsksTheRightOfEachOperation) {
  given(9001, 0);
  const struct {
    const char* denied;
    bool listed;  ///< whether the patient has a record, so that the form opens to change it
    bool refusedAtOnce;
    std::function<void()> then;
    int left;
  } cases[] = {
      {"todo", false, true, [] {}, 0},
      {"agregar", false, true, [] {}, 0},
      {"cambiar", true, true,
       [this] { user.press("Borrar").expectMessage("eliminar el registro", Answer::Ok).press("Salir"); }, 0},
      {"borrar", true, false,
       [this] {
         // Changing is allowed in this case, so the form is open and has to be cancelled before
         // the list can be used.
         user.expectWindow("Modificando Registro").press("Cancelar");
         user.press("Borrar").expectMessage("No posee permisos").press("Salir");
       },
       1},
  };
  for (const auto& c : cases) {
    sql("DELETE FROM PacModul");
    if (c.listed) givenRecord({{PAC3.KMS, 3}});
    // The same key is written in each pass, so the right denied before is given back.
    settings().set("Denegado", "9", c.denied);
    billing();
    // Has to come before the steps of the case, since the message stands in front of the list.
    if (c.refusedAtOnce) user.expectMessage("No posee permisos");
    c.then();
    user.expectWindow("");
    EXPECT_EQ(count(PacModul), c.left) << c.denied;
  }
}

TEST_F(SpecialBilling, RegistersAWebNumberOnceTheRecordIsStored) {
  given(int(coverage::Apross), 10);
  givenRecord({{PAC3.NroValidacionWeb, 1234}, {PAC3.FechaAutorizada, Date{1, 6, 2024}}});
  // A second record of the patient at this centre is refused, and registers nothing.
  ASSERT_TRUE(PacModul.first({}).found());
  // Opens the form directly for an insert, without passing through the list, so that the duplicate
  // is met when it is stored.
  handOver(patient_);
  open(Request::Insert, UPDMODESPCIAL).press("Aceptar").expectMessage("PAC3:KeyMutualAfiCentro").press("Cancelar");
  // The number is registered after the record has been stored, so a refused record must leave no
  // trace in CtrlWeb.
  EXPECT_EQ(count(CtrlWeb), 0);

  billing().press("Aceptar");
  // Opened the usual way the record is stored, and its number is registered with centre,
  // authorised date, patient number and name.
  EXPECT_EQ(stored("SELECT CodCentro, NroValidacionWeb, Periodo, NroAfiliado, Nombre FROM CtrlWeb"),
            concat("1|1234|", Date{1, 6, 2024}.number(), "|4321|PRUEBA ANA"));
  // The same number is accepted a second time without a second row.
  user.press("Cambiar").press("Aceptar").press("Salir");
  EXPECT_EQ(count(CtrlWeb), 1);

  // Zero stands for no number, so accepting the record now registers nothing and the earlier row
  // stays.
  sql("UPDATE PacModul SET NroValidacionWeb = 0");
  billing().press("Aceptar").press("Salir");
  EXPECT_EQ(count(CtrlWeb), 1);
}

TEST_F(SpecialBilling, RunsEveryCheckAndLeavesTheFocusOnTheLastThatFailed) {
  given(9007, 7);
  // The record lacks the end date and the sessions of the ambulance transfers, the date that goes
  // with the interruption, and the type of transfer.
  givenRecord(
      {{PAC3.AmbulanciaEnPeriodo, 1}, {PAC3.AmbulanciaDesde, Date{3, 6, 2024}}, {PAC3.InterrumpioTratamiento, 1}});
  const auto before = everything();
  billing().press("Aceptar");
  // The checks do not stop at the first refusal. The empty end date fails two of them: it is
  // missing, and it counts as earlier than 3 June. Yes to the question about common transfers lets
  // that check pass.
  user.expectMessage("Debe ingresar la Fecha Desde/hasta que se efectuó el traslado en ambulancia ...")
      .expectMessage("La Fecha Hasta del traslado en ambulancia NO puede ser Menor que la Fecha Desde")
      .expectMessage("Especifique cantidad de sesiones relacionadas con el traslado en ambulancia")
      .expectMessage("No ha especificado cantidad de sesiones a facturar por traslados comunes", Answer::Yes)
      .expectMessage("Ha indicado que el paciente interrumpió el tratamiento pero |NO ha especificado")
      .expectMessage("Especifique el Tipo de Traslado del Paciente...Muchas Gracias")
      .expectWindow("Modificando Registro");
  // The last refusal was about the type of transfer, and this is the first of its options.
  EXPECT_TRUE(user.isOn(" Movil Simple"));
  EXPECT_EQ(everything(), before);

  // No to a question refuses too, and a step without a control of its own leaves the focus where it was.
  user.choose(PAC3.TipoTraslado, "Movil Simple")
      .type("Sesiones traslados en ambulancia:", "4")
      .type("Fecha Fin traslado en Ambulancia:", "20/06/2024")
      .type("Fecha de la ÚLTIMA diálisis previo a la internación:", "01/06/2024")
      .focus("Sesiones traslados en ambulancia:")
      .press("Aceptar")
      .expectMessage("No ha especificado cantidad de sesiones a facturar por traslados comunes", Answer::No)
      .expectWindow("Modificando Registro");
  // The sessions field had the focus, but pressing the button moved it there, and a refused
  // question does not move it again.
  EXPECT_TRUE(user.isOn("Aceptar"));
  // The same data pass once the question is answered with Yes, so No was the sole reason for the
  // refusal.
  user.press("Aceptar").expectMessage("No ha especificado cantidad", Answer::Yes).press("Salir");
  // The option "Movil Simple" is stored as 1, and the date of the last dialysis goes into
  // CampoPorLasDudas.
  EXPECT_EQ(record("TipoTraslado, SesionesAmbulancia, AmbulanciaHasta, CampoPorLasDudas"),
            concat("1|4.00|", Date{20, 6, 2024}.number(), "|", Date{1, 6, 2024}.number()));
}

TEST_F(SpecialBilling, EachGroupOfChecksShowsItsMessagesInOrderAndLeavesTheFocusOnTheLast) {
  // One day past the date that the tests take for today, so the form has to refuse it as later
  // than the current one.
  const Date tomorrow{16, 6, 2024};
  // A message and the answer to give it. The text may be a fragment, as several here start in the
  // middle of a sentence. Those used by more than one case, or in a long list, are named here.
  const struct Step {
    const char* text;
    Answer answer = Answer::Ok;
  } kmsAsked{"NO ha declarado Kms.", Answer::Yes}, extraSessions{"Especifique la cantidad de sesiones extras"},
      extraModule{"Especifique dentro de que módulo (extra)"}, patientType{"Especifique Tipo Paciente"};
  // Has to match the caption letter for letter, its double space included, because the control is
  // found by it.
  const char* const kms = "Kms.distantes entre el domicilio del paciente y el  Centro más próximo (SOLO DE IDA):";
  // The record is built so that the checks of that billing type complain in the order of steps.
  // Cases with the same type but another coverage, such as 58 and 60, get different checks. Under
  // type 9 an order number of "14" brings a question about 14 sessions, which is answered with
  // Yes, and then the refusal because 13 may not be exceeded.
  const struct {
    int billingType;
    int coverage;
    Values record;
    std::vector<Step> steps;
    const char* focus;  ///< where the last refusal that has a control of its own left it
  } cases[] = {
      {3,
       58,
       {{PAC3.FacturaAdicionales, 1},
        {PAC3.Modulo, "Q"},
        {PAC3.SinDistancia, 1},
        {PAC3.NroSucursal, "abc"},
        {PAC3.NroOrden, "0"},
        {PAC3.SoloInternado, "1"}},
       {patientType,
        extraSessions,
        extraModule,
        {"Ingrese la Fecha de la Primera Diálisis del Periodo del Paciente..."},
        {"Especifique la cantidad de sesiones realizadas sin considerar distancia..."},
        {"El Tipo de Diálisis es HD... EL MÓDULO SELECCIONADO ES INCORRECTO"},
        kmsAsked,
        {"matrícula del profesional efector..."},
        {"matrícula del profesional prescriptor..."},
        {"Por favor ingrese el nro. de Sucursal de IOSEP..."},
        {"Ingrese el Nro. de la Orden de Autorización..."},
        {"Solo se facturarán sesiones por internación", Answer::Yes}},
       nullptr},
      {3,
       60,
       {{PAC3.Modulo, "1"},
        {PAC3.SesionesAdicionales, 3},
        {PAC3.FechaAutorizada, tomorrow},
        {PAC3.SinDistancia, 1},
        {PAC3.SesionesSinDistancia, 2},
        {PAC3.ModuloSinDistancia, "A"}},
       {{"supera la Actual .."},
        {"Especifique sobre que módulo se calcularan |las sesiones extras"},
        {"NO se facturarán sesiones por hemodiálisis"}},
       "Fecha 1ra. diálisis del periodo:"},
      {3,
       int(coverage::Iosfa),
       {{PAC3.Modulo, "A"}, {PAC3.KMS, 5}, {PAC3.TrasladoAmbulancia, 1}},
       {{"Por favor ingrese el importe del traslado en ambulancia ... muchas gracias "}},
       nullptr},
      {4,
       5702,
       {{PAC3.SoloInternado, "1"}, {PAC3.SinDistancia, 1}},
       {{"Indique la catidad de bolsas a facturar de extraneal Icodextrina"},
        {"Especifique la cantidad de sesiones realizadas como INTERNADO "}},
       "Total sesiones realizadas como CRÓNICO INTERNADO:"},
      {2,
       9002,
       {{PAC3.AmbulanciaEnPeriodo, 1}, {PAC3.SesionesAmbulancia, 3}},
       {{"Se facturarán: 3 sesiones por TRASLADOS EN AMBULANCIA|y 0  sesiones", Answer::No}},
       nullptr},
      {6, 9006, {}, {{"Si la cantidad de Kms es 0(Cero) se considera", Answer::No}}, kms},
      {7,
       int(coverage::Pnc),
       {{PAC3.KMS, 0.5}, {PAC3.TipoTraslado, 3}},
       {{"Si el paciente vive a menos de un(1) km, DECLARE 1 KM."}},
       "Kms.distantes entre el domicilio del paciente y el  Centro más próximo (SOLO DE IDA):"},
      {7,
       9007,
       {{PAC3.TipoTraslado, 3}},
       {{"Ingrese el Motivo por el cual el paciente debe trasladarse en ambulancia..."},
        {"Ingrese el importe (SOLO IDA) del traslado en ambulancia..."}},
       nullptr},
      {8,
       5701,
       {{PAC3.SinDistancia, 1}},
       {{"Especifique la cantidad de sesiones realizadas como INTERNADO "}},
       "Cantidad sesiones efectuadas como Crónico Internado:"},
      {9,
       5994,
       {{PAC3.NroOrden, "14"}},
       {{"Ingrese la fecha de la 1ra. diálisis o de Retorno al Centro..."},
        {"Especifique el TOTAL (100 %) de sesiones"},
        {"Especifique los Kms. (SOLO DE IDA) que distan entre| el domicilio del paciente y el Centro"},
        {"se TRASLADÓ por: |14 sesiones", Answer::Yes},
        {"no puede superar las 13"}},
       "Total Ses.Traslados:"},
      {10,
       int(coverage::Apross),
       {{PAC3.AmbulanciaEnPeriodo, 1}},
       {{"no ha indicado el periodo ..."}, {"no ha indicado la cantidad de sesiones correspondientes"}},
       "Sesiones Traslados en ambulancia"},
      {10,
       7301,
       {{PAC3.AmbulanciaEnPeriodo, 1}, {PAC3.Modulo, "C"}, {PAC3.FacturaAdicionales, 1}},
       {{"No ha indicado la cantidad de sesiones que el paciente| realizó"},
        {"ha indicado que el paciente no realizó sesiones comunes", Answer::Yes},
        {"El paciente es HD ... El Módulo especificado es incorrecto"},
        patientType,
        extraSessions,
        extraModule,
        {"Ingrese la fecha a partir de la cual se autoriza a facturar al paciente..."}},
       "Fecha a partir de la cual se autoriza al Pte. a facturar:"},
  };
  for (const auto& c : cases) {
    // The cases reuse one patient number and some coverages, so the rows of the case before have
    // to go first.
    sql("DELETE FROM Mutuales; DELETE FROM Pacientes; DELETE FROM PacModul");
    given(c.coverage, c.billingType);
    givenRecord(c.record);
    billing().press("Aceptar");
    // The messages have to come in exactly this order, since each one is answered before the next
    // can appear.
    for (const Step& step : c.steps) user.expectMessage(step.text, step.answer);
    // All cases end refused. Where the one step is a question answered with No, as for types 2 and
    // 6, that answer alone keeps the form open.
    user.expectWindow("Modificando Registro");
    // Null where the last refusal has no control to go to, so the focus is not checked.
    if (c.focus) {
      EXPECT_TRUE(user.isOn(c.focus)) << c.coverage;
    }
    user.leave();
  }
}

TEST_F(SpecialBilling, DemandsNoModuleOrPatientTypeThatTheFormItselfTookAway) {
  // Given so that the check for a missing authorised date, which coverage 7301 has, adds no
  // refusal of its own.
  const Date lastMonth{1, 5, 2024};
  // The first case removes the module by a setting of the coverage, the second by an acute patient
  // on another type of dialysis. The third has neither, so the module is demanded; a null refusal
  // means that the form is accepted.
  const struct {
    Values coverage;
    Values patient;
    const char* refusal;
  } cases[] = {
      {{{MUT.MedioModulo, 1}}, {}, nullptr},
      {{}, {{PAC.Tipo, PatientType::Acute}, {PAC.TipoDialisis, DialysisType::Dpca}}, nullptr},
      {{}, {}, "Especifique Módulo de facturación del paciente"},
  };
  for (const auto& c : cases) {
    sql("DELETE FROM Mutuales; DELETE FROM Pacientes; DELETE FROM PacModul");
    given(7301, 10, c.coverage, c.patient);
    givenRecord({{PAC3.FechaAutorizada, lastMonth}, {PAC3.TipoPac, 1}});
    billing().press("Aceptar");
    // A refused form is still open and has to be left, while an accepted one has gone back to the
    // list.
    if (c.refusal) {
      user.expectMessage(c.refusal).expectWindow("Modificando Registro");
      EXPECT_TRUE(user.isOn("Módulo:"));
      user.leave();
    } else {
      user.expectWindow("Módulo Especial de Facturación ").press("Salir");
    }
  }
  // Speaks of the last case, as the table is emptied in each pass: the refused form has left the
  // record as it was stored.
  EXPECT_EQ(record("Modulo, TipoPac"), "|1");
}

TEST_F(SpecialBilling, AprossAmbulanceTransfersNeedTheirMonthAndEveryAmount) {
  given(int(coverage::Apross), 10);
  // Three sessions with transfer and two by ambulance, of which just the first has an amount. The
  // month is missing as well.
  givenRecord({{PAC3.NroOrden, "3"},
               {PAC3.AmbulanciaEnPeriodo, 1},
               {PAC3.SesionesAmbulancia, 2},
               {PAC3.MontoAmbulancia[0], 100}});
  billing().press("Aceptar");
  // The No refuses by itself, yet the checks after it still run and give their own messages.
  user.expectMessage("Ha especificado: 3 SESIONES DE DIALISIS POR TRASLADOS", Answer::No)
      .expectMessage("no ha indicado el periodo ...")
      .expectMessage("No ha especificado importe/s de facturación del traslado en ambulancia");
  EXPECT_TRUE(user.isOn("Periodo del traslado en ambulancia:"));
  EXPECT_EQ(user.text("Periodo del traslado en ambulancia:"), "");

  // A day in the middle of the month, to see below that the form stores the first of that month.
  sql(concat("UPDATE PacModul SET AmbulanciaDesde = ", Date{15, 5, 2024}.number()));
  user.leave();
  // The form is opened again because the one before it had read the record without the month.
  billing().press("Montos pactados por traslados en ambulancia").expectWindow("IMPORTES TRASLADOS EN AMBULANCIA");
  // Two ambulance sessions call for two amounts, so the third field is not offered.
  EXPECT_FALSE(user.sees("Importe Tercer Traslado:"));
  user.type("Importe Segundo Traslado:", "80").press("Cerrar").press("Aceptar");
  user.expectMessage("Ha especificado: 3 SESIONES", Answer::Yes).expectWindow("Módulo Especial de Facturación ");
  user.press("Salir");
  // 15 May has become 1 May; the first amount is kept, the second is the one typed and the third
  // stays at zero.
  EXPECT_EQ(record("AmbulanciaDesde, MontoAmbulancia1, MontoAmbulancia2, MontoAmbulancia3"),
            concat(Date{1, 5, 2024}.number(), "|100.00|80.00|0.00"));

  // No to the question of the sessions with transfer refuses, as it does for the other billing types.
  billing()
      .press("Aceptar")
      .expectMessage("Ha especificado: 3 SESIONES", Answer::No)
      .expectWindow("Modificando Registro");
  user.leave();
}

TEST_F(SpecialBilling, AmountsAreMissingOnlyAmongThoseThatTheCountCallsFor) {
  // When an amount is missing, the result expected is the count and not the place of the gap: a
  // count of 3 with 100, 0 and 50 gives 3. A zero in fourth place does not matter when the count
  // is 3. Counts of 16 or 2.5 give 0 although no amount is filled in.
  const struct {
    Decimal count;
    std::vector<int> amounts;
    int missing;
  } cases[] = {
      {3, {100, 0, 50}, 3}, {3, {100, 80, 50, 0}, 0},
      {1, {0}, 1},          {15, std::vector<int>(15, 1), 0},
      {16, {}, 0},          {Decimal::parse("2.5").value(), {}, 0},
  };
  for (const auto& c : cases) {
    // Clears the amounts of the case before; those a case does not list stay empty.
    PacModul.clear();
    PAC3.SesionesAmbulancia = c.count;
    for (std::size_t amount = 0; amount < c.amounts.size(); ++amount) PAC3.MontoAmbulancia[amount] = c.amounts[amount];
    EXPECT_EQ(billing::ControlarMontosAmbulancia(), c.missing) << c.count.toString();
  }
  // The window offers as many fields as the count, up to 15. For 0 and for 16 it falls back to the
  // first field alone.
  const struct {
    int count;
    const char* lastShown;
    const char* firstHidden;
  } windows[] = {
      {0, "Importe Primer Traslado:", "Importe Segundo Traslado:"},
      {3, "Importe Tercer Traslado:", "Importe Cuarto Traslado:"},
      {15, "Importe Décimo Quinto Traslado:", nullptr},
      {16, "Importe Primer Traslado:", "Importe Segundo Traslado:"},
  };
  for (const auto& w : windows) {
    // Works on the buffer without a stored record, as the window reads the count and the amounts
    // from there.
    PAC3.SesionesAmbulancia = w.count;
    PAC3.MontoAmbulancia[0] = 5;
    user.open(WINMONTOSAMBULANCIA).expectWindow("IMPORTES TRASLADOS EN AMBULANCIA");
    EXPECT_TRUE(user.sees(w.lastShown)) << w.count;
    // At 15 there is no further field to look for, so the null passes.
    EXPECT_TRUE(!w.firstHidden || !user.sees(w.firstHidden)) << w.count;
    // Text that is no number must leave the amount at the 5 set above.
    user.type("Importe Primer Traslado:", "abc").press("Cerrar").expectWindow("");
    EXPECT_EQ(PAC3.MontoAmbulancia[0], 5);
  }
}

TEST_F(SpecialBilling, VouchersAreCompleteOrDroppedAndAddUpToThePrescription) {
  given(5320, 2);
  const Time noon{12, 0};
  // Voucher 1 lacks its date, voucher 2 is complete, and voucher 3 has sessions and an amount but
  // no number.
  givenRecord({{PAC3.Bono1, "A1"},
               {PAC3.SesionesBono1, 8},
               {PAC3.HoraBono1, noon},
               {PAC3.Bono2, "A2"},
               {PAC3.SesionesBono2, 3},
               {PAC3.FechaBono2, Date{1, 6, 2024}},
               {PAC3.HoraBono2, noon},
               {PAC3.SesionesBono3, 2},
               {PAC3.ImporteBono3, 50}});
  // Typing the date completes voucher 1. Voucher 3 is then asked about, and Ignore drops it, so
  // the sum is 8 + 3 = 11 against 12 prescribed; with its 2 sessions it would have been 13.
  billing().type("Fecha última diálisis Bono 1:", "10/06/2024").press("Aceptar");
  user.expectMessage("Ha ingresado datos sobre el BONO nro. 3 pero no ha completado el nro. de bono...", Answer::Ignore)
      .expectMessage(
          "La sumatoria de las sesiones detalladas sobre los módulos: 11 no coinciden con el total de "
          "sesiones prescriptas: 12")
      .expectWindow("Modificando Registro");
  // Now 8 + 4 = 12 matches the prescription. Voucher 3 was emptied in the first attempt and is not
  // asked about again.
  user.type("Sesiones Bono 2:", "4").press("Aceptar").press("Salir");
  // The two zeros are what is left of the dropped voucher.
  EXPECT_EQ(record("FechaBono1, SesionesBono2, SesionesBono3, ImporteBono3"),
            concat(Date{10, 6, 2024}.number(), "|4|0|0.00"));

  // ABORTAR keeps the voucher, and its sessions count.
  sql("UPDATE PacModul SET HoraBono2 = 0");
  // Without its hour voucher 2 is incomplete again. No message about the sum follows, because its
  // 4 sessions still make up the 12.
  billing().press("Aceptar");
  user.expectMessage("Ha ingresado el Número de BONO 2 pero restan dato/s de completar", Answer::Abort)
      .expectWindow("Modificando Registro");
  user.leave();
  // Abort refuses the form, and the voucher in the database keeps its sessions.
  EXPECT_EQ(record("SesionesBono2"), "4");
}

TEST_F(SpecialBilling, EachLayoutShowsItsGroupsControlsAndPrimesItsFields) {
  const std::string kms = "Kms.distantes entre el domicilio del paciente y el  Centro más próximo (SOLO DE IDA):";
  const Values acute{{PAC.Tipo, PatientType::Acute}};
  const Date thisMonth{1, 6, 2024};
  // Captions that have to be seen or not, and what accepting writes. Some cases come in pairs that
  // differ in one thing: under 5363 an acute patient loses the kilometres, so 12.5 is stored as
  // 0.00, while another patient keeps 12.50. Under 5004 the kilometres appear only when the
  // coverage has OtroDecimal1 set.
  const struct {
    int billingType;
    int coverage;
    Values record;
    std::vector<std::string> seen;
    std::vector<std::string> unseen;
    const char* stored;  ///< a column and its value once accepted; a new record stays unstored
    // This and the next member have defaults, so that a case may leave them out.
    Values patient = {};
    Values coverageValues = {};
  } cases[] = {
      {2, 5363, {{PAC3.KMS, 12.5}}, {}, {kms, "No incluir transporte"}, "KMS:0.00", acute},
      {2, 5363, {{PAC3.KMS, 12.5}}, {kms, "No incluir transporte"}, {}, "KMS:12.50"},
      {2,
       7307,
       {{PAC3.Transporte, 1}},
       {"Control Mensual Mod. 3"},
       {" Facturar bajo módulo con transporte"},
       "Transporte:0"},
      {2,
       5320,
       {{PAC3.CateterDobleLumen, 1}},
       {"BONOS", "Nro 1er. Bono del Periodo:"},
       {"DIALISIS PERITONEAL AGUDA - CICLADORA O ICODEXTRINA"},
       "CateterDobleLumen:0.00",
       acute},
      {2,
       5001,
       {{PAC3.TipoPac, 1}, {PAC3.TipoTraslado, 2}},
       {"Ambulatorio", "El paciente posee traslado INTER-URBANO"},
       {"Tipo Internación", "FECHA DE EGRESO DE LA INTERNACION:"},
       "TipoTraslado:0"},
      {2, 5004, {{PAC3.TipoPac, 1}}, {"INTER-URBANO", kms}, {}, nullptr, {}, {{MUT.OtroDecimal1, 1}}},
      {2, 5004, {{PAC3.TipoPac, 1}}, {"INTER-URBANO"}, {kms}, nullptr},
      {2, 7320, {}, {"El Paciente factura con I.V.A."}, {kms}, nullptr},
      {3,
       43,
       {{PAC3.Modulo, "A"}, {PAC3.TipoPac, 2}, {PAC3.FechaAutorizada, thisMonth}},
       {"Nro. Validación Web para el periodo:", "MÓDULO A"},
       {"Total Sesiones Traslados:"},
       "TipoPac:1"},
      {4, 6002, {{PAC3.TipoPac, 1}}, {"El paciente no factura traslados urbanos"}, {}, "TipoPac:0"},
      {8,
       41,
       {{PAC3.TipoTraslado, 2}},
       {"Tipo de Alta:", "DEFINITIVA"},
       {"Desde Fecha:", "Ambulancia"},
       "TipoTraslado:2"},
      {8, 5701, {}, {"El paciente factura Acceso Vascular Transitorio"}, {"El Paciente Factura con I.V.A"}, nullptr},
      {9,
       5994,
       {{PAC3.MatriculaEfector, 77}, {PAC3.FechaAutorizada, thisMonth}, {PAC3.NroSucursal, "13"}, {PAC3.KMS, 5}},
       {"TOTAL Ses.Periodo Ing/Re-Ing:"},
       {"DECLARACIÓN JURADA"},
       "MatriculaEfector:0"},
      {10,
       7305,
       {},
       {"Facturar por Sesión", "Tipo Paciente"},
       {"Indiferente"},
       nullptr,
       {},
       {{MUT.ConSesionesPeriodo, 1}, {MUT.SesionesPeriodo, 13}}},
      {0, 9001, {}, {"PAMI / PNC", "Facturar bajo módulo con transporte"}, {"BONOS"}, nullptr},
      {6,
       9006,
       {},
       {"PARÁMETROS GENERALES - PARTE 1", "TIPO FACTURACIÓN: 10", "DECLARACIÓN JURADA"},
       {"BONOS"},
       nullptr},
      {7, 9007, {}, {"PAMI / PNC"}, {"PARÁMETROS GENERALES - PARTE 1", "TIPO FACTURACIÓN: 10"}, nullptr},
  };
  for (const auto& c : cases) {
    // The tariff is emptied too, because the same row is added again in every pass.
    sql("DELETE FROM Mutuales; DELETE FROM Pacientes; DELETE FROM PacModul; DELETE FROM Modulos");
    given(c.coverage, c.billingType, c.coverageValues, c.patient);
    // Gives the case of coverage 43 the text "MÓDULO A" to show beside its module; it is stored
    // for the other cases as well.
    Fixture::given(Modulos, {{MOD.Cobertura, 43}, {MOD.MODULO, "A"}, {MOD.TipoPac, 1}, {MOD.CONCEPTO, "MÓDULO A"}});
    // A case without values for the record has none stored, so the form opens to add one.
    const bool inserting = c.record.empty();
    if (!inserting) givenRecord(c.record);
    billing().expectWindow(inserting ? "Agregando Registro" : "Modificando Registro");
    for (const std::string& caption : c.seen) EXPECT_TRUE(user.sees(caption)) << c.coverage << ": " << caption;
    for (const std::string& caption : c.unseen) EXPECT_FALSE(user.sees(caption)) << c.coverage << ": " << caption;
    // Just this case sets ConSesionesPeriodo, which makes the form propose the coverage's 13
    // sessions.
    if (c.coverage == 7305) {
      EXPECT_EQ(user.text("TOTAL Sesiones Periodo Ingreso/Re-Ingreso:"), "13");
    }
    if (c.stored) {
      user.press("Aceptar");
      // The checks' notices and questions pass; what is looked at here is what the layout wrote.
      for (int answer = 0; answer < 4 && !user.message().text.empty(); ++answer) {
        user.expectMessage("", user.message().buttons.size() > 1 ? Answer::Yes : Answer::Ok);
      }
      // "KMS:12.50" is split into the column to read and the value expected, so neither may
      // contain a colon.
      const std::vector<std::string_view> column = split(c.stored, ':');
      EXPECT_EQ(record(std::string{column[0]}), column[1]) << c.coverage;
    }
    user.leave();
  }
}

TEST_F(SpecialBilling, EachBillingTypeOpensOnItsOwnTab) {
  // These captions have to match the form to the letter, double spaces included; a different
  // spelling would make a tab look hidden.
  const std::string general = "PARÁMETROS GENERALES - PARTE 1";
  const std::string eight = "TIPO FACTUCACIÓN 8:  25 / 41 / 5701 / 5704 / 7304";
  const std::string pami = "PAMI / PNC";
  const std::string two = "TIPO FACTURACIÓN:  2";
  const std::string ten = "TIPO FACTURACIÓN: 10";
  const std::string four = "TIPO FACTURACIÓN: 4";
  const std::string three = "TIPO FACTURACIÓN: 3";
  const std::vector<std::string> tabs{general, "BONOS", eight, pami, two, ten, four, three};
  // Without a layout the tabs stay as they are drawn, as they do for billing type 6.
  const std::vector<std::string> asDrawn{general, pami, two, ten, three};
  // Covers 0 to 11, so that types without a layout are tried on either side of those that have
  // one.
  const struct {
    int billingType;
    std::vector<std::string> shown;
  } cases[] = {
      {0, asDrawn}, {1, asDrawn}, {2, {two}},   {3, {three}},   {4, {four}}, {5, asDrawn},
      {6, asDrawn}, {7, {pami}},  {8, {eight}}, {9, {general}}, {10, {ten}}, {11, asDrawn},
  };
  for (const auto& c : cases) {
    sql("DELETE FROM Mutuales; DELETE FROM Pacientes; DELETE FROM PacModul");
    // The coverage follows from the type, 9003 for type 3, which keeps clear of coverages with
    // rules of their own.
    given(9000 + c.billingType, c.billingType);
    billing().expectWindow("Agregando Registro");
    for (const std::string& tab : tabs) {
      // Compares both ways: a tab in the list has to be seen, and one that is not must be hidden.
      EXPECT_EQ(user.sees(tab), std::ranges::count(c.shown, tab) > 0) << c.billingType << ": " << tab;
    }
    user.leave();
  }
}

TEST_F(SpecialBilling, AModuleIsChosenFromTheCoveragesTariffWithItsConcept) {
  given(int(coverage::MinisterioDeSalud), 3);
  Fixture::given(Modulos, {{MOD.Cobertura, 43}, {MOD.MODULO, "B"}, {MOD.TipoPac, 1}, {MOD.CONCEPTO, "MÓDULO B"}});
  // A module of another coverage, which the list must not offer.
  Fixture::given(Modulos, {{MOD.Cobertura, 26}, {MOD.MODULO, "X"}, {MOD.TipoPac, 1}});
  // The tariff has no module Z, so the list has to open although there is no row to start from.
  givenRecord({{PAC3.Modulo, "Z"}});
  billing().pressBeside("Módulo:");
  // Just the module of coverage 43 is listed.
  EXPECT_THAT(user.column(1), ElementsAre("B"));
  user.doubleClick("B");
  EXPECT_EQ(user.text("Módulo:"), "B");
  EXPECT_TRUE(user.sees("MÓDULO B"));

  // Nothing chosen leaves no module.
  user.pressBeside("Módulo:").key("Esc");
  // Leaving the list with Esc clears the module chosen a moment ago instead of keeping it, and its
  // concept goes with it.
  EXPECT_EQ(user.text("Módulo:"), "");
  EXPECT_FALSE(user.sees("MÓDULO B"));
  EXPECT_TRUE(user.isOn("Módulo:"));
  user.leave();
}

// Whichever read fails, the user is told and the program goes on: even the coverage, whose absence ends it.
TEST_F(SpecialBilling, EveryReadThatFailsIsTold) {
  given(int(coverage::Apross), 3);
  // The web number makes accepting look into CtrlWeb as well, so that this read takes its turn to
  // fail.
  givenRecord({{PAC3.NroValidacionWeb, 1234}, {PAC3.FechaAutorizada, Date{1, 6, 2024}}});
  // The function is one complete run of the form and returns the messages shown, from which the
  // helper judges whether the failed read was told.
  expectEveryFailedReadTold([&] {
    billing();
    std::vector<std::string> said = user.answerEveryMessage();
    // A read that fails during the opening may leave no form to accept. Where there is one,
    // accepting it reaches the reads of the checks and of the saving.
    if (user.window() == "Modificando Registro") {
      user.press("Aceptar");
      // Messages of the opening and of the accept are gathered in one list, since the failed read
      // may belong to either.
      std::ranges::move(user.answerEveryMessage(), std::back_inserter(said));
    }
    return said;
  });
}

TEST_F(SpecialBilling, AWebNumberThatCannotBeLookedUpPassesAsOneNotRegisteredButIsSaidSo) {
  given(int(coverage::Apross), 3);
  givenRecord({{PAC3.NroValidacionWeb, 1234}, {PAC3.FechaAutorizada, Date{1, 6, 2024}}});
  // The number already belongs to another patient, which a working read would find out.
  Fixture::given(CtrlWeb, {{CTR2.CodCentro, 1}, {CTR2.NroValidacionWeb, 1234}, {CTR2.Nombre, "OTRO PACIENTE"}});
  // Fails the first read of that table, the one that looks the number up.
  failAt(Operation::Read, 1, &CtrlWeb);
  billing().press("Aceptar");
  user.expectMessage(
      "No se pudo comprobar si el Nro. de Registro Web ya fue registrado.|Error: Error de lectura o "
      "escritura en el disco (10)");
  user.expectWindow("Módulo Especial de Facturación ");
  EXPECT_EQ(record("SesionesPrescriptas"), "12") << "saved";
  // The record is saved, but no second row is registered for the number.
  EXPECT_EQ(count(CtrlWeb), 1);
}

TEST_F(SpecialBilling, TheTariffListStartsAtThePatientsModuleInRecordOrder) {
  given(7305, 10);
  // Stored out of alphabetical order, so that the list shows whether it keeps the order of the
  // records.
  for (const char* module : {"C", "A", "B"}) {
    Fixture::given(Modulos, {{MOD.Cobertura, 7305}, {MOD.MODULO, module}, {MOD.TipoPac, 1}});
  }
  givenRecord({{PAC3.Modulo, "A"}, {PAC3.TipoPac, 1}});
  billing().pressBeside("Módulo:");
  EXPECT_THAT(user.column(1), ElementsAre("C", "A", "B"));
  // The highlight is on the patient's own module, here the second row and not the first.
  EXPECT_EQ(user.highlighted().at(1), "A");
  user.leave();
}

TEST_F(SpecialBilling, CoverageFortyThreeIsRemindedOfItsRulesOnEveryAccept) {
  given(int(coverage::MinisterioDeSalud), 3);
  givenRecord({{PAC3.Modulo, "A"}, {PAC3.TipoPac, 1}, {PAC3.FechaAutorizada, Date{1, 6, 2024}}});
  // The second pass opens the record that the first one has already accepted, so the reminders are
  // not tied to a first time.
  for (int accept = 0; accept < 2; ++accept) {
    billing().press("Aceptar");
    // The three are notices and refuse nothing: after the last one the list is there to be left.
    user.expectMessage("El VALOR MENSUAL será abonado si se completan")
        .expectMessage("NO OLVIDAR ADJUNTAR A LA FACTURACION")
        .expectMessage("EL INFORME SOCIOECONOMICO")
        .press("Salir");
  }
}

}  // namespace
}  // namespace cuvela::test
