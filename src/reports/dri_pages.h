#pragma once

#include <optional>
#include <string>

#include "reports/clinical_blocks.h"
#include "runtime/report/layout.h"
#include "runtime/values/date.h"

// The three pages of the registry entry form.
namespace cuvela {

/// What the form works out for its row, besides what it prints straight from the records.
struct EntryForm {
  std::string province;
  /// The registry's code, which is the patient's less one; none when the patient has no aetiology.
  std::optional<int> aetiology;
  Date readmission;
  int readmissionCause = 0;
  ProfessionalLines nephrologist;
  std::string admissionType;
  std::string centreLocality;
  std::string centreProvince;
  std::optional<Signatory> responsible;
  bool laboratory = false;
  bool showKarnofsky = true;
  bool showLansky = true;
};

Band entryHeading(Date printed, int page);
Band entryPage1(const EntryForm& form);
Band entryPage2(const EntryForm& form);
Band entryPage3(const EntryForm& form);

}  // namespace cuvela
