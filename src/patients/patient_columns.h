#pragma once

#include <vector>

#include "runtime/ui/list.h"

namespace cuvela {

/// The columns of the patient list. A field that they show must be among those that the list reads.
std::vector<ListColumn> patientColumns();

}  // namespace cuvela
