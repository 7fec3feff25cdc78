#include "support/fixture.h"
#include "support/pdf.h"

namespace cuvela::test {
namespace {

class HistoryReport : public Fixture {
 protected:
  HistoryReport() {
    given(Centros, {{CEN.CodigoCentro, 1}, {CEN.NOMBREEST, "CENTRO DEL SUR"}, {CEN.Conductor, 3}});
    given(Conductores, {{CON.CODIGO, 3}, {CON.DESCRIPCION, "ASOCIACIÓN DE CENTROS"}});
    given(Mutuales, {{MUT.CODIGO, coverage::Pami}, {MUT.NOMBRE, "PAMI"}});
    givenPatient({{PAC.NOMBRE, "PEREZ JUAN"}});
  }
  const std::filesystem::path pdf = folder / "hc.pdf";
};

TEST_F(HistoryReport, PrintsEveryPageOfTheHistory) {
  std::string longPage;
  for (int word = 0; word < 1500; ++word) longPage += concat("palabra", word, " ");
  given(HClinicas,
        of(HCL.patient) +
            Values{{HCL.NroHC, "HC-77"}, {HCL.Informe[0], "Primera página."}, {HCL.Informe[14], longPage + "FIN"}});
  const PdfText text = printFromPreview(user, pdf, [] { HC(aPatient, true); });
  ASSERT_GE(text.pageCount(), 2);
  EXPECT_TRUE(text.has(0, "ASOCIACIÓN DE CENTROS"));
  EXPECT_TRUE(text.has(0, "HC-77"));
  EXPECT_TRUE(text.has(text.pageCount() - 1, "FIN"));
  for (int page = 0; page < text.pageCount(); ++page) EXPECT_TRUE(text.insideMargins(page)) << page;
}

}  // namespace
}  // namespace cuvela::test
