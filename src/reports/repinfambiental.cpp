/*
 * Prints one patient's "Informe Ambiental" from the records of InfAmb and AMB.
 */
#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "reports/written_report.h"

namespace cuvela {

void REPINFAMBIENTAL(const PatientKey& patient, bool preview) {
  printWrittenReport("Informe Ambiental", InfAmb, AMB, patient, preview);
}

}  // namespace cuvela
