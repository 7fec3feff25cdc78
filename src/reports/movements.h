#pragma once

#include "cuvela/cuvela.h"
#include "runtime/values/date.h"

namespace cuvela {

/// The patient's latest discharge or readmission up to `until`, which it leaves in the movements buffer; false when
/// there is none, or when the movements could not be read, which stops the report. Movements of any other kind are
/// passed over. The whole key is compared, letter included.
bool latestMovement(const PatientKey& patient, Date until);

}  // namespace cuvela
