#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "reports/written_report.h"

namespace cuvela {

// Starts from the patient, so that one without a report still gets the page, with the report left blank.
void REPINFAMBIENTALOLD(const PatientKey& patient, bool preview) {
  printWrittenReportOfPatient("Informe Ambiental", InfAmb, AMB, patient, preview);
}

}  // namespace cuvela
