/*
 * Prints two exit forms as PDF, and pictures one report from the print menu in progress, in
 * preview and at two zooms.
 */
#include "app/demo/records.h"
#include "gallery.h"
#include "support/pdf.h"

namespace cuvela::test {
namespace {

using namespace std::chrono_literals;

/// A report over the demo data, as NAME.pdf.
class Reports : public Gallery {
 protected:
  void pdfOf(const std::string& name, Handler report) {
    const PdfText text = printFromPreview(user, outputFile(name + ".pdf"), std::move(report));
    EXPECT_GT(text.pageCount(), 0) << name;
  }
};

TEST_F(Reports, ExitForm) {
  // Only when there are no movements at all is a discharge added for the form to print.
  if (count(Egresos) == 0) {
    given(Egresos,
          of(EGR.patient, demo::dischargedPatient) +
              Values{{EGR.TipoMovimiento, 1}, {EGR.FECHAMOVIMIENTO, Date{10, 5, 2024}}, {EGR.MotivoEgreso, 9}});
  }
  pdfOf("dem-discharged", [] { DEM(demo::dischargedPatient, 1, 0, 0); });
  // Here the reason and the date, as a day number, are passed in, where the call above passes
  // zeros.
  pdfOf("dem-transplant", [] { DEM(demo::dischargedPatient, 2, 7, Date{2, 5, 2024}.number()); });
}

TEST_F(Reports, PrintMenuPreviewAndProgress) {
  user.open([] { MENUIMP(demo::dischargedPatient, 0, 2); });
  picture("menuimp-discharged");
  user.press("Historia Clínica");
  // Taken straight after the press; the wait that follows gives the report time to reach its
  // preview.
  picture("report-progress");
  user.wait(50ms);
  picture("report-preview");
  user.choose("Zoom:", "50 %");
  picture("report-preview-50");
  user.choose("Zoom:", "Página completa");
  picture("report-preview-whole");
  user.press("Cerrar").press("Salir");
}

}  // namespace
}  // namespace cuvela::test
