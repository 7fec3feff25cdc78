#pragma once

#include "runtime/ui/control.h"

namespace cuvela {

/// The eight tabs of the patient form, with what each of their controls does to the others. The two controls that the
/// form needs for itself are placed where they belong.
Control patientTabs(const Control& ageUnit, const Control& capacityButton);

}  // namespace cuvela
