#include "cuvela/cuvela.h"
#include "dorvane/billing.h"
#include "dorvane/clinical.h"
#include "patients/patient_checks.h"
#include "shared/warnings.h"

namespace cuvela {

int filesWithoutRecordsOf(const PatientKey& patient, bool& failed) {
  const std::pair<DataFile&, const PatientLink&> files[] = {
      {PacLab, PAC1.patient},   {PacRelevamientos, PAC2.patient}, {InfAmb, AMB.patient},    {InfSico, INF.patient},
      {Ecografia, ECO.patient}, {HClinicas, HCL.patient},         {PacModul, PAC3.patient},
  };
  failed = false;
  int lacking = 0;
  for (const auto& [file, link] : files) {
    const Read found = file.exists(belongsTo(link, patient));
    if (found.found()) continue;
    ++lacking;
    if (found.failed() && !std::exchange(failed, true)) SHOWWARNING(Warning::ReadFailed, file.label());
  }
  return lacking;
}

int VERIFICAALTA(const PatientKey& patient) {
  bool failed = false;
  return filesWithoutRecordsOf(patient, failed);
}

}  // namespace cuvela
