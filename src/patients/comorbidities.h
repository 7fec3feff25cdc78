#pragma once

#include <optional>
#include <vector>

#include "runtime/values/field.h"

namespace cuvela {

/// A question answered Si, No or Desc., and what a Si has to come with.
struct Comorbidity {
  /// Something more than the month; any one of its fields will do.
  struct Detail {
    FieldList fields;
    const char* missing;
    bool beforeMonth = false;
  };

  Byte& answer;
  DateField& month;
  const char* caption;
  const char* monthMissing;
  std::optional<Detail> detail;

  void forgetUnlessYes() const;
};

/// Those of the patient in the buffer, in the order in which they are checked.
const std::vector<Comorbidity>& comorbidities();
const Comorbidity& comorbidityOf(const Byte& answer);

}  // namespace cuvela
