#pragma once

#include "runtime/store/data_file.h"

namespace cuvela {

/// Adds this month's continuity record of the patient stored in that row, or brings it up to date.
void ActualizarContinuidadPractica(RowId patientRow);

}  // namespace cuvela
