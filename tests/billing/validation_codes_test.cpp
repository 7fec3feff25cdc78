/*
 * Plays a user through the month window and the SVITRADITUM form, then reads the table back to see
 * what was kept. The fixture stores one patient, codesOf() answers the month window for that
 * patient, and codes() turns the resulting rows into one comparable string. GLO.periodoSVI
 * outlives the windows, so the first test checks it after different ways out and empties it before
 * opening the form directly.
 */
#include "dorvane/billing.h"
#include "shared/patient_key.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

class ValidationCodes : public Fixture {
 protected:
  ValidationCodes() {
    // Member initialisers run before this body, so patient already holds its key here.
    givenPatient({{PAC.NOMBRE, "PRUEBA ANA"}}, patient);
    EXPECT_TRUE(Pacientes.get(belongsTo(PAC.patient, patient)).found());
  }

  /// The month window, answered with a month.
  User& codesOf(const std::string& month) {
    user.open([this] { BROWSESVIS(patient); }).expectWindow("VALIDACIONES TRADITUM");
    return user.type("Periodo a Validar:", month).press("Continuar");
  }

  // Dates come back as plain numbers, an empty one as 0. Ordering by Periodo keeps the expected
  // text stable, and the default "1" is a condition that matches every row.
  static std::string codes(const std::string& where = "1") {
    return join(sql(concat("SELECT Letra, Periodo, ValidacionDialisis1, FechaPrestacion1 FROM SVITRADITUM WHERE ",
                           where, " ORDER BY Periodo")),
                " / ");
  }

  const PatientKey patient{coverage::Apross, 77, "AB", 1};
  const Date may{1, 5, 2024};
};

TEST_F(ValidationCodes, TheMonthIsAskedForAndKeptAsItsFirstDay) {
  GLO.periodoSVI = Date{};
  user.open(WINPERIODOSVI).press("Continuar").expectMessage("Especifique el periodo de carga/control SVI-Traditum");
  EXPECT_TRUE(user.isOn("Periodo a Validar:"));
  user.type("Periodo a Validar:", "05/2024").press("Continuar").expectWindow("");
  EXPECT_EQ(Date{GLO.periodoSVI}, may);

  user.open(WINPERIODOSVI);
  EXPECT_EQ(user.text("Periodo a Validar:"), "05/2024");
  EXPECT_TRUE(user.isOn("Continuar"));
  // Esc leaves May in place, while Cancelar empties the period.
  user.key("Esc").expectWindow("");
  EXPECT_EQ(Date{GLO.periodoSVI}, may);
  user.open(WINPERIODOSVI).press("Cancelar");
  EXPECT_FALSE(GLO.periodoSVI);

  user.open([this] { BROWSESVIS(patient); }).press("Cancelar").expectWindow("");
  EXPECT_EQ(count(SVITRADITUM), 0);

  // Leaving a new month is asked about, even untouched.
  codesOf("05/2024").expectWindow("Update Records...").press("Cancelar").expectMessage("", Answer::No);
  EXPECT_TRUE(user.isOn("Nro Validación - SVI - Diálisis - 1:"));
  user.press("Cancelar").expectMessage("", Answer::Yes).expectWindow("");
  EXPECT_EQ(count(SVITRADITUM), 0);

  // The patient's key, primed like the month, counts as a change too.
  GLO.periodoSVI = Date{};
  // With the period emptied, the patient is the only primed value left that can raise the
  // question.
  handOver(patient);
  open(Request::Insert, UPSVISTRADITUM).press("Cancelar").expectMessage("desea cancelar?", Answer::Yes);
  EXPECT_EQ(count(SVITRADITUM), 0);
}

TEST_F(ValidationCodes, AMonthIsAddedOnceAndChangedAfterwardsUnderTheLettersFirstCharacter) {
  codesOf("05/2024").expectWindow("Update Records...");
  EXPECT_TRUE(user.sees("PRUEBA ANA") && user.isOn("Nro Validación - SVI - Diálisis - 1:"));
  user.type("Nro Validación - SVI - Diálisis - 1:", "12345678").type("Fecha Prestación 1:", "03/05/2024");
  user.press("Aceptar").expectWindow("");
  // The patient's letters are "AB", yet the row starts with "A". The next codesOf() still finds
  // it, since the form shows 12345678 again.
  EXPECT_EQ(codes(), concat("A|", may.number(), "|12345678|", Date{3, 5, 2024}.number()));

  // Saving and adding another after a change keeps the patient, so the same month is a duplicate.
  codesOf("05/2024").expectWindow("Update Records...");
  EXPECT_EQ(user.text("Nro Validación - SVI - Diálisis - 1:"), "12345678");
  // The tool saves the 99 into May before it opens a new form; the query for ValidacionTraslado1
  // below proves that save.
  user.type("Nro Validación - SVI - Traslados - 1:", "99").tool(Tool::Insert).expectWindow("Update Records...");
  user.type("Periodo:", "05/2024").press("Aceptar").expectMessage("SVI:KeyMutualAfiCentro");
  user.type("Periodo:", "06/2024").press("Aceptar").expectWindow("");
  EXPECT_EQ(codes("Periodo > " + concat(may.number())), concat("A|", Date{1, 6, 2024}.number(), "||0"));
  EXPECT_EQ(stored("SELECT ValidacionTraslado1 FROM SVITRADITUM WHERE Periodo = " + concat(may.number())), "99");
  // A second record that had lost the patient would turn up here with coverage 0.
  EXPECT_EQ(count(SVITRADITUM, "CodigoMutual = 0"), 0);
}

TEST_F(ValidationCodes, DatesMustFallInTheMonthAndCodesWithoutDatesAreQuestioned) {
  codesOf("05/2024");
  // Day and month fit but the year does not: 2023 is refused for 05/2024.
  user.type("Fecha Prestación 14:", "03/05/2023").press("Aceptar");
  user.expectMessage("La fecha de la prestación 14 no está enmarcada dentro del periodo de presentación...");
  EXPECT_TRUE(user.isOn("Fecha Prestación 14:"));

  // Codes without dates raise two questions, dialysis first. No at the first stops the save before
  // transfers are mentioned; Yes leads on to transfers, where No stops it again.
  user.type("Fecha Prestación 14:", "").type("Nro Validación - SVI - Diálisis - 3:", "7");
  user.type("Nro Validación - SVI - Traslados - 5:", "8").press("Aceptar");
  user.expectMessage("Existe SVI-Diálisis ingresado sin su correspondiente fecha de prestación...")
      .expectMessage("Recuerde que la falta de información", Answer::No)
      .expectWindow("Update Records...");
  user.press("Aceptar")
      .expectMessage("Existe SVI-Diálisis ingresado")
      .expectMessage("Recuerde que", Answer::Yes)
      .expectMessage("Existe SVI-traslados ingresado sin su correspondiente fecha de prestación ...")
      .expectMessage("Recuerde que", Answer::No);
  EXPECT_EQ(count(SVITRADITUM), 0);
  user.leave();
}

TEST_F(ValidationCodes, EqualDatesOnlyWarnAndAreNotReportedOnceMended) {
  codesOf("05/2024");
  user.type("Fecha Prestación 2:", "06/05/2024").type("Fecha Prestación 9:", "06/05/2024");
  // Equal dates only warn, so the record would be saved at once. A failing first write keeps the
  // form open for a second Aceptar, which must pass without the warning once date 9 is the 8th.
  failAt(Operation::Write, 1, &SVITRADITUM);
  user.press("Aceptar")
      .expectMessage("Existen Fecha IGUALES ingresadas")
      .expectMessage("")
      .expectWindow("Update Records...");
  user.type("Fecha Prestación 9:", "08/05/2024").press("Aceptar").expectWindow("");
  EXPECT_EQ(count(SVITRADITUM), 1);
}

}  // namespace
}  // namespace cuvela::test
