#include "dorvane/patients.h"

#include <algorithm>

namespace cuvela {

DRIRecord DRICopy;
DataFile DRIFile{"DRI", "DRI", DRICopy};

PacientesRecord PAC;
DataFile Pacientes{"Pacientes", "PAC", PAC};
PacientesRecord APA;
DataFile AliasPacientes{Pacientes, "APA", APA};

const std::vector<SerologyTest>& serologyTests() {
  static const std::vector<SerologyTest> table{
      {PAC.SerologiaHBsAg, "HBsAg"},
      {PAC.SerologiaAnticore, "Anticore"},
      {PAC.SerologiaAntiHBsAg, "Anti HbsAg"},
      {PAC.SerologiaHVC, "HVC"},
      {PAC.SerologiaHIV, "HIV"},
      {PAC.SerologiaChagas, "Chagas"},
      {PAC.SerologiaCMV, "CMV"},
      {PAC.SerologiaToxoplasmosis, "Toxoplasmosis"},
      {PAC.SerologiaVDRL, "VDRL"},
  };
  return table;
}

bool serologyComplete() {
  return std::ranges::all_of(serologyTests(), [](const SerologyTest& test) {
    return oneOf(test.result, answer::Yes, answer::No, answer::Unknown);
  });
}

}  // namespace cuvela
