/*
 * Lists one patient's survey record from PacRelevamientos through listPatientRecord, with
 * UPDATERELEVAMIENTOS as its form and the file's own order.
 */
#include "clinical/patient_records.h"
#include "dorvane/clinical.h"

namespace cuvela {

void RELEVAMIENTO(const PatientKey& patient) {
  listPatientRecord(patient, {.caption = "Relevamientos",
                              .file = PacRelevamientos,
                              .link = PAC2.patient,
                              .form = UPDATERELEVAMIENTOS,
                              .columns = {column("Nro Afiliado", PAC2.NroAfiliado, "s15")}});
}

}  // namespace cuvela
