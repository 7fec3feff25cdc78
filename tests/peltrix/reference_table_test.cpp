/*
 * Exercises the lists, forms and selectors of the reference tables through the simulated user.
 * Tests seed rows with given or sql, work a window, and then check the highlighted row, the record
 * buffers or the stored columns. Buffers such as MUT and ALI1 are globals shared with the windows,
 * so some tests prime them beforehand and read them afterwards. The last test measures time
 * instead of content.
 */
#include <algorithm>
#include <chrono>

#include "peltrix/tables.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

class ReferenceTables : public Fixture {
 protected:
  static void givenCoverage(int code, const char* name) { given(Mutuales, {{MUT.CODIGO, code}, {MUT.NOMBRE, name}}); }
};

TEST_F(ReferenceTables, EverySelectorOpensOnThePrimedCodeAndHandsBackTheChosenRecord) {
  // Each entry names the file, its code field, its name field and the selector window. The last
  // four are put together here.
  const CodeTable selectors[] = {tables::coverages(),
                                 tables::aliasCoverages(),
                                 tables::provinces(),
                                 tables::departments(),
                                 tables::admissionReasons(),
                                 tables::aetiologies(),
                                 tables::professionals(),
                                 {Ciudad, CIU.CODPOSTAL, CIU.LOCALIDAD, CIUDAD},
                                 {UGLFile, UGL.CODIGO, UGL.DESCRIPCION, UGLS},
                                 {MotivosEgresos, MOT.CODIGO, MOT.DESCRIPCION, MOTIVOSEGRESOS},
                                 {MotivosReIngreso, MOT2.CODIGO, MOT2.DESCRIPCION, MOTIVOSREINGRESO}};
  for (const CodeTable& table : selectors) {
    SCOPED_TRACE(table.file.prefix());
    // Leaves the three rows below as the table's whole content, so that the positions in the list
    // are known.
    sql("DELETE FROM " + table.file.label());
    int code = 0;
    // The codes run against the names: ZETA is 1, EME is 2, ALFA is 3. Sorted by name, the row
    // below EME is ZETA; sorted by code it would be ALFA. The result "1ZETA" therefore also proves
    // the order of the list.
    for (const char* name : {"ZETA", "EME", "ALFA"}) given(table.file, {{table.code, ++code}, {table.name, name}});
    // Clearing first leaves the code as the one thing primed, so the name found afterwards must
    // come from the selector.
    table.file.clear();
    table.code.assign(2);

    open(Request::Select, table.selector);
    EXPECT_EQ(user.highlighted().at(1), "EME");
    user.key("Down").press("Seleccionar");
    EXPECT_EQ(GlobalResponse, Response::Completed);
    EXPECT_EQ(concat(table.code, table.name), "1ZETA");
  }
}

TEST_F(ReferenceTables, TheAliasSelectorLeavesTheCoverageBufferAloneEvenThroughItsForm) {
  givenCoverage(27, "PAMI");
  // Stands for a coverage that another window is working with. Renaming the record through the
  // alias selector's form must change ALI1 and the table, but not this value.
  MUT.NOMBRE = "EN USO";
  open(Request::Select, SELECTALIASMUTUALES).press("Cambiar").type("Nombre:", "OTRO").press("Aceptar");
  user.press("Seleccionar");
  EXPECT_EQ(concat(ALI1.NOMBRE, "/", MUT.NOMBRE), "OTRO/EN USO");
}

TEST_F(ReferenceTables, LocatesByNameOrByCode) {
  givenCoverage(5703, "IOSFA");
  givenCoverage(26, "OSECAC");
  givenCoverage(52, "APROSS");
  // Typed in lower case, and matched from the start of the name: IOSFA also contains "os" and
  // sorts before OSECAC, but is not the one found.
  user.open(ABMMUTUALES).keys("os");
  EXPECT_EQ(user.highlighted().at(1), "OSECAC");
  user.press("Por Código");
  EXPECT_THAT(user.column(0), ElementsAre("26", "52", "5703"));
  // Starts from another row, so that the search has to move. The code 52 is wanted in full, not
  // 5703, which begins with 52 too without the same digits following... it must stop at APROSS.
  user.highlight("26").keys("52");
  EXPECT_EQ(user.highlighted().at(1), "APROSS");
}

TEST_F(ReferenceTables, NeedsACodeAndANameAndKeepsTheCodeOnceSaved) {
  // Zero counts as no code, and below a name of blanks counts as no name. The form stays open
  // after each refusal, so the entries can be corrected one by one.
  user.open(ETIOLOGIAS).press("Agregar").type("Código:", "0").press("Aceptar");
  user.expectMessage("Complete el campo Código.").type("Código:", "7").type("Nombre:", "  ").press("Aceptar");
  user.expectMessage("Complete el campo Nombre.").type("Nombre:", "NUEVA").press("Aceptar");
  EXPECT_EQ(stored("SELECT CODIGO, DESCRIPCION FROM Etiologias"), "7|NUEVA");
  // Once saved, the code of an aetiology is locked. Coverages differ: their code may be changed
  // while no patient uses it, as the next test shows.
  EXPECT_FALSE(user.press("Cambiar").canUse("Código:"));
}

TEST_F(ReferenceTables, ACoverageInUseIsNeitherDeletedNorRecoded) {
  givenCoverage(int(coverage::Pami), "PAMI");
  givenPatient();
  const auto before = everything();
  user.open(ABMMUTUALES).press("Borrar").expectMessage("referenciado desde el archivo Pacientes");
  user.press("Cambiar").type("Código:", "28").press("Aceptar").expectMessage("referenciado desde el archivo Pacientes");
  // After the refusal the form shows the stored code again, not the rejected 28.
  EXPECT_EQ(user.text("Código:"), "27");
  user.press("Cancelar");
  // If the patients cannot be read, there is no telling whether the coverage is in use, so the
  // deletion has to be refused as well.
  failAt(Operation::Read, 1, &Pacientes);
  user.press("Borrar").expectMessage("registro del archivo Pacientes");
  EXPECT_EQ(everything(), before);

  // With the patients gone, the same two actions go through.
  sql("DELETE FROM Pacientes");
  user.press("Cambiar").type("Código:", "28").press("Aceptar");
  EXPECT_EQ(stored("SELECT CODIGO FROM Mutuales"), "28");
  user.press("Borrar").expectMessage("desea eliminar");
  EXPECT_EQ(count(Mutuales), 0);
}

TEST_F(ReferenceTables, RefusesAffiliateRulesThatThePatientFormCouldNotFollow) {
  givenCoverage(26, "OSECAC");
  // Three digits is just below the accepted range of 4 to 20.
  user.open(ABMMUTUALES).press("Cambiar").type(MUT.DigitosAfiliado, "3").press("Aceptar");
  user.expectMessage("entre 4 y 20").type(MUT.DigitosAfiliado, "6");
  // Masks the form has to refuse: with the letter p, with fixed digits, without a place for a
  // digit, or with other characters.
  for (const std::string mask : {"p", "##p##b", "20-####", "--", "@ñ#"}) {
    // One that reached the file by other means must be harmless too.
    const Picture picture{"@p" + mask + "pb"};
    EXPECT_THAT(picture.format(1234567), HasSubstr("1234567")) << mask;
    EXPECT_FALSE(picture.parse("x")) << mask;
    user.type("Máscara:", mask).press("Aceptar").expectMessage("La máscara lleva");
  }
  // Six places for six digits, with a slash between them, is accepted.
  user.type("Máscara:", "####/##").choose(MUT.TipoFacturacion, "Tipo 4").press("Aceptar");
  EXPECT_EQ(stored("SELECT DigitosAfiliado, MascaraAfiliado, TipoFacturacion FROM Mutuales"), "6|####/##|4");
}

TEST_F(ReferenceTables, ProposesTheNextOrderOfAPostalCodeAndTheNextProfessionalOfTheCentre) {
  // Order 1 is taken under postal code 5000, so the new city should be given 2 without anyone
  // typing it.
  given(Ciudad, {{CIU.CODPOSTAL, 5000}, {CIU.ORDEN, 1}, {CIU.LOCALIDAD, "PRIMERA"}});
  user.open(CIUDAD)
      .press("Agregar")
      .type(CIU.CODPOSTAL, "5000")
      .type(CIU.LOCALIDAD, "SEGUNDA")
      .press("Aceptar")
      .leave();
  EXPECT_EQ(stored("SELECT ORDEN FROM Ciudad WHERE LOCALIDAD = 'SEGUNDA'"), "2");

  // The codes are numbered by centre. The proposal is 10008, one above this centre's 10007, and
  // not 20010, which would follow the highest code in the table.
  for (const int code : {10007, 20009}) given(Profesionales, {{PRO1.CodigoInterno, code}, {PRO1.Nombre, "ALGUIEN"}});
  EXPECT_EQ(user.open([] { PROFESIONALES(); }).press("Agregar").text("Código:"), "10008");
}

TEST_F(ReferenceTables, ALaboratoryRangeCannotBeUpsideDown) {
  given(RangosLaboratorio, {{RAN.Codigo, 1}, {RAN.Descripcion, "Creatinina"}});
  // A minimum of 2.5 with no maximum entered is refused; equal limits are accepted below.
  user.open(ABMRANGOSLAB).press("Cambiar").type("Mínimo:", "2.5").press("Aceptar").expectMessage("El máximo no puede");
  user.type("Máximo:", "2.5").press("Aceptar").expectWindow("Rangos de Laboratorio");
}

TEST_F(ReferenceTables, ThePersonResponsibleIsStoredWhereTheReportsLook) {
  given(Centros, {{CEN.CodigoCentro, 1}});
  user.open(ABMPARAMETROS).press("Agregar").type("Responsable:", "DRA. DEMO").type("Centro:", "9").press("Aceptar");
  user.expectMessage("No existe ese centro.").type("Centro:", "1").press("Aceptar");
  // Codigo and ImprimeResponsable were not typed; the form has to set them itself.
  EXPECT_EQ(count(Parametros, "Codigo = 1 AND CodigoCentro = 1 AND ImprimeResponsable = 1"), 1);
}

TEST_F(ReferenceTables, APamiOrderNumberRepeatsOnlyForAnotherMember) {
  given(Centros, {{CEN.CodigoCentro, 1}, {CEN.NOMBREEST, "CENTRO"}});
  // The order number alone is no duplicate: with member 1001 again it is refused, with member 1002
  // it is saved.
  given(PAMIOPS, {{PAM9.NroOP, 990000000001}, {PAM9.NroAfiliado, 1001}, {PAM9.CodigoCentro, 1}});
  user.open(ABMPAMIOPS).press("Actualizar Ops").type(PAM9.NroOP, "990000000001").type(PAM9.NroAfiliado, "1001");
  user.type(PAM9.FechaAutorizacion, "01/06/2024").type(PAM9.Practica1, "960194").press("Aceptar");
  user.expectMessage("ya está cargada").type(PAM9.NroAfiliado, "1002").press("Aceptar");
  // Saving a change to the new order must not take the order itself for a duplicate.
  user.press("Cambiar").type(PAM9.Practica2, "270210").press("Aceptar");
  EXPECT_EQ(count(PAMIOPS, "NroAfiliado = 1002 AND CodigoCentro = 1 AND Practica2 = 270210"), 1);
}

TEST_F(ReferenceTables, ThePamiOrderFormReadsOfTheCentresOnlyWhatItsListShows) {
  using Milliseconds = std::chrono::duration<double, std::milli>;
  // At its quickest over three rounds, so that a busy machine does not count.
  const auto quickest = [](const Handler& before, const Handler& gesture) {
    Milliseconds best = Milliseconds::max();
    for (int round = 0; round < 3; ++round) {
      before();
      const auto start = std::chrono::steady_clock::now();
      gesture();
      best = std::min<Milliseconds>(best, std::chrono::steady_clock::now() - start);
    }
    return best;
  };
  const auto openForm = [&] {
    // Leaves and reopens the list before each round, so that what is timed is just the opening of
    // the form.
    return quickest([&] { user.leave(), user.open(ABMPAMIOPS); }, [&] { user.press("Actualizar Ops"); });
  };
  given(Centros, {{CEN.CodigoCentro, 1}, {CEN.NOMBREEST, "CENTRO 001"}});
  const Milliseconds one = openForm();
  // Adds centres 2 to 500 in one statement. It bypasses given, so the sort column has to be filled
  // here too, and the three-digit numbers keep the names in numeric order.
  sql("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 500) INSERT INTO Centros "
      "(CodigoCentro, NOMBREEST, NOMBREEST_sort) SELECT i, printf('CENTRO %03d', i), printf('CENTRO %03d', i) FROM n");
  const Milliseconds many = openForm();
  // Proves that the list really reaches the last centre, so that a quick form is not one that left
  // centres out.
  EXPECT_EQ(user.choose("Centro:", "CENTRO 500").text("Centro:"), "CENTRO 500");
  user.leave();
  // The yardstick: reading the 500 centres with their ordinary fields but without memos. Here the
  // name holds a duration, not the snapshot that other tests take.
  const Milliseconds everything = quickest([] {}, [] { ASSERT_TRUE(Centros.forEach({.memos = Memos::Skip}, [] {})); });
  // A list that read every field of the centres would cost more than that read alone.
  EXPECT_LT(many - one, everything * 0.6) << one.count() << " ms with one centre, " << many.count()
                                          << " ms with 500, whose every field takes " << everything.count() << " ms";
}

}  // namespace
}  // namespace cuvela::test
