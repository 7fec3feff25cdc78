#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "reports/clinical_blocks.h"
#include "reports/form_bands.h"

namespace cuvela {

void HC(const PatientKey& patient, bool preview) {
  runClinicalReport({.title = "Historia Clínica",
                     .files = {Parametros, Profesionales},
                     .primary = Pacientes,
                     .query = patientView(patient, {joinToPatient(HClinicas, HCL.KeyCodigo)}),
                     .heading = {.ruleUnderConductor = false},
                     .undashedAffiliate = "p##############p",
                     .body =
                         [](Paper& paper) {
                           paper.add(professionalBand(professional(HCL.CodProfesional)));
                           paper.add(historyBand());
                           for (const Memo& page : HCL.Informe) {
                             if (clip(page.text()).empty()) continue;
                             paper.flow(page.text(), formLeft + 2, formWidth - 4, formFont);
                             paper.space(3);
                           }
                           if (const auto person = signatory()) paper.add(signatoryBand(*person));
                         }},
                    preview);
}

}  // namespace cuvela
