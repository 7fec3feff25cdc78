#include "app/demo/records.h"
#include "gallery.h"
#include "runtime/qt/printing.h"
#include "support/pdf.h"

namespace cuvela::test {
namespace {

using namespace std::chrono_literals;

class Reports : public Gallery {
 protected:
  /// Writes NAME.pdf of a report that previews first, and a picture of its preview.
  void pdfOf(const std::string& name, Handler report) {
    qt::printInto(outputFile(name + ".pdf"));
    user.open(std::move(report)).wait(50ms);
    ASSERT_TRUE(user.window().starts_with("Vista Previa")) << name << ": " << user.message().text;
    picture(name + "-preview");
    user.press("Imprimir...");
    qt::printInto(std::nullopt);
    EXPECT_GT(readPdf(outputFile(name + ".pdf")).pageCount(), 0) << name;
  }
};

TEST_F(Reports, ClinicalReports) {
  std::string history;
  for (int paragraph = 1; paragraph <= 12; ++paragraph) {
    history += concat("Control ", paragraph,
                      ": paciente estable, sin intercurrencias. Tolera bien las sesiones de hemodiálisis, "
                      "con ganancias interdialíticas dentro de lo esperado y buena adherencia a la dieta.\n");
  }
  given(HClinicas, of(HCL.patient, demo::completePatient) + Values{{HCL.NroHC, "HC-2024-0042"},
                                                                   {HCL.FechaInforme, Date{3, 6, 2024}},
                                                                   {HCL.Informe[0], history},
                                                                   {HCL.Informe[1], history}});
  pdfOf("hc", [] { HC(demo::completePatient, true); });
}

}  // namespace
}  // namespace cuvela::test
