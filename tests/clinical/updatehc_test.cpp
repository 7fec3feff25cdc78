/*
 * Checks the clinical history form, whose text lies in fifteen pages of up to 64,000 characters
 * each. The tests cover speed, the limit on typing and pasting, changes made by another station,
 * printing of selected text and deletion. Pages are written through the form or directly, then
 * read back from the database. The row's version tells whether a save wrote anything.
 */
#include <chrono>

#include "clinical_fixture.h"

namespace cuvela::test {
namespace {

using namespace std::chrono_literals;

constexpr int fullPage = 64'000;

/// Exactly `characters` characters, accents and line breaks among them.
std::string pageOf(int characters, const std::string& mark = "") {
  // The line has 54 characters, so a full page is 1,185 lines, 63,990 characters, and ten ñ.
  // Lengths count characters, not bytes, which differ for accented letters in UTF-8.
  const std::string line = "Evolución: señal ÁÉÍÓÚ ü ñ, diálisis sin incidencias.\n";
  std::string text = mark;
  int count = length(mark);
  for (; count + length(line) <= characters; count += length(line)) text += line;
  for (; count < characters; ++count) text += "ñ";
  return text;
}

class HistoryForm : public ClinicalFixture {
 protected:
  // Counts from 1, as the columns do, while HCL.Informe counts from 0: page(7) reads what
  // Informe[6] stored. The first column has no number.
  static std::string page(int number) {
    return stored(concat("SELECT ", number == 1 ? "Informe" : concat("Informe", number), " FROM HClinicas"));
  }
  static std::string version() { return stored("SELECT _version FROM HClinicas"); }
};

TEST_F(HistoryForm, OpensFifteenFullPagesAtOnceAndStoresThemUnchanged) {
  Values pages;
  std::vector<std::string> texts;
  // A different heading on each page would reveal two pages stored in each other's place.
  for (int k = 0; k < 15; ++k) texts.push_back(pageOf(fullPage, concat("Página ", k + 1, "\n")));
  for (int k = 0; k < 15; ++k) pages.push_back({HCL.Informe[k], texts[k]});
  given(HClinicas, of(HCL.patient) + pages);

  const auto start = std::chrono::steady_clock::now();
  openRecords(WINHC).expectWindow("Modificando Registro");
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
  EXPECT_TRUE(user.text(HCL.Informe[14]) == texts[14]);

  // Nothing changed: nothing is written.
  user.press("Aceptar").expectWindow("Historias Clinicas");
  EXPECT_EQ(version(), "0");

  // The page is full, so a character has to go before the x can be typed.
  user.press("Cambiar").focus(HCL.Informe[11]).key("Ctrl+End").key("Backspace").keys("x").press("Aceptar");
  EXPECT_EQ(version(), "1");
  EXPECT_TRUE(page(12) == concat(left(texts[11], fullPage - 1), "x"));
  for (const int k : {1, 2, 11, 13, 15}) EXPECT_TRUE(page(k) == texts[k - 1]) << k;
}

TEST_F(HistoryForm, StopsTypingAndPastingAtTheEndOfAPage) {
  // Leaves room for exactly two characters: a and b fit, c only beeps.
  given(HClinicas, of(HCL.patient) + Values{{HCL.Informe[2], pageOf(fullPage - 2)}});
  openRecords(WINHC).focus(HCL.Informe[2]).key("Ctrl+End").keys("ab");
  const int beeps = user.beeps();
  user.keys("c");
  EXPECT_EQ(user.beeps(), beeps + 1);
  user.paste(HCL.Informe[4], pageOf(fullPage + 10)).press("Aceptar");
  EXPECT_EQ(length(page(3)), fullPage);
  EXPECT_TRUE(page(5) == pageOf(fullPage));
}

TEST_F(HistoryForm, CountsAChangeOfAPageAloneAndCatchesAnotherStationsFirst) {
  given(HClinicas, of(HCL.patient) + Values{{HCL.NroHC, "HC-1"}});
  openRecords(WINHC).type(HCL.Informe[6], "MIA");
  // Plays the other station: it changes the same page and raises the version, by which the form
  // can tell.
  sql("UPDATE HClinicas SET Informe7 = 'SUYA', _version = _version + 1");
  user.press("Aceptar").expectMessage("Este registro ha sido cambiado por otra estación.");
  EXPECT_EQ(user.text(HCL.Informe[6]), "SUYA");
  // Ditto brings back the header's fields, never a page.
  user.focus(HCL.Informe[6]).key("Ctrl+'");
  EXPECT_EQ(user.text(HCL.Informe[6]), "SUYA");
  // The refused save has loaded the other station's text, so typing again and saving now succeeds.
  user.type(HCL.Informe[6], "MIA OTRA VEZ").press("Aceptar").expectWindow("Historias Clinicas");
  EXPECT_EQ(page(7), "MIA OTRA VEZ");
}

TEST_F(HistoryForm, PrintsExactlyTheSelectedTextOfItsOwnPageThenSavesAndCloses) {
  openRecords(WINHC).type("Nro HC:", "HC-9").type(HCL.Informe[0], "Uno dos tres\ncuatro cinco");
  user.press("Informe-Pag. 5").press("Imprimir SOLO texto seleccionado");
  user.expectMessage("Seleccione el texto que desea informar para proseguir con la impresión");

  const auto printPage = [this](int page, int from, int count) {
    user.selectText(HCL.Informe[page], from, count).press("Imprimir SOLO texto seleccionado");
  };
  user.type(HCL.Informe[1], "a     b");
  // Selects just the five spaces between a and b; blanks count as no selection.
  printPage(1, 1, 5);
  user.expectMessage("Seleccione el texto");
  // The refused prints must not have saved the new history either.
  EXPECT_EQ(count(HClinicas), 0);

  // Starts at the d of "dos" and runs across the line break: eight characters, the break and
  // "cuatr" make 14.
  printPage(0, 4, 14);
  closeReport("");
  EXPECT_EQ(std::string{TextoSeleccionadoHC}, "dos tres\ncuatr");
  EXPECT_EQ(stored("SELECT NroHC, Informe FROM HClinicas"), "HC-9|Uno dos tres\ncuatro cinco");
}

TEST_F(HistoryForm, PrintsNoMoreThanTenThousandCharacters) {
  given(HClinicas, of(HCL.patient) + Values{{HCL.Informe[0], pageOf(12'000)}});
  openRecords(WINHC).selectText(HCL.Informe[0], 0, 12'000).press("Imprimir SOLO texto seleccionado");
  closeReport("Historias Clinicas");
  // Cuts the longer text instead of building one of 10,000, which would end in ñ where this one is
  // still inside a line.
  EXPECT_TRUE(TextoSeleccionadoHC == left(pageOf(12'000), 10'000));
}

TEST_F(HistoryForm, KeepsAHistoryThatTheMainProgramHasAddedTo) {
  given(HClinicas, of(HCL.patient));
  // A row in HClinicasC refers to the history, and that is what must block its deletion.
  given(HClinicasC, of(HCL3.patient));
  openRecords(WINHC).press("Cancelar").press("Borrar").expectMessage("eliminar el registro");
  user.expectMessage("referenciado desde el archivo HClinicasC").expectMessage("mientras se borraba", Answer::No);
  EXPECT_EQ(count(HClinicas), 1);
}

}  // namespace
}  // namespace cuvela::test
