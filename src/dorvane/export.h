#pragma once

#include <string_view>

#include "dorvane/clinical.h"
#include "dorvane/patients.h"

namespace cuvela {

/// What a centre sends the association: its patients of one coverage and their surveys, each file a database of its
/// own in the data folder, so that it can be sent as it is.
Database& exportedPatientsDatabase();
Database& exportedSurveysDatabase();
/// Points both at their files in the data folder.
void useExportFiles(const std::filesystem::path& dataFolder);
/// The lock file in the data folder that lets one station at a time make an export.
inline constexpr std::string_view exportLockName = "Exportacion.lock";

extern PacientesRecord TPC;
extern DataFile TEMPacientes;  ///< "TEMPAC.TPS"
extern PacRelevamientosRecord TRL;
extern DataFile TEMPReleva;  ///< "TEMPRL.TPS"

}  // namespace cuvela
