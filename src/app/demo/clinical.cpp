#include "app/demo/records.h"

namespace cuvela::demo {

void addClinicalRecords() {}

}  // namespace cuvela::demo
