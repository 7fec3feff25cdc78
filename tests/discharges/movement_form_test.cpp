/*
 * Plays the form for discharges and readmissions and compares the questions it asks with the rows
 * it stores. A typical test opens the list or the form with movements(), enters a reason, answers
 * the messages in the order they come and then reads Pacientes, Egresos, the counter Numerador or
 * the clinical files. A discharge usually swaps the patient's CUIL for a provisional number, and a
 * reason that opens a new patient record passes the real one on to it. MovementWithNewRecord
 * covers those reasons, down to failing the writes one after another to see that nothing is left
 * half stored.
 */
#include "runtime/ui/window.h"
#include "shared/patient_files.h"
#include "shared/patient_key.h"
#include "support/fixture.h"
#include "support/station.h"

namespace cuvela::test {
namespace {

using enum PatientState;

/// A patient of a coverage without rules of its own, with records in every clinical file.
const PatientKey ana{coverage::Apross, 1001, "", 1};

class MovementForm : public Fixture {
 protected:
  MovementForm() {
    // Coverage 52 is the patient's own, and 99 is the one that the changes of coverage lead to.
    for (const auto& [code, name] : {std::pair{27, "PAMI"}, {52, "APROSS"}, {99, "OTRA"}, {5002, "CON LETRAS"}}) {
      given(Mutuales, {{MUT.CODIGO, code}, {MUT.NOMBRE, name}});
    }
    for (const int code : {3, 7, 9, 10, 13, 14, 15, 16, 19, 22, 30}) {
      given(MotivosEgresos, {{MOT.CODIGO, code}, {MOT.DESCRIPCION, concat("MOTIVO ", code)}});
    }
    given(MotivosReIngreso, {{MOT2.CODIGO, 23}, {MOT2.DESCRIPCION, "A DPA"}});
    given(Centros, {{CEN.CodigoCentro, 1}, {CEN.NOMBREEST, "CENTRO UNO"}});
    given(Centros, {{CEN.CodigoCentro, 2}, {CEN.NOMBREEST, "CENTRO DOS"}});
    givenPatient({{PAC.CUIL, "27111111117"}, {PAC.SESIONES, 13}}, ana);
    // The link tells which columns of the file hold the patient's key, so one call can fill files
    // of different layouts.
    for (const auto& [file, link] : clinicalFiles()) given(*file, of(*link, ana));
  }

  // Writes the movement straight to Egresos, past the form, so the patient's own Estado stays as
  // it was; a test that needs the two to agree has to update Pacientes itself. Without a
  // DIALISISPERIODO in the extra values the discharge counts as not billed.
  static void givenDischarge(Date date, int reason, const Values& more = {}) {
    given(Egresos, of(EGR.patient, ana) +
                       Values{{EGR.TipoMovimiento, MovementKind::Discharge},
                              {EGR.FECHAMOVIMIENTO, date},
                              {EGR.MotivoEgreso, reason}} +
                       more);
  }

  // Leaves Pacientes alone as givenDischarge() does. Tests also use it to slip in a movement
  // behind an open form, or to make the stored state out of date.
  static void givenReadmission(Date date) {
    given(Egresos, of(EGR.patient, ana) + Values{{EGR.TipoMovimiento, MovementKind::Readmission},
                                                 {EGR.FECHAMOVIMIENTO, date},
                                                 {EGR.MotivoReingreso, 23}});
  }

  /// The files whose records a discharge copies to the patient's new key.
  static std::vector<std::pair<DataFile*, const PatientLink*>> clinicalFiles() {
    std::vector<std::pair<DataFile*, const PatientLink*>> files;
    for (const PatientFile* row : walk(&PatientFile::copied)) files.emplace_back(&row->file, row->link);
    return files;
  }

  /// The movements list of the patient, which opens the form at once when there is no movement yet.
  User& movements(const PatientKey& patient = ana, PatientState state = Active) {
    // The state is handed over by the caller and need not match the Estado stored for the patient.
    return user.open([=] { EGRESOS(patient, int(state)); });
  }

  /// Confirms a new discharge that is not billed in its period, and waits for the lists to close.
  User& confirmDischarge() {
    // Needs the form open with its reason filled in. A reason that asks something between these
    // two questions, or that is billed, has to be answered message by message instead.
    user.press("Aceptar").expectMessage("SON CORRECTOS LOS DATOS", Answer::Yes);
    return user.expectMessage("NO FACTURARÁ", Answer::Yes);
  }

  // The default condition names the affiliate number alone, so it no longer finds a single row
  // once a new record shares 1001 with the old one.
  static std::string patient(const std::string& columns, const std::string& where = "NroAfiliado = 1001") {
    return stored(concat("SELECT ", columns, " FROM Pacientes WHERE ", where));
  }
};

TEST_F(MovementForm, ADeathDischargesThePatientUnderTheSameKeyAndKeepsTheCuil) {
  movements().expectWindow("ALTAS Y BAJAS");
  EXPECT_TRUE(user.sees("EGRESO") && user.sees("PRUEBA ANA"));
  EXPECT_EQ(user.text("Cantidad de sesiones a facturar:"), "13");
  // This field belongs to patients of Pami, whose test below fills it in; under coverage 52 it
  // stays hidden.
  EXPECT_FALSE(user.sees("Fecha última Diálisis (COMO PACIENTE AMBULATORIO):"));
  user.type("Motivo de la baja:", "3");
  EXPECT_FALSE(user.canUse("Motivo de la baja:")) << "a plain reason is locked once taken";
  confirmDischarge().expectWindow("");

  // Estado and Facturar both turn to 2, while the CUIL and the 13 sessions stay. Other reasons
  // would put a provisional number in place of the CUIL.
  EXPECT_EQ(patient("Estado, Facturar, CUIL, SESIONES"), "2|2|27111111117|13");
  EXPECT_EQ(stored("SELECT TipoMovimiento, MotivoEgreso, TipoCambio, TipoDonante, NuevaModalidad FROM Egresos"),
            "1|3|5|3|5");
  // The counter of centre 1 stands at 2000 even though this patient keeps the real CUIL.
  EXPECT_EQ(stored("SELECT CodigoCentro, Nombre, Valor FROM Numerador"), "1|CUITS|2000");
}

TEST_F(MovementForm, IsKeyedInTheOrderOfItsStructureWithTheReasonsCodeAfterTheButtons) {
  // Reason 15 brings up the coverage fields that the list below expects, and the walk starts from
  // the date, its first stop.
  movements().type("Motivo de la baja:", "15").focus(EGR.FECHAMOVIMIENTO);
  EXPECT_THAT(user.tabStops(), ElementsAre("Fecha:", "Ayuda", "Buscar",
                                           "La cobertura a la cual se traslada el Paciente FACTURA A TRAVÉS DE Quimbo",
                                           "Cobertura Anterior:", "El Paciente factura durante el periodo de baja",
                                           "Cantidad de sesiones a facturar:", "Aceptar", "Cancelar",
                                           "Motivo de la baja:", "Código de la Nueva Cobertura:", "Buscar", "Ayuda"));
  user.leave();
}

TEST_F(MovementForm, EachDischargeOfTheCentreTakesTheNextProvisionalCuil) {
  givenPatient({{PAC.CUIL, "20222222223"}}, {coverage::Apross, 1002, "", 1});
  movements().type("Motivo de la baja:", "13");
  confirmDischarge().expectWindow("");
  movements({coverage::Apross, 1002, "", 1}).type("Motivo de la baja:", "13");
  confirmDischarge().expectWindow("");
  // stored() answers "(2 rows)" in place of values when a query finds several, which here shows
  // that both patients have Estado 2.
  EXPECT_EQ(patient("CUIL", "Estado = 2 ORDER BY NroAfiliado"), "(2 rows)");
  EXPECT_THAT(sql("SELECT CUIL FROM Pacientes ORDER BY NroAfiliado"), ElementsAre("12000", "12001"));
}

// Plays the second station with a clock and a user of its own. It discharges patient 1002 up to
// the last question, says that it is ready and halts there until it hears from the test. It
// answers "done" only if no window is left open after the save.
const Station::Part discharger{
    "discharger", [](const auto&) {
      StoppedClock clock{Date{15, 6, 2024}};
      GLO.Cuenta = 1;
      User user{clock};
      user.open([] { EGRESOS({coverage::Apross, 1002, "", 1}, 1); }).type("Motivo de la baja:", "13");
      user.press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
      Station::say("ready");
      Station::listen();
      user.expectMessage("NO FACTURARÁ", Answer::Yes);
      Station::say(user.window().empty() ? "done" : "failed");
    }};

TEST_F(MovementForm, TwoStationsDischargingAtOnceTakeDifferentCuils) {
  givenPatient({{PAC.CUIL, "20222222223"}}, {coverage::Apross, 1002, "", 1});
  Station other{discharger};
  // Waits until the other station stands at its last question; otherwise it might begin only after
  // this discharge had finished, and the two would never meet.
  ASSERT_EQ(other.hear(), "ready");
  movements().type("Motivo de la baja:", "13").press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  // The other station is released before this one answers, so both can draw a number at the same
  // time. Which of them gets 12000 is left open, hence the comparison without order.
  other.tell("go");
  user.expectMessage("NO FACTURARÁ", Answer::Yes).expectWindow("");
  EXPECT_EQ(other.hear(), "done");
  EXPECT_THAT(sql("SELECT CUIL FROM Pacientes"), testing::UnorderedElementsAre("12000", "12001"));
  // The counter ends on the second number, so neither draw was lost or made twice.
  EXPECT_EQ(stored("SELECT Valor FROM Numerador"), "2001");
}

TEST_F(MovementForm, AReadmissionPutsThePatientBackAndRemindsOfTheCuil) {
  // The stored discharge alone does not change the patient, so the state is set by hand to agree
  // with it.
  sql("UPDATE Pacientes SET Estado = 2, Facturar = 2");
  givenDischarge(Date{1, 6, 2024}, 13);
  movements(ana, Discharged).press("Agregar").expectWindow("ALTAS Y BAJAS");
  EXPECT_TRUE(user.sees("RE-INGRESO"));
  EXPECT_FALSE(user.sees("Motivo de la baja:"));
  // The general question comes before the check of the reason, so a refused press has to be
  // confirmed again from the start.
  user.press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  user.expectMessage("Ingrese el motivo de reingreso del paciente..");
  user.type("Motivo de Reingreso:", "23").press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  user.expectMessage("CONTROLE EL NRO. DE CUIL...GRACIAS").expectWindow("");
  // Reason 23 also sets the dialysis type to 5, and its description is copied into the movement.
  EXPECT_EQ(patient("Estado, Facturar, TipoDialisis"), "1|1|5");
  EXPECT_EQ(stored("SELECT TipoMovimiento, MotivoReingreso, DescMotivoReingreso FROM Egresos WHERE _id = 2"),
            "2|23|A DPA");
}

TEST_F(MovementForm, WhatTheUserEnteredSurvivesTheSaveAndTheToolbarSavesAsAceptarDoes) {
  // The death above stores a donor type of 3 without anyone choosing it, so the 2 stored for
  // Cadavérico proves that the user's choice was kept.
  movements().type("Motivo de la baja:", "7").choose("Tipo Donante:", "Cadavérico");
  user.tool(Tool::Insert).expectMessage("SON CORRECTOS", Answer::Yes).expectMessage("NO FACTURARÁ", Answer::Yes);
  user.expectWindow("");
  // The request to insert is used up by the save. In the report forms the same button opens
  // another form to add, but here no window follows.
  EXPECT_EQ(VCRRequest, Tool::None);
  // SQL gives 1 for a comparison that holds, so the last column says that the transplant date
  // equals the date of the movement.
  EXPECT_EQ(stored("SELECT TipoMovimiento, TipoCambio, TipoDonante, FechaTrasplante = FECHAMOVIMIENTO FROM Egresos"),
            "1|1|2|1");
}

TEST_F(MovementForm, PamiAsksForTheLastDialysisOnEveryPress) {
  givenPatient({{PAC.CUIL, "20222222223"}}, {coverage::Pami, 5, "", 1});
  movements({coverage::Pami, 5, "", 1}).type("Motivo de la baja:", "13");
  // Pressed twice, because a reminder given only the first time would let the second press through
  // with the date still empty.
  for (int press = 0; press < 2; ++press) {
    user.press("Aceptar").expectMessage("NO OLVIDAR INDICAR LA FECHA DE LA ÚLTIMA DIÁLISIS");
    user.expectMessage("NO HA INGRESADO LA FECHA DE LA ÚLTIMA DIÁLISIS ....");
  }
  // The discharge is dated 15/06/2024, so a last dialysis on the 16th is refused once its warnings
  // are answered, while one on the 14th goes through.
  user.type("Fecha última Diálisis (COMO PACIENTE AMBULATORIO):", "16/06/2024").press("Aceptar");
  user.expectMessage("EVITE DÉBITOS").expectMessage("difieren", Answer::Yes);
  user.expectMessage("no puede ser inferior que la fecha de la última diálisis");
  user.type("Fecha última Diálisis (COMO PACIENTE AMBULATORIO):", "14/06/2024").press("Aceptar");
  user.expectMessage("EVITE DÉBITOS").expectMessage("difieren", Answer::Yes);
  user.expectMessage("SON CORRECTOS", Answer::Yes).expectMessage("NO FACTURARÁ", Answer::Yes).expectWindow("");
  EXPECT_EQ(stored("SELECT OTROSTRING2 FROM Egresos"), concat(Date{14, 6, 2024}.number()));
}

TEST_F(MovementForm, TwoOrdersMoveTheDischargeToLetterOneUnderThePatientsOwnNumber) {
  movements().type("Motivo de la baja:", "22");
  // Reason 22 ticks the billing by itself, so the last question says that the patient will be
  // billed and confirmDischarge() does not fit.
  EXPECT_TRUE(user.ticked(" El Paciente factura durante el periodo de baja"));
  EXPECT_FALSE(user.sees("Nuevo Nro. Afiliado:"));
  user.press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes).expectMessage("FACTURARÁ durante", Answer::Yes);
  user.expectMessage("POR RAZONES TÉCNICAS").expectWindow("");
  // The first row is the old record, moved to letter 1 with the provisional CUIL. The second takes
  // over the blank letter and the real CUIL, with admission reason 6.
  EXPECT_THAT(sql("SELECT Letra, Estado, CUIL, MotivoAlta FROM Pacientes ORDER BY _id"),
              ElementsAre("1|2|12000|0", "|1|27111111117|6"));
  EXPECT_EQ(stored("SELECT Letra, NuevoNroAfiliado, TipoCambio FROM Egresos"), "1|1001|6");
  EXPECT_EQ(EstadoModificado, 1) << "the discharged record was found under the patient's own number";
}

TEST_F(MovementForm, HelpFollowsTheReason) {
  given(Ayuda, {{AYU.Orden, 1}, {AYU.Titulo, "EL NUEVO NUMERO"}});
  given(Ayuda, {{AYU.Orden, 19}, {AYU.Titulo, "LAS BAJAS"}});
  // With no reason entered yet the button shows the text of order 19; after reason 16 it shows
  // that of order 1.
  movements().press("Ayuda");
  EXPECT_TRUE(user.sees("LAS BAJAS"));
  user.press("Salir").type("Motivo de la baja:", "16").press("Ayuda");
  EXPECT_TRUE(user.sees("EL NUEVO NUMERO"));
  user.press("Salir").press("Cancelar");
}

TEST_F(MovementForm, RefusesADateNotAfterTheLatestMovementAndOneAfterToday) {
  givenReadmission(today());
  // The form proposes today's date, which the stored readmission already has, so this refusal
  // comes straight after Aceptar and before any question.
  movements().press("Agregar").type("Motivo de la baja:", "13").press("Aceptar");
  user.expectMessage("NO puede ser MENOR O IGUAL a la fecha del último registro");
  // Today becomes the 16th. The 17th lies after the latest movement, of the 15th, so it passes
  // that check and is refused only for lying ahead of today, once both questions are answered.
  clock.date = {16, 6, 2024};
  user.type(EGR.FECHAMOVIMIENTO, "17/06/2024");
  confirmDischarge().expectMessage("La Fecha de baja no puede ser superior a la corriente...");
  EXPECT_TRUE(user.isOn(EGR.FECHAMOVIMIENTO));
  user.press("Cancelar").expectWindow("");
  EXPECT_EQ(count(Egresos), 1);
}

TEST_F(MovementForm, ADeletedOrDeadPatientsMovementIsNeverRemovedNorFollowed) {
  // The death comes first and a readmission follows it, yet the older death still bars a further
  // movement.
  givenDischarge(Date{1, 6, 2023}, 3);
  givenReadmission(Date{1, 6, 2024});
  movements().press("Agregar").expectMessage("La Causa de Baja fue por fallecimiento");
  user.highlight("01/06/2023").press("Cambiar").expectMessage("FUE POR MUERTE", Answer::No);
  EXPECT_EQ(user.window(), "Movimientos de Altas y Bajas");

  // The deletion is refused only after the question is answered, and the list closes with
  // RecalcularEstado set although both movements remain.
  user.press("Borrar").expectMessage("puede que altere el ESTADO", Answer::Yes);
  user.expectMessage("no tiene permitido hacerlo").expectWindow("");
  EXPECT_EQ(RecalcularEstado, 1);
  EXPECT_EQ(count(Egresos), 2);
}

TEST_F(MovementForm, OnlyTheReasonsOfDeathBarAReadmissionOrAChangeOfThePatient) {
  // Reasons 1 and 6 have no row in MotivosEgresos, so the refusal must rest on the code alone and
  // not on a description.
  for (const auto& [reason, died] : {std::pair{1, true}, {6, true}, {7, false}, {30, false}}) {
    sql("DELETE FROM Egresos");
    givenDischarge(Date{1, 6, 2023}, reason);
    movements(ana, Discharged).press("Agregar");
    if (died) user.expectMessage("La Causa de Baja fue por fallecimiento");
    EXPECT_EQ(user.window(), died ? "Movimientos de Altas y Bajas" : "ALTAS Y BAJAS") << reason;
    user.leave();
    // UPDATEPACIENTES is opened without a key, so the patient has to be read beforehand; the
    // assertion stops the test if that fails.
    ASSERT_TRUE(Pacientes.get(belongsTo(PAC.patient, ana)).found());
    open(Request::Change, UPDATEPACIENTES);
    if (died) user.expectMessage("dado de baja por fallecimiento");
    EXPECT_EQ(user.sees("Aceptar"), !died) << reason;
    user.leave();
  }
}

TEST_F(MovementForm, AMovementStoredMeanwhileForTheSameDayLeavesThePatientAndTheFormAsTheyWere) {
  movements().type("Motivo de la baja:", "16").type("Nuevo Nro. Afiliado:", "777").press("SI");
  // Stored behind the open form once it is filled in. The snapshot comes after it, so that any
  // difference found later could come only from the form's own writes.
  givenReadmission(today());
  const auto before = everything();
  const auto accept = [this] {
    user.press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
    return user.expectMessage("rectificado es el siguiente:  777", Answer::Yes);
  };
  // The clash shows only when the movement is stored, after the questions, and by then nothing of
  // the patient may have changed.
  accept().expectMessage("Para que no se cargue en el mismo día dos movimientos sobre el mismo paciente");
  EXPECT_EQ(everything(), before);
  EXPECT_EQ(user.window(), "ALTAS Y BAJAS");
  // No movement is stored for the 14th, so the same form can now be accepted without being filled
  // in again.
  user.type(EGR.FECHAMOVIMIENTO, "14/06/2024");
  accept().expectWindow("");
  // The failed press left the counter as it was, so the discharged record still gets 12000. Had
  // the form kept that provisional number from the first try, record 777 would carry it in place
  // of the real CUIL.
  EXPECT_THAT(sql("SELECT NroAfiliado, Estado, CUIL FROM Pacientes ORDER BY _id"),
              ElementsAre("1001|2|12000", "777|1|27111111117"))
      << "the real CUIL survives the second press";
}

TEST_F(MovementForm, AChangeAsksAboutANewDateAndBringsTheSessionsToThePatient) {
  givenDischarge(Date{1, 6, 2024}, 15, {{EGR.NuevaCobertura, 99}, {EGR.DIALISISPERIODO, 5}});
  // This movement has no TipoMovimiento; the end of the test opens it.
  given(Egresos, of(EGR.patient, ana) + Values{{EGR.FECHAMOVIMIENTO, Date{2, 6, 2024}}});
  movements().highlight("01/06/2024").press("Cambiar");
  // The billed mark stored here is 5, and the box still shows as ticked.
  EXPECT_TRUE(user.ticked(" El Paciente factura durante el periodo de baja"));
  // The name is looked up from code 99 to be shown. The change does not store it, as the empty
  // NombreNuevaCobertura below tells.
  EXPECT_EQ(user.text("Nombre Nueva Cobertura:"), "(99)  OTRA");
  EXPECT_FALSE(user.canUse("Nombre Nueva Cobertura:") || user.canUse("Motivo de la baja:"));
  user.type(EGR.FECHAMOVIMIENTO, "03/06/2024").type("Cantidad de sesiones a facturar:", "8").press("Aceptar");
  // Answering No keeps the form open and RecalcularEstado at 0. The same press answered Yes stores
  // the new date and asks for the state to be worked out again.
  user.expectMessage("Ha modificado la fecha del movimiento", Answer::No);
  EXPECT_EQ(RecalcularEstado, 0);
  user.press("Aceptar").expectMessage("Ha modificado la fecha del movimiento", Answer::Yes).expectWindow("");
  EXPECT_EQ(RecalcularEstado, 1);
  // The 8 sessions typed in the movement replace the 13 that the patient had.
  EXPECT_EQ(patient("SESIONES"), "8");
  EXPECT_EQ(stored("SELECT FECHAMOVIMIENTO, NombreNuevaCobertura, SesionesFacturar FROM Egresos WHERE _id = 1"),
            concat(Date{3, 6, 2024}.number(), "||8.00"));

  movements().highlight("02/06/2024").press("Cambiar");
  EXPECT_FALSE(user.canUse("Aceptar")) << "a movement of no kind cannot be saved";
  user.press("Cancelar");
}

TEST_F(MovementForm, AChangeAcceptedUntouchedWritesTheBilledMarkAsOne) {
  // A mark of 2 is written back as 1 even though the user changes nothing. The date is the same as
  // before, so no question comes up.
  givenDischarge(Date{1, 6, 2024}, 13, {{EGR.DIALISISPERIODO, 2}});
  movements().press("Cambiar").press("Aceptar").expectWindow("");
  EXPECT_EQ(stored("SELECT DIALISISPERIODO FROM Egresos"), "1");
}

TEST_F(MovementForm, TheNoticesCloseByThemselvesOrOnAClick) {
  for (const auto& [window, seconds] :
       {std::pair{&WINAYUDA, 30}, {&WINAYUDACOBER, 20}, {&WINAYUDASESION, 20}, {&WIN9_10, 60}}) {
    // One second short of its time the notice must still be open, and at the full time it must be
    // gone, so 29 and 30 seconds mark the edge for the first one.
    user.open(window).wait(std::chrono::seconds{seconds - 1});
    EXPECT_EQ(user.windows(), 1) << seconds;
    user.wait(std::chrono::seconds{1});
    EXPECT_EQ(user.windows(), 0) << seconds;
    user.open(window).click();
    EXPECT_EQ(user.windows(), 0) << seconds;
    EXPECT_EQ(GlobalResponse, Response::Cancelled);
  }
}

TEST_F(MovementForm, ThePatientListFollowsTheMovements) {
  // The patient has no movement yet, so the button leads straight to the form and the reason can
  // be typed at once.
  user.open(PACIENTES).press("Egresos Reingresos").type("Motivo de la baja:", "13");
  confirmDischarge().expectWindow("ALTAS / BAJAS Y MODIFICACIONES DE PACIENTES");
  EXPECT_THAT(user.rows(), IsEmpty()) << "the discharged patient has left the list of active ones";

  // A state that the movements no longer bear out is worked out again after the question of "Borrar".
  givenReadmission(Date{16, 6, 2024});
  // The list has to show all states to reach the patient, whose Estado still says discharged
  // although the readmission of the 16th is now the latest movement.
  user.choose("Estado:", "Todos").press("Egresos Reingresos").highlight("15/06/2024").press("Borrar");
  user.expectMessage("puede que altere el ESTADO", Answer::Yes).expectMessage("no tiene permitido hacerlo");
  // The patient is back among the active ones because the state was worked out from the movements,
  // even though the deletion itself was refused.
  user.choose("Estado:", "Activos");
  EXPECT_THAT(user.column(1), ElementsAre("PRUEBA ANA"));
  user.press("Salir");
}

TEST_F(MovementForm, TheListTellsUnbilledDischargesAndOffersTheExitFormOnlyForItsReasons) {
  // Reason 9 without a billed mark shows both the notice and the button for the exit form. Reason
  // 14 with a mark of 1 shows neither, and nor does the readmission between them.
  givenDischarge(Date{1, 5, 2024}, 9);
  givenReadmission(Date{2, 5, 2024});
  givenDischarge(Date{3, 5, 2024}, 14, {{EGR.DIALISISPERIODO, 1}});
  movements();
  EXPECT_THAT(user.column(3), ElementsAre("Baja", "Reingreso", "Baja"));
  EXPECT_THAT(user.column(4), ElementsAre("MOTIVO 9", "A DPA", "MOTIVO 14"));
  user.highlight("01/05/2024");
  EXPECT_TRUE(user.sees("EL PACIENTE NO FACTURA DURANTE EL PERIODO DE BAJA") && user.sees("Imprimir DEM"));
  user.press("Imprimir DEM").expectMessage("vista previa", Answer::Cancel);
  user.highlight("02/05/2024");
  EXPECT_FALSE(user.sees("EL PACIENTE NO FACTURA DURANTE EL PERIODO DE BAJA") || user.sees("Imprimir DEM"));
  user.highlight("03/05/2024");
  EXPECT_FALSE(user.sees("EL PACIENTE NO FACTURA DURANTE EL PERIODO DE BAJA") || user.sees("Imprimir DEM"));
  user.press("Salir");
}

/// How each reason that opens a new patient record is entered, up to the end of the questions.
struct NewRecordReason {
  const char* name;
  // Needs the form open with no reason entered. It stops after the last question before the save,
  // so whatever comes next, a closing notice or an error, is left to the caller.
  std::function<void(User&)> enter;
};

void answerTransfer(User& user) {
  user.type("Motivo de la baja:", "14");
  // The box starts out ticked for this reason, which is why the new centre is entered by its code
  // and its name is taken from Centros.
  EXPECT_TRUE(user.ticked("El Centro al cual se traslada el Paciente PERTENECE a esta administración"));
  user.type("Código Nuevo Centro:", "2").press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  user.expectMessage("CENTRO CODIGO: 2-CENTRO DOS|PERTENECIENTE", Answer::Yes).expectMessage("REVISE los registros");
  user.expectMessage("NO FACTURARÁ", Answer::Yes);
}

void answerCoverageChange(User& user) {
  user.type("Motivo de la baja:", "15");
  EXPECT_EQ(user.text("Cobertura Anterior:"), "(52)  APROSS");
  // The form splits A0123456 into the letter A and the number 123456, so the leading zero is
  // dropped from the key.
  user.type("Código de la Nueva Cobertura:", "99").type("Nuevo Nro. Afiliado:", "A0123456").press("SI");
  user.press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  user.expectMessage("es una letra : A|y el nro es el siguiente: 123456", Answer::Yes);
  user.expectMessage("ha ingresado el CODIGO", Answer::Yes).expectMessage("NO FACTURARÁ", Answer::Yes);
}

// A correction is the one reason of the four that asks nothing about billing, so the question with
// the new number is the last.
void answerCorrection(User& user) {
  user.type("Motivo de la baja:", "16").type("Nuevo Nro. Afiliado:", "777").press("SI");
  user.press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  user.expectMessage("rectificado es el siguiente:  777", Answer::Yes);
}

void answerBothModalities(User& user) {
  // The question about both modalities comes ahead of the usual confirmation. Yes is what opens a
  // new record; with No the patient is only discharged.
  user.type("Motivo de la baja:", "9").press("Aceptar").expectMessage("ambas modalidades ?", Answer::Yes);
  user.expectMessage("SON CORRECTOS", Answer::Yes).expectMessage("NO FACTURARÁ", Answer::Yes);
}

const NewRecordReason newRecordReasons[] = {
    {"transfer", answerTransfer},
    {"change of coverage", answerCoverageChange},
    {"correction of the number", answerCorrection},
    {"both modalities", answerBothModalities},
};

class MovementWithNewRecord : public MovementForm {
 protected:
  MovementWithNewRecord() {
    // One order lies under the patient's own key and one under letter 1, where some reasons move
    // the discharged record. The count left at the end, 2, 1 or 0, tells which of the two keys
    // were cleared.
    given(PractIndicadasOP, of(PRA.patient, ana) + Values{{PRA.NROOP, 5}});
    given(PractIndicadasOP, of(PRA.patient, {coverage::Apross, 1001, "1", 1}) + Values{{PRA.NROOP, 6}});
  }

  /// Where each patient record is now: key, state, CUIL, admission reason, dialysis type.
  static std::vector<std::string> patients() {
    // Ordered by _id, so the original record comes first and the one opened by the movement
    // second.
    return sql(
        "SELECT CodigoMutual, NroAfiliado, Letra, CodigoCentro, Estado, CUIL, MotivoAlta, TipoDialisis FROM "
        "Pacientes ORDER BY _id");
  }

  /// The patient keys under which each clinical file has a record.
  static std::vector<std::string> clinicalKeys() {
    std::vector<std::string> keys;
    for (const auto& [file, link] : clinicalFiles()) {
      for (const std::string& key :
           sql(concat("SELECT '", file->label(), "', ", link->coverage.name(), ", ", link->affiliate.name(), ", ",
                      link->letter.name(), ", ", link->centre.name(), " FROM ", file->label(), " ORDER BY _id"))) {
        keys.push_back(key);
      }
    }
    return keys;
  }
};

TEST_F(MovementWithNewRecord, ATransferOpensTheRecordInTheNewCentreWithTheClinicalRecords) {
  // Centre 2 already has a history for this patient, so the copy meets a record under the new key
  // and has to leave it alone.
  given(HClinicas, of(HCL.patient, {coverage::Apross, 1001, "", 2}) + Values{{HCL.Informe[0], "YA ESTABA"}});
  movements();
  answerTransfer(user);
  user.expectWindow("");
  // The record in centre 1 is discharged under 12000, while the one in centre 2 is active, with
  // admission reason 1 and the real CUIL.
  EXPECT_THAT(patients(), ElementsAre("52|1001||1|2|12000|0|2", "52|1001||2|1|27111111117|1|2"));
  EXPECT_EQ(count(HClinicas, "CodCentro = 2"), 1) << "the history already there wins";
  EXPECT_EQ(stored("SELECT Informe FROM HClinicas WHERE CodCentro = 2"), "YA ESTABA");
  for (const PatientFile* row : walk(&PatientFile::copied)) {
    // HClinicas would count 2 from the rows given beforehand even if nothing were copied, so its
    // text is checked above instead. Files copied only on a correction stay out of a transfer.
    if (&row->file == &HClinicas || row->copiedOnCorrectionOnly) continue;
    EXPECT_EQ(count(row->file), 2) << row->file.label();
  }
  EXPECT_EQ(count(PacModul), 1) << "only a correction of the number takes the special billing";
  EXPECT_EQ(stored("SELECT NombreNuevoCentro, FechaCambioCentro = FECHAMOVIMIENTO, TipoCambio FROM Egresos"),
            "2 - CENTRO DOS|1|2");
  EXPECT_EQ(count(PractIndicadasOP), 2);
}

TEST_F(MovementWithNewRecord, AChangeOfCompanyNameTakesTheCentreOnlyFromTheList) {
  movements().type("Motivo de la baja:", "19");
  EXPECT_FALSE(user.canUse("Código Nuevo Centro:") || user.canUse("Nuevo Código y nombre del  Centro:"));
  // The first press is refused because no centre is chosen yet, and with this reason both of its
  // fields are closed to typing. Picking from the list beside them fills in the code and the name
  // together.
  user.press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes).expectMessage("por CAMBIO DE RAZÓN SOCIAL");
  user.pressBeside("Código Nuevo Centro:").doubleClick("CENTRO DOS");
  EXPECT_EQ(user.text("Nuevo Código y nombre del  Centro:"), "2 - CENTRO DOS");
  confirmDischarge().expectWindow("");
  EXPECT_THAT(patients(), ElementsAre("52|1001||1|2|12000|0|2", "52|1001||2|1|27111111117|9|2"));
  EXPECT_EQ(count(Ecografia, "CodCentro = 2"), 1);
}

TEST_F(MovementWithNewRecord, ATransferOutsideTheAdministrationOnlyDischarges) {
  movements()
      .type("Motivo de la baja:", "14")
      .press("El Centro al cual se traslada el Paciente PERTENECE a esta administración");
  EXPECT_FALSE(user.sees("Código Nuevo Centro:"));
  user.press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  user.expectMessage("NO ha especificado los datos del Centro Destino");
  EXPECT_TRUE(user.isOn(EGR.NombreNuevoCentro));
  user.type(EGR.NombreNuevoCentro, "CLINICA 123").press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  // CLINICA 123, with eleven characters, brings a question that No leads back from to the form.
  // CLINICA 1234, with twelve, goes on to the final confirmation.
  user.expectMessage("solo ha especificado el NOMBRE", Answer::No);
  user.type(EGR.NombreNuevoCentro, "CLINICA 1234").press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  user.expectMessage("al Centro: CLINICA 1234|NO PERTENECIENTE", Answer::Yes);
  user.expectMessage("NO FACTURARÁ", Answer::Yes).expectWindow("");
  // A centre outside the administration gets no patient record, so the discharged one stays alone.
  EXPECT_THAT(patients(), ElementsAre("52|1001||1|2|12000|0|2"));
}

TEST_F(MovementWithNewRecord, AChangeOfCoverageMovesThePatientAndTheNameIsWrittenOnlyAtTheEnd) {
  // The first try stops at the last question, which must not leave the coverage's name behind to refuse the next.
  sql("UPDATE HClinicas SET Informe15 = 'ULTIMA PAGINA'; UPDATE Ecografia SET Informe = 'SIN HALLAZGOS'");
  movements();
  user.type("Motivo de la baja:", "15").type("Código de la Nueva Cobertura:", "99");
  user.type("Nuevo Nro. Afiliado:", "1234567890123456").press("SI");
  user.press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  user.expectMessage("Solo se permiten números|NO INGRESE GUIONES NI ESPACIOS...");
  EXPECT_TRUE(user.isOn(EGR.NuevoNroAfiliado)) << "sixteen digits do not fit a key";
  user.type("Nuevo Nro. Afiliado:", "A0123456").press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  user.expectMessage("es una letra : A", Answer::Yes).expectMessage("ha ingresado el CODIGO", Answer::Yes);
  user.expectMessage("NO FACTURARÁ", Answer::No);
  // Each press begins again with the first question, so the answers of the abandoned try have to
  // be given once more.
  user.press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  user.expectMessage("es una letra : A", Answer::Yes).expectMessage("ha ingresado el CODIGO", Answer::Yes);
  user.expectMessage("NO FACTURARÁ", Answer::Yes).expectWindow("");

  EXPECT_THAT(patients(), ElementsAre("52|1001||1|2|12000|0|2", "99|123456|A|1|1|27111111117|5|2"));
  EXPECT_EQ(count(HClinicas, "CodigoMutual = 99 AND NroAfiliado = 123456 AND Letra = 'A'"), 1);
  EXPECT_EQ(stored("SELECT Informe15 FROM HClinicas WHERE CodigoMutual = 99"), "ULTIMA PAGINA") << "memos go along";
  EXPECT_EQ(stored("SELECT Informe FROM Ecografia WHERE CodigoMutual = 99"), "SIN HALLAZGOS");
  // The movement keeps the number as it was typed, A0123456, while the patient's key holds the
  // letter and the number apart.
  EXPECT_EQ(stored("SELECT CoberturaAnterior, NuevaCobertura, NombreNuevaCobertura, NuevoNroAfiliado FROM Egresos"),
            "(52)  APROSS|99|OTRA|A0123456");
}

// The name of the new coverage is written into the movement: one that cannot be read stores nothing.
TEST_F(MovementWithNewRecord, ANewCoverageWhoseNameCannotBeReadStoresNothing) {
  const auto before = everything();
  movements();
  user.type("Motivo de la baja:", "15");
  user.type("Código de la Nueva Cobertura:", "99").type("Nuevo Nro. Afiliado:", "A0123456").press("SI");
  user.press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  user.expectMessage("es una letra : A", Answer::Yes).expectMessage("ha ingresado el CODIGO", Answer::Yes);
  // Set only now, so that reads of Mutuales made during the earlier questions do not count. The
  // second read from here on fails, after the last answer is given.
  failAt(Operation::Read, 2, &Mutuales);
  user.expectMessage("NO FACTURARÁ", Answer::Yes);
  user.expectMessage("Error: Error de lectura o escritura en el disco (10).").expectWindow("ALTAS Y BAJAS");
  EXPECT_EQ(everything(), before);
  // The fault strikes once, so the same form can be accepted again without clearing it.
  user.press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  user.expectMessage("es una letra : A", Answer::Yes).expectMessage("ha ingresado el CODIGO", Answer::Yes);
  user.expectMessage("NO FACTURARÁ", Answer::Yes).expectWindow("");
  EXPECT_EQ(stored("SELECT NombreNuevaCobertura FROM Egresos"), "OTRA");
}

TEST_F(MovementWithNewRecord, ACoverageGivenOnlyByNameOnlyDischarges) {
  movements()
      .type("Motivo de la baja:", "15")
      .press("La cobertura a la cual se traslada el Paciente FACTURA A TRAVÉS DE Quimbo");
  EXPECT_FALSE(user.sees("Código de la Nueva Cobertura:"));
  user.press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  user.expectMessage("Debe especificar por lo menos el nombre o el código de la Nueva Cobertura");
  user.type("Nombre Nueva Cobertura:", "MUTUAL DEL SUR").press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  user.expectMessage("ha ingresado el NOMBRE", Answer::Yes).expectMessage("NO FACTURARÁ", Answer::Yes);
  user.expectWindow("");
  // A coverage known only by its name gives no code for a new key, so no second record is opened.
  EXPECT_THAT(patients(), ElementsAre("52|1001||1|2|12000|0|2"));
  EXPECT_EQ(stored("SELECT NuevaCobertura, NombreNuevaCobertura FROM Egresos"), "0|MUTUAL DEL SUR");
}

TEST_F(MovementWithNewRecord, ACorrectedNumberTakesEveryRecordAndTheSpecialBilling) {
  // The first coverage has its letter in front and the second has two at the end: 12345678901234AB
  // becomes the number 12345678901234 and the letters AB. The two also refuse a blank number with
  // different messages.
  for (const auto& [coverage, typed, number, letter, blankRefused] :
       {std::tuple{coverage::Apross, "A0123456", "123456", "A", "Ingrese el nuevo Nro de afiliado...."},
        {coverage::TwoLetterAffiliates, "12345678901234AB", "12345678901234", "AB", "Solo se permiten números"}}) {
    // Each round starts without patients, movements or counter, and the loop below gives the
    // clinical files a single record under the coverage being tried.
    sql("DELETE FROM Pacientes; DELETE FROM Egresos; DELETE FROM Numerador");
    for (const auto& [file, link] : clinicalFiles()) {
      sql(concat("DELETE FROM ", file->label()));
      given(*file, of(*link, {coverage, 1001, "", 1}));
    }
    givenPatient({{PAC.CUIL, "27111111117"}}, {coverage, 1001, "", 1});
    movements({coverage, 1001, "", 1}).type("Motivo de la baja:", "16").press("Aceptar");
    user.expectMessage("SON CORRECTOS", Answer::Yes).expectMessage(blankRefused);
    EXPECT_TRUE(user.isOn(EGR.NuevoNroAfiliado)) << int(coverage);
    // The hyphen makes the number unreadable as a key, so 12-34 is refused and can be typed over
    // in the same form.
    user.type("Nuevo Nro. Afiliado:", "12-34").press("SI").press("Aceptar");
    user.expectMessage("SON CORRECTOS", Answer::Yes).expectMessage("Solo se permiten números");
    user.type("Nuevo Nro. Afiliado:", typed).press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
    user.expectMessage("|Está Ud. de Acuerdo ?", Answer::Yes).expectWindow("");
    EXPECT_EQ(patients().at(1), concat(coverage, "|", number, "|", letter, "|1|1|27111111117|7|2"));
    for (const auto& [file, link] : clinicalFiles()) {
      EXPECT_EQ(count(*file,
                      concat(link->affiliate.name(), " = ", number, " AND ", link->letter.name(), " = '", letter, "'")),
                1)
          << file->label();
      // The old record stays beside its copy. The count holds for the special billing as well,
      // which a transfer leaves behind.
      EXPECT_EQ(count(*file), 2) << file->label();
    }
  }
}

TEST_F(MovementWithNewRecord, BothModalitiesLeaveTheDischargeUnderLetterOneAndTheRecordsWithThePatient) {
  movements();
  answerBothModalities(user);
  user.expectMessage("POR RAZONES TÉCNICAS SE ELIMINARAN LAS OPs.").expectWindow("");
  // The discharged record moves to letter 1 and keeps dialysis type 2. The continuing one takes
  // the blank letter with type 1.
  EXPECT_THAT(patients(), ElementsAre("52|1001|1|1|2|12000|0|2", "52|1001||1|1|27111111117|6|1"));
  EXPECT_EQ(stored("SELECT Letra, TipoCambio, NuevaModalidad FROM Egresos"), "1|3|1");
  // The orders under both keys are gone, the blank letter's and letter 1's.
  EXPECT_EQ(count(PractIndicadasOP), 0);
  EXPECT_EQ(count(HClinicas), 1) << "the clinical records stay where the continuing record finds them";
  EXPECT_EQ(EstadoModificado, 1);
}

TEST_F(MovementWithNewRecord, AChangeOfModalityWithoutBothKeepsTheKeyAndShowsTheNotice) {
  // Reason 10 leads to the modality that the patient already has, so it is refused and the reason
  // can still be changed to 9.
  movements().type("Motivo de la baja:", "10").press("Aceptar");
  user.expectMessage("modalidad HEMODIALISIS e intenta cambiarlo a HEMODIALISIS");
  user.type("Motivo de la baja:", "9").press("Aceptar").expectMessage("ambas modalidades ?", Answer::No);
  user.expectMessage("SON CORRECTOS", Answer::Yes).expectMessage("NO FACTURARÁ", Answer::Yes);
  user.expectMessage("POR RAZONES TÉCNICAS").expectWindow("");
  // Gives the notice time to close by itself; sixty seconds is the longest that the timed notices
  // tested above stay open.
  user.wait(std::chrono::seconds{60}).expectWindow("");
  EXPECT_THAT(patients(), ElementsAre("52|1001||1|2|12000|0|2"));
  EXPECT_EQ(count(PractIndicadasOP), 1) << "only those under the patient's own key";
}

TEST_F(MovementWithNewRecord, AFailedWriteLeavesEverythingAsItWas) {
  for (const auto& [name, enter] : newRecordReasons) {
    const auto before = everything();
    // Fails the first write, then the second and so on, each time playing the whole movement
    // again. When the fault no longer strikes, the movement has fewer writes than the number tried
    // and this run has succeeded.
    for (int write = 1;; ++write) {
      // Set before the form opens, so that the writes are counted from the very start of the
      // movement.
      failAt(Operation::Write, write);
      movements();
      enter(user);
      const std::vector<std::string> said = user.answerEveryMessage();
      if (!faultHappened()) {
        // The fault is still waiting for a write that never came, and would otherwise be left to
        // strike in the clean-up below.
        injectFaults({});
        EXPECT_NE(everything(), before) << name;
        user.leave();
        // Puts back the patient and empties the movements and the counter. The clinical copies
        // stay, which is why the snapshot is taken anew for each reason.
        sql("DELETE FROM Pacientes; DELETE FROM Egresos; DELETE FROM Numerador");
        givenPatient({{PAC.CUIL, "27111111117"}, {PAC.SESIONES, 13}}, ana);
        break;
      }
      injectFaults({});
      // A failure shows in one of two ways: the form stays open with a message about updating the
      // record, or it has closed and the message speaks of the transaction.
      if (user.window() == "ALTAS Y BAJAS") {
        EXPECT_THAT(said, Contains(HasSubstr("durante la actualización  del registro"))) << name << " write " << write;
        user.press("Cancelar");
      } else {
        EXPECT_THAT(said, Contains(HasSubstr("Error de Transacción - "))) << name << " write " << write;
      }
      user.leave();
      // Whichever way it failed, the database has to match the snapshot, with no new record,
      // used-up number or copied file left behind.
      EXPECT_EQ(everything(), before) << name << " write " << write;
      // Ends the test if the fault keeps striking, since the loop has no other limit.
      ASSERT_LT(write, 30);
    }
  }
}

}  // namespace
}  // namespace cuvela::test
