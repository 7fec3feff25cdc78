/*
 * Lists one patient's clinical history from HClinicas by describing it to listPatientRecord, which
 * filters by the HCL.patient link and opens UPDATEHC. No key is given, so the file's own order
 * applies and no locator is set here.
 */
#include "clinical/patient_records.h"
#include "dorvane/clinical.h"

namespace cuvela {

void WINHC(const PatientKey& patient) {
  listPatientRecord(patient, {.caption = "Historias Clinicas",
                              .file = HClinicas,
                              .link = HCL.patient,
                              .form = UPDATEHC,
                              .columns = {
                                  column("Nro Afiliado", HCL.NroAfiliado, "s15"),
                                  column("Codigo Centro", HCL.CodCentro, "n_5B"),
                                  column("Letra", HCL.Letra, "s3"),
                                  column("Codigo Mutual", HCL.CodigoMutual, "n_5"),
                              }});
}

}  // namespace cuvela
