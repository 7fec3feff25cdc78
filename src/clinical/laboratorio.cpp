/*
 * Lists one patient's laboratory record from PacLab through listPatientRecord, with
 * UPDATELABORATORIO as its form. KeyAfiliadoMutual is passed as the order, replacing the default
 * one.
 */
#include "clinical/patient_records.h"
#include "dorvane/clinical.h"

namespace cuvela {

void LABORATORIO(const PatientKey& patient) {
  listPatientRecord(patient, {.caption = "Laboratorio",
                              .file = PacLab,
                              .link = PAC1.patient,
                              .form = UPDATELABORATORIO,
                              .columns = {column("Nro Afiliado", PAC1.NroAfiliado, "s15")},
                              .order = &PAC1.KeyAfiliadoMutual});
}

}  // namespace cuvela
