#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "dorvane/globals.h"
#include "reports/clinical_blocks.h"
#include "reports/form_bands.h"
#include "reports/report_frame.h"

namespace cuvela {

// The history is the caller's record as it stands, saved or not: the report reads no history of its own.
void HC_SELEC(const PatientKey& patient, bool preview) {
  runClinicalReport(
      {.title = "Informe de Historia Clínica",
       .files = {Centros, Mutuales, Pacientes, Parametros, Profesionales},
       .primary = AliasPacientes,
       .query = {.order = APA.KeyMutualAfi,
                 .where = is(APA.CodigoMutual, patient.coverage) && is(APA.NroAfiliado, patient.affiliate) &&
                          is(APA.Letra, patient.letter) && is(APA.CodigoCentro, patient.centre)},
       .readRow =
           [centre = patient.centre] {
             PAC.copyFrom(APA);
             readCoverageAndCentre(APA.CodigoMutual, centre);
           },
       .heading = {.pageBesideConductor = true},
       .undashedAffiliate = "n_17",
       .body = [](Paper& paper) { historyBody(paper, {std::string{TextoSeleccionadoHC.text()}}); }},
      preview);
}

}  // namespace cuvela
