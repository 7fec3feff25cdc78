#include "app/demo/records.h"
#include "gallery.h"
#include "support/pdf.h"

namespace cuvela::test {
namespace {

using namespace std::chrono_literals;

/// Every report over the demo data, as NAME.pdf.
class Reports : public Gallery {
 protected:
  void pdfOf(const std::string& name, Handler report) {
    const PdfText text = printFromPreview(user, outputFile(name + ".pdf"), std::move(report));
    EXPECT_GT(text.pageCount(), 0) << name;
  }
};

TEST_F(Reports, ClinicalReports) {
  const PatientKey& patient = demo::completePatient;
  TextoSeleccionadoHC =
      "Paciente estable, sin intercurrencias. Tolera bien las sesiones de hemodiálisis, con ganancias "
      "interdialíticas dentro de lo esperado y buena adherencia a la dieta.";
  pdfOf("hc", [&] { HC(patient, true); });
  pdfOf("hc_selec", [&] { HC_SELEC(patient, true); });
  pdfOf("lab", [&] { LAB(patient, true); });
  pdfOf("ecorenal", [&] { ECORENAL(patient, true); });
  pdfOf("repinfpsico", [&] { REPINFPSICO(patient, true); });
  pdfOf("repinfambiental", [&] { REPINFAMBIENTAL(patient, true); });
  pdfOf("repinfambientalold", [&] { REPINFAMBIENTALOLD(patient, true); });
}

TEST_F(Reports, FormsOfThePatient) {
  const PatientKey& patient = demo::completePatient;
  pdfOf("rcp", [&] { RCP(patient, true); });
  pdfOf("impcpd", [&] { IMPCPD(patient, today().number()); });
  // A patient of another coverage, who gets no reminders.
  pdfOf("dri", [] { DRI(demo::osecacPatient, true); });
}

TEST_F(Reports, ExitForm) {
  if (count(Egresos) == 0) {
    given(Egresos,
          of(EGR.patient, demo::dischargedPatient) +
              Values{{EGR.TipoMovimiento, 1}, {EGR.FECHAMOVIMIENTO, Date{10, 5, 2024}}, {EGR.MotivoEgreso, 9}});
  }
  pdfOf("dem", [] { DEM(demo::dischargedPatient, 1, 0, 0); });
  pdfOf("dem-transplant", [] { DEM(demo::dischargedPatient, 2, 7, Date{2, 5, 2024}.number()); });
}

TEST_F(Reports, CentreSheet) {
  pdfOf("datoscentro", [] { DATOSCENTRO(demo::mainCentre); });
}

TEST_F(Reports, PrintMenuPreviewAndProgress) {
  user.open([] { MENUIMP(demo::dischargedPatient, 0, 2); });
  picture("menuimp");
  user.press("Historia Clínica");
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
