/*
 * Finds a patient's latest discharge or readmission by walking a date-ordered view backwards from
 * its limit, so the first movement of either kind is the answer and stays in the shared buffer.
 */
#include "reports/movements.h"

#include "dorvane/files.h"
#include "reports/report_frame.h"
#include "runtime/store/view.h"
#include "shared/patient_key.h"

namespace cuvela {

bool latestMovement(const PatientKey& patient, Date until) {
  View movements{Egresos,
                 {.order = EGR.KeyMutAfiFecha,
                  .where = belongsTo(EGR.patient, patient) && atMost(EGR.FECHAMOVIMIENTO, until.number()),
                  .memos = Memos::Skip}};
  Read read = movements.previous();
  for (; read.found(); read = movements.previous()) {
    if (EGR.TipoMovimiento == MovementKind::Discharge || EGR.TipoMovimiento == MovementKind::Readmission) return true;
  }
  // Drops the last movement passed over, which a caller could otherwise take for the answer.
  Egresos.clear();
  (void)foundForReport(read, Egresos);
  return false;
}

}  // namespace cuvela
