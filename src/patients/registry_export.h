#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "dorvane/clinical.h"
#include "dorvane/patients.h"

namespace cuvela {

/// What the national registry's text export says of one patient. It names neither the coverage nor the centre.
struct RegistryExport {
  PatientFields patient;
  Long city;  ///< a CiudadesSintra code
  PacLabRecord laboratory;
  PacRelevamientosRecord survey;

  bool hasLaboratory = false;
  bool hasSurvey = false;
  /// The fields above that the export gives a value for, be it zero.
  std::vector<const Field*> given;
};

/// Reads an export: UTF-8 or Windows-1252, with lines ended by CRLF or LF. Null when the bytes are not one, or when it
/// has no name or too long an affiliate number. Any other number that its field cannot hold, and a date that does not
/// exist, are left blank for the user to complete.
std::unique_ptr<RegistryExport> parseRegistryExport(std::string_view bytes);

}  // namespace cuvela
