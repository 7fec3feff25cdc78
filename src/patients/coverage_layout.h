#pragma once

#include "runtime/ui/window.h"

namespace cuvela {

enum class Moment { WindowOpens, CoverageChanged };

/// Offers the patient types and dialysis types that the patient's coverage has, and drops a patient type that it has
/// not.
void offerTypesOfCoverage(const Window& form, Moment moment);

}  // namespace cuvela
