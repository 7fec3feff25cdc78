/*
 * Prints a patient's clinical history from the pages held in HCL.Informe. HC supplies the joined
 * view and the report's settings; the body callback gathers the pages that have text and gives
 * them to historyBody together.
 */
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
                           std::vector<std::string> pages;
                           for (const Memo& page : HCL.Informe) {
                             // Trimming serves just to test for blankness; the page goes on with
                             // its own spacing.
                             if (!clip(page.text()).empty()) pages.push_back(page.text());
                           }
                           historyBody(paper, pages);
                         }},
                    preview);
}

}  // namespace cuvela
