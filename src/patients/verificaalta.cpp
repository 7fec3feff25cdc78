#include "cuvela/cuvela.h"
#include "dorvane/billing.h"
#include "dorvane/clinical.h"
#include "shared/patient_key.h"

namespace cuvela {

int VERIFICAALTA(const PatientKey& patient) {
  const auto lacks = [&](DataFile& file, const PatientLink& link) {
    return file.exists(belongsTo(link, patient)) ? 0 : 1;
  };
  return lacks(PacLab, PAC1.patient) + lacks(PacRelevamientos, PAC2.patient) + lacks(InfAmb, AMB.patient) +
         lacks(InfSico, INF.patient) + lacks(Ecografia, ECO.patient) + lacks(HClinicas, HCL.patient) +
         lacks(PacModul, PAC3.patient);
}

}  // namespace cuvela
