#include "app/demo/records.h"

namespace cuvela::demo {

void addDischarges() {}

}  // namespace cuvela::demo
