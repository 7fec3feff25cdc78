#pragma once

#include "dorvane/codes.h"
#include "shared/browse.h"

// What the patient list reads, apart from its window.
namespace cuvela {

enum class StatesShown : std::uint8_t { Active = 1, Discharged, All, ActiveAndBilled };

/// Which patients of the current centre are listed. A blank field lets all of them pass.
struct PatientFilter {
  Coded<StatesShown> states{StatesShown::Active};
  Coded<PatientType> type;
  Coded<Coverage> coverage;
  Numeric<15> affiliate;
  Text<11> cuil;

  Filter condition() const;
};

/// The list's orders, join and fields. It follows `filter`, which must outlive it.
BrowseOptions patientListOptions(const PatientFilter& filter);

}  // namespace cuvela
