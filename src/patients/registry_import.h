#pragma once

#include <string_view>

#include "patients/registry_export.h"

namespace cuvela {

/// What the user adds to an export.
struct Admission {
  int centre;
  Coverage coverage;
  std::string_view cuit;
};

/// Adds the patient, whom it leaves in `PAC`, with the laboratory and survey records: all of them or none. It tells
/// the user of a failure. The files, `CiudadesSintra` among them, must be open.
[[nodiscard]] bool importPatient(const RegistryExport& exported, const Admission& admission);

}  // namespace cuvela
