/*
 * Drives two registers, PACIENTESAGUDOS and CONSULTASIOSFA, that keep their records in one table,
 * PacientesAgudos, and differ by OtroDatoB1: 0 for the first, 1 for the second. Both take numbers
 * from the same sequence, writing the row when an insert opens and removing it when the insert is
 * abandoned. The tests cover the listing, that life of a new row, and the rules applied while
 * editing and saving. The last one has two stations insert at once.
 */
#include "support/fixture.h"
#include "support/station.h"

namespace cuvela::test {
namespace {

constexpr const char* coverageReminder = "SE RECUERDA QUE LAS ÚNICAS COBERTURAS AUTORIZADAS A FACTURAS AGUDOS";

class Registers : public Fixture {
 protected:
  Registers() {
    // The coverages differ in IVA: Osecac charges it but has no percentage, 7304 has 21, and Iosfa
    // is not marked for it.
    given(Mutuales, {{MUT.CODIGO, coverage::Osecac}, {MUT.NOMBRE, "OSECAC"}, {MUT.FacturaIVA, 1}});
    given(Mutuales, {{MUT.CODIGO, 7304}, {MUT.NOMBRE, "AVALIAN"}, {MUT.FacturaIVA, 1}, {MUT.PorcentajeIVA, 21}});
    given(Mutuales, {{MUT.CODIGO, coverage::Iosfa}, {MUT.NOMBRE, "IOSFA"}});
    given(Ciudad, {{CIU.CODPOSTAL, 5000}, {CIU.ORDEN, 1}, {CIU.LOCALIDAD, "VILLA EJEMPLO"}});
    given(Ciudad, {{CIU.CODPOSTAL, 5000}, {CIU.ORDEN, 2}, {CIU.LOCALIDAD, "BARRIO LA MUESTRA"}});
    given(TipoDoc, {{TIP1.CODIGO, 4}, {TIP1.DOCUMENTO, "DNI"}});
  }

  static void givenRecord(int number, int kind, const std::string& name, int centre = 1, const Values& values = {}) {
    // The extra values come last so that they override the defaults: {PAG.TipoDoc, 0} replaces the
    // 4 set here, and a given CODIGOMUTUAL replaces the coverage chosen from kind.
    given(PacientesAgudos, Values{{PAG.NROREGISTRO, number},
                                  {PAG.OtroDatoB1, kind},
                                  {PAG.NOMBRE, name},
                                  {PAG.CodigoCentro, centre},
                                  {PAG.TipoDoc, 4},
                                  {PAG.CODIGOMUTUAL, kind == 1 ? coverage::Iosfa : coverage::Osecac}} +
                               values);
  }

  std::string names() const { return join(user.column(2), " "); }
};

TEST_F(Registers, EachListsItsOwnRecordsOfTheCentreByName) {
  givenRecord(1, 0, "ZOE");
  givenRecord(2, 0, "ANA", 1, {{PAG.CODIGOMUTUAL, 7304}, {PAG.FACTURAR, 1}});
  givenRecord(3, 1, "BETO");
  givenRecord(4, 0, "OTRO CENTRO", 2);
  user.open(PACIENTESAGUDOS);
  // Record 3 is left out for its kind and 4 for its centre. ANA, number 2, precedes ZOE, number 1,
  // because names set the order.
  EXPECT_EQ(names(), "ANA ZOE");
  EXPECT_EQ(user.window(), "AGUDOS - OSECAC(26) //  AVALIAN(7304)  - STA FE");
  EXPECT_THAT(user.highlighted(), ElementsAre("", "", "ANA", "0", "7304", "AVALIAN", "0"));
  EXPECT_EQ(user.keys("z").highlighted().at(2), "ZOE");
  user.press("Salir");

  user.open(CONSULTASIOSFA);
  EXPECT_EQ(names(), "BETO");
  EXPECT_THAT(user.highlighted(), ElementsAre("", "", "BETO", "0", "IOSFA", "1"));
}

TEST_F(Registers, NumbersAreSharedAndAnUnsavedInsertLeavesNothing) {
  givenRecord(41, 0, "DE OTRO CENTRO", 2);
  user.open(CONSULTASIOSFA).press("Agregar");
  // The row exists before anything is saved. Record 41 is of another centre and of the other
  // register, yet the next number is 42: the sequence is split by neither.
  EXPECT_EQ(stored("SELECT max(NROREGISTRO) FROM PacientesAgudos"), "42");
  EXPECT_EQ(user.text("Mutual:"), "IOSFA");
  EXPECT_TRUE(user.ticked("El Paciente Factura"));
  user.type("Nombre:", "ENSAYO").choose("Tipo Doc.:", "DNI").press("Aceptar");
  user.expectMessage("Indique el nro. de consultas a facturar ...");
  user.type("Nro. de Consultas a facturar:", "12").press("Aceptar");
  EXPECT_EQ(stored("SELECT NROREGISTRO, OtroDatoB1, CODIGOMUTUAL, CodigoCentro, SESIONES FROM PacientesAgudos "
                   "WHERE NOMBRE = 'ENSAYO'"),
            "42|1|5703|1|12");
  user.press("Salir");

  // Its first values count as changes, so that leaving even an untouched one is asked about.
  user.open(CONSULTASIOSFA).press("Agregar").press("Cancelar").expectMessage("desea cancelar?", Answer::Yes);
  user.press("Salir");

  // Every way out of a new record removes it.
  user.open(PACIENTESAGUDOS).press("Agregar").expectMessage(coverageReminder, Answer::No);
  user.press("Agregar").expectMessage(coverageReminder, Answer::Yes).press("Cancelar");
  user.expectMessage("desea cancelar?", Answer::No).press("Cancelar").expectMessage("desea cancelar?", Answer::Yes);
  user.press("Agregar").expectMessage(coverageReminder, Answer::Yes).type("Nombre:", "X").key("Esc");
  user.expectMessage("desea cancelar?", Answer::Yes);
  // Only 41 and 42 remain after a declined reminder, Cancelar and Esc. Answering No to the cancel
  // question keeps the form open, which is why Cancelar is pressed a second time above.
  EXPECT_EQ(count(PacientesAgudos), 2);
  // A centre that cannot be found stops the insert after the reminder, and no row may stay behind.
  GLO.Cuenta = 0;
  user.press("Agregar")
      .expectMessage(coverageReminder, Answer::Yes)
      .expectMessage("Error al localizar Centro...El Proceso abortará..");
  EXPECT_EQ(count(PacientesAgudos), 2);

  GLO.Cuenta = 1;
  // The abandoned rows gave their numbers back, so this one gets 43. The list then shows it alone,
  // as 41 is of centre 2 and 42 of the other register.
  user.press("Agregar").expectMessage(coverageReminder, Answer::Yes);
  EXPECT_TRUE(user.sees("OSECAC"));
  user.type("Nombre:", "NUEVO")
      .choose("Tipo Doc.:", "DNI")
      .press("Aceptar")
      .expectMessage("Especifique Tipo de Diálisis");
  EXPECT_TRUE(user.isOn("Hemodiálisis Aguda"));
  user.choose("Tipo Dialisis:", "Hemodiálisis Aguda").press("Aceptar");
  EXPECT_EQ(stored("SELECT NROREGISTRO, OtroDatoB1, CODIGOMUTUAL FROM PacientesAgudos WHERE NOMBRE = 'NUEVO'"),
            "43|0|26");
  EXPECT_EQ(names(), "NUEVO");
}

TEST_F(Registers, NothingIsSavedWithoutADocumentType) {
  givenRecord(1, 0, "ANA", 1, {{PAG.TipoDialisis, 1}, {PAG.TipoDoc, 0}});
  user.open(PACIENTESAGUDOS).press("Cambiar");
  int beeps = user.beeps();
  user.press("Aceptar");
  // The form refuses silently: it moves to the missing field without a message or a beep.
  EXPECT_TRUE(user.isOn("Tipo Doc.:") && user.beeps() == beeps);
  user.choose("Tipo Doc.:", "DNI").press("Aceptar").expectWindow("AGUDOS - OSECAC(26) //  AVALIAN(7304)  - STA FE");
  user.press("Salir");

  user.open(CONSULTASIOSFA).press("Agregar").type("Nombre:", "BETO").type("Nro. de Consultas a facturar:", "1");
  beeps = user.beeps();
  user.press("Aceptar");
  EXPECT_TRUE(user.isOn("Tipo Doc.:") && user.beeps() == beeps);
  user.choose("Tipo Doc.:", "DNI").press("Aceptar").expectWindow("CONSULTAS IOSFA (5703) - SALTA");
  EXPECT_THAT(sql("SELECT NOMBRE, TipoDoc FROM PacientesAgudos ORDER BY NOMBRE"), ElementsAre("ANA|4", "BETO|4"));
}

TEST_F(Registers, IvaIsCheckedAgainstTheRecordsOwnCoverage) {
  // ANA's coverage, Osecac, charges IVA but lacks the percentage, so saving is refused. BETO's has
  // 21 and saves. CATA's 999 matches no stored coverage, which is treated like one without the IVA
  // mark.
  givenRecord(1, 0, "ANA", 1, {{PAG.TipoDialisis, 1}, {PAG.FacturaIVA, 1}});
  givenRecord(2, 0, "BETO", 1, {{PAG.TipoDialisis, 1}, {PAG.FacturaIVA, 1}, {PAG.CODIGOMUTUAL, 7304}});
  givenRecord(3, 0, "CATA", 1, {{PAG.TipoDialisis, 1}, {PAG.FacturaIVA, 1}, {PAG.CODIGOMUTUAL, 999}});
  user.open(PACIENTESAGUDOS);
  user.highlight("ANA").press("Cambiar").press("Aceptar");
  user.expectMessage("cobertura no posee indicado el porcentaje del mismo").press("Cancelar");
  user.highlight("BETO").press("Cambiar").press("Aceptar").expectWindow(
      "AGUDOS - OSECAC(26) //  AVALIAN(7304)  - STA FE");
  user.highlight("CATA").press("Cambiar").press("Aceptar");
  user.expectMessage("pero la cobertura no posee tal indicación").press("Cancelar");
}

TEST_F(Registers, ARefusedCuitStaysInSightUntilItIsCorrectedOrBlanked) {
  givenRecord(1, 0, "ANA", 1, {{PAG.TipoDialisis, 1}, {PAG.CUIT, "20123456786"}});
  // The check digit for 20-12345678 is 6, as in the stored value: the weighted sum 148 leaves 5
  // when divided by 11, and 11 - 5 = 6. The 7 is therefore refused once typed, and again on
  // Aceptar.
  user.open(PACIENTESAGUDOS).press("Cambiar").type("CUIT:", "20-12345678-7");
  user.expectMessage("Error Digito Verificador.|El Numero de C.U.I.T. es Incorrecto.");
  EXPECT_TRUE(user.isOn("CUIT:"));
  EXPECT_EQ(user.text("CUIT:"), "20-12345678-7");
  user.press("Aceptar").expectMessage("Error Digito Verificador.");
  // Nine digits are filled up to eleven with zeros on the left, so 201234567 shows as
  // 00-20123456-7 and is still refused.
  user.type("CUIT:", "201234567").expectMessage("El Número de C.U.I.L. es Incorrecto.");
  EXPECT_EQ(user.text("CUIT:"), "00-20123456-7");
  user.type("CUIT:", "").press("Aceptar").expectWindow("AGUDOS - OSECAC(26) //  AVALIAN(7304)  - STA FE");
  EXPECT_EQ(stored("SELECT CUIT FROM PacientesAgudos"), "");
}

TEST_F(Registers, ShowsTheChosenLocalityOfAPostalCode) {
  givenRecord(1, 0, "ANA", 1, {{PAG.CodPostal, 5000}, {PAG.Localidad, "BARRIO LA MUESTRA"}, {PAG.TipoDialisis, 6}});
  user.open(PACIENTESAGUDOS).press("Cambiar");
  // Postal code 5000 has two localities, so the code alone cannot tell which to show; the stored
  // name picks the second.
  EXPECT_TRUE(user.sees("BARRIO LA MUESTRA"));
  EXPECT_FALSE(user.sees("VILLA EJEMPLO"));
  EXPECT_FALSE(user.canUse("Factura Flebotomía Transcutanea con colocación de cateter para HD"));

  user.pressBeside("Ciudad:").expectWindow("Localidades").highlight("VILLA EJEMPLO").press("Seleccionar");
  EXPECT_TRUE(user.sees("VILLA EJEMPLO"));
  user.choose("Tipo Dialisis:", "Hemodiálisis Aguda").press("Aceptar");
  EXPECT_EQ(stored("SELECT CodPostal, Localidad FROM PacientesAgudos"), "5000|VILLA EJEMPLO");

  // Cancelling a look-up clears what it looks up.
  user.press("Cambiar").pressBeside("Ciudad:").press("Salir").pressBeside("Mutual:").press("Salir");
  EXPECT_FALSE(user.sees("VILLA EJEMPLO") || user.sees("OSECAC"));
  // Cleared look-ups are saved as such: code 0, a blank name and coverage 0.
  user.press("Aceptar");
  EXPECT_EQ(stored("SELECT CodPostal, Localidad, CODIGOMUTUAL FROM PacientesAgudos"), "0||0");

  // A longer name is stored cut, and is still the one shown.
  const char* longName = "BARRIO DE LA MUESTRA NUMERO 2 SUR";
  given(Ciudad, {{CIU.CODPOSTAL, 5000}, {CIU.ORDEN, 3}, {CIU.LOCALIDAD, longName}});
  // Only the first 29 of the name's 33 characters come back from the table, so on reopening the
  // form the locality has to be found by how its name begins, not by an exact match.
  user.press("Cambiar").pressBeside("Ciudad:").highlight(longName).press("Seleccionar").press("Aceptar");
  user.press("Cambiar");
  EXPECT_TRUE(user.sees(longName));
  EXPECT_EQ(stored("SELECT Localidad FROM PacientesAgudos"), "BARRIO DE LA MUESTRA NUMERO 2");
}

TEST_F(Registers, NoPhlebotomyIsBilledOnAcuteDpca) {
  givenRecord(1, 0, "ANA", 1, {{PAG.TipoDialisis, 1}, {PAG.FacturaFlebotomia, 1}});
  user.open(PACIENTESAGUDOS).press("Cambiar").choose("Tipo Dialisis:", "DPCA  Aguda");
  const char* phlebotomy = "Factura Flebotomía Transcutanea con colocación de cateter para HD";
  // Choosing DPCA removes the tick as well as disabling the box, and going back to haemodialysis
  // enables it without restoring the tick.
  EXPECT_FALSE(user.ticked(phlebotomy) || user.canUse(phlebotomy));
  user.choose("Tipo Dialisis:", "Hemodiálisis Aguda");
  EXPECT_TRUE(user.canUse(phlebotomy) && !user.ticked(phlebotomy));
}

// Plays the other station, at centre 1: it says the number its insert got, keeps that form open
// until told, then leaves without saving.
const Station::Part inserter{"inserter", [](const auto&) {
                               GLO.Cuenta = 1;
                               StoppedClock clock{Date{15, 6, 2024}};
                               User user{clock};
                               user.open(PACIENTESAGUDOS).press("Agregar").expectMessage(coverageReminder, Answer::Yes);
                               Station::say(concat(PAG.NROREGISTRO));
                               Station::listen();
                               user.leave();
                             }};

TEST_F(Registers, TwoStationsInsertingAtOnceGetDifferentNumbers) {
  givenRecord(7, 0, "ANA");
  Station other{inserter};
  // Number 7 is stored and the other station's unsaved insert holds 8, so the one opened here gets
  // 9. When the other leaves, 8 disappears and 9 keeps its number, gap included.
  ASSERT_EQ(other.hear(), "8");
  user.open(CONSULTASIOSFA).press("Agregar").type("Nombre:", "MIO").type("Nro. de Consultas a facturar:", "1");
  user.choose("Tipo Doc.:", "DNI").press("Aceptar");
  other.tell("leave");
  EXPECT_EQ(other.finish(), 0);
  EXPECT_THAT(sql("SELECT NROREGISTRO, NOMBRE FROM PacientesAgudos ORDER BY NROREGISTRO"),
              ElementsAre("7|ANA", "9|MIO"));
}

}  // namespace
}  // namespace cuvela::test
