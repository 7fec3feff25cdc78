/*
 * Shows one patient's environmental report from InfAmb by describing it to listPatientRecord,
 * which filters by the AMB.patient link and opens UPDATEINFAMBIENTAL. The columns read the AMB
 * record, so file, link and columns must belong together.
 */
#include "clinical/patient_records.h"
#include "dorvane/clinical.h"

namespace cuvela {

void INFORMEAMBIENTAL(const PatientKey& patient) {
  listPatientRecord(patient, {.caption = "Informe Ambiental",
                              .file = InfAmb,
                              .link = AMB.patient,
                              .form = UPDATEINFAMBIENTAL,
                              .columns = {
                                  column("Nro Afiliado", AMB.NroAfiliado, "s15"),
                                  column("Mutual", AMB.CodigoMutual, "n_5"),
                                  column("Letra", AMB.Letra, "s3"),
                                  column("Centro", AMB.CodCentro, "n_5"),
                              }});
}

}  // namespace cuvela
