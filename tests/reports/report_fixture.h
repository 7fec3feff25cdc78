#pragma once

#include <cmath>

#include "support/fixture.h"
#include "support/pdf.h"

namespace cuvela::test {

/// A centre with its locality, conductor and coverage, and a PDF file to print into.
class ReportTest : public Fixture {
 protected:
  ReportTest();

  PdfText print(Handler report) { return printFromPreview(user, pdf, std::move(report)); }
  /// Whether an "X" is printed on the box just before the caption, wherever it appears.
  static bool marked(const PdfText& text, int page, const std::string& caption);
  /// Whether every word of every page lies inside the sheet.
  static testing::AssertionResult inside(const PdfText& text);

  const std::filesystem::path pdf = folder / "informe.pdf";
};

inline ReportTest::ReportTest() {
  given(Provincias, {{PRO.CodProvincia, 5}, {PRO.Provincia, "CÓRDOBA"}});
  given(Ciudad, {{CIU.ORDEN, 1}, {CIU.CODPOSTAL, 5000}, {CIU.LOCALIDAD, "VILLA EJEMPLO"}, {CIU.CodProvincia, 5}});
  given(Conductores, {{CON.CODIGO, 3}, {CON.DESCRIPCION, "ASOCIACIÓN DE CENTROS"}});
  given(Centros, {{CEN.CodigoCentro, 1},
                  {CEN.NOMBREEST, "CENTRO DEL SUR"},
                  {CEN.Conductor, 3},
                  {CEN.Direccion, "AVENIDA SIEMPRE VIVA"},
                  {CEN.Piso, "3"},
                  {CEN.Depto, "B"},
                  {CEN.OrdenCodPostal, 1},
                  {CEN.CodPostal, 5000},
                  {CEN.Telefonos, "0351 555-0100"}});
  given(Mutuales, {{MUT.CODIGO, coverage::Pami}, {MUT.NOMBRE, "PAMI"}});
}

inline bool ReportTest::marked(const PdfText& text, int page, const std::string& caption) {
  for (const PdfWord* words : text.findAll(page, caption)) {
    for (const PdfWord& word : text.pages.at(page)) {
      if (word.text == "X" && std::abs(word.y - words->y) < 2.5 && words->x - word.right > 0 &&
          words->x - word.right < 4) {
        return true;
      }
    }
  }
  return false;
}

inline testing::AssertionResult ReportTest::inside(const PdfText& text) {
  for (int page = 0; page < text.pageCount(); ++page) {
    if (!text.insideMargins(page)) {
      return testing::AssertionFailure() << "page " << page + 1 << ": " << text.outsideMargins(page);
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace cuvela::test
