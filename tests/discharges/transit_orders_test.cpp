/*
 * Drives the transit order form UPDATEOPT and its list BROWSEOPT as a user would, then reads the
 * tables back with SQL. An insert writes its row as soon as the form opens, which reserves the
 * number; saving completes that row and leaving deletes it. The list shows one centre's orders,
 * while its batch button also changes patients of another centre. The last test keeps an insert
 * open at a second station to show how two forms get different numbers.
 */
#include "runtime/system/ini_file.h"
#include "support/fixture.h"
#include "support/station.h"

namespace cuvela::test {
namespace {

const PatientKey ana{coverage::Apross, 1001, "", 1};

class TransitOrders : public Fixture {
 protected:
  TransitOrders() {
    givenPatient({{PAC.NOMBRE, "ANA"}, {PAC.Tipo, PatientType::InTransit}}, ana);
    given(Ciudad, {{CIU.ORDEN, 1}, {CIU.CODPOSTAL, 5000}, {CIU.LOCALIDAD, "CORDOBA"}});
    given(Profesionales, {{PRO1.CodigoInterno, 7}, {PRO1.Nombre, "DRA. PEREZ"}});
  }

  static void givenOrder(int number, Date issued, Date lastDay, const PatientKey& patient = ana, int centre = 1) {
    given(OPTMov, of(OPT.patient, patient) + Values{{OPT.NroMov, number},
                                                    {OPT.CentroOrigen, centre},
                                                    {OPT.FECHA, issued},
                                                    {OPT.FechaHasta, lastDay},
                                                    {OPT.NOMBRE, concat("CENTRO ", number)}});
  }

  User& insert() {
    OPTMov.clear();
    return open(Request::Insert, UPDATEOPT);
  }

  static std::vector<std::string> numbers() { return sql("SELECT NroMov, CentroOrigen FROM OPTMov ORDER BY NroMov"); }
};

TEST_F(TransitOrders, NumbersANewOrderAtOnceAndFreesTheNumberWhenCancelled) {
  insert().expectWindow("Agregando Registro");
  EXPECT_EQ(stored("SELECT NroMov, CentroOrigen, OrdenCodPostal FROM OPTMov"), "1|0|1")
      << "the placeholder is no order of any centre yet";
  user.press("Cancelar").expectWindow("");
  EXPECT_THAT(numbers(), IsEmpty());

  givenOrder(4, {1, 6, 2024}, {});
  // Order 4 is the highest, so this insert takes 5. Esc gives the number back, and the next insert
  // gets 5 again, with centre 0 until Aceptar writes the current one.
  insert().key("Esc").expectWindow("");
  insert();
  EXPECT_THAT(numbers(), ElementsAre("4|1", "5|0"));
  user.type("Fecha:", "15/06/2024").press("Aceptar").expectWindow("");
  EXPECT_THAT(numbers(), ElementsAre("4|1", "5|1"));
}

TEST_F(TransitOrders, ComputesTheTotalAndRefusesOneThatCannotBeStored) {
  // 3 x (100 + 10.50) = 331.50, and with a unit value of 0, 3 x 10.50 = 31.50.
  insert().type("Cantidad de Sesiones autorizadas:", "3").type("Valor Unitario (Sesión) :", "100");
  user.type("Valor Traslado(Sesión)", "10,50");
  EXPECT_EQ(user.text("Total:"), "331.50");
  user.type("Valor Unitario (Sesión) :", "0");
  EXPECT_EQ(user.text("Total:"), "31.50") << "the transfers count without a unit value";

  // 99 x (99999.99 + 9999999.99) comes to 999899998.02, which is refused and keeps the focus on
  // the transfer value. With that at 0 the product is 99 x 99999.99 = 9899999.01, and this is
  // saved although 1 was typed into Total.
  user.type("Cantidad de Sesiones autorizadas:", "99").type("Valor Unitario (Sesión) :", "99999,99");
  user.type("Valor Traslado(Sesión)", "9999999,99").expectMessage("excede el importe máximo");
  EXPECT_TRUE(user.isOn("Valor Traslado(Sesión)"));
  user.type("Valor Traslado(Sesión)", "0").type("Total:", "1").press("Aceptar").expectWindow("");
  EXPECT_EQ(stored("SELECT Total FROM OPTMov"), "9899999.01") << "the saved total is always the computed one";
}

TEST_F(TransitOrders, ChecksTheDatesTheCuitThePatientAndTheLocality) {
  insert().type("Fecha:", "16/06/2024").expectMessage("La fecha no puede ser superior a la corriente...");
  // Ten digits lack the check digit. With the weights 5432765432 the sum for 2012345678 is 148,
  // 148 mod 11 is 5, and 11 - 5 = 6, hence the 20123456786 accepted below.
  user.type("Fecha:", "15/06/2024").type("Nro Cuit:", "2012345678").expectMessage("C.U.I.L. es Incorrecto.");
  user.type("Nro Cuit:", "20123456786").type("Cod Postal:", "5000");
  EXPECT_TRUE(user.sees("CORDOBA"));
  // An empty Hasta Fecha counts as earlier than the start, so a start date alone cannot be saved.
  // The same day in both, as entered below, is accepted.
  user.type("Desde Fecha:", "01/06/2024").press("Aceptar").expectMessage("no puede ser menor que la fecha desde");
  EXPECT_TRUE(user.isOn("Hasta Fecha:"));
  user.type("Periodo:", "08/2024").press("Elegir el Periodo").press("Jan").key("Esc");
  EXPECT_EQ(user.text("Periodo:"), "08/2024") << "a calendar left without a day";
  user.type("Hasta Fecha:", "01/06/2024").type("Profesional Responsable:", "7");
  EXPECT_TRUE(user.sees("DRA. PEREZ"));

  user.type("Afiliado:", "1001").doubleClick("ANA").expectWindow("Agregando Registro");
  EXPECT_TRUE(user.sees("ANA"));
  user.press("Aceptar").expectWindow("");
  EXPECT_EQ(stored("SELECT CodigoMutual, AFILIADO, CodCentro, CUIT, OrdenCodPostal, CodProfesional FROM OPTMov"),
            "52|1001|1|20123456786|1|7");
}

TEST_F(TransitOrders, CancellingThePatientsListFromTheButtonForgetsThePatient) {
  insert().type("Afiliado:", "1001").doubleClick("ANA");
  // Esc in the list opened by the button clears both number and name, whereas Esc in the list
  // opened by typing an unknown number keeps the digits and the focus.
  user.pressBeside("Afiliado:").key("Esc");
  EXPECT_EQ(user.text("Afiliado:"), "");
  EXPECT_FALSE(user.sees("ANA"));
  user.type("Afiliado:", "77").key("Esc");
  EXPECT_TRUE(user.isOn("Afiliado:")) << "the typed number stays to be mended";
  user.press("Cancelar");
}

TEST_F(TransitOrders, TheListShowsTheCentresOrdersAndDeletesAfterAsking) {
  givenOrder(1, {1, 6, 2024}, {});
  givenOrder(2, {2, 6, 2024}, {}, ana, 2);
  user.open(BROWSEOPT).expectWindow("Actualizacion  Estado Pacientes");
  EXPECT_THAT(user.rows(), ElementsAre(ElementsAre("01/06/2024", "", "1001", "ANA", "CENTRO 1")));
  // The count covers the whole table, so the unlisted order of centre 2 makes it 2 before the
  // deletion and 1 after it.
  user.press("Borrar").expectMessage("", Answer::Cancel);
  EXPECT_EQ(count(OPTMov), 2);
  user.press("Borrar").expectMessage("");
  EXPECT_THAT(user.rows(), IsEmpty());
  EXPECT_EQ(count(OPTMov), 1);
  user.press("Salir");
}

TEST_F(TransitOrders, TheListAsksForTheRights) {
  settings().set("Denegado", "3", "agregar");
  user.open(BROWSEOPT).press("Agregar").expectMessage("No posee permisos");
  EXPECT_EQ(count(OPTMov), 0);
  user.press("Salir");
}

TEST_F(TransitOrders, TheBatchEndsOnlyTransitsThatNoOrderStillCovers) {
  const PatientKey covered{coverage::Apross, 2, "", 1}, acute{coverage::Apross, 3, "", 1},
      elsewhere{coverage::Apross, 4, "", 2}, lastDayToday{coverage::Apross, 5, "", 1};
  givenPatient({{PAC.Tipo, PatientType::InTransit}}, covered);
  givenPatient({{PAC.Tipo, PatientType::Acute}}, acute);
  givenPatient({{PAC.Tipo, PatientType::InTransit}}, elsewhere);
  givenPatient({{PAC.Tipo, PatientType::InTransit}}, lastDayToday);
  // In transit as well, with no ended order of their own.
  const PatientKey noOrder{coverage::Apross, 6, "", 1}, issuedTomorrow{coverage::Apross, 7, "", 1},
      otherLetter{coverage::Apross, 8, "B", 1};
  for (const PatientKey& patient : {noOrder, issuedTomorrow, otherLetter})
    givenPatient({{PAC.Tipo, PatientType::InTransit}}, patient);
  // Only ana and elsewhere must change. Order 1 was issued before today and has no last day, which
  // counts as ended; order 5 ended on 31/05 in centre 2. Order 3 still covers its patient although
  // order 2 has ended, order 6 covers today, its last day, and order 7 starts tomorrow. Order 4 is
  // for a patient who is not in transit, and order 8 lacks the letter B, so it is not
  // otherLetter's.
  givenOrder(1, {1, 5, 2024}, {}, ana);
  givenOrder(2, {1, 5, 2024}, {31, 5, 2024}, covered);
  givenOrder(3, {2, 6, 2024}, {30, 6, 2024}, covered);
  givenOrder(4, {1, 5, 2024}, {31, 5, 2024}, acute);
  givenOrder(5, {1, 5, 2024}, {31, 5, 2024}, elsewhere, 2);
  givenOrder(6, {1, 5, 2024}, today(), lastDayToday);
  givenOrder(7, today() + 1, {}, issuedTomorrow);
  givenOrder(8, {1, 5, 2024}, {31, 5, 2024}, {coverage::Apross, 8, "", 1});

  user.open(BROWSEOPT).press("Actualización  Estado Pacientes").expectMessage("Desea Continuar ?", Answer::No);
  EXPECT_EQ(count(Pacientes, "Tipo = 1"), 0);
  user.press("Actualización  Estado Pacientes").expectMessage("Desea Continuar ?", Answer::Yes);
  EXPECT_THAT(sql("SELECT NroAfiliado FROM Pacientes WHERE Tipo = 1 ORDER BY NroAfiliado"),
              testing::UnorderedElementsAre("1001", "4"));

  failAt(Operation::Write, 1, &Pacientes);
  // Sets both changed patients back so that the batch has work again. Its first write to Pacientes
  // then fails, and no patient may be left with Tipo 1: the update is all or nothing.
  sql("UPDATE Pacientes SET Tipo = 2 WHERE NroAfiliado IN (1001, 4)");
  user.press("Actualización  Estado Pacientes").expectMessage("Desea Continuar ?", Answer::Yes);
  user.expectMessage("Error de Transacción - Registros No Actualizados ").expectWindow("");
  EXPECT_EQ(count(Pacientes, "Tipo = 1"), 0);
}

// Plays the other station, at centre 2. It speaks once its form is open, and so has its number,
// then holds that form unsaved until told to go on.
const Station::Part orderNumberer{"orderNumberer", [](const auto&) {
                                    StoppedClock clock{Date{15, 6, 2024}};
                                    GLO.Cuenta = 2;
                                    User user{clock};
                                    GlobalRequest = Request::Insert;
                                    user.open(UPDATEOPT);
                                    Station::say("open");
                                    Station::listen();
                                    user.press("Aceptar");
                                    Station::say("saved");
                                  }};

TEST_F(TransitOrders, TwoStationsNeverShareANumber) {
  Station other{orderNumberer};
  ASSERT_EQ(other.hear(), "open");
  {
    // While another station writes, this one waits for its turn rather than read the same last number.
    const auto third = std::make_unique<DatabaseLock>();
    // Giving up the wait closes the form and leaves no row behind.
    insert().expectMessage("", Answer::Cancel).expectWindow("");
  }
  auto third = std::make_unique<DatabaseLock>();
  // This time the lock is released before the question is answered, so Retry succeeds. It takes
  // number 2, since the other station's unsaved row already holds 1; being saved first does not
  // change that.
  insert();
  third.reset();
  user.expectMessage("", Answer::Retry).type("Fecha:", "15/06/2024").press("Aceptar").expectWindow("");
  other.tell("save");
  EXPECT_EQ(other.hear(), "saved");
  EXPECT_THAT(numbers(), ElementsAre("1|2", "2|1"));
}

}  // namespace
}  // namespace cuvela::test
