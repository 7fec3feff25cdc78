/*
 * Drives the orders window of a patient through a simulated user and checks what is listed,
 * primed, refused and stored in PractIndicadasOP. A typical test issues PAMI's order with
 * givenPamiOrder, opens the list, presses Agregar, types the number so that the form primes
 * itself, adjusts the boxes and presses Aceptar. If the number passes the first check, a reminder
 * has to be clicked away before the next message or the list appears. PRA and PAC are record
 * buffers shared with the code under test, so some tests fill or read them directly.
 */
#include "orders/order_checks.h"
#include "orders/practices.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

using namespace std::chrono_literals;
using enum DialysisType;
using PatientType::Acute, PatientType::AcuteInHospital, PatientType::Chronic, PatientType::ChronicInHospital,
    PatientType::InTransit;

// Expected straight after Aceptar, before the reminder; notAuthorised comes after the reminder has
// been clicked.
constexpr const char* notIssued = "Existe un problema en la OP que está intentando agregar:";
constexpr const char* notAuthorised = "LA PRACTICA ESPECIFICADA NO CORRESPONDE CON LA AUTORIZADA...";

Date march(int day) { return Date{day, 3, 2024}; }

class ServiceOrders : public Fixture {
 protected:
  // Most tests open the orders window directly, with no patient list to select the patient first,
  // so PAC is set here as well as the stored row.
  ServiceOrders() {
    givenPatient({{PAC.NOMBRE, "DORA"}});
    PAC.NOMBRE = "DORA";
    PAC.NroAfiliado = aPatient.affiliate;
  }

  // The defaults make an order that the save accepts as this patient's: own member number, centre
  // 1, authorised on 1 March 2024. Another member or centre makes one that the save must ignore. A
  // second practice of 0 means there is none.
  static void givenPamiOrder(double number, int first, int second = 0, std::int64_t member = aPatient.affiliate,
                             int centre = 1) {
    given(PAMIOPS, {{PAM9.NroOP, number},
                    {PAM9.NroAfiliado, member},
                    {PAM9.CodigoCentro, centre},
                    {PAM9.FechaAutorizacion, march(1).number()},
                    {PAM9.Practica1, first},
                    {PAM9.Practica2, second}});
  }

  // The caller's values come last, so that they win over the defaults: the first test passes
  // march(20) and expects 20/03/2024 in the list, not 1 March.
  static void givenOrder(double number, const Values& values = {}, const PatientKey& patient = aPatient) {
    given(PractIndicadasOP,
          of(PRA.patient, patient) + Values{{PRA.NROOP, number}, {PRA.FECHAAUTORIZACION, march(1).number()}} + values);
  }

  User& openOrders(DialysisType dialysis = Haemodialysis, PatientType type = Chronic) {
    // The window goes on running after openOrders returns, as the presses that follow show, so the
    // arguments are captured by copy; references to them would dangle.
    return user.open([=] { PAMIOPPACIENTES(aPatient, dialysis, type); });
  }

  /// A new order, primed from PAMI's by its number.
  User& enter(const std::string& number, DialysisType dialysis = Haemodialysis, PatientType type = Chronic) {
    return openOrders(dialysis, type).press("Agregar").type("Nro OP:", number);
  }

  /// Through the reminder, which a click closes.
  User& accept() { return user.press("Aceptar").expectWindow("").click(); }
};

TEST_F(ServiceOrders, ListsThePatientsOrdersAsRegisteredWithTheirPractices) {
  givenOrder(123456789012, {{PRA.ModuloHD, 1}, {PRA.AccesoFistula, 1}, {PRA.FECHAAUTORIZACION, march(20).number()}});
  givenOrder(5, {{PRA.AccesoCateterPeritoneal, 1}, {PRA.SesionDPBiocompatible, 1}});
  givenOrder(6, {{PRA.SesionHDFCritica, 1}, {PRA.SesionAgudoInternado, 1}});
  givenOrder(7, {{PRA.SesionAgudo, 1}});
  givenOrder(8);
  // Three near misses of the patient's key, differing in letter, in coverage and in centre. Number
  // 9 must not show up for any of them.
  for (const PatientKey& other : {PatientKey{coverage::Pami, 1001, "B", 1}, PatientKey{coverage::Osecac, 1001, "", 1},
                                  PatientKey{coverage::Pami, 1001, "", 2}}) {
    givenOrder(9, {}, other);
  }
  openOrders();
  // Order numbers are doubles, which hold whole numbers exactly up to 2^53, so twelve digits
  // survive; the column has to show them in full and without decimals.
  EXPECT_EQ(user.column(1), (std::vector<std::string>{"123456789012", "5", "6", "7", "8"}));
  EXPECT_EQ(user.column(0).front(), "20/03/2024");
  const std::vector<std::string> practices = user.column(2);
  EXPECT_EQ(practices[0],
            "/ 960188/194: MODULO MENSUAL DE TRATAMIENTO SUSTITUTIVO DE LA FUNCIÓN RENAL - HD/ 270210: ACCESO VASCULAR "
            "DEFINITIVO: INGRESO AL TRATAMIENTO CON FISTULA ARTERIOVENOSA /");
  // Separators are not uniform: the module above runs into the access with a single slash, while
  // these neighbours meet with two. The strings pin the text as it is built.
  EXPECT_THAT(practices[1], HasSubstr("CATETER PERITONEAL // 270213:"));
  EXPECT_THAT(practices[2], HasSubstr("PACIENTE INTERNADO // 960196: SESIÓN HDF"));
  EXPECT_THAT(practices[3], HasSubstr("FALLA RENAL AGUDA (INCLUYE TRASLADO) /"));
  EXPECT_EQ(practices[4], "");
  EXPECT_TRUE(user.sees("DORA"));
}

TEST_F(ServiceOrders, OpenFromThePatientListForItsPatient) {
  // The type is changed in the stored row instead of being passed as an argument, so the boxes
  // enabled at the end prove that the patient list hands the type on.
  sql("UPDATE Pacientes SET Tipo = 3");
  givenOrder(1);
  user.open(PACIENTES).press("ORDEN DE PRESTACIÓN DEL PACIENTE:  PAMI / PNC (Vinculación)");
  EXPECT_TRUE(user.sees("DORA") && user.column(1) == std::vector<std::string>{"1"});
  user.press("Agregar");
  EXPECT_TRUE(user.sees("DORA - 000000000010-01"));
  EXPECT_TRUE(user.canUse(PRA.SesionAgudo) && !user.canUse(PRA.ModuloHD)) << "as for an acute patient";
}

TEST_F(ServiceOrders, ThePracticesTextStopsAt250Characters) {
  // The flags of the practice table reach the fields of PRA, so this ticks the whole order that
  // authorisedPractices then reads. The full text is longer than the limit and is cut at 250.
  for (const Practice& each : practices()) each.flag = 1;
  EXPECT_EQ(length(authorisedPractices()), 250);
  EXPECT_THAT(authorisedPractices(), testing::StartsWith("/ 960188/194:"));
}

TEST_F(ServiceOrders, PrimesANewOrderFromPamisOnceAndSavesItWithTwelveDigits) {
  givenPamiOrder(123456789012, 960188, 270210);
  givenPamiOrder(555, 960195);
  enter("123456789012");
  EXPECT_EQ(user.text("Fecha Autorización:"), "01/03/2024");
  EXPECT_TRUE(user.ticked(PRA.ModuloHD) && user.ticked(PRA.AccesoFistula));
  // Order 555 exists and authorises 960195, yet its box stays unticked: the first number has
  // already used up the priming of this form.
  user.type("Nro OP:", "555");
  EXPECT_FALSE(user.ticked(PRA.ModuloHDVulnerable));
  // The first number has to come back, because the save compares the boxes with the order whose
  // number is on the form, and those boxes came from it.
  user.type("Nro OP:", "123456789012");
  accept().expectWindow("OPs. PACIENTE");
  EXPECT_EQ(GlobalResponse, Response::Completed);
  // NROOP is stored as a floating-point number; the format drops the decimal part that a plain
  // SELECT would show.
  EXPECT_EQ(stored("SELECT CodigoMutual, NroAfiliado, CodigoCentro, printf('%.0f', NROOP), ModuloHD, AccesoFistula "
                   "FROM PractIndicadasOP"),
            "27|1001|1|123456789012|1|1");
  EXPECT_EQ(user.column(1), std::vector<std::string>{"123456789012"});
}

TEST_F(ServiceOrders, ChecksTheOrderAgainstTheOnePamiIssuedForThisMemberAndCentre) {
  // Both orders carry number 77, but one belongs to member 2002 and the other to centre 2. Priming
  // goes by the number alone and ticks ModuloHD; the save also looks at member and centre and
  // finds nothing.
  givenPamiOrder(77, 960194, 0, 2002);
  givenPamiOrder(77, 960194, 0, aPatient.affiliate, 2);
  enter("77").press("Aceptar").expectMessage(notIssued);

  // The same number issued to this patient too: its own order is the one compared.
  givenPamiOrder(77, 960195);
  user.press("Aceptar").expectWindow("").click().expectMessage(notAuthorised);
  // The order of the presses matters. ModuloHD is still ticked from the priming, so the first
  // press unticks it; only then does ModuloHDVulnerable, which 960195 authorises, accept its tick.
  user.press(PRA.ModuloHD).press(PRA.ModuloHDVulnerable);
  accept().expectWindow("OPs. PACIENTE");
  EXPECT_EQ(count(PractIndicadasOP, "ModuloHDVulnerable = 1 AND ModuloHD = 0"), 1);
}

TEST_F(ServiceOrders, TheReminderClosesByItselfOrOnAClick) {
  // The two waits add up to five seconds: the reminder must still show at 4.9 and be gone at 5.
  user.open(WINNOOLVIDAR).wait(4900ms);
  EXPECT_TRUE(user.sees("EVITE DÉBITOS"));
  user.wait(100ms).expectWindow("");
  EXPECT_EQ(GlobalResponse, Response::Cancelled);
  user.open(WINNOOLVIDAR).rightClick("EVITE DÉBITOS").expectWindow("");
}

TEST_F(ServiceOrders, PracticesAreAuthorisedByPamisFirstPracticeAndAccessesByEither) {
  // PAMI authorises first and second; the user marks ticked. A module counts only against first,
  // so {270210, 960194} refuses 960194, while an access may match second, as 270211 does. The
  // transit practice 270340 also needs to be first. 960188 and 960194 both let 960194 through.
  const struct {
    int first;
    int second;
    int ticked;
    bool passes;
  } cases[] = {
      {960188, 0, 960194, true},      {960194, 0, 960194, true}, {270210, 960194, 960194, false},
      {960194, 270211, 270211, true}, {270340, 0, 270340, true}, {960194, 270340, 270340, false},
      {270231, 0, 960196, true},  // compared with nobody
  };
  int number = 100;
  for (const auto& [first, second, ticked, passes] : cases) {
    SCOPED_TRACE(concat(first, " ", second, " ", ticked));
    givenPamiOrder(++number, first, second);
    // The transit practice is for patients in transit, who need its data.
    const PatientType type = ticked == 270340 ? InTransit : Chronic;
    // A number that PAMI did not issue uses up the priming.
    openOrders(Haemodialysis, type).press("Agregar").type("Nro OP:", "1").type("Nro OP:", concat(number));
    // With nothing primed, this press ticks the box; after priming it could untick it. The date
    // has to be typed for the same reason, and must equal the one PAMI authorised.
    user.type("Fecha Autorización:", "01/03/2024").press(practice(ticked).flag);
    if (ticked == 960196) user.type(PRA.FechaAtencion[0], "01/03/2024");
    // The limit date stays within March, the month of the authorisation, so that no question about
    // another month gets in the way.
    if (ticked == 270340) user.type(PRA.FechaVencimiento, "20/03/2024").type(PRA.SesionesTransito, "4");
    user.press("Aceptar").expectWindow("").click();
    if (passes) {
      // An access without a module raises a question instead of a refusal; answering Yes lets the
      // save go on.
      if (practice(ticked).kind == PracticeKind::Access) user.expectMessage("NINGUNO DE LOS MÓDULOS", Answer::Yes);
      user.expectWindow("OPs. PACIENTE");
    } else {
      user.expectMessage(notAuthorised);
    }
    user.leave();
  }
  // Five of the seven rows have passes set, and the refused ones must store nothing.
  EXPECT_EQ(count(PractIndicadasOP), 5);
}

TEST_F(ServiceOrders, AnyRepeatedAttentionDateStopsTheSave) {
  const Date none{};
  // Repetition outranks order: 10, 10, 20, 15 also goes backwards but counts as Repeated. Order is
  // judged between neighbouring slots, so the gap in 10, none, 8 hides the step back, whereas a
  // repeat is found across a gap.
  const struct {
    std::vector<Date> dates;
    DateSequence sequence;
  } cases[] = {
      {{march(10), march(12), march(12)}, DateSequence::Repeated},
      {{march(10), march(10), march(20), march(15)}, DateSequence::Repeated},
      {{march(10), march(8)}, DateSequence::OutOfOrder},
      {{march(10), none, march(8)}, DateSequence::InOrder},
      {{march(10), none, march(10)}, DateSequence::Repeated},
      {{march(10), march(11), march(12)}, DateSequence::InOrder},
  };
  for (const auto& [dates, sequence] : cases) {
    // The rows differ in length; without clearing, the four-date row would leave its last dates in
    // the slots of the shorter ones after it.
    PractIndicadasOP.clear();
    for (std::size_t slot = 0; slot < dates.size(); ++slot) PRA.FechaAtencion[slot] = dates[slot];
    EXPECT_EQ(sequenceOf(PRA.FechaAtencion), sequence) << dates.size() << " dates from " << dates.front().day();
  }

  givenPamiOrder(9, 270230);
  // The order primes the acute session, which makes the attention dates visible and the first one
  // compulsory.
  enter("9", Haemodialysis, Acute);
  user.press("Aceptar").expectWindow("").click();
  user.expectMessage("Ingrese la Primer Fecha sobre la cual el paciente efectivizó la diálisis  ..");
  EXPECT_TRUE(user.isOn("Primera:"));
  user.type("Primera:", "10/03/2024").type("Segunda:", "10/03/2024").type("Tercera:", "20/03/2024");
  user.type("Cuarta:", "15/03/2024").press("Aceptar").expectWindow("").click();
  user.expectMessage("Existen Fechas correlativas idénticas");
  // The dates become 10, 9, 20, 15. With the repeat gone, being out of order is only a question,
  // and Yes saves them as typed.
  user.type("Segunda:", "09/03/2024").press("Aceptar").expectWindow("").click();
  user.expectMessage("Existen Fechas NO CORRELATIVAS ....|¿Desea Continuar?", Answer::Yes)
      .expectWindow("OPs. PACIENTE");
  EXPECT_EQ(count(PractIndicadasOP, concat("FechaAtencion4 = ", march(15).number())), 1);
}

TEST_F(ServiceOrders, MatchesTheOrderWithThePatientsDialysis) {
  givenPamiOrder(1, 960190);
  givenPamiOrder(2, 270340);
  givenPamiOrder(3, 960193);
  enter("1").press("Aceptar").expectWindow("").click();
  user.expectMessage("cuyo tipo de diálisis no es hemodiafiltración..").leave();

  // The first press ticks a module that 270340 does not authorise; the second unticks it and
  // leaves a haemodiafiltration patient without a module. The two refusals are therefore
  // different.
  enter("2", Haemodiafiltration).press(PRA.ModuloHDF).press("Aceptar").expectWindow("").click();
  user.expectMessage(notAuthorised).press(PRA.ModuloHDF).press("Aceptar").expectWindow("").click();
  user.expectMessage("NO Ha especificado un módulo de tratamiento para hemodiafiltración").leave();

  // A haemodiafiltration patient in transit has the transit practice for module.
  enter("2", Haemodiafiltration, InTransit).type(PRA.FechaVencimiento, "31/03/2024");
  user.press("Aceptar").expectWindow("").click().expectMessage("especifique cantidad de sesiones");
  EXPECT_TRUE(user.isOn(PRA.SesionesTransito));
  user.type(PRA.SesionesTransito, "3");
  accept().expectWindow("OPs. PACIENTE").leave();

  // Only the first peritoneal practice of its list is compared.
  enter("3", Dpca).press(PRA.ModuloDP).press("Aceptar").expectWindow("").click();
  user.expectMessage("una no correspondiente con el tipo de Diálisis").leave();
  enter("3", Dpa).press(PRA.ModuloDP);
  accept().expectMessage(notAuthorised).leave();
  EXPECT_EQ(count(PractIndicadasOP), 1);
}

TEST_F(ServiceOrders, AsksAboutATransitEndingInAnotherMonthOncePerPress) {
  givenPamiOrder(4, 270340);
  // Two things are off at once, the authorisation date and a limit date in April. The wrong
  // authorisation date must be reported first and take the cursor.
  enter("4", Haemodialysis, InTransit).type(PRA.SesionesTransito, "2").type("Fecha Autorización:", "02/03/2024");
  user.type(PRA.FechaVencimiento, "05/04/2024").press("Aceptar").expectWindow("").click();
  user.expectMessage(
      "La Fecha de Autorización ingresada: 02/03/2024 no coincide con la fecha de Autorización Pami: "
      "01/03/2024");
  EXPECT_TRUE(user.isOn("Fecha Autorización:"));
  user.type("Fecha Autorización:", "01/03/2024").press("Aceptar").expectWindow("").click();
  // No returns to the form without saving, and a later Aceptar checks the limit again: a date in
  // April is "superior", 28/02/2023 is "inferior", and 31/03/2024 raises no question.
  user.expectMessage("05/04/2024 es superior a la fecha de Autorización Pami: 01/03/2024|Desea Continuar?", Answer::No);
  user.type(PRA.FechaVencimiento, "28/02/2023").press("Aceptar").expectWindow("").click();
  user.expectMessage("es inferior a la fecha de Autorización Pami", Answer::No);
  user.type(PRA.FechaVencimiento, "31/03/2024");
  accept().expectWindow("OPs. PACIENTE");
}

TEST_F(ServiceOrders, EnablesThePracticesByPatientAndDialysisType) {
  // Gives one digit per code in the order passed, so a failing comparison shows which practice is
  // off.
  const auto usable = [this](std::initializer_list<int> codes) {
    std::string shown;
    for (const int code : codes) shown += user.canUse(practice(code).flag) ? "1" : "0";
    return shown;
  };
  // Position gives the code: "00110000" enables 270230 and 270231, the third and fourth, and
  // "11110010" disables 270210, 270211 and 270340.
  const std::initializer_list<int> varying{960194, 960190, 270230, 270231, 270210, 270211, 270212, 270340};
  const struct {
    PatientType type;
    DialysisType dialysis;
    const char* enabled;
  } cases[] = {
      {Acute, Haemodialysis, "00110000"},          {AcuteInHospital, Dpca, "00110000"},
      {InTransit, Haemodialysis, "00000001"},      {Chronic, Dpca, "11110010"},
      {ChronicInHospital, Dpa, "11110010"},        {Chronic, Haemodiafiltration, "11111100"},
      {Chronic, PeritonealPaediatric, "11111110"},
  };
  for (const auto& [type, dialysis, enabled] : cases) {
    openOrders(dialysis, type).press("Agregar");
    EXPECT_EQ(usable(varying), enabled) << int(type) << " " << int(dialysis);
    EXPECT_EQ(usable({960192, 960193, 270213, 270214, 960196}), "11111");
    EXPECT_EQ(user.canUse(PRA.SesionesTransito), type == InTransit);
    EXPECT_EQ(user.sees("Fecha última dialisis paciente en Tránsito:"), type == InTransit);
    user.leave();
  }
}

TEST_F(ServiceOrders, KeepsThePracticeGroupsConsistent) {
  // The two haemodialysis modules exclude each other, but not symmetrically: a ticked ModuloHD
  // keeps ModuloHDVulnerable out, whereas ModuloHD, pressed over a ticked ModuloHDVulnerable,
  // takes its place.
  openOrders().press("Agregar").press(PRA.ModuloHD).press(PRA.ModuloHDVulnerable);
  EXPECT_FALSE(user.ticked(PRA.ModuloHDVulnerable));
  user.press(PRA.ModuloHD).press(PRA.ModuloHDVulnerable).press(PRA.ModuloHD);
  EXPECT_TRUE(user.ticked(PRA.ModuloHD) && !user.ticked(PRA.ModuloHDVulnerable));
  user.press(PRA.AccesoFistula).press(PRA.AccesoProtesis);
  EXPECT_TRUE(user.ticked(PRA.AccesoFistula) && !user.ticked(PRA.AccesoProtesis));
  // Unlike the haemodialysis pair, these two may be ticked together.
  user.press(PRA.ModuloDP).press(PRA.ModuloDPVulnerable);
  EXPECT_TRUE(user.ticked(PRA.ModuloDP) && user.ticked(PRA.ModuloDPVulnerable));

  EXPECT_FALSE(user.sees("Primera:"));
  user.press(PRA.SesionAgudoInternado);
  EXPECT_FALSE(user.ticked(PRA.SesionAgudoInternado)) << "the module comes first";
  // ModuloHD was still ticked, so this press removes it and the session box now holds. From then
  // on the module and access boxes are locked, though the access keeps its tick.
  user.press(PRA.ModuloHD).press(PRA.SesionAgudoInternado);
  EXPECT_TRUE(user.ticked(PRA.AccesoFistula) && user.sees("Primera:"));
  EXPECT_FALSE(user.canUse(PRA.AccesoFistula) || user.canUse(PRA.ModuloHD));
  user.press(PRA.SesionHDFCritica).type("Primera:", "01/03/2024");
  EXPECT_TRUE(user.ticked(PRA.SesionAgudoInternado) && user.ticked(PRA.SesionHDFCritica));

  // Once no session practice is ticked, the dates hide but stay, and the boxes are usable again.
  user.press(PRA.SesionAgudoInternado).press(PRA.SesionHDFCritica);
  EXPECT_FALSE(user.sees("Primera:"));
  EXPECT_TRUE(user.canUse(PRA.AccesoFistula) && user.canUse(PRA.ModuloHD));
  EXPECT_EQ(PRA.FechaAtencion[0], march(1));
}

TEST_F(ServiceOrders, TheTransitPracticeShowsItsLimitDate) {
  openOrders(Haemodialysis, InTransit).press("Agregar");
  EXPECT_TRUE(user.sees("Fecha última dialisis paciente en Tránsito:"));
  user.press(PRA.PracticaTransito);
  EXPECT_TRUE(user.sees("Fecha límite del tránsito:"));
  // Unticking the transit practice does not hide its limit date again.
  user.press(PRA.PracticaTransito).press(PRA.ModuloDP);
  EXPECT_TRUE(user.sees("Fecha límite del tránsito:"));
}

TEST_F(ServiceOrders, ChangesAndDeletesOnlyTheSelectedOrder) {
  givenPamiOrder(2, 960194);
  for (const double number : {1, 2, 3}) givenOrder(number, {{PRA.ModuloHD, 1}});
  // ModuloHD goes off, the vulnerable module on, and ModuloHD back on in its place, so the order
  // ends as PAMI authorised it. Only order 2 has been issued by PAMI, so only that one can be
  // saved here.
  openOrders().highlight("2").press("Cambiar").press(PRA.ModuloHD).press(PRA.ModuloHDVulnerable);
  user.press(PRA.ModuloHD).press("Aceptar").expectWindow("").click().expectWindow("OPs. PACIENTE");
  user.highlight("3").press("Borrar").expectMessage("eliminar el registro");
  EXPECT_THAT(sql("SELECT NROOP, ModuloHD FROM PractIndicadasOP ORDER BY NROOP"), ElementsAre("1.0|1", "2.0|1"));
  EXPECT_EQ(user.column(1), (std::vector<std::string>{"1", "2"}));

  // The number is PAMI's and primes a form that passes the earlier checks, so the save gets as far
  // as the unique key, which order 2 already holds.
  user.press("Agregar").type("Nro OP:", "2").press("Aceptar").expectWindow("").click();
  user.expectMessage("PRA:KeyUnica");
  EXPECT_TRUE(user.isOn("Nro OP:"));
}

TEST_F(ServiceOrders, RefusesAnOrderOfAnIncompleteKey) {
  user.open([] {
        // Centre 0 leaves the key incomplete. Adding fails as soon as Agregar is pressed, and the
        // user is back in the list.
        PAMIOPPACIENTES({coverage::Pami, 1001, "", 0}, DialysisType::Haemodialysis, PatientType::Chronic);
      })
      .press("Agregar");
  user.expectMessage("Error al actualizar DATOS DE RELACION ... ABORTANDO").expectWindow("OPs. PACIENTE");
  EXPECT_EQ(count(PractIndicadasOP), 0);
}

}  // namespace
}  // namespace cuvela::test
