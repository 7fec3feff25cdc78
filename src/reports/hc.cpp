#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "reports/clinical_blocks.h"
#include "reports/form_bands.h"
#include "reports/report_frame.h"
#include "runtime/report/press.h"
#include "runtime/values/clock.h"

namespace cuvela {

void HC(const PatientKey& patient, bool preview) {
  ClinicalHeading heading{.title = "Historia Clínica", .printed = today()};
  std::optional<CentreLines> centre;
  bool dashed = false;
  runReport(
      {.title = "Historia Clínica",
       .files = {Centros, Ciudad, Conductores, HClinicas, Mutuales, Pacientes, Parametros, Profesionales, Provincias},
       .primary = Pacientes,
       .query = {.order = PAC.KeyMutualAfi,
                 .where = patientIs(patient),
                 .joins = {joinToPatient(HClinicas, HCL.KeyCodigo),
                           Join{Mutuales, MUT.KeyCodigoMutual, {PAC.CodigoMutual}},
                           Join{Centros, CEN.KeyCodigo, {PAC.CodigoCentro}}}},
       .printRow =
           [&](Paper& paper) {
             if (const auto conductor = conductorOfCentre()) heading.conductor = *conductor;
             if (!centre) {
               centre = centreLines();
               dashed = MUT.TipoFacturacion == 7 || MUT.TipoFacturacion == 9;
             }
             paper.add(centreBand(*centre));
             paper.add(patientBand(dashed));
             paper.add(professionalBand(professional(HCL.CodProfesional)));
             Band history;
             double y = sectionTitle(history, 0, "Historia Clínica");
             y += 1.5;
             cells(history, y,
                   {{"Historia Clínica nro.:", std::string{HCL.NroHC.text()}, 100},
                    {"Fecha del Informe:", dateText(HCL.FechaInforme.value())}});
             history.reserve(y + press().lineHeight(formFont) + 3);
             paper.add(history);
             for (const Memo& page : HCL.Informe) {
               if (clip(page.text()).empty()) continue;
               paper.flow(page.text(), formLeft + 2, formWidth - 4, formFont);
               paper.space(3);
             }
             if (const auto person = signatory()) paper.add(signatoryBand(*person));
           },
       .header = [&](int page) { return headingBand(heading, page); }},
      previewOr(preview));
}

}  // namespace cuvela
