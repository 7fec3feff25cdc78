/*
 * Keeps two databases apart from the main one, one data file in each, and gives them their paths.
 */
#include "dorvane/export.h"

namespace cuvela {

// Built on first use, so it exists by the time TEMPacientes is constructed with it.
Database& exportedPatientsDatabase() {
  static Database database;
  return database;
}

Database& exportedSurveysDatabase() {
  static Database database;
  return database;
}

void useExportFiles(const std::filesystem::path& dataFolder) {
  // Other users' stations fill them too.
  exportedPatientsDatabase().use(dataFolder / "TEMPAC.TPS", mainDatabase().file());
  exportedSurveysDatabase().use(dataFolder / "TEMPRL.TPS", mainDatabase().file());
}

PacientesRecord TPC;
DataFile TEMPacientes{"TEMPacientes", "TPC", TPC, exportedPatientsDatabase()};
PacRelevamientosRecord TRL;
DataFile TEMPReleva{"TEMPReleva", "TRL", TRL, exportedSurveysDatabase()};

}  // namespace cuvela
