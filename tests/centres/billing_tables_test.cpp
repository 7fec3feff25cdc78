/*
 * Works the category and billing period screens by keyboard, button, tool and menu, and compares
 * lists, forms and stored rows. Categories starts from two coverages and two localities, while
 * BillingValues adds nothing and leaves each test to give its own periods. Forms opened directly
 * work on the table's current record, so a test loads a row with first({}) before a Change
 * request.
 */
#include "support/fixture.h"

namespace cuvela::test {
namespace {

class Categories : public Fixture {
 protected:
  Categories() {
    for (const int code : {26, 52}) given(Mutuales, {{MUT.CODIGO, code}, {MUT.NOMBRE, concat("COB ", code)}});
    // Both localities share postal code 5000, so only code and order together identify one. The
    // first element spells out std::pair to let the list's type be deduced; the second can then be
    // bare braces.
    for (const auto& [order, name] : {std::pair{1, "VILLA UNO"}, {2, "VILLA DOS"}}) {
      given(Ciudad, {{CIU.CODPOSTAL, 5000}, {CIU.ORDEN, order}, {CIU.LOCALIDAD, name}});
    }
  }

  // Nothing ties the coverage to a row in Mutuales: the list test passes 99, which has none.
  static void givenCategory(int coverage, int number, const Values& values = {}) {
    given(CateAfi, Values{{CAT.Cobertura, coverage}, {CAT.CATEGORIA, number}, {CAT.MONTO, 10}} + values);
  }

  User& insert() {
    // Empties the record first, so that values left from an earlier row are not taken as primed
    // for the new one.
    CateAfi.clear();
    return open(Request::Insert, UPDATECATEGORIA);
  }
};

TEST_F(Categories, ANewCategoryFollowsTheHighestOfItsCoverage) {
  for (const int number : {1, 2, 5}) givenCategory(52, number);
  givenCategory(26, 9);
  // The highest number under 52 is 5, so 6 is proposed; the 9 under coverage 26 does not count.
  insert().type("Cobertura:", "52");
  EXPECT_EQ(user.text("Código Categoría:"), "6");
  // A number already in the field stays when the coverage changes: it remains 6 and does not
  // become 9 + 1 = 10.
  user.type("Cobertura:", "26");
  EXPECT_EQ(user.text("Código Categoría:"), "6");
  user.leave();

  // Typed before the coverage, the 3 is kept although 26 already reaches 9. Gaps may be filled,
  // and the comma in 1,5 is the decimal mark.
  insert().type("Código Categoría:", "3").type("Cobertura:", "26").type("Monto:", "1,5");
  user.press("Aceptar").expectWindow("");
  // Here the coverage comes first and 5 replaces the proposed number, which repeats the existing
  // pair 52 and 5.
  insert().type("Cobertura:", "52").type("Código Categoría:", "5").type("Monto:", "1");
  user.press("Aceptar").expectMessage("duplicación para la clave: Por Categoría-Mutual");
  EXPECT_TRUE(user.isOn("Cobertura:"));
  user.leave();
  EXPECT_EQ(stored("SELECT MONTO FROM CateAfi WHERE Cobertura = 26 AND CATEGORIA = 3"), "1.50");
}

TEST_F(Categories, AskBeforeSavingWithoutAnAmount) {
  insert().type("Cobertura:", "52").press("Aceptar").expectMessage("No ha Ingresado Monto alguno", Answer::No);
  EXPECT_TRUE(user.isOn("Monto:"));
  user.press("Aceptar").expectMessage("Desea Continuar ?", Answer::Yes).expectWindow("");
  // The first category of a coverage gets number 1, and OrdenCodPostal is 1 even though no
  // locality was chosen.
  EXPECT_EQ(stored("SELECT Cobertura, CATEGORIA, OrdenCodPostal, MONTO FROM CateAfi"), "52|1|1|0.00");
}

TEST_F(Categories, ListsOneCoverageOrAllWithTheirNames) {
  givenCategory(52, 1, {{CAT.DESCRIPCION, "PRIMERA"}, {CAT.LOCALIDAD, 5000}, {CAT.OrdenCodPostal, 2}});
  // Neither coverage 99 nor postal code 1234 has a matching row, so the list must show blank names
  // and not drop the category.
  givenCategory(99, 1, {{CAT.DESCRIPCION, "SIN COBERTURA"}, {CAT.LOCALIDAD, 1234}});
  user.open([] { CATEGORIAS(); });
  EXPECT_THAT(user.rows(), ElementsAre(ElementsAre("1", "PRIMERA", "52", "COB 52", "5000", "VILLA DOS", "10.00"),
                                       ElementsAre("1", "SIN COBERTURA", "99", "", "1234", "", "10.00")));
  user.leave();
  // Given a coverage, the list holds that one alone: a single delete empties it, while the table
  // keeps the other category.
  user.open([] { CATEGORIAS(coverage::Apross); }).press("Borrar").expectMessage("eliminar el registro", Answer::Ok);
  EXPECT_TRUE(user.rows().empty());
  user.leave();
  EXPECT_EQ(count(CateAfi), 1);
}

TEST_F(Categories, KeepsTheLocalityChosenInTheList) {
  insert().type("Cobertura:", "52").type("Monto:", "5").pressBeside("Localidad:").highlight("VILLA DOS");
  user.press("Seleccionar");
  EXPECT_TRUE(user.sees("VILLA DOS"));
  user.press("Aceptar").expectWindow("");
  // The order is stored beside the postal code; 5000 by itself could also mean VILLA UNO.
  EXPECT_EQ(stored("SELECT LOCALIDAD, OrdenCodPostal FROM CateAfi"), "5000|2");
  // A category opens with its codes alone, until they are accepted.
  ASSERT_TRUE(CateAfi.first({}).found());
  open(Request::Change, UPDATECATEGORIA);
  EXPECT_FALSE(user.sees("COB 52") || user.sees("VILLA DOS"));
  // Typing the same 52 again counts as accepting it. Only the coverage's name appears, because the
  // locality was not touched.
  user.type("Cobertura:", "52");
  EXPECT_TRUE(user.sees("COB 52") && !user.sees("VILLA DOS"));
  // Cancelling the list from its button forgets the locality.
  user.pressBeside("Localidad:").press("Salir");
  EXPECT_EQ(user.text("Localidad:"), "");
  user.leave();
}

class BillingValues : public Fixture {
 protected:
  static void givenPeriod(int coverage, Date from, const Values& values = {}) {
    given(MutHistoricos, Values{{MTV.CODIGO, coverage}, {MTV.FECHAVIGDESDE, from}, {MTV.NOMBRE, "COB"}} + values);
  }
};

TEST_F(BillingValues, DeletesTheHighlightedPeriod) {
  givenPeriod(26, Date{1, 1, 2024});
  givenPeriod(26, Date{1, 7, 2024});
  givenPeriod(5, Date{1, 7, 2024});
  user.open(MUTHISTORICOS);
  // Rows run by code and then by start date: 5 in July, 26 in January, 26 in July.
  EXPECT_THAT(user.column(2), ElementsAre("01/07/2024", "01/01/2024", "01/07/2024"));
  // Typing 2 moves on from 26's January to the next row whose code begins with 2, its July.
  // Coverage 5 also starts in July, so the final query is what proves which row was deleted.
  user.highlight("01/01/2024").keys("2");
  EXPECT_THAT(user.highlighted(), Contains("01/07/2024"));
  user.key("Delete").expectMessage("eliminar el registro", Answer::Ok);
  EXPECT_THAT(user.column(2), ElementsAre("01/07/2024", "01/01/2024"));
  user.leave();
  EXPECT_THAT(sql("SELECT CODIGO, FECHAVIGDESDE FROM MutHistoricos ORDER BY CODIGO"),
              ElementsAre(concat("5|", Date{1, 7, 2024}.number()), concat("26|", Date{1, 1, 2024}.number())));
}

TEST_F(BillingValues, AddsChangesAndDeletesWithoutButtons) {
  user.open(MUTHISTORICOS);
  EXPECT_FALSE(user.sees("Insert") || user.sees("Change") || user.sees("Delete"));
  // The tilde marks entries that cannot be used. Change and Delete carry it while the list is
  // empty and lose it after the first record is added.
  EXPECT_THAT(user.popUpMenu(), ElementsAre("&Insert", "~&Change", "~&Delete"));
  user.key("Ins").expectWindow("Update Records...").type("Codigo Mutual:", "26").press("Aceptar");
  EXPECT_THAT(user.popUpMenu(), ElementsAre("&Insert", "&Change", "&Delete"));

  // What each way opens: the form for a new period or for the highlighted one, or the question before a delete.
  const struct {
    std::function<void()> gesture;
    const char* opened;  ///< the code the form shows, or nothing for the delete question
  } ways[] = {
      {[this] { user.popUpMenu("Insert"); }, ""},     {[this] { user.tool(Tool::Insert); }, ""},
      {[this] { user.doubleClick("26"); }, "26"},     {[this] { user.key("Ctrl+Return"); }, "26"},
      {[this] { user.popUpMenu("Change"); }, "26"},   {[this] { user.tool(Tool::Change); }, "26"},
      {[this] { user.key("Del"); }, nullptr},         {[this] { user.popUpMenu("Delete"); }, nullptr},
      {[this] { user.tool(Tool::Delete); }, nullptr},
  };
  // Each round ends by cancelling, so the one record is still there for the next gesture and for
  // the real delete after the loop.
  for (const auto& way : ways) {
    way.gesture();
    // This tests the pointer, not the text: "" is not null and expects a form with an empty code,
    // while nullptr expects the delete question.
    if (way.opened) {
      user.expectWindow("Update Records...");
      EXPECT_EQ(user.text("Codigo Mutual:"), way.opened);
      user.press("Cancelar");
    } else {
      user.expectMessage("eliminar el registro", Answer::Cancel);
    }
    user.expectWindow("Coberturas - Valores Históricos de Facturación");
  }
  user.tool(Tool::Delete).expectMessage("eliminar el registro", Answer::Ok);
  EXPECT_TRUE(user.rows().empty());
  user.leave();
}

TEST_F(BillingValues, CalledToSelectItOnlyKeepsTheValues) {
  givenPeriod(5, Date{1, 7, 2024});
  givenPeriod(26, Date{1, 1, 2024});
  MTV.CODIGO = coverage::Osecac;
  open(Request::Select, MUTHISTORICOS);
  EXPECT_EQ(user.highlighted().at(0), "5") << "it opens at the first period, not at one the caller primed";
  // Even when called to select, the list offers no choice: double-clicking opens the form, and
  // leaving reports a cancelled request.
  EXPECT_FALSE(user.canUse(Tool::Select));
  user.doubleClick("26").expectWindow("Update Records...");
  EXPECT_EQ(user.text("Codigo Mutual:"), "26");
  user.press("Cancelar").expectWindow("Coberturas - Valores Históricos de Facturación").press("Salir");
  EXPECT_EQ(GlobalResponse, Response::Cancelled);
}

TEST_F(BillingValues, TakesAnyPeriodButARepeatedStart) {
  givenPeriod(5701, Date{1, 1, 2024}, {{MTV.FECHAVIGHASTA, Date{31, 12, 2024}}});
  ASSERT_TRUE(MutHistoricos.first({}).found());
  open(Request::Change, UPMUTUALESHIST);
  EXPECT_TRUE(user.sees("Acceso Vascular Transitorio"));
  user.leave();

  // Drops the record loaded for the change, so the insert does not begin with its values.
  MutHistoricos.clear();
  open(Request::Insert, UPMUTUALESHIST).type("Codigo Mutual:", "5701").type("Nombre:", "PROFE");
  EXPECT_TRUE(user.sees("Hemodiafiltración:"));
  user.type("Importes Vigentes Desde Fecha :", "01/01/2024").press("Aceptar");
  user.expectMessage("duplicación para la clave: MTV:KeyMutVigDesde");
  // Overlapping, and ending before it starts.
  user.type("Importes Vigentes Desde Fecha :", "01/06/2024").type("Hasta Fecha:", "01/05/2024");
  user.type("Valor Sesion Hemodiálisis:", "1.234,5").press("Aceptar").expectWindow("");
  // Only the new row ends before it starts, so the condition singles it out. In 1.234,5 the dot
  // groups thousands and the comma marks decimals.
  EXPECT_EQ(stored("SELECT VALORSESIONH FROM MutHistoricos WHERE FECHAVIGHASTA < FECHAVIGDESDE"), "1234.5");

  // Ctrl+' fills the field from the record saved last, hence June; the refused January start was
  // never stored.
  open(Request::Insert, UPMUTUALESHIST).focus("Importes Vigentes Desde Fecha :").key("Ctrl+'");
  EXPECT_EQ(user.text("Importes Vigentes Desde Fecha :"), "01/06/2024");
  user.type("Nombre:", "OTRO").key("Esc").expectMessage("¿Desea guardar los cambios", Answer::No).expectWindow("");
}

}  // namespace
}  // namespace cuvela::test
