// Apart from the patients' files, so that the registry export's parser links without a database.
#include <algorithm>

#include "dorvane/patients.h"

namespace cuvela {

// The table is built on the first call and the same one is returned afterwards, so references to
// it stay valid. Its rows hold pointers to members, not values, so one row reads the same result
// from a patient or from its DRI copy.
const std::vector<SerologyTest>& serologyTests() {
  static const std::vector<SerologyTest> table{
      {&PatientFields::SerologiaHBsAg, "HBsAg", "Hbs Ag:"},
      {&PatientFields::SerologiaAnticore, "Anticore", "Anticore:"},
      {&PatientFields::SerologiaAntiHBsAg, "Anti HbsAg", "Anti Hbs:"},
      {&PatientFields::SerologiaHVC, "HVC", "HVC:"},
      {&PatientFields::SerologiaHIV, "HIV", "HIV:"},
      {&PatientFields::SerologiaChagas, "Chagas", "Chagas:"},
      {&PatientFields::SerologiaCMV, "CMV", "CMV:"},
      {&PatientFields::SerologiaToxoplasmosis, "Toxoplasmosis", "Toxo:"},
      {&PatientFields::SerologiaVDRL, "VDRL", "VDRL:"},
  };
  return table;
}

// An answer of unknown counts as given. One byte that is none of the three answers, such as a 0,
// makes the whole serology incomplete.
bool serologyComplete(const PatientFields& patient) {
  return std::ranges::all_of(serologyTests(), [&](const SerologyTest& test) {
    return oneOf(test.of(patient), answer::Yes, answer::No, answer::Unknown);
  });
}

}  // namespace cuvela
