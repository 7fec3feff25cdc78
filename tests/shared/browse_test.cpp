/*
 * Drives record lists through a simulated user and checks which rows are shown and which one is
 * highlighted. The tests fill SucPami, open either the stock list PAMISUCURSALES or one built by
 * listWith, press keys and buttons, then read the window back. Lists and forms talk through shared
 * state: the SUC record buffer primes a list and receives its selection, and GlobalResponse tells
 * how a window ended. Order matters within a test, since each step starts from the rows and
 * highlight that the previous one left, and faults must be set just before the action meant to
 * meet them.
 */
#include "shared/browse.h"

#include "runtime/system/ini_file.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

class BrowseTest : public Fixture {
 protected:
  // The number is padded to three digits so that names sort as their codes do: OFICINA 002 comes
  // before OFICINA 010.
  static std::string office(int number) { return "OFICINA " + format(number, "n03"); }

  static void givenOffices(int count) {
    for (int number = 1; number <= count; ++number)
      given(SucPami, {{SUC.CODIGO, number}, {SUC.DESCRIPCION, office(number)}});
  }

  // Codes follow the order of the arguments, so record order and name order differ whenever the
  // names are not given sorted.
  static void givenNames(std::initializer_list<const char*> names) {
    int code = 0;
    for (const char* name : names) given(SucPami, {{SUC.CODIGO, ++code}, {SUC.DESCRIPCION, name}});
  }

  /// The branch offices' list with other options.
  static Handler listWith(BrowseOptions options) {
    // The options are captured by copy because the handler runs after listWith has returned.
    return [options] {
      Browse{SucPami, options, {column("Codigo", SUC.CODIGO, "n_4"), column("Nombre", SUC.DESCRIPCION)}}.run();
    };
  }

  // Reads the code back from the first column, so a list needs a highlighted row, and topCode a
  // first row, before these are called.
  int highlightedCode() const { return std::stoi(user.highlighted().at(0)); }
  int topCode() const { return std::stoi(user.column(0).at(0)); }
  int pageSize() const { return static_cast<int>(user.rows().size()); }
};

TEST_F(BrowseTest, ScrollsByRowsAndPagesAndStopsAtTheEnds) {
  givenOffices(40);
  user.open(PAMISUCURSALES);
  const int page = pageSize();
  ASSERT_EQ(page, 16);

  // With 40 records and 16 rows the last possible top is 40 - 16 + 1 = 25. A page key moves top
  // and highlight by 16 and each is clipped by itself: from 17/18, PgDown would give 33/34 but the
  // top stops at 25. One more PgDown can move only the highlight, to 40.
  const struct {
    const char* key;
    int top;
    int highlighted;
  } moves[] = {{"Up", 1, 1},     {"Down", 1, 2},  {"PgDown", 17, 18}, {"PgDown", 25, 34}, {"PgDown", 25, 40},
               {"Down", 25, 40}, {"PgUp", 9, 24}, {"PgUp", 1, 8},     {"End", 25, 40},    {"Home", 1, 1}};
  for (const auto& move : moves) {
    user.key(move.key);
    EXPECT_EQ(std::pair(topCode(), highlightedCode()), std::pair(move.top, move.highlighted)) << move.key;
    EXPECT_EQ(pageSize(), page);
  }
  // Home left codes 1 to 16 on the page, so Down from the last row must scroll by a single row,
  // not by a page.
  user.highlight(office(16)).key("Down");
  EXPECT_EQ(std::pair(topCode(), highlightedCode()), std::pair(2, 17));
}

TEST_F(BrowseTest, ReadsAPageWithOneQuery) {
  givenOffices(60);
  user.open(PAMISUCURSALES);
  int reads = 0;
  // The hook injects no fault: it counts operations and returns an empty Status. It is set after
  // the list has opened, so the opening reads stay out of the count.
  injectFaults([&](Operation, std::string_view) { return ++reads, Status{}; });
  // PageDown and Last each fetch a page. Previous goes from 60 to 59, which is already on the last
  // page, and so must add no read.
  user.tool(Tool::PageDown).tool(Tool::Last).tool(Tool::Previous);
  EXPECT_EQ(reads, 2);
}

TEST_F(BrowseTest, AnEmptyListOnlyInserts) {
  open(Request::Select, PAMISUCURSALES);
  EXPECT_FALSE(user.canUse("Cambiar") || user.canUse("Borrar") || user.canUse("Seleccionar") ||
               user.canUse(Tool::Select));
  // A leading ~ marks an entry that is disabled; only Agregar is left usable.
  EXPECT_THAT(user.popUpMenu(), ElementsAre("&Agregar", "~&Cambiar", "~&Borrar", "-", "~&Seleccionar"));
  // The keys for change, delete and select have to respect the same limits as the buttons, so the
  // list is still the top window after all three.
  user.key("Return").key("Del").key("Ctrl+Return").expectWindow("Sucrusales Pami");
  user.key("Ins").expectWindow("Update Records...").press("Cancelar").press("Salir");
  EXPECT_EQ(GlobalResponse, Response::Cancelled);
}

TEST_F(BrowseTest, SelectsFromThePrimedRecord) {
  givenOffices(40);
  // The list looks for its starting row by the description found in the buffer, so this must be
  // set before opening.
  SUC.DESCRIPCION = office(20);
  open(Request::Select, PAMISUCURSALES);
  EXPECT_EQ(highlightedCode(), 20);
  // Under Request::Select a double click answers with the record and closes the list. Opened
  // without that request, as further down, the same double click opens the change form.
  user.doubleClick(office(22)).expectWindow("");
  EXPECT_EQ(GlobalResponse, Response::Completed);
  EXPECT_EQ(SUC.CODIGO, 22);

  user.open(PAMISUCURSALES);
  EXPECT_FALSE(user.sees("Seleccionar"));
  user.doubleClick(office(2)).expectWindow("Update Records...");
}

TEST_F(BrowseTest, SelectsInRecordOrderFromTheRecordLastRead) {
  givenOffices(40);
  // No orders are given, so the rows come in record order and the starting point is the record
  // last read, not a value in the buffer.
  const Handler inRecordOrder = listWith({.caption = "Lista"});
  SUC.CODIGO = 20;
  ASSERT_TRUE(SucPami.get(SUC.KeyCodigo).found());
  open(Request::Select, inRecordOrder);
  EXPECT_EQ(std::pair(topCode(), highlightedCode()), std::pair(20, 20));
  user.leave();

  // Clearing drops the position left by get, and the list starts again from the first record.
  SucPami.clear();
  open(Request::Select, inRecordOrder);
  EXPECT_EQ(std::pair(topCode(), highlightedCode()), std::pair(1, 1));
  user.leave();
}

TEST_F(BrowseTest, LocatesInSpanishOrder) {
  givenNames({"Oca", "ñandú", "Nube", "Álamo", "Azul", "abeto", "Zorro"});
  user.open(PAMISUCURSALES);
  EXPECT_THAT(user.column(1), ElementsAre("abeto", "Álamo", "Azul", "Nube", "ñandú", "Oca", "Zorro"));
  // Each search starts from the row that the last one reached. From abeto, "a" goes on to Álamo
  // and "A" to Azul, case and accents being ignored; the next "a" wraps round to abeto. Nothing
  // begins with "p", so the first name after it, Zorro, is taken.
  for (const auto& [typed, found] :
       {std::pair{"a", "Álamo"}, {"A", "Azul"}, {"a", "abeto"}, {"Ñ", "ñandú"}, {"p", "Zorro"}}) {
    EXPECT_EQ(user.keys(typed).highlighted().at(1), found) << typed;
  }
  user.leave();

  user.open(listWith({.orders = {{SUC.Keydescripcion, Locator::Incremental}}}));
  // The incremental locator gathers the typed letters: "az" finds Azul, and Backspace shortens it
  // to "a", whose first match is abeto. Moving with Down begins a new search, so the next letters
  // are looked up as "zz" and not "azz". No name sorts that late, and the last row is highlighted.
  EXPECT_EQ(user.keys("az").highlighted().at(1), "Azul");
  EXPECT_EQ(user.key("Backspace").highlighted().at(1), "abeto");
  EXPECT_EQ(user.key("Down").keys("zz").highlighted().at(1), "Zorro");
}

TEST_F(BrowseTest, KeepsTheHighlightedRecordThroughAChangeOfOrder) {
  givenNames({"C", "A", "B"});
  user.open(listWith({.orders = {{{}, Locator::None, "Registro"}, {SUC.Keydescripcion, Locator::None, "Nombre"}}}));
  user.highlight("B").press("Nombre");
  EXPECT_THAT(user.column(1), ElementsAre("A", "B", "C"));
  EXPECT_EQ(user.highlighted().at(1), "B");
}

TEST_F(BrowseTest, CtrlTabTurnsTheOrdersFromTheListOrAButton) {
  givenNames({"C", "A", "B"});
  user.open(listWith({.orders = {{{}, Locator::None, "Registro"}, {SUC.Keydescripcion, Locator::None, "Nombre"}}}));
  // With two orders, either direction leads to the other one, so the names alternate at each
  // press. An empty from leaves the focus where it was, which is why the last three presses all
  // happen on Salir.
  const struct {
    const char* from;
    const char* key;
    std::vector<std::string> names;
  } presses[] = {
      {"", "Ctrl+Tab", {"A", "B", "C"}},
      {"Salir", "Ctrl+Tab", {"C", "A", "B"}},
      {"", "Ctrl+Shift+Tab", {"A", "B", "C"}},
      {"", "Ctrl+Shift+Tab", {"C", "A", "B"}},
  };
  user.highlight("B");
  for (const auto& [from, key, names] : presses) {
    if (*from) user.focus(from);
    user.key(key);
    EXPECT_EQ(user.column(1), names) << from << " " << key;
    EXPECT_EQ(user.highlighted().at(1), "B") << from << " " << key;
  }
  EXPECT_TRUE(user.isOn("Salir"));
}

TEST_F(BrowseTest, FollowsWhatTheFormDid) {
  givenOffices(40);
  user.open(PAMISUCURSALES)
      .press("Agregar")
      .type("Codigo:", "77")
      .type("Descripción:", office(20) + " BIS")
      .press("Aceptar");
  // The list is sorted by name, and OFICINA 020 BIS falls between offices 20 and 21. The new
  // record becomes the top row, so two Downs reach 22.
  EXPECT_EQ(std::pair(topCode(), highlightedCode()), std::pair(77, 77));

  user.key("Down").key("Down").press("Cambiar").press("Cancelar");
  EXPECT_EQ(std::pair(topCode(), highlightedCode()), std::pair(77, 22));
  user.press("Borrar").expectMessage("eliminar el registro seleccionado");
  // After a deletion the highlight goes to the row that followed: 22 gives 23, and 39 gives 40.
  // Deleting 40 leaves nothing after it, so it falls back to 38, as 39 is already gone.
  EXPECT_EQ(highlightedCode(), 23);
  user.key("End").key("Up").key("Del").expectMessage("eliminar el registro seleccionado");
  EXPECT_EQ(highlightedCode(), 40);
  user.popUpMenu("Borrar");
  user.expectMessage("eliminar el registro seleccionado");
  EXPECT_EQ(highlightedCode(), 38);
  // 40 offices plus one added, less three deleted.
  EXPECT_EQ(count(SucPami), 38);
}

TEST_F(BrowseTest, MovesForTheFormsToolbarUnderTheWatch) {
  givenOffices(3);
  // The form saves the edit and closes with a request to move; the list steps to the neighbouring
  // record and opens the form on it again.
  user.open(PAMISUCURSALES).press("Cambiar").typeWithoutLeaving("Codigo:", "11").tool(Tool::Next);
  EXPECT_EQ(user.text("Descripción:"), office(2));
  EXPECT_EQ(user.tool(Tool::Last).text("Descripción:"), office(3));

  // The row changes behind the open form, _version included, so the coming save is refused. The
  // form then shows the stored 33, and only a second Insert goes on to a blank record.
  sql("UPDATE SucPami SET CODIGO = 33, _version = _version + 1 WHERE CODIGO = 3");
  user.type("Codigo:", "13").tool(Tool::Insert).expectMessage("cambiado por otra estación");
  EXPECT_EQ(user.text("Codigo:"), "33");
  EXPECT_EQ(user.tool(Tool::Insert).text("Codigo:"), "");
  user.type("Codigo:", "4").type("Descripción:", "NUEVA").tool(Tool::Next).press("Cancelar");
  // The order is by name: NUEVA, then offices 1, 2 and 3, which now carry the codes 11, 2 and 33.
  EXPECT_THAT(user.column(0), ElementsAre("4", "11", "2", "33"));
}

TEST_F(BrowseTest, DropsAnActionOnARecordThatIsGone) {
  givenOffices(2);
  user.open(PAMISUCURSALES);
  sql("DELETE FROM SucPami WHERE CODIGO = 1");
  // The record is read again before the form opens. As it is gone, no form appears and the list
  // refreshes itself.
  user.press("Cambiar").expectWindow("Sucrusales Pami");
  EXPECT_THAT(user.column(0), ElementsAre("2"));
}

TEST_F(BrowseTest, AsksForTheInsertRightWhenAChangeTurnsIntoAnInsert) {
  givenOffices(1);
  // The mixed case is deliberate input: "borrar" has to deny the Borrar button as well.
  settings().set("Denegado", "7", "borrar, Agregar");
  user.open(listWith({.caption = "Lista", .form = UPSUCPAMI, .rights = Right::Centres}));
  user.press("Borrar").expectMessage("No posee permisos");
  // Changing is allowed, so the form opens. Its Insert tool would turn the change into an insert,
  // which needs the denied right, and control returns to the list.
  user.press("Cambiar").tool(Tool::Insert).expectMessage("No posee permisos").expectWindow("Lista");
}

TEST_F(BrowseTest, ShowsNothingOfAViewThatFailsAndClosesOnAFailedScroll) {
  givenOffices(40);
  failAt(Operation::Read);
  user.open(PAMISUCURSALES).expectMessage("mientras se intentaba abrir la vista actual");
  EXPECT_THAT(user.rows(), IsEmpty());

  user.press("Salir").open(PAMISUCURSALES);
  // Set only once the list is open, so that the fault hits the scroll. A failure while opening
  // leaves an empty window; one while scrolling closes it.
  failAt(Operation::Read);
  user.key("PgDown").expectMessage("acceder al registro del archivo SucPami").expectWindow("");
}

// Rather than show another page as though the record were not there.
TEST_F(BrowseTest, ARecordThatCannotBeReadToBeShownIsToldAndTheListCloses) {
  givenOffices(40);
  // With primedKey the list finds its starting record through SUC.KeyCodigo, so the 30 put in the
  // buffer below decides which record is read first.
  const Handler list = listWith({.caption = "Lista", .form = UPSUCPAMI, .primedKey = &SUC.KeyCodigo});
  SucPami.clear();
  SUC.CODIGO = 30;
  failAt(Operation::Read, 1, &SucPami);
  open(Request::Select, list).expectMessage("acceder al registro del archivo SucPami").expectWindow("");

  user.open(list).press("Agregar").type("Codigo:", "41").type("Descripción:", "NUEVA");
  // Set after the typing, so the fault meets the read that follows the save, when the list fetches
  // record 41 to show it.
  failAt(Operation::Read, 1, &SucPami);
  user.press("Aceptar").expectMessage("acceder al registro del archivo SucPami").expectWindow("");
  EXPECT_TRUE(faultHappened());
}

TEST_F(BrowseTest, OpensStraightIntoTheForm) {
  const auto list = [](bool insertShownOnlyWhenEmpty) {
    return listWith({.caption = "Lista",
                     .form = UPSUCPAMI,
                     .selects = false,
                     .opensForm = true,
                     .insertShownOnlyWhenEmpty = insertShownOnlyWhenEmpty});
  };
  // The table is empty, so the form opens for an insert, and saving it ends the list too. This
  // also leaves the one record that the loop below relies on.
  user.open(list(true)).type("Codigo:", "1").press("Aceptar").expectWindow("");
  for (const bool insertShownOnlyWhenEmpty : {true, false}) {
    user.open(list(insertShownOnlyWhenEmpty));
    EXPECT_EQ(user.text("Codigo:"), "1");
    user.press("Cancelar").expectWindow("Lista");
    // The option hides the button once there are records, but the menu keeps &Agregar in both
    // cases.
    EXPECT_EQ(user.sees("Agregar"), !insertShownOnlyWhenEmpty);
    EXPECT_THAT(user.popUpMenu(), ElementsAre("&Agregar", "&Cambiar", "&Borrar"));
    user.leave();
  }
}

}  // namespace
}  // namespace cuvela::test
