#pragma once

#include "cuvela/cuvela.h"
#include "runtime/store/status.h"

namespace cuvela {

/// Copies the patient's clinical records, and on the `correction` of a number the special billing record too, to a new
/// patient key, inside the caller's transaction. A record already under the new key wins; the originals stay.
Status copyPatientRecords(const PatientKey& from, const PatientKey& to, bool correction);

}  // namespace cuvela
