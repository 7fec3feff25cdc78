/*
 * Lists one patient's renal ultrasound record from Ecografia through listPatientRecord, with
 * UPDATEECORENAL as its form. No key is given, so the file's own order applies.
 */
#include "clinical/patient_records.h"
#include "dorvane/clinical.h"

namespace cuvela {

void BROWSEECORENAL(const PatientKey& patient) {
  listPatientRecord(patient, {.caption = "Ecografía Renal",
                              .file = Ecografia,
                              .link = ECO.patient,
                              .form = UPDATEECORENAL,
                              .columns = {column("Nro Afiliado", ECO.NroAfiliado, "s15")},
                              .exitCaption = "   Salir"});
}

}  // namespace cuvela
