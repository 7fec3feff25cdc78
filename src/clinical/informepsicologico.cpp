/*
 * Shows one patient's psychological report from InfSico by describing it to listPatientRecord,
 * which filters by the INF.patient link and opens UPDATEINFPSICOLOGICO. As the columns read the
 * INF record, file, link and columns must be changed together.
 */
#include "clinical/patient_records.h"
#include "dorvane/clinical.h"

namespace cuvela {

void INFORMEPSICOLOGICO(const PatientKey& patient) {
  listPatientRecord(patient, {.caption = "Informe Psicológico",
                              .file = InfSico,
                              .link = INF.patient,
                              .form = UPDATEINFPSICOLOGICO,
                              .columns = {
                                  column("Nro Afiliado", INF.NroAfiliado, "s15"),
                                  column("Codigo Mutual", INF.CodigoMutual, "n_5"),
                                  column("Letra", INF.Letra, "s3"),
                                  column("Codigo Centro", INF.CodCentro, "n_5B"),
                              }});
}

}  // namespace cuvela
