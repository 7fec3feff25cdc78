#pragma once

#include <optional>
#include <vector>

#include "dorvane/patients.h"

namespace cuvela {

/// A question answered Si, No or Desc., with its month of diagnosis and what a Si has to come with. The table keeps
/// them in the order in which the patient form checks them; the registry entry form lays them out in its own.
struct Comorbidity {
  /// Something more than the month; any one of its fields will do.
  struct Detail {
    std::vector<FieldOf<PatientFields>> fields;
    const char* missing;
    bool beforeMonth = false;
  };

  Byte PatientFields::*answer;
  DateField PatientFields::*month;
  /// Its item in the registry's export; 0 for one that the export does not carry.
  int registryItem;
  const char* formCaption;
  /// Numbered as the registry entry form numbers them; where a heading of the form names it, its number or nothing.
  const char* driCaption;
  const char* monthMissing;
  std::optional<Detail> detail;

  Byte& answerOf(PatientFields& patient) const { return patient.*answer; }
  const Byte& answerOf(const PatientFields& patient) const { return patient.*answer; }
  DateField& monthOf(PatientFields& patient) const { return patient.*month; }
  FieldList detailOf(PatientFields& patient) const;
  void forgetUnlessYes(PatientFields& patient) const;
};

const std::vector<Comorbidity>& comorbidities();
/// The one whose answer is that field of the patient.
const Comorbidity& comorbidityOf(const PatientFields& patient, const Byte& answer);

}  // namespace cuvela
