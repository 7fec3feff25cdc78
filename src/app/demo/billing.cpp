#include "app/demo/records.h"

namespace cuvela::demo {

void addBilling() {}

}  // namespace cuvela::demo
