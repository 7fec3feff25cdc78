/*
 * Checks the module list, its form and the process that turns the amounts of coverage 26 into a
 * complement. Modules are stored directly, the list or form is worked as a user would, and the
 * amounts are read back with SQL. The options ticked in the list live in global flags, which the
 * form consults when it saves: they decide whether amounts are carried to twin modules and whether
 * historic amounts are kept. The process tries its run first, asks for confirmation and then runs
 * anew, so a failure on either side of the question must leave the database unchanged.
 */
#include "support/fixture.h"

namespace cuvela::test {
namespace {

// The answer picks the run: Retry works out the complement, Abort puts the full amounts back.
constexpr const char* choice = "Ud. Desea:";

class Tariffs : public Fixture {
 protected:
  Tariffs() {
    for (const int code : {26, 27, 43, 52, 54})
      given(Mutuales, {{MUT.CODIGO, code}, {MUT.NOMBRE, concat("COB ", code)}});
    // The flags are global and outlive a test; one left on would make the next test's save touch
    // further modules.
    for (Byte* flag :
         {&ActualizaVoluntario, &ActualizaCosppra, &ActualizaMinisterio, &ActualizaIncluirSalud, &HistoriarValores}) {
      *flag = 0;
    }
  }

  // Modules made with the defaults share module, dialysis type and code, so those of different
  // coverage or patient type are twins unless `values` says otherwise.
  static void givenModule(int coverage, int patientType, const Values& values = {}) {
    given(Modulos, Values{{MOD.Cobertura, coverage},
                          {MOD.TipoPac, patientType},
                          {MOD.MODULO, "HD"},
                          {MOD.TIPODIALISIS, 2},
                          {MOD.CODIGO, 4010101}} +
                       values);
  }

  // Row order keeps the results in the order in which the test stored the modules, whatever their
  // amounts become.
  static std::vector<std::string> amounts(int coverage) {
    return sql(concat("SELECT IMPORTE, VALORDISTANCIA, ImporteProvisorio, ValorDistanciaProvisorio FROM Modulos ",
                      "WHERE Cobertura = ", coverage, " ORDER BY _rowid_"));
  }

  // Looks for patient type 1, the obligatory module, which is the one whose save can reach the
  // twins.
  User& changeFirst(int coverage) {
    EXPECT_TRUE(Modulos.get(is(MOD.Cobertura, coverage) && is(MOD.TipoPac, 1)).found());
    return open(Request::Change, UPDMODULOS);
  }

  /// Opens the list on coverage 26 and starts the complement with an option.
  User& complement(Answer option) {
    // Stops after the go-ahead, since what follows, a confirmation or an error, is for the calling
    // test to state.
    user.open([] { ABMMODULOS(ModulePlan::None, coverage::Osecac); })
        .press("Filtrar")
        .press("Actualizar Módulos Osecac (26)");
    return user.expectMessage(choice, option)
        .expectMessage("Este proceso")
        .expectMessage("Desea Continuar?", Answer::Ok);
  }
};

TEST_F(Tariffs, TheOptionsShowForTheirCoverage) {
  givenModule(52, 1);
  givenModule(26, 1);
  user.open([] { ABMMODULOS(ModulePlan::Voluntary, coverage::Apross); });
  EXPECT_EQ(user.text("Cobertura:"), "52");
  EXPECT_TRUE(user.ticked("Todos") && user.sees("COB 52"));
  EXPECT_FALSE(user.sees("Actualizar Importes Paciente Voluntario") || user.sees("Actualizar Módulos Osecac (26)"));
  EXPECT_EQ(user.rows().size(), 1U);

  user.press("Obligatorio").press("Actualizar Importes Paciente Voluntario").press("Actualiza Inluir Salud ");
  EXPECT_EQ(ActualizaIncluirSalud, 1);
  // Leaving Obligatorio hides the options and must also clear their flags, or a hidden option
  // would still act on the next save. The sum is 0 only if both are off.
  user.press("Voluntario");
  EXPECT_FALSE(user.sees("Actualizar Importes Paciente Voluntario"));
  EXPECT_EQ(ActualizaVoluntario + ActualizaIncluirSalud, 0);
  EXPECT_TRUE(user.rows().empty());

  user.press("Todos").type("Cobertura:", "26");
  EXPECT_THAT(user.column(0), ElementsAre("26"));
  user.press("Historiar Valores al Agregar / Modificar").expectMessage("Al chequear este item");
  // The process belongs to coverage 26, so with 52 in the filter it is refused.
  user.type("Cobertura:", "52").press("Actualizar Módulos Osecac (26)").expectMessage("solo es realizable");
  user.press("Ver Todos");
  EXPECT_EQ(user.rows().size(), 2U);
  // Unlike the two flags above, this one survives the changes of filter.
  EXPECT_EQ(HistoriarValores, 1);
}

TEST_F(Tariffs, HandsTheChosenModuleToItsCaller) {
  givenModule(26, 1);
  givenModule(52, 2, {{MOD.MODULO, "VO"}, {MOD.CONCEPTO, "VOLUNTARIO"}});
  givenModule(52, 1, {{MOD.MODULO, "OB"}});
  Modulos.clear();
  open(Request::Select, [] { ABMMODULOS(ModulePlan::Voluntary, coverage::Apross); });
  // The call asks for voluntary modules of 52, yet the obligatory one is offered too; only
  // coverage 26 is left out.
  EXPECT_THAT(user.column(1), ElementsAre("VO", "OB"));
  user.doubleClick("VO");
  EXPECT_EQ(GlobalResponse, Response::Completed);
  EXPECT_EQ(MOD.CONCEPTO, "VOLUNTARIO");
}

TEST_F(Tariffs, CarriesTheAmountsToTheTwinsOnceSaved) {
  givenModule(52, 1, {{MOD.IMPORTE, 100.05_dec}, {MOD.VALORDISTANCIA, 10}});
  givenModule(52, 2, {{MOD.IMPORTE, 1}, {MOD.CONCEPTO, "VOLUNTARIO"}});
  givenModule(43, 1);
  // Coverage 54 has a voluntary module but with code 999, so it does not count as a twin and is
  // reported as not found.
  givenModule(54, 2, {{MOD.CODIGO, 999}});
  ActualizaVoluntario = ActualizaCosppra = ActualizaMinisterio = 1;

  // An unchanged module counts as saved.
  changeFirst(52).press("Aceptar").expectMessage("MÓDULO VOLUNTARIO ACTUALIZADO");
  user.expectMessage("MODULO OBLIGATORIO APROSS-COSPPRA NO HALLADO...")
      .expectMessage("MODULO VOLUNTARIO APROSS-COSPPRA NO HALLADO...")
      .expectMessage("MÓDULO MINISTERIO DE SALUD ACTUALIZADO")
      .expectWindow("");
  // The voluntary twin receives 10.5% more: 100.05 x 1.105 = 110.55525, stored as 110.56, and 10 x
  // 1.105 = 11.05. Its own concept stays. Coverage 43 takes the 100.05 as it is.
  EXPECT_EQ(stored("SELECT IMPORTE, VALORDISTANCIA, CONCEPTO FROM Modulos WHERE Cobertura = 52 AND TipoPac = 2"),
            "110.56|11.05|VOLUNTARIO");
  EXPECT_EQ(stored("SELECT IMPORTE FROM Modulos WHERE Cobertura = 43"), "100.05");
  EXPECT_EQ(stored("SELECT IMPORTE FROM Modulos WHERE Cobertura = 54"), "0.00");

  // A save that fails, or a module of another patient type, touches no twin.
  sql("UPDATE Modulos SET IMPORTE = 1 WHERE TipoPac = 2 OR Cobertura = 43");
  changeFirst(52).type("Valor Módulo Base:", "2000");
  // The fault hits the first write to the file, which is the save of the module itself, before any
  // twin is reached.
  failAt(Operation::Write, 1, &Modulos);
  user.press("Aceptar").expectMessage("Probable Causa").expectMessage("¿Desea intentar guardar", Answer::No);
  Modulos.clear();
  open(Request::Insert, UPDMODULOS)
      .type("Cobertura", "52")
      .press("HD")
      .type("Cod.Nomenclador Mutual (Base):", "4010101");
  user.type("Modulo:", "HD").press("Aceptar").expectMessage("duplicación para la clave: MOD:KeyUnica").leave();
  EXPECT_TRUE(Modulos.get(is(MOD.Cobertura, 52) && is(MOD.TipoPac, 2)).found());
  open(Request::Change, UPDMODULOS).type("Valor Módulo Base:", "3000").press("Aceptar").expectWindow("");
  // Only the voluntary module edited by hand changes. The other two still hold the bare 1 that the
  // UPDATE wrote.
  EXPECT_THAT(sql("SELECT IMPORTE FROM Modulos WHERE TipoPac = 2 OR Cobertura = 43"), ElementsAre("3000.00", "1", "1"));
}

TEST_F(Tariffs, KeepsTheAmountsInForceAsHistoricOnlyFromTheButton) {
  givenModule(27, 1, {{MOD.IMPORTE, 500}, {MOD.VALORDISTANCIA, 50}});
  givenModule(27, 2, {{MOD.IMPORTE, 700}});
  HistoriarValores = 1;
  changeFirst(27).type("Valor Módulo Base:", "600").press("Aceptar").expectWindow("");
  // The historic amount is the 600 just typed, not the 500 it replaces, and the distance value of
  // 50 is copied beside it.
  EXPECT_EQ(stored("SELECT IMPORTE, ImporteHistorico, ValorDistanciaHistorico FROM Modulos WHERE TipoPac = 1"),
            "600.00|600.00|50.00");
  // Saving through the toolbar stores the 650 but leaves the historic 600 alone, even with the
  // flag on.
  changeFirst(27).type("Valor Módulo Base:", "650").tool(Tool::Next).expectWindow("");
  EXPECT_EQ(stored("SELECT IMPORTE, ImporteHistorico FROM Modulos WHERE TipoPac = 1"), "650.00|600.00");
}

TEST_F(Tariffs, ANewModuleIsObligatoryWithNothingElseChosen) {
  Modulos.clear();
  open(Request::Insert, UPDMODULOS).expectWindow("Agregando Registro");
  EXPECT_EQ(user.text(MOD.TipoPac), "Obligatorio");
  EXPECT_EQ(user.text(MOD.TIPODIALISIS) + user.text(MOD.TipoImporte), "");
  EXPECT_FALSE(user.sees("Importe Provisorio:") || user.sees("Importes Históricos / Provisorios"));
  // Coverage 26 brings up the button, which shows the provisional fields and hides them again when
  // pressed a second time.
  user.type("Cobertura", "26").press("Importes Históricos / Provisorios");
  EXPECT_TRUE(user.sees("Importe Provisorio:"));
  user.press("Importes Históricos / Provisorios");
  EXPECT_FALSE(user.sees("Importe Provisorio:"));
  user.leave();
}

TEST_F(Tariffs, TheComplementBillsTheDifferenceAndCanBeUndone) {
  givenModule(26, 1, {{MOD.IMPORTE, 1000}, {MOD.ImporteHistorico, 1200}, {MOD.VALORDISTANCIA, 80}});
  givenModule(26, 2, {{MOD.IMPORTE, 500}, {MOD.ImporteHistorico, 0}});
  givenModule(27, 1, {{MOD.IMPORTE, 9}});

  complement(Answer::Retry).expectMessage("CONFIRMA EL PROCESO SOLICITADO?", Answer::Yes);
  user.expectMessage("PROCESO FINALIZADO").expectWindow("Modulos Especiales de Facturación");
  // The complement is the current amount less the historic one: 1000 - 1200 = -200, and 500 - 0 =
  // 500. The full amounts move to the provisional fields, which is what makes the undo possible;
  // the distance value stays 80.
  EXPECT_THAT(amounts(26), ElementsAre("-200.00|80.00|1000.00|80.00", "500.00|0.00|500.00|0.00"));
  EXPECT_THAT(user.column(5), Contains("-200.00"));
  user.leave();

  // A negative complement is kept through a later save of its form.
  changeFirst(26);
  EXPECT_EQ(user.text("Valor Módulo Base:"), "-200.00");
  user.type("Concepto:", "SESIÓN").press("Aceptar").expectWindow("");
  EXPECT_EQ(stored("SELECT IMPORTE FROM Modulos WHERE TipoPac = 1 AND Cobertura = 26"), "-200.00");

  // Abort copies the provisional amount back, so -200 becomes 1000 again. Coverage 27 is untouched
  // throughout.
  complement(Answer::Abort).expectMessage("CONFIRMA", Answer::Yes).expectMessage("PROCESO FINALIZADO");
  user.leave();
  EXPECT_THAT(amounts(26), ElementsAre("1000.00|80.00|1000.00|80.00", "500.00|0.00|500.00|0.00"));
  EXPECT_EQ(stored("SELECT IMPORTE FROM Modulos WHERE Cobertura = 27"), "9.00");
}

TEST_F(Tariffs, AComplementThatStopsLeavesEveryModuleAsItWas) {
  // Only the first module has a provisional amount, so the restoring gets past it and stops at the
  // second, with one module already changed.
  givenModule(26, 1, {{MOD.IMPORTE, 1000}, {MOD.ImporteProvisorio, 900}});
  givenModule(26, 2, {{MOD.IMPORTE, 500}});
  const auto before = everything();
  // With two modules, writes 1 and 2 belong to the trial run and 3 and 4 to the run after the
  // question, so each failing write is the second of its run. Write 100 is never reached: in that
  // case the stored data stops the process.
  const struct {
    Answer option;
    Operation fault;
    int nth;
    bool asked;
    const char* message;
  } cases[] = {
      // Before the question, and not only at a write: a module without its full amount stops the restoring.
      {Answer::Abort, Operation::Write, 100, false, "No se ha hallado importe bajo el campo de resguardo provisorio"},
      {Answer::Retry, Operation::Write, 2, false, "Error al calcular Importe a complementar ... abortando"},
      {Answer::Retry, Operation::Begin, 1, false, "Error al loguear cuvel"},
      {Answer::Retry, Operation::Read, 1, false, "PROCESO ABORTADO"},
      // After the question, once the run is done anew.
      {Answer::Retry, Operation::Write, 4, true, "Error al calcular Importe a complementar ... abortando"},
      {Answer::Retry, Operation::Commit, 1, true, "PROCESO ABORTADO"},
  };
  for (const auto& c : cases) {
    user.open([] { ABMMODULOS(ModulePlan::None, coverage::Osecac); })
        .press("Filtrar")
        .press("Actualizar Módulos Osecac (26)");
    user.expectMessage(choice, c.option).expectMessage("Este proceso");
    // Set just before the go-ahead, so that reads made while opening the list are not counted.
    // Begin and Commit concern the transaction and not one file, hence no file for them.
    failAt(c.fault, c.nth, oneOf(c.fault, Operation::Begin, Operation::Commit) ? nullptr : &Modulos);
    user.expectMessage("Desea Continuar?", Answer::Ok);
    if (c.asked) user.expectMessage("CONFIRMA EL PROCESO SOLICITADO?", Answer::Yes);
    const int beeps = user.beeps();
    // A process that stops closes the list as well, whereas one that finishes leaves it open.
    user.expectMessage(c.message).expectWindow("");
    EXPECT_EQ(user.beeps() > beeps, c.option == Answer::Retry) << c.message;
    EXPECT_EQ(everything(), before) << c.message;
  }

  complement(Answer::Retry).expectMessage("CONFIRMA", Answer::No).expectMessage("PROCESO ABORTADO").expectWindow("");
  EXPECT_EQ(everything(), before);
}

}  // namespace
}  // namespace cuvela::test
