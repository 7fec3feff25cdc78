#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "reports/written_report.h"

namespace cuvela {

void REPINFPSICO(const PatientKey& patient, bool preview) {
  printWrittenReport("Informe Psicológico", InfSico, INF, patient, preview);
}

}  // namespace cuvela
