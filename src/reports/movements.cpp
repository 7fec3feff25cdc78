#include "reports/movements.h"

#include "dorvane/files.h"
#include "runtime/store/view.h"
#include "shared/patient_key.h"

namespace cuvela {

bool latestMovement(const PatientKey& patient, Date until) {
  View movements{Egresos,
                 {.order = EGR.KeyMutAfiFecha,
                  .where = belongsTo(EGR.patient, patient) && atMost(EGR.FECHAMOVIMIENTO, until.number()),
                  .memos = Memos::Skip}};
  while (movements.previous()) {
    if (EGR.TipoMovimiento == MovementKind::Discharge || EGR.TipoMovimiento == MovementKind::Readmission) return true;
  }
  Egresos.clear();
  return false;
}

}  // namespace cuvela
