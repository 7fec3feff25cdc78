#pragma once

#include "cuvela/cuvela.h"

namespace cuvela {

/// Shows a patient's dialysis data, read-only.
void BROWSEDATOSDIAL(const PatientKey& patient);

}  // namespace cuvela
